// The dungeon's HTML page (mirvex-cli --html) in headless Chromium: printed to
// PDF by the browser with every room entry, trap line and appendix entry in the
// PDF's text; every link inside it leading to an element; axe-core finding no
// violation in light and dark, at a phone's, a tablet's and a laptop's size;
// html-validate finding no error; and nothing fetched when it opens. Its
// screenshots and PDF pages land beside the page's (MIRVEX_SCREENSHOTS).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdir, readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { cliPath, kLaptop, kTablet, launchBrowser, npmFolder, repository, siteFolder, temporaryFolder } from './support.mjs';

const execute = promisify(execFile);
const require = createRequire(path.join(npmFolder, 'package.json'));
const screenshots = path.resolve(process.env.MIRVEX_SCREENSHOTS ?? path.join(repository, 'build-web/screenshots'));
const kPhone = { width: 390, height: 844 };

let browser;
let scratch;

before(async () => {
  browser = await launchBrowser();
  scratch = await temporaryFolder();
  await mkdir(screenshots, { recursive: true });
});

after(async () => {
  await browser?.close();
  await scratch?.remove();
});

// The page and the JSON of one run of the native program: what the page must hold.
async function made(name, args) {
  const html = path.join(scratch.folder, `${name}.html`);
  const json = path.join(scratch.folder, `${name}.json`);
  await execute(cliPath, ['--database', path.join(siteFolder, 'Mirvex.mdb'), '--html', html, '--json', json, ...args],
    { maxBuffer: 64 << 20 });
  return { html, dungeon: JSON.parse(await readFile(json, 'utf8')) };
}

// Room headings, trap lines and appendix entries as the document words them.
function expectedTexts(dungeon) {
  const texts = [];
  for (const level of dungeon.levels) {
    texts.push(`Level ${level.number}`);
    for (const room of level.rooms) texts.push(room.heading);
    for (const trap of level.traps) texts.push(`${trap.label}. ${trap.name} (${trap.where})`);
  }
  texts.push('Appendix 1: Monsters', 'Appendix 2: Traps');
  for (const monster of dungeon.appendices.monsters) texts.push(monster.creature);
  for (const trap of dungeon.appendices.traps) texts.push(trap.name);
  return texts;
}

// Opens the page from its file, counting every request besides the page itself.
async function open(file, { viewport = kLaptop, colorScheme = 'light' } = {}) {
  const context = await browser.newContext({ viewport, colorScheme });
  context.setDefaultTimeout(0);
  const page = await context.newPage();
  const fetched = [];
  const address = pathToFileURL(file).href;
  page.on('request', (request) => {
    if (request.url().split('#')[0] !== address) fetched.push(request.url());
  });
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address, { waitUntil: 'load' });
  return { page, context, fetched, errors };
}

const flat = (text) => text.replace(/\s+/g, ' ');

const dungeons = [
  { name: '3x40', args: ['--dungeon', 'The Sunken Crypt', '--adventure', 'Tide & <Shadow>', '--dm', 'Ann "Quill" O\'Hara',
    '--levels', '3', '--max-rooms', '40', '--seed', '40', '--all-monsters', '--from-level', '1', '--to-level', '10'] },
  { name: '10x60', args: ['--dungeon', 'The Deep Stair', '--levels', '10', '--max-rooms', '60', '--seed', '60',
    '--all-monsters', '--from-level', '1', '--to-level', '10'] },
];

describe('the dungeon\'s HTML page', () => {
  for (const { name, args } of dungeons) {
    test(`${name}: prints from Chromium with every room, trap line and appendix entry`, async () => {
      const { html, dungeon } = await made(name, args);
      const { page, context, fetched, errors } = await open(html);
      const pdf = path.join(scratch.folder, `${name}.pdf`);
      await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
      const { stdout } = await execute('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { maxBuffer: 256 << 20 });
      const text = flat(stdout);
      const missing = expectedTexts(dungeon).filter((wanted) => !text.includes(flat(wanted)));
      assert.deepEqual(missing, []);
      // Each level begins a page, its map whole on the page its heading opens.
      const pages = stdout.split('\f');
      for (const level of dungeon.levels) {
        const first = pages.findIndex((body) => new RegExp(`^\\s*Level ${level.number}\\s*$`, 'm').test(body));
        assert.ok(first >= 0, `level ${level.number} heads a page`);
        assert.ok(pages[first].includes('Traps'), `level ${level.number}: its map and "Traps" on one page`);
        assert.ok(!pages[first].includes('Room #'), `level ${level.number}: the key starts after its map's page`);
      }
      if (name === '3x40') {
        const { stdout: shown } = await execute('pdftoppm', ['-r', '40', '-f', '1', '-l', '5', '-png', pdf, path.join(screenshots, `html-print-${name}`)]);
        assert.equal(shown, '');
      }
      assert.deepEqual(fetched, []);
      assert.deepEqual(errors, []);
      await context.close();
    });

    test(`${name}: every link inside leads to an element, and nothing outside is needed`, async () => {
      const { html } = await made(name, args);
      const source = await readFile(html, 'utf8');
      assert.doesNotMatch(source, /<script|<link|<img|<iframe|<object|<embed|@import|url\(/i);
      const { page, context } = await open(html);
      const broken = await page.evaluate(() => [...document.querySelectorAll('a[href]')]
        .map((link) => link.getAttribute('href'))
        .filter((href) => href.startsWith('#') && !document.getElementById(decodeURIComponent(href.slice(1)))));
      assert.deepEqual(broken, []);
      const counts = await page.evaluate(() => ({
        rooms: document.querySelectorAll('svg a[href^="#room-"]').length,
        back: document.querySelectorAll('a.back').length,
        traps: document.querySelectorAll('svg a[href^="#trap-"]').length,
        monsters: document.querySelectorAll('td a[href^="#appendix-monster-"]').length,
      }));
      assert.ok(counts.rooms > 0 && counts.rooms === counts.back, JSON.stringify(counts));
      assert.ok(counts.traps > 0 && counts.monsters > 0, JSON.stringify(counts));
      // A room's number on the map takes the reader to its entry, and back.
      await page.click('svg a[href="#room-1-2"]');
      assert.equal(await page.evaluate(() => location.hash), '#room-1-2');
      await page.click('#room-1-2 a.back');
      assert.equal(await page.evaluate(() => location.hash), '#map-1-room-2');
      await context.close();
    });
  }

  // axe-core's violations on the page as it stands.
  async function axeViolations(page) {
    await page.addScriptTag({ content: await readFile(require.resolve('axe-core/axe.min.js'), 'utf8') });
    return page.evaluate(async () => (await window.axe.run(document)).violations
      .map((violation) => `${violation.id}: ${violation.nodes.length} (${violation.nodes[0].target.join(' ')})`));
  }

  test('axe-core finds no violation in the 3 x 40 and the 10 x 60 page', async () => {
    for (const { name, args } of dungeons) {
      const { html } = await made(name, args);
      const { page, context } = await open(html);
      assert.deepEqual(await axeViolations(page), [], name);
      await context.close();
    }
  });

  // A smaller dungeon, so that more runs of axe stay quick. The styles differ
  // by width (a phone's and a tablet's here) and colour scheme (dark on the
  // phone); each size and scheme is seen in a screenshot.
  test('axe-core finds no violation on a phone, dark, and a tablet, light', async () => {
    const { html } = await made('2x12', ['--dungeon', 'The Sunken Crypt', '--levels', '2', '--max-rooms', '12', '--seed', '12',
      '--every-room-encounter', '--all-monsters', '--from-level', '1', '--to-level', '10']);
    const checked = new Set(['phone-dark', 'tablet-light']);
    for (const [size, viewport] of [['phone', kPhone], ['tablet', kTablet], ['laptop', kLaptop]]) {
      for (const colorScheme of ['light', 'dark']) {
        const { page, context } = await open(html, { viewport, colorScheme });
        if (checked.has(`${size}-${colorScheme}`)) assert.deepEqual(await axeViolations(page), [], `${size}, ${colorScheme}`);
        await page.screenshot({ path: path.join(screenshots, `html-${size}-${colorScheme}.png`) });
        await page.goto(`${pathToFileURL(html).href}#room-1-2`);
        await page.screenshot({ path: path.join(screenshots, `html-${size}-${colorScheme}-room.png`) });
        await context.close();
      }
    }
  });

  // The page's Read view shows this page under the site's security policy,
  // which allows its style sheet by its hash alone.
  test('its style sheet is the one the site\'s security policy allows', async () => {
    const { html } = await made('policy', ['--levels', '1', '--seed', '1', '--no-monsters']);
    const style = /<style>([^]*?)<\/style>/.exec(await readFile(html, 'utf8'))[1];
    const hash = `'sha256-${createHash('sha256').update(style, 'utf8').digest('base64')}'`;
    const site = await readFile(path.join(repository, 'src/web/site/index.html'), 'utf8');
    const server = await readFile(path.join(repository, 'scripts/serve-web.py'), 'utf8');
    assert.ok(site.includes(`style-src 'self' ${hash};`), `index.html's policy needs ${hash} for the page's new style`);
    assert.ok(server.includes(`style-src 'self' ${hash};`), `serve-web.py's policy needs ${hash} for the page's new style`);
  });

  test('html-validate finds no error', async () => {
    const { HtmlValidate } = require('html-validate');
    const validator = new HtmlValidate({ extends: ['html-validate:standard'] });
    for (const { name, args } of dungeons) {
      const { html } = await made(`${name}-valid`, args);
      const report = await validator.validateString(await readFile(html, 'utf8'), html);
      const errors = report.results.flatMap((result) => result.messages)
        .map((message) => `${message.line}:${message.column} ${message.ruleId}: ${message.message}`);
      assert.deepEqual(errors, [], name);
    }
  });
});

