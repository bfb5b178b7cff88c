// How soon a game master can read a ten-level, MaxRooms 60 dungeon (every room
// an encounter, every monster of hit dice 1 to 10), made once by mirvex-cli as
// the RTF document (maps as shapes) and as the HTML page:
//   - Chromium: from opening the page's file (navigation start) to its first
//     screen painted (first contentful paint) and to the whole page loaded;
//     medians of fresh browser contexts;
//   - LibreOffice: the document opened and laid out, headless, until its PDF
//     is written (soffice --convert-to pdf): no word processor shows the
//     first page before it has read every shape of the document. One run by
//     default (it takes minutes); LO_RUNS for more.
//
//   node bench/web/bench-read.mjs [RUNS]    (MIRVEX_CLI as for the tests)
import { execFile } from 'node:child_process';
import { stat } from 'node:fs/promises';
import { loadavg } from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { cliPath, launchBrowser, siteFolder, temporaryFolder } from '../../tests/web/support.mjs';

const runs = Number.parseInt(process.argv[2] ?? '5', 10);
const officeRuns = Number.parseInt(process.env.LO_RUNS ?? '1', 10);
const execute = promisify(execFile);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => loadavg().map((value) => value.toFixed(2)).join(' ');

const scratch = await temporaryFolder();
try {
  const rtf = path.join(scratch.folder, 'dungeon.rtf');
  const html = path.join(scratch.folder, 'dungeon.html');
  await execute(cliPath, ['--database', path.join(siteFolder, 'Mirvex.mdb'), '-o', rtf, '--html', html,
    '--levels', '10', '--max-rooms', '60', '--seed', '1', '--every-room-encounter', '--all-monsters',
    '--from-level', '1', '--to-level', '10'], { maxBuffer: 64 << 20 });
  console.log(`document ${((await stat(rtf)).size / 1e6).toFixed(2)} MB, page ${((await stat(html)).size / 1e6).toFixed(2)} MB; load average ${load()}`);

  const browser = await launchBrowser();
  const painted = [];
  const loaded = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    await page.goto(pathToFileURL(html).href, { waitUntil: 'load' });
    const times = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      load: performance.getEntriesByType('navigation')[0]?.loadEventEnd,
    }));
    painted.push(times.paint);
    loaded.push(times.load);
    await context.close();
  }
  await browser.close();
  console.log(`Chromium, the HTML page: first screen ${median(painted).toFixed(0)} ms, whole page loaded ${median(loaded).toFixed(0)} ms (medians of ${runs}; load average ${load()})`);

  const office = [];
  for (let run = 0; run < officeRuns; ++run) {
    const profile = path.join(scratch.folder, `lo-profile-${run}`);
    const started = performance.now();
    await execute('soffice', ['--headless', '--norestore', `-env:UserInstallation=${pathToFileURL(profile).href}`,
      '--convert-to', 'pdf', '--outdir', scratch.folder, rtf], { env: { ...process.env, HOME: scratch.folder } });
    office.push(performance.now() - started);
    await stat(path.join(scratch.folder, 'dungeon.pdf'));
  }
  console.log(`LibreOffice, the RTF document (maps as shapes): opened and laid out in ${(median(office) / 1000).toFixed(1)} s (median of ${officeRuns}; load average ${load()})`);
} finally {
  await scratch.remove();
}
