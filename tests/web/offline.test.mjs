// The site as a static host serves it (scripts/serve-web.sh) and as a browser
// keeps it: the files compressed ahead and their cache headers, the security
// policy with no console error under it, the service worker that keeps every
// file of the site from the first visit on (a reload and Generate with the
// server stopped), a new build taken over when the person says so, and the
// manifest and service worker that Chromium's installability check finds.
import assert from 'node:assert/strict';
import { cp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  download, generate, launchBrowser, launchProfile, openPage, pageReady, siteFolder, startSiteServer, temporaryFolder,
} from './support.mjs';

let browser;
let scratch;

before(async () => {
  browser = await launchBrowser();
  scratch = await temporaryFolder();
});

after(async () => {
  await browser?.close();
  await scratch?.remove();
});

// One raw answer of the server: status, headers and the bytes as sent. The
// address's path goes as it is, dots and all.
function fetchRaw(url, headers = {}, rawPath = null) {
  const { hostname, port, pathname } = new URL(url);
  return new Promise((resolve, reject) => {
    request({ hostname, port, path: rawPath ?? pathname, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    }).on('error', reject).end();
  });
}

// Every file of a built site, as the service worker lists them.
async function siteFiles(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile())
    .map((entry) => path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name)))
    .filter((name) => !/\.(br|gz)$/.test(name) && name !== 'sw.js').sort();
}

// Waits until a service worker of the site looks after the page.
async function keptForOffline(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null && document.body.dataset.offline === 'ready');
}

test('serves each file compressed ahead, with validators, cache headers and the security policy', async () => {
  const server = await startSiteServer();
  try {
    const wasm = new URL('mirvex-core.wasm', server.url).href;
    const plain = await readFile(path.join(siteFolder, 'mirvex-core.wasm'));
    const cases = [
      ['br, gzip', 'br', '.br'],
      ['gzip, deflate', 'gzip', '.gz'],
      ['gzip;q=0, br;q=0', undefined, ''],
      ['', undefined, ''],
    ];
    for (const [accepted, coding, ending] of cases) {
      const answer = await fetchRaw(wasm, { 'Accept-Encoding': accepted });
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-encoding'], coding, accepted);
      assert.equal(answer.headers['content-type'], 'application/wasm');
      assert.match(answer.headers.vary, /Accept-Encoding/);
      assert.ok(answer.body.equals(ending ? await readFile(path.join(siteFolder, `mirvex-core.wasm${ending}`)) : plain), accepted);
    }
    // The brotli file is the smallest: what a browser is sent.
    assert.ok((await fetchRaw(wasm, { 'Accept-Encoding': 'gzip, br' })).body.length < plain.length / 2);

    // Each answer can be checked back: an unchanged file is answered 304.
    const page = await fetchRaw(server.url, { 'Accept-Encoding': 'br' });
    assert.equal(page.headers['cache-control'], 'public, max-age=0, must-revalidate');
    assert.ok(page.headers.etag && page.headers['last-modified']);
    assert.equal((await fetchRaw(server.url, { 'Accept-Encoding': 'br', 'If-None-Match': page.headers.etag })).status, 304);
    assert.equal((await fetchRaw(server.url, { 'Accept-Encoding': 'br', 'If-Modified-Since': page.headers['last-modified'] })).status, 304);
    // The service worker is looked at on every visit, so a new build is found.
    assert.equal((await fetchRaw(new URL('sw.js', server.url).href)).headers['cache-control'], 'no-cache');

    // The policy: only the site's own scripts and WebAssembly.
    const policy = page.headers['content-security-policy'];
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*|https?:/);
    assert.match(policy, /frame-ancestors 'none'/);
    assert.equal(page.headers['x-content-type-options'], 'nosniff');
    // The page's <meta> holds the same policy, less what only a header says.
    const html = await readFile(path.join(siteFolder, 'index.html'), 'utf8');
    const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html)?.[1];
    assert.equal(meta, policy.replace(/; frame-ancestors 'none'$/, ''));

    // Nothing outside the site is served.
    for (const address of ['/../README.md', '/%2e%2e/%2e%2e/etc/passwd', '/missing.html', '/icons/../../scripts/serve-web.py']) {
      assert.equal((await fetchRaw(server.url, {}, address)).status, 404, address);
    }
  } finally {
    await server.stop();
  }
});

test('has no console error under its security policy, which forbids what the site does not use', async () => {
  const server = await startSiteServer();
  try {
    const { page, context, errors } = await openPage(browser, `${server.url}#levels=2&seed=11&json=1&maps=png,svg,vtt&ppg=30&style=picture`);
    await pageReady(page);
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'ready');
    // A run through every output: the core compiled and run in the worker,
    // the pictures drawn, the ZIP packed, all under the policy.
    const run = await generate(page);
    assert.equal(run.problem, '');
    assert.ok((await download(page, '#lnkZip')).length > 1000);
    // The Read view shows the dungeon's own page, styled, under the same policy.
    await page.click('#cmdRead');
    await page.waitForFunction(() => document.getElementById('frmRead').contentDocument?.querySelector('#level-1-heading'));
    assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById('frmRead').contentDocument.body).maxWidth), 'none');
    await page.click('#cmdReadClose');
    await keptForOffline(page);
    assert.deepEqual(errors, []);
    // What the policy forbids, it does forbid: a script written into the page.
    assert.deepEqual(await page.evaluate(() => new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (event) => resolve([window.injected ?? null, event.effectiveDirective]), { once: true });
      const script = document.createElement('script');
      script.textContent = 'window.injected = true;';
      document.body.append(script);
    })), [null, 'script-src-elem']);
    await context.close();
  } finally {
    await server.stop();
  }
});

test('after a first visit, reloads and generates with the server stopped', async () => {
  const server = await startSiteServer();
  const { page, context, errors } = await openPage(browser, `${server.url}#dungeon=Offline&levels=2&seed=77`);
  let stopped = false;
  try {
    await pageReady(page);
    await keptForOffline(page);
    // The cache holds every file the site holds.
    const cached = await page.evaluate(async () => {
      const names = [];
      for (const key of await caches.keys()) {
        for (const request of await (await caches.open(key)).keys()) names.push(new URL(request.url).pathname.slice(1));
      }
      return names.sort();
    });
    assert.deepEqual(cached.filter((name) => name !== ''), await siteFiles(siteFolder));

    await server.stop();
    stopped = true;
    await assert.rejects(fetchRaw(server.url), 'the server is down');
    await page.reload();
    await pageReady(page);
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'ready');
    assert.equal(await page.inputValue('#txtDungeon'), 'Offline');
    // Generate with map pictures and the ZIP: the module, the database, the
    // ZIP writer and deflate all come from the cache.
    await page.check('#chkMapPictures');
    const run = await generate(page);
    assert.equal(run.problem, '');
    assert.ok(run.files.some((file) => file.endsWith('level-02.png')));
    assert.ok((await download(page, '#lnkZip')).length > 1000);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    if (!stopped) await server.stop();
  }
});

test('says when a new version is ready and takes it over when asked', async () => {
  const folder = path.join(scratch.folder, 'site');
  await cp(siteFolder, folder, { recursive: true });
  const server = await startSiteServer(folder);
  try {
    const { page, context, errors } = await openPage(browser, `${server.url}#seed=5`);
    await pageReady(page);
    await keptForOffline(page);
    const first = await page.evaluate(() => caches.keys());
    assert.equal(await page.isHidden('#lblUpdate'), true, 'nothing to say on the first visit');

    // A new build: another version of the service worker's list (its
    // compressed copies go, so the server sends the new one).
    const worker = path.join(folder, 'sw.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(/"version":"[0-9a-f]+"/, '"version":"0123456789abcdef"'));
    for (const ending of ['.br', '.gz']) await rm(`${worker}${ending}`);
    await page.reload();
    await pageReady(page);
    await page.waitForFunction(() => !document.getElementById('lblUpdate').hidden);
    assert.match(await page.textContent('#lblUpdate'), /A new version of Mirvex is ready\./);
    // Until asked, the page stays on the version it has.
    assert.deepEqual(await page.evaluate(() => caches.keys()).then((keys) => keys.filter((key) => first.includes(key))), first);

    await Promise.all([page.waitForEvent('load'), page.click('#cmdUpdate')]);
    await pageReady(page);
    await keptForOffline(page);
    assert.deepEqual(await page.evaluate(() => caches.keys()), ['mirvex-site-0123456789abcdef']);
    assert.equal(await page.isHidden('#lblUpdate'), true);
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await server.stop();
  }
});

test('is installable: Chromium finds its manifest, icons and service worker', async () => {
  const server = await startSiteServer();
  // A browser profile of its own on disk: a passing, private context is
  // never offered an install.
  const profile = path.join(scratch.folder, 'profile');
  const context = await launchProfile(profile);
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await pageReady(page);
    await keptForOffline(page);
    const session = await context.newCDPSession(page);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.match(manifest.url, /manifest\.webmanifest$/);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    await server.stop();
  }
});
