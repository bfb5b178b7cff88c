// The web page in headless Chromium, against the site as scripts/build-web.sh
// builds it: what a person sees and types, and the downloads compared byte for
// byte with what the native mirvex-cli writes for the same answers and seed.
//   MIRVEX_SITE  the built site (default build-web/site)
//   MIRVEX_CLI   the native mirvex-cli (default build/bin/mirvex-cli)
//   MIRVEX_SCREENSHOTS  where the page's screenshots go (default build-web/screenshots)
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdir, readdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import {
  download, generate, kLaptop, kLaptopAt200, kPhone, kTablet, launchBrowser, openPage, pageReady, pressGenerate, previewOf, repository,
  runCli, serveSite, siteFolder, temporaryFolder,
} from './support.mjs';

const execute = promisify(execFile);
const screenshots = path.resolve(process.env.MIRVEX_SCREENSHOTS ?? path.join(repository, 'build-web/screenshots'));

let server;
let browser;
let scratch;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  scratch = await temporaryFolder();
  await mkdir(screenshots, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
  await scratch?.remove();
});

// The page opened at the answers of a link, ready and with its first preview.
async function opened(hash = '', options = {}) {
  const opening = await openPage(browser, `${server.url}${hash ? `#${hash}` : ''}`, options);
  await pageReady(opening.page);
  return opening;
}

function address(answers) {
  const parameters = new URLSearchParams();
  const keys = {
    dmName: 'dm', dungeon: 'dungeon', adventure: 'adventure', levels: 'levels', maxRooms: 'rooms',
    monFromLevel: 'from', monToLevel: 'to', terrain: 'terrain', climate: 'climate', seed: 'seed',
  };
  for (const [field, key] of Object.entries(keys)) if (answers[field] !== undefined) parameters.set(key, answers[field]);
  if (answers.adventurersGrid === false) parameters.set('grid', '0');
  if (answers.subterranean === false) parameters.set('sub', '0');
  if (answers.everyRoomEncounter) parameters.set('every', '1');
  if (answers.joinEveryRoom) parameters.set('join', '1');
  if (answers.readyToRun) parameters.set('ready', '1');
  if (answers.mapStyle === 'picture') parameters.set('style', 'picture');
  parameters.set('json', '1');
  for (const monster of answers.monsters ?? []) parameters.append('monster', monster);
  return parameters.toString();
}

async function cliOutputs(answers, name, options = {}) {
  const folder = path.join(scratch.folder, name);
  await mkdir(folder, { recursive: true });
  await runCli(answers, folder, options);
  return {
    folder,
    rtf: await readFile(path.join(folder, 'dungeon.rtf')),
    json: await readFile(path.join(folder, 'dungeon.json')),
    html: await readFile(path.join(folder, 'dungeon.html')),
  };
}

async function downloaded(page, extension) {
  const name = await page.evaluate((ending) => [...document.querySelectorAll('#lstDownloads a')]
    .map((link) => link.dataset.file).find((file) => file.endsWith(ending) && !file.includes('/')), extension);
  assert.ok(name, `no ${extension} among the downloads`);
  return download(page, `#lstDownloads a[data-file="${name}"]`);
}

describe('the page', () => {
  test('loads with no console error, at a laptop and a tablet size', async () => {
    for (const [name, viewport, touch] of [['laptop', kLaptop, false], ['tablet', kTablet, true]]) {
      const { page, context, errors } = await opened('dungeon=The%20Sunken%20Crypt&seed=42', { viewport, touch });
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'ready');
      assert.ok(await previewOf(page, '42') > 0);
      // Every field a person fills has a label a screen reader reads out.
      const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input:not([type=file]), select')]
        .filter((field) => field.labels.length === 0 && !field.getAttribute('aria-label') && !field.getAttribute('aria-labelledby'))
        .map((field) => field.id));
      assert.deepEqual(unlabelled, []);
      await page.screenshot({ path: path.join(screenshots, `page-${name}.png`) });
      await page.screenshot({ path: path.join(screenshots, `page-${name}-whole.png`), fullPage: true });
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test('keeps every control on screen at 200 % on a laptop and on a phone, its questions too', async () => {
    for (const [name, viewport, touch, scale] of [['laptop-200', kLaptopAt200, false, 2], ['phone', kPhone, true, 3]]) {
      const { page, context, errors } = await opened('dungeon=The%20Sunken%20Crypt&seed=42', { viewport, touch, scale });
      // Nothing wider than the screen; every control within it, reached by
      // scrolling down at most.
      const outside = () => page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const wide = document.documentElement.scrollWidth > width ? [`the page is ${document.documentElement.scrollWidth} px wide`] : [];
        return wide.concat([...document.querySelectorAll('input:not([type=file]), select, button, label, legend, h1, #lblProblem, #lblQuestion')]
          .filter((element) => element.getClientRects().length > 0)
          .filter((element) => {
            const box = element.getBoundingClientRect();
            return box.left < -1 || box.right > width + 1;
          })
          .map((element) => element.id || element.textContent.trim().slice(0, 30)));
      });
      assert.deepEqual(await outside(), [], `${name}: off the screen`);
      await page.screenshot({ path: path.join(screenshots, `page-${name}.png`) });
      await page.screenshot({ path: path.join(screenshots, `page-${name}-whole.png`), fullPage: true });
      // The question Generate asks fits as well.
      await page.click('#Command4');
      await page.waitForFunction(() => document.body.dataset.state === 'asking');
      assert.deepEqual(await outside(), [], `${name}: the question off the screen`);
      const dialog = await page.evaluate(() => {
        const box = document.getElementById('dlgQuestion').getBoundingClientRect();
        return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
      });
      assert.ok(dialog, `${name}: the question lies off the screen`);
      await page.screenshot({ path: path.join(screenshots, `page-${name}-question.png`) });
      await page.keyboard.press('Escape');
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test('takes answers typed through its fields; the preview shows every room of the level', async () => {
    const { page, context, errors } = await opened();
    await page.locator('#txtDM').pressSequentially('Ann Smith');
    await page.keyboard.press('Tab');
    await page.keyboard.type('The Sunken Keep');
    await page.keyboard.press('Tab');
    await page.keyboard.type('Keep');
    await page.fill('#txtLevels', '2');
    await page.fill('#txtNumRooms', '45');
    await page.fill('#txtSeed', '1234');
    await page.fill('#spnPreviewLevel', '2');
    const boxes = await previewOf(page, '1234', 2);
    const answers = { dmName: 'Ann Smith', adventure: 'The Sunken Keep', dungeon: 'Keep', levels: '2', maxRooms: '45', seed: '1234' };
    const cli = JSON.parse((await cliOutputs(answers, 'typed')).json);
    assert.equal(boxes, cli.levels[1].rooms.length);
    // The address now holds the answers.
    assert.match(await page.evaluate(() => location.hash), /dm=Ann\+Smith.*seed=1234/);
    // Enter in a field generates (asking first, as no monster is chosen), and
    // the document is the CLI's.
    await page.check('#chkJson');
    await page.focus('#txtDungeon');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state === 'asking');
    assert.match(await page.textContent('#lblQuestion'), /^No monster is chosen for this dungeon\. The answers select \d+ monsters\./);
    await page.click('#barAnswers button:nth-child(2)');  // No Monsters
    await page.waitForFunction(() => document.body.dataset.state === 'done');
    assert.deepEqual(await downloaded(page, '.rtf'), (await cliOutputs(answers, 'typed')).rtf);
    assert.deepEqual(errors, []);
    await context.close();
  });

  const matrix = [
    { name: 'one level, defaults', answers: { seed: '1' } },
    { name: 'three levels, 60 rooms, names with accents', answers: { dmName: 'Renée', dungeon: 'Café Crypt', adventure: 'A {brace} \\ test', levels: '3', maxRooms: '60', seed: '987654321' } },
    { name: 'monsters, every room an encounter, no grid', answers: { levels: '2', maxRooms: '20', monFromLevel: '1', monToLevel: '4', everyRoomEncounter: true, adventurersGrid: false, seed: '18446744073709551615', monsters: ['Alley Cutpurse', 'Black Bear', 'Bone Warden'] } },
    { name: 'a terrain without subterranean', answers: { levels: '2', terrain: 'Forest', subterranean: false, seed: '5' } },
    { name: 'every room joined', answers: { levels: '2', maxRooms: '30', joinEveryRoom: true, seed: '4242' } },
    { name: 'ready to run', answers: { levels: '3', maxRooms: '30', monFromLevel: '1', monToLevel: '6', readyToRun: true, seed: '2929', monsters: ['Alley Cutpurse', 'Black Bear', 'Bone Warden', 'Cellar Rat', 'Goblin'] } },
  ];
  for (const { name, answers } of matrix) {
    test(`writes the CLI's RTF, JSON and HTML byte for byte: ${name}`, async () => {
      const { page, context, errors } = await opened(address(answers));
      const run = await generate(page);
      assert.equal(run.problem, '');
      const cli = await cliOutputs(answers, name.replace(/\W+/g, '-'));
      assert.ok((await downloaded(page, '.rtf')).equals(cli.rtf), 'the RTF differs from the CLI\'s');
      assert.ok((await downloaded(page, '.json')).equals(cli.json), 'the JSON differs from the CLI\'s');
      assert.ok((await downloaded(page, '.html')).equals(cli.html), 'the HTML differs from the CLI\'s');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('in the picture style writes the CLI\'s RTF but for the pictures, each of the same size', async () => {
    const answers = { levels: '2', maxRooms: '40', seed: '77', mapStyle: 'picture' };
    const { page, context, errors } = await opened(address(answers));
    assert.equal((await generate(page)).problem, '');
    const mine = splitPictures((await downloaded(page, '.rtf')).toString('latin1'));
    const cli = splitPictures((await cliOutputs(answers, 'picture')).rtf.toString('latin1'));
    assert.equal(mine.text, cli.text);
    assert.equal(mine.pictures.length, cli.pictures.length);
    assert.ok(mine.pictures.length >= 2);
    const decoded = await page.evaluate(async (pictures) => Promise.all(pictures.map(async (hex) => {
      const bytes = new Uint8Array(hex.match(/../g).map((pair) => Number.parseInt(pair, 16)));
      const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      return [picture.width, picture.height];
    })), [...mine.pictures, ...cli.pictures]);
    assert.deepEqual(decoded.slice(0, mine.pictures.length), decoded.slice(mine.pictures.length));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('draws maps that decode, of both variants, and a ZIP of every file', async () => {
    const answers = { dungeon: 'Map Test', levels: '2', maxRooms: '25', seed: '31337' };
    const { page, context, errors } = await opened(address(answers));
    await page.check('#chkMapPictures');
    const run = await generate(page);
    assert.equal(run.problem, '');
    for (const ending of ['level-01.png', 'level-01-players.png', 'level-02.svg', 'level-02-players.svg']) {
      assert.ok(run.files.some((file) => file.endsWith(ending)), `no file ending ${ending}`);
    }
    // Each picture decodes in the browser, at the size the CLI's has.
    const sizes = await page.evaluate(async () => Promise.all([...document.querySelectorAll('#lstDownloads a')]
      .filter((link) => /\.(png|svg)$/.test(link.dataset.file)).map(async (link) => {
        const image = new Image();
        image.src = link.href;
        await image.decode();
        return [link.dataset.file.replace(/^.*\//, ''), image.naturalWidth, image.naturalHeight];
      })));
    assert.equal(sizes.length, 8);
    const cli = await cliOutputs(answers, 'maps', { maps: { folder: 'maps', formats: 'png' } });
    for (const [file, width, height] of sizes.filter(([name]) => name.endsWith('.png') && !name.includes('-players'))) {
      const png = await readFile(path.join(cli.folder, 'maps', file));
      assert.deepEqual([width, height], [png.readUInt32BE(16), png.readUInt32BE(20)], file);
    }
    for (const [file, width, height] of sizes) assert.ok(width > 100 && height > 100, `${file} is ${width}x${height}`);

    // The ZIP, read by unzip: every file listed, every one intact.
    const zip = path.join(scratch.folder, 'everything.zip');
    await writeFile(zip, await download(page, '#lnkZip'));
    await execute('unzip', ['-tq', zip]);
    const { stdout } = await execute('unzip', ['-Z1', zip]);
    assert.deepEqual(stdout.trim().split('\n').sort(), [...run.files].sort());
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('writes scenes with the CLI\'s walls, portals and frame, and the players\' map in them', async () => {
    const answers = { dungeon: 'Scene Test', levels: '2', maxRooms: '40', seed: '4242' };
    const { page, context, errors } = await opened(address(answers));
    await page.check('#chkVttScenes');
    await page.fill('#txtPixelsPerGrid', '50');
    const run = await generate(page);
    assert.equal(run.problem, '');
    const cli = await cliOutputs(answers, 'scenes', { maps: { folder: 'maps', formats: 'vtt', pixelsPerGrid: 50 } });
    for (const level of ['01', '02']) {
      const file = run.files.find((name) => name.endsWith(`level-${level}.dd2vtt`));
      assert.ok(file, `no scene of level ${level}`);
      const mine = JSON.parse(await download(page, `#lstDownloads a[data-file="${file}"]`));
      const theirs = JSON.parse(await readFile(path.join(cli.folder, 'maps', path.basename(file))));
      assert.deepEqual(mine.line_of_sight, theirs.line_of_sight);
      assert.deepEqual(mine.portals, theirs.portals);
      assert.deepEqual(mine.resolution, theirs.resolution);
      assert.deepEqual({ ...mine, image: '' }, { ...theirs, image: '' });
      const picture = await page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        return [bitmap.width, bitmap.height];
      }, mine.image);
      assert.deepEqual(picture, [mine.resolution.map_size.x * mine.resolution.pixels_per_grid,
        mine.resolution.map_size.y * mine.resolution.pixels_per_grid]);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('Read shows the dungeon\'s page beside the downloads, and Print prints it', async () => {
    const answers = { dungeon: 'The Sunken Crypt', levels: '2', maxRooms: '20', seed: '2024' };
    for (const [name, viewport, touch] of [['laptop', kLaptop, false], ['tablet', kTablet, true]]) {
      const { page, context, errors } = await opened(address(answers), { viewport, touch });
      const run = await generate(page);
      assert.equal(run.problem, '');
      assert.ok(run.files.includes('the-sunken-crypt.html'), run.files.join(', '));
      await page.click('#cmdRead');
      await page.waitForFunction(() => document.getElementById('dlgRead').open
        && document.getElementById('frmRead').contentDocument?.querySelector('#level-1-heading'));
      const shown = await page.evaluate(() => {
        const reader = document.getElementById('frmRead').contentDocument;
        return { title: reader.title, html: reader.documentElement.outerHTML.length, label: document.getElementById('lblRead').textContent };
      });
      assert.equal(shown.title, 'The Sunken Crypt');
      assert.equal(shown.label, 'the-sunken-crypt.html');
      // A room's number on the map leads to its entry inside the view.
      await page.frameLocator('#frmRead').locator('svg a[href="#room-1-1"]').click();
      assert.equal(await page.evaluate(() => document.getElementById('frmRead').contentWindow.location.hash), '#room-1-1');
      await page.screenshot({ path: path.join(screenshots, `page-read-${name}.png`) });
      // Print asks the browser's print dialog for the dungeon's page alone.
      await page.evaluate(() => {
        const reader = document.getElementById('frmRead').contentWindow;
        window.printed = 0;
        reader.print = () => { window.printed += 1; };
      });
      await page.click('#cmdReadPrint');
      await page.click('#cmdReadClose');
      assert.equal(await page.evaluate(() => document.getElementById('dlgRead').open), false);
      await page.click('#cmdPrint');
      assert.equal(await page.evaluate(() => window.printed), 2);
      // The page the view shows is the one downloaded, the CLI's own.
      const cli = await cliOutputs(answers, `read-${name}`);
      assert.ok((await downloaded(page, '.html')).equals(cli.html));
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test('a link with answers and seed makes the same dungeon again', async () => {
    const first = await opened(address({ dungeon: 'Again', levels: '2' }).replace(/&?seed=[^&]*/, ''));
    const run = await generate(first.page);
    assert.equal(run.problem, '');
    const seed = await first.page.inputValue('#txtSeed');
    assert.match(seed, /^\d+$/);
    const rtf = await downloaded(first.page, '.rtf');
    const link = first.page.url();
    await first.context.close();

    const second = await opened(link.slice(link.indexOf('#') + 1));
    assert.equal(await second.page.inputValue('#txtSeed'), seed);
    assert.equal(await second.page.inputValue('#txtDungeon'), 'Again');
    await generate(second.page);
    assert.ok((await downloaded(second.page, '.rtf')).equals(rtf));
    await second.context.close();
  });

  test('opens a profile made on Windows and saves one the desktop reads', async () => {
    const { page, context, errors } = await opened();
    const candidates = await page.evaluate(() => [...document.getElementById('List1').options].map((option) => option.text));
    assert.ok(candidates.length >= 2);
    // Windows-1252 bytes and CR LF line ends, as the desktop program writes them there.
    const profile = Buffer.concat([
      Buffer.from('[]\r\nDMName=Ren', 'latin1'), Buffer.from([0xe9]), Buffer.from('e\r\nAdventure=The ', 'latin1'),
      Buffer.from([0x93]), Buffer.from('Deep', 'latin1'), Buffer.from([0x94]),
      Buffer.from(`\r\nDungeon=Keep\r\nLevels=3\r\nMonToLevel=2\r\nMonFromLevel=1\r\nTerrain=Any\r\nClimate=Any\r\nchkSub=0\r\n[Monsters]\r\n1=${candidates[0]}\r\n2=${candidates[1]}\r\n`, 'latin1'),
    ]);
    await page.setInputFiles('#fileProfile', { name: 'windows.mvx', mimeType: 'application/octet-stream', buffer: profile });
    await page.waitForFunction(() => document.getElementById('List2').options.length === 2);
    assert.equal(await page.inputValue('#txtDM'), 'Renée');
    assert.equal(await page.inputValue('#txtAdventureName'), 'The \u201cDeep\u201d');
    assert.equal(await page.inputValue('#txtLevels'), '3');
    assert.equal(await page.isChecked('#chkSub'), false);

    const [saved] = await Promise.all([page.waitForEvent('download'), page.click('#cmdSaveProfile')]);
    const bytes = await readFile(await saved.path());
    assert.match(bytes.toString('latin1'), /^\[\]\r\nDMName=Ren.e\r\n/);
    assert.ok(bytes.includes(Buffer.from(`[Monsters]\r\n1=${candidates[0]}\r\n2=${candidates[1]}\r\n`, 'latin1')));

    // A file that is no profile is refused with a message; the answers stay.
    await page.setInputFiles('#fileProfile', { name: 'picture.mvx', mimeType: 'application/octet-stream', buffer: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0]) });
    await page.waitForFunction(() => !document.getElementById('lblProblem').hidden);
    assert.match(await page.textContent('#lblProblem'), /picture\.mvx/);
    assert.equal(await page.inputValue('#txtDM'), 'Renée');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('shows the wizard\'s messages for bad answers and makes nothing', async () => {
    const { page, context } = await opened();
    const cases = [
      ['#txtNumRooms', 'abc', /Max # Rooms\/Level \(Min=5\): "abc" is not a number; enter a number from 5 to/],
      ['#txtNumRooms', '3', /Max # Rooms\/Level \(Min=5\): 3 is out of range/],
      ['#txtSeed', '18446744073709551616', /The seed "18446744073709551616" is not a whole number from 0 to 18446744073709551615/],
    ];
    for (const [field, value, message] of cases) {
      await page.fill('#txtNumRooms', '30');
      await page.fill('#txtSeed', '');
      await page.fill(field, value);
      const run = await generate(page);
      assert.match(run.problem, message);
      assert.equal(run.state, 'ready');
      assert.equal(await page.isHidden('#Downloads'), true);
    }
    await context.close();
  });

  test('names its files as the command line does, letters outside ASCII spelt out', async () => {
    for (const [dungeon, slug] of [['Crypte d\'Éloïse «noire»', 'crypte-deloise-noire'], ['🐉 Drachenhöhle ™ 中文', 'drachenhohle-tm']]) {
      const { page, context, errors } = await opened(address({ dungeon, levels: '1', seed: '3' }));
      await page.check('#chkMapPictures');
      const run = await generate(page);
      assert.equal(run.problem, '');
      assert.deepEqual(run.files.filter((file) => file.endsWith('.png') || file.endsWith('.rtf')).sort(),
        [`${slug}-maps/${slug}-level-01-players.png`, `${slug}-maps/${slug}-level-01.png`, `${slug}.rtf`]);
      const cli = await cliOutputs({ dungeon, levels: '1', seed: '3' }, slug, { maps: { folder: 'maps', formats: 'png' } });
      assert.deepEqual((await readdir(path.join(cli.folder, 'maps'))).sort(), [`${slug}-level-01-players.png`, `${slug}-level-01.png`]);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });

  test('forgets what no longer holds: a mended answer\'s message, the downloads of other answers, a level past the last', async () => {
    const { page, context, errors } = await opened(address({ levels: '1', seed: '12' }));
    await page.fill('#txtNumRooms', '3');
    assert.match((await generate(page)).problem, /Max # Rooms\/Level \(Min=5\): 3 is out of range/);
    await page.fill('#txtNumRooms', '30');
    await page.waitForFunction(() => document.getElementById('lblProblem').hidden);
    assert.equal((await generate(page)).state, 'done');
    assert.equal(await page.isHidden('#Downloads'), false);
    await page.fill('#txtDungeon', 'Another');
    assert.equal(await page.isHidden('#Downloads'), true);
    // The preview's level box keeps to the dungeon's levels.
    await page.fill('#spnPreviewLevel', '99');
    await page.waitForFunction(() => document.getElementById('spnPreviewLevel').value === '1');
    // Two answers changed within the pause: the candidates follow the first.
    const refreshed = page.evaluate(() => new Promise((resolve) => document.addEventListener('mirvex:monsters', resolve, { once: true })));
    await page.fill('#txtToLevel', '4');
    await page.fill('#txtDungeon', 'Third');
    await refreshed;
    assert.ok((await page.evaluate(() => [...document.getElementById('List1').options].map((option) => option.text))).includes('Black Bear'));
    // A monster level keeps its decimals as typed, and shows its number once left.
    await page.locator('#txtFromLevel').fill('');
    await page.locator('#txtFromLevel').pressSequentially('0.50');
    assert.equal(await page.inputValue('#txtFromLevel'), '0.50');
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => document.getElementById('txtFromLevel').value === '0.5');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('keeps the seed of the last dungeon in sight, and draws a new one unless it is kept', async () => {
    const { page, context, errors } = await opened(address({ levels: '1' }).replace(/&?seed=[^&]*/, ''));
    const seeds = [];
    for (let run = 0; run < 2; ++run) {
      await generate(page);
      seeds.push(await page.inputValue('#txtSeed'));
    }
    assert.notEqual(seeds[0], seeds[1]);
    assert.equal(await page.isChecked('#chkKeepSeed'), false);
    await page.check('#chkKeepSeed');
    await generate(page);
    assert.equal(await page.inputValue('#txtSeed'), seeds[1]);
    assert.equal(await page.textContent('#lblDownloads'), `Dungeon Complete: seed ${seeds[1]}`);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('Cancel stops a 100-level run, and the page goes on', async () => {
    const { page, context, errors } = await opened(address({ levels: '100', maxRooms: '120', seed: '9' }));
    await pressGenerate(page);
    await page.waitForFunction(() => Number(document.getElementById('barProgress').value) >= 1);
    await page.click('#cmdCancel');
    await page.waitForFunction(() => document.body.dataset.state === 'cancelled');
    assert.equal(await page.isHidden('#Progress'), true);
    assert.equal(await page.isHidden('#Downloads'), true);
    assert.ok(Number(await page.evaluate(() => document.getElementById('barProgress').value)) < 100);
    // The keyboard is where it was, on Generate, not on the page's body.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Command4');
    // The preview still follows the answers.
    await page.fill('#txtSeed', '10');
    assert.ok(await previewOf(page, '10') > 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('says so on the page when the database cannot be read', async () => {
    const broken = await serveSite({ replace: { '/Mirvex.mdb': Buffer.from('This is not a database.\n') } });
    try {
      const { page, context } = await openPage(browser, broken.url);
      await pageReady(page);
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'failed');
      assert.match(await page.textContent('#lblProblem'), /^Mirvex cannot start: .*database/);
      await context.close();
    } finally {
      await broken.close();
    }
  });

  test('a fault of the database ends Generate with the core\'s message, and nothing is made', async () => {
    const faulty = path.join(scratch.folder, 'faulty.mdb');
    await copyFile(path.join(siteFolder, 'Mirvex.mdb'), faulty);
    await execute('sqlite3', [faulty, 'DROP TABLE M2Treas;']);
    const broken = await serveSite({ replace: { '/Mirvex.mdb': await readFile(faulty) } });
    try {
      const hash = address({ levels: '2', seed: '5', monFromLevel: '1', monToLevel: '10', everyRoomEncounter: true,
        monsters: ['Alley Cutpurse'] });
      const { page, context } = await openPage(browser, `${broken.url}#${hash}`);
      const message = /Level 1, room 1: Reference database ".*": no table M2Treas\. Mend the reference database; mirvex-cli --check-database lists every fault it finds in it\.$/;
      // The preview makes the same level, and says so too.
      await page.waitForFunction(() => document.body.dataset.state === 'ready'
        && /M2Treas/.test(document.getElementById('lblPreview').textContent));
      assert.match(await page.textContent('#lblPreview'), message);
      const run = await generate(page);
      assert.match(run.problem, /^The dungeon could not be generated\.\n\n/);
      assert.match(run.problem, message);
      assert.equal(run.state, 'ready');
      assert.deepEqual(run.files, []);
      assert.equal(await page.isHidden('#Downloads'), true);
      await context.close();
    } finally {
      await broken.close();
    }
  });
});

// An RTF document's text with each picture's data left out, and the pictures' hex data.
function splitPictures(rtf) {
  const pictures = [];
  const text = rtf.replace(/(\\pict[^ \r\n{}]*[\r\n ]?)([0-9a-fA-F\r\n]+)(?=})/g, (whole, head, hex) => {
    pictures.push(hex.replace(/[\r\n]/g, ''));
    return `${head}<picture>`;
  });
  return { text, pictures };
}

export { siteFolder };
