// The web page's figures, measured in headless Chromium against the built site
// served by scripts/serve-web.sh as a static host serves it (its files
// compressed ahead with brotli and gzip):
//   - the bytes the browser fetches before the first preview is drawn, as sent
//     (compressed), in a fresh browser context (nothing cached);
//   - the time from opening the page to the first preview;
//   - a Generate, from the press of the button to the downloads offered, against
//     mirvex-cli making the same document as a whole process (start-up
//     included): 10 levels at MaxRooms 60 as the first Generate of a freshly
//     opened page and as a second one in the same page, and 100 levels at
//     MaxRooms 250 as a first one. Before a first Generate the person answers
//     as people do: the page is opened from a link with the sizes and the seed,
//     and the three names are typed in, a key each tenth of a second. The first
//     Generate pressed the moment the page is ready is given as well.
// Each figure is the median of RUNS (default 5).
//
//   node bench/web/bench-web.mjs [RUNS]    (MIRVEX_SITE, MIRVEX_CLI as for the tests)
import { execFile } from 'node:child_process';
import { loadavg } from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { promisify } from 'node:util';

import {
  cliPath, launchBrowser, openPage, pageReady, siteFolder, startSiteServer, temporaryFolder,
} from '../../tests/web/support.mjs';

const runs = Number.parseInt(process.argv[2] ?? '5', 10);
const execute = promisify(execFile);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => loadavg().map((value) => value.toFixed(2)).join(' ');
const seed = '20261213';
const loadAtStart = load();

const server = await startSiteServer();
const browser = await launchBrowser();

// Opening: the bytes of every answer to a request made before the page says
// it is ready (the module's worker's fetches included; the service worker's,
// which start after the first preview, are not), and the page's own clock from
// navigation to its first preview.
const opening = [];
let fetched = null;
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const asked = [];
  let counting = true;
  context.on('request', (request) => {
    if (counting) asked.push(request);
  });
  const page = await context.newPage();
  await page.goto(server.url);
  await pageReady(page);
  counting = false;
  opening.push(await page.evaluate(() => performance.getEntriesByName('mirvex:first-preview')[0]?.startTime));
  if (run === 0) {
    fetched = await Promise.all(asked.map(async (request) => {
      const sizes = await request.sizes();
      return { address: request.url(), bytes: sizes.responseBodySize + sizes.responseHeadersSize };
    }));
  }
  await context.close();
}

// A Generate: from the press to the downloads offered, by the page's clock.
// No monster is chosen, so the page asks, as the wizard does; it is answered
// at once with "No Monsters", as mirvex-cli is given --no-monsters.
async function generated(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const pressed = performance.now();
    document.addEventListener('mirvex:question', () => {
      [...document.querySelectorAll('#barAnswers button')].find((button) => button.textContent === 'No Monsters').click();
    }, { once: true });
    document.addEventListener('mirvex:generated', () => resolve(performance.now() - pressed), { once: true });
    document.getElementById('Command4').click();
  }));
}

async function answered(page) {
  for (const [field, text] of [['#txtDM', 'Morgan'], ['#txtAdventureName', 'Bones of Saint Avel'], ['#txtDungeon', 'The Sunken Crypt']]) {
    await page.locator(field).pressSequentially(text, { delay: 100 });
  }
}

const names = { dmName: 'Morgan', adventure: 'Bones of Saint Avel', dungeon: 'The Sunken Crypt' };
async function inPage(levels, rooms, { answering = true, second = false } = {}) {
  const first = [];
  const again = [];
  for (let run = 0; run < runs; ++run) {
    const link = `levels=${levels}&rooms=${rooms}&seed=${seed}${answering ? '' : `&dm=${names.dmName}&adventure=${encodeURIComponent(names.adventure)}&dungeon=${encodeURIComponent(names.dungeon)}`}`;
    const { page, context } = await openPage(browser, `${server.url}#${link}`);
    await pageReady(page);
    if (answering) await answered(page);
    first.push(await generated(page));
    if (second) again.push(await generated(page));
    await context.close();
  }
  return { first: median(first), again: second ? median(again) : null };
}

const scratch = await temporaryFolder();
async function cli(levels, rooms) {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const started = performance.now();
    await execute(cliPath, ['--database', path.join(siteFolder, 'Mirvex.mdb'), '-o', path.join(scratch.folder, 'd.rtf'),
      '--dm', names.dmName, '--adventure', names.adventure, '--dungeon', names.dungeon,
      '--levels', String(levels), '--max-rooms', String(rooms), '--seed', seed, '--no-monsters']);
    times.push(performance.now() - started);
  }
  return median(times);
}

const small = await inPage(10, 60, { second: true });
const smallAtOnce = await inPage(10, 60, { answering: false });
const large = await inPage(100, 250);
const cliSmall = await cli(10, 60);
const cliLarge = await cli(100, 250);
await scratch.remove();
await browser.close();
await server.stop();

const megabytes = (bytes) => `${(bytes / 1024 / 1024).toFixed(2)} MB`;
const total = fetched.reduce((sum, entry) => sum + entry.bytes, 0);
const byFile = fetched.filter((entry) => entry.bytes > 10_000)
  .map((entry) => `${new URL(entry.address).pathname.slice(1) || 'index.html'} ${(entry.bytes / 1024).toFixed(0)} KB`).join(', ');
const ratio = (page, native) => (page / native).toFixed(2);
console.log(`load average at start: ${loadAtStart}; at end: ${load()}; ${runs} runs each, medians`);
console.log(`bytes fetched before the first preview (compressed, as sent): ${megabytes(total)} in ${fetched.length} answers (${byFile}) (target < 3 MB)`);
console.log(`opening to the first preview: ${median(opening).toFixed(0)} ms (target < 1500 ms)`);
console.log(`mirvex-cli, whole process: 10 x 60 ${cliSmall.toFixed(0)} ms, 100 x 250 ${cliLarge.toFixed(0)} ms`);
console.log(`10 x 60, first Generate of a fresh page (after answering): ${small.first.toFixed(0)} ms: ratio ${ratio(small.first, cliSmall)} (target <= 3)`);
console.log(`10 x 60, first Generate pressed the moment the page is ready: ${smallAtOnce.first.toFixed(0)} ms: ratio ${ratio(smallAtOnce.first, cliSmall)}`);
console.log(`10 x 60, second Generate in the same page: ${small.again.toFixed(0)} ms: ratio ${ratio(small.again, cliSmall)} (target <= 2)`);
console.log(`100 x 250, first Generate of a fresh page (after answering): ${large.first.toFixed(0)} ms: ratio ${ratio(large.first, cliLarge)} (target <= 3)`);
