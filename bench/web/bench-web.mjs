// The web page's figures, measured in headless Chromium against the built
// site served as a static host serves it (gzip-compressed):
//   - the bytes the browser fetches before the first preview is drawn, as sent;
//   - the time from opening the page to the first preview (median of fresh
//     browser contexts, nothing cached);
//   - a 10-level, MaxRooms 60 document made in the page's worker, to mirvex-cli
//     making the same document (median of runs), for the first Generate of a
//     fresh page and for a second one in the same page.
//
//   node bench/web/bench-web.mjs [RUNS]    (MIRVEX_SITE, MIRVEX_CLI as for the tests)
import { execFile } from 'node:child_process';
import { loadavg } from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { promisify } from 'node:util';

import {
  cliPath, launchBrowser, openPage, pageReady, pressGenerate, serveSite, siteFolder, temporaryFolder,
} from '../../tests/web/support.mjs';

const runs = Number.parseInt(process.argv[2] ?? '5', 10);
const execute = promisify(execFile);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const log = [];
const server = await serveSite({ gzip: true, log });
const browser = await launchBrowser();
const load = loadavg().map((value) => value.toFixed(2)).join(' ');

// Opening: the page's own clock starts at navigation; the first preview is the
// moment the page announces itself ready (lists filled, level 1 drawn).
const opening = [];
let fetched = 0;
for (let run = 0; run < runs; ++run) {
  log.length = 0;
  const { page, context } = await openPage(browser, server.url);
  await pageReady(page);
  opening.push(await page.evaluate(() => performance.getEntriesByName('mirvex:first-preview')[0]?.startTime));
  if (run === 0) fetched = log.reduce((sum, entry) => sum + entry.bytes, 0);
  await context.close();
}

// The document: the page's worker times its core's run; the CLI is timed as a
// whole process, start-up included.
const answers = 'levels=10&rooms=60&seed=20261213';
// The first Generate of a fresh page runs much of the core for the first time,
// so the browser is still compiling it; a second one shows the core compiled.
const inWorker = [];
const againInWorker = [];
const generated = async (page) => {
  await page.evaluate(() => { delete document.getElementById('Downloads').dataset.coreMilliseconds; });
  await pressGenerate(page);
  await page.waitForFunction(() => document.body.dataset.state === 'done' &&
    document.getElementById('Downloads').dataset.coreMilliseconds !== undefined);
  return page.evaluate(() => Number(document.getElementById('Downloads').dataset.coreMilliseconds));
};
for (let run = 0; run < runs; ++run) {
  const { page, context } = await openPage(browser, `${server.url}#${answers}`);
  await pageReady(page);
  inWorker.push(await generated(page));
  againInWorker.push(await generated(page));
  await context.close();
}
const scratch = await temporaryFolder();
const cli = [];
for (let run = 0; run < runs; ++run) {
  const started = performance.now();
  await execute(cliPath, ['--database', path.join(siteFolder, 'Mirvex.mdb'), '-o', path.join(scratch.folder, 'd.rtf'),
    '--levels', '10', '--max-rooms', '60', '--seed', '20261213', '--no-monsters']);
  cli.push(performance.now() - started);
}
await scratch.remove();
await browser.close();
await server.close();

const workerMs = median(inWorker);
const cliMs = median(cli);
console.log(`load average at start: ${load}; ${runs} runs each`);
console.log(`bytes fetched before the first preview (gzip): ${(fetched / 1024 / 1024).toFixed(2)} MB (target < 3 MB)`);
console.log(`opening to the first preview: ${median(opening).toFixed(0)} ms (target < 1500 ms)`);
console.log(`10 levels, MaxRooms 60: ${workerMs.toFixed(0)} ms in the worker, ${cliMs.toFixed(0)} ms mirvex-cli: ratio ${(workerMs / cliMs).toFixed(2)} (target <= 3)`);
const againMs = median(againInWorker);
console.log(`the same, a second Generate in the same page: ${againMs.toFixed(0)} ms in the worker: ratio ${(againMs / cliMs).toFixed(2)}`);
