// The table of answers (tests/data/answer-cases.json) given to the web page in
// Chromium: profiles opened, links followed, values typed, each case judged as
// the table says, in the table's words, as the wizard and mirvex-cli judge it
// (tests/ui/AnswerTableTest.cpp); and the document of the profile of many
// monsters opened over a chosen one is the command line's, byte for byte.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import {
  cliPath, download, launchBrowser, openPage, pageReady, repository, serveSite, siteFolder, temporaryFolder,
} from './support.mjs';

const execute = promisify(execFile);
const table = JSON.parse(await readFile(path.join(repository, 'tests/data/answer-cases.json'), 'utf8'));
const kProfileName = 'case.mvx';

let server;
let browser;
let scratch;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  scratch = await temporaryFolder();
});

after(async () => {
  await browser?.close();
  await server?.close();
  await scratch?.remove();
});

function profileBytes(testCase) {
  if (testCase.profileBase64) return Buffer.from(testCase.profileBase64, 'base64');
  return Buffer.from(testCase.profile.map((line) => `${line}\r\n`).join(''), 'utf8');
}

// The answers as the page's fields show them.
function shown(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return {
      dmName: $('txtDM').value, adventure: $('txtAdventureName').value, dungeon: $('txtDungeon').value,
      levels: $('txtLevels').value, monFromLevel: $('txtFromLevel').value, monToLevel: $('txtToLevel').value,
      terrain: $('lstTerrain').value, climate: $('lstClimate').value, subterranean: $('chkSub').checked,
      joinEveryRoom: $('chkJoinEveryRoom').checked, monsters: [...$('List2').options].map((option) => option.text),
    };
  });
}

// Resolves at the page's next event of that name.
function nextEvent(page, name) {
  return page.evaluate((event) => new Promise((resolve) => document.addEventListener(event, () => resolve(), { once: true })), name);
}

// Resolves once the candidates follow the monster level boxes as they stand:
// a list asked for while the boxes were still being typed in does not count.
function monstersFollowBoxes(page) {
  return page.waitForFunction(() => document.body.dataset.monsterLevels
    === `${document.getElementById('txtFromLevel').value}|${document.getElementById('txtToLevel').value}`);
}

function problem(page) {
  return page.evaluate(() => (document.getElementById('lblProblem').hidden ? '' : document.getElementById('lblProblem').textContent));
}

// The words of a refusal, without the page's frame around them.
function withoutFrame(text) {
  for (const frame of ['The dungeon could not be generated.\n\n', `The profile "${kProfileName}" could not be opened; the answers are as they were.\n\n`, 'The link\'s answers were not taken. ']) {
    if (text.startsWith(frame)) return text.slice(frame.length);
  }
  return text;
}

async function chooseOne(page, name = null) {
  const chosen = name ?? await page.evaluate(() => document.getElementById('List1').options[0].text);
  await page.selectOption('#List1', chosen);
  await page.click('#cmdRight0');
}

async function verdictOf(page, testCase) {
  if (testCase.chooseFirst) {
    const { from, to, monster } = testCase.chooseFirst;
    await page.fill('#txtFromLevel', from);
    await page.fill('#txtToLevel', to);
    await monstersFollowBoxes(page);
    await chooseOne(page, monster);
  }
  if (testCase.profile || testCase.profileBase64) {
    const opened = nextEvent(page, 'mirvex:profile');
    await page.setInputFiles('#fileProfile', { name: kProfileName, mimeType: 'application/octet-stream', buffer: profileBytes(testCase) });
    await opened;
  } else if (testCase.typed) {
    const ids = { levels: '#txtLevels', maxRooms: '#txtNumRooms', monFromLevel: '#txtFromLevel', monToLevel: '#txtToLevel', seed: '#txtSeed' };
    const { field, text } = testCase.typed;
    if (field.startsWith('mon')) {
      // Typed, then left: the box shows its number, the candidates follow.
      await page.locator(ids[field]).fill('');
      await page.locator(ids[field]).pressSequentially(text);
      await page.keyboard.press('Tab');
      await monstersFollowBoxes(page);
    } else {
      await chooseOne(page);
      await page.locator(ids[field]).fill('');
      if (text) await page.locator(ids[field]).pressSequentially(text);
      await page.click('#Command4');
      await page.waitForFunction(() => document.getElementById('dlgQuestion').open
        || !document.getElementById('lblProblem').hidden || ['generating', 'done'].includes(document.body.dataset.state));
      if (await page.evaluate(() => document.getElementById('dlgQuestion').open)) {
        const question = await page.textContent('#lblQuestion');
        await page.keyboard.press('Escape');
        return { kind: 'asks', words: question, answers: await shown(page) };
      }
    }
  }
  const shownProblem = await problem(page);
  if (shownProblem) return { kind: 'refused', words: withoutFrame(shownProblem) };
  return { kind: 'taken', answers: await shown(page) };
}

describe('the table of answers', () => {
  for (const testCase of table.cases) {
    test(testCase.name, async () => {
      const expected = { ...table.defaults, ...testCase.answers };
      const link = testCase.link ? `#${testCase.link}` : '';
      const { page, context, errors } = await openPage(browser, `${server.url}${link}`);
      await pageReady(page);
      const verdict = await verdictOf(page, testCase);
      assert.equal(verdict.kind, testCase.verdict, verdict.words);
      if (testCase.verdict === 'refused') assert.equal(verdict.words, testCase.message.replaceAll('{profile}', kProfileName));
      if (testCase.verdict === 'asks') assert.equal(verdict.words, testCase.question);
      if (testCase.verdict !== 'refused') {
        if (testCase.typed) assert.equal(verdict.answers[testCase.typed.field], expected[testCase.typed.field]);
        else assert.deepEqual(verdict.answers, expected);
      }
      if (testCase.verdict === 'refused' && !testCase.typed) assert.deepEqual(await shown(page), table.defaults);

      if (testCase.document) {
        const { seed } = testCase.document;
        await page.locator('#txtSeed').pressSequentially(seed);
        assert.equal(await page.isChecked('#chkKeepSeed'), true);
        await page.click('#Command4');
        await page.waitForFunction(() => document.body.dataset.state === 'done');
        const rtf = await download(page, '#lstDownloads a[data-file$=".rtf"]');
        const profile = path.join(scratch.folder, kProfileName);
        const document = path.join(scratch.folder, 'cli.rtf');
        await writeFile(profile, profileBytes(testCase));
        await execute(cliPath, ['--database', path.join(siteFolder, 'Mirvex.mdb'), '--profile', profile, '--seed', seed, '-o', document]);
        assert.ok(rtf.equals(await readFile(document)), 'the document differs from mirvex-cli --profile\'s');
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});
