// What the browser tests and the browser benchmark share: a static server for
// the built site on a free port of 127.0.0.1, Debian's Chromium driven by
// playwright-core (nothing downloads a browser), and mirvex-cli runs to compare
// with.
import { execFile, spawn } from 'node:child_process';
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzipSync } from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repository = path.resolve(here, '../..');
// playwright-core is pinned with the page's packages, which scripts/build-web.sh
// installs into its build folder.
export const npmFolder = path.resolve(process.env.MIRVEX_WEB_NPM ?? path.join(repository, 'build-web/npm'));
const require = createRequire(path.join(npmFolder, 'package.json'));
const { chromium } = require('playwright-core');

export const siteFolder = path.resolve(process.env.MIRVEX_SITE ?? path.join(repository, 'build-web/site'));
export const cliPath = path.resolve(process.env.MIRVEX_CLI ?? path.join(repository, 'build/bin/mirvex-cli'));
export const chromiumPath = process.env.MIRVEX_CHROMIUM ?? '/usr/bin/chromium';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8', '.mjs': 'text/javascript',
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.mdb': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// Serves the site's files. `replace` maps an address to bytes served in place
// of the file (a broken database, say); with `gzip` every answer is compressed
// for a client that accepts it, as a static host would, and `log` gets the
// bytes sent for each request.
export async function serveSite({ folder = siteFolder, replace = {}, gzip = false, log = null } = {}) {
  const server = createServer(async (request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const relative = address === '/' ? 'index.html' : address.slice(1);
    const file = path.resolve(folder, relative);
    const type = kTypes[path.extname(file)] ?? 'application/octet-stream';
    let body;
    try {
      if (address in replace) body = Buffer.from(replace[address]);
      else if (!file.startsWith(folder + path.sep) || !(await stat(file)).isFile()) throw new Error('outside');
      else body = await readFile(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found');
      return;
    }
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    log?.push({ address, bytes: body.length });
    response.writeHead(200, headers).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

// scripts/serve-web.sh on a free port of 127.0.0.1: the site as a static host
// serves it (the files compressed ahead, cache headers, the security policy).
// stop() ends the server and waits until it has.
export async function startSiteServer(folder = siteFolder) {
  const server = spawn(path.join(repository, 'scripts/serve-web.sh'), ['0', folder], { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      said += data;
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(said);
      if (address) resolve(address[0]);
    });
    server.stderr.on('data', (data) => { said += data; });
    server.once('exit', (code) => reject(new Error(`serve-web.sh ended (${code}) before serving: ${said}`)));
  });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  return {
    url,
    stop: async () => {
      if (server.exitCode === null && server.signalCode === null) server.kill('SIGTERM');
      await ended;
    },
  };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Chromium with a profile of its own in a folder, as a person's browser keeps
// one (an install is offered there, never in a passing private context).
export async function launchProfile(folder) {
  const context = await chromium.launchPersistentContext(folder, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  context.setDefaultTimeout(0);
  return context;
}

export const kLaptop = { width: 1366, height: 768 };
export const kTablet = { width: 768, height: 1024 };
// A 1366 x 768 laptop at 200 %: 683 x 384 CSS pixels, each two pixels wide.
export const kLaptopAt200 = { width: 683, height: 384 };
export const kPhone = { width: 360, height: 740 };

// A page in a context of its own, collecting what the console reports as an
// error and whatever the page throws.
export async function openPage(browser, url, { viewport = kLaptop, touch = false, scale = 1 } = {}) {
  const context = await browser.newContext({ viewport, acceptDownloads: true, hasTouch: touch, isMobile: touch, deviceScaleFactor: scale });
  // Every wait is for a state of the page, however long a busy machine takes.
  context.setDefaultTimeout(0);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  return { page, context, errors };
}

// Waits until the page has its lists and its first preview.
export async function pageReady(page) {
  await page.waitForFunction(() => ['ready', 'failed', 'done'].includes(document.body.dataset.state)
    && (document.body.dataset.state === 'failed' || document.getElementById('MapPreview').dataset.roomBoxes !== undefined));
}

// Waits for the preview of the given seed (and level) to be drawn.
export async function previewOf(page, seed, level = 1) {
  await page.waitForFunction(([wanted, number]) => {
    const canvas = document.getElementById('MapPreview');
    return canvas.dataset.seed === wanted && canvas.dataset.level === String(number) && !document.getElementById('lblPreview').textContent.startsWith('Drawing');
  }, [seed, level]);
  return page.evaluate(() => Number(document.getElementById('MapPreview').dataset.roomBoxes));
}

// Presses Generate and answers the questions it asks as a person would: the
// first of `answers` its buttons offer (the last button when none is), and
// returns once it has refused the answers or begun the run.
export async function pressGenerate(page, answers = ['No Monsters', 'Generate Without Levels']) {
  await page.click('#Command4');
  for (;;) {
    await page.waitForFunction(() => document.body.dataset.state !== 'checking');
    if (await page.evaluate(() => document.body.dataset.state) !== 'asking') return;
    const offered = await page.$$eval('#barAnswers button', (buttons) => buttons.map((button) => button.textContent));
    const chosen = offered.findIndex((caption) => answers.includes(caption));
    await page.click(`#barAnswers button:nth-child(${(chosen < 0 ? offered.length - 1 : chosen) + 1})`);
  }
}

// Presses Generate and waits for the run's end: the file names, or the problem shown.
export async function generate(page, answers = undefined) {
  await pressGenerate(page, answers);
  await page.waitForFunction(() => ['done', 'cancelled'].includes(document.body.dataset.state)
    || !document.getElementById('lblProblem').hidden);
  return page.evaluate(() => ({
    state: document.body.dataset.state,
    problem: document.getElementById('lblProblem').hidden ? '' : document.getElementById('lblProblem').textContent,
    files: [...document.querySelectorAll('#lstDownloads a')].map((link) => link.dataset.file),
  }));
}

// Clicks a download link and reads the file the browser saved.
export async function download(page, selector) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const saved = await file.path();
  return readFile(saved);
}

export async function temporaryFolder() {
  const folder = await mkdtemp(path.join(tmpdir(), 'mirvex-web-'));
  return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}

const execute = promisify(execFile);

// mirvex-cli with the page's answers, writing into folder; returns its stdout.
export async function runCli(answers, folder, { document = 'dungeon.rtf', json = true, html = true, maps = null, extra = [] } = {}) {
  const args = ['--database', path.join(siteFolder, 'Mirvex.mdb'), '-o', path.join(folder, document),
    '--dm', answers.dmName ?? '', '--dungeon', answers.dungeon ?? '', '--adventure', answers.adventure ?? '',
    '--levels', answers.levels ?? '1', '--max-rooms', answers.maxRooms ?? '30',
    '--from-level', answers.monFromLevel ?? '1', '--to-level', answers.monToLevel ?? '1',
    '--terrain', answers.terrain ?? 'Any', '--climate', answers.climate ?? 'Any', '--seed', answers.seed];
  if (json) args.push('--json', path.join(folder, document.replace(/\.rtf$/, '.json')));
  if (html) args.push('--html', path.join(folder, document.replace(/\.rtf$/, '.html')));
  if (answers.adventurersGrid === false) args.push('--no-grid');
  if (answers.subterranean === false) args.push('--no-subterranean');
  if (answers.everyRoomEncounter) args.push('--every-room-encounter');
  if (answers.joinEveryRoom) args.push('--join-every-room');
  if (answers.readyToRun) args.push('--ready-to-run');
  if (answers.mapStyle === 'picture') args.push('--map-style', 'picture');
  if (answers.monsters?.length) for (const monster of answers.monsters) args.push('--monster', monster);
  else args.push('--no-monsters');
  if (maps) args.push('--maps', path.join(folder, maps.folder), '--map-formats', maps.formats, '--pixels-per-grid', String(maps.pixelsPerGrid ?? 100));
  args.push(...extra);
  const { stdout } = await execute(cliPath, args, { maxBuffer: 64 << 20 });
  return stdout;
}
