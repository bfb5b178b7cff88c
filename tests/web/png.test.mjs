// The page's map pictures against mirvex-cli's: the same kind of PNG (8-bit
// grey, the up filter, zlib level 1, 8 KB chunks), and byte for byte the
// command line's file when given the command line's pixels. The browser draws
// with its own rasteriser (Skia, not Cairo), so its pixels at the edges of a
// line or a letter differ from the command line's: there the page's file is
// held to the pixels the browser drew, each one kept exactly.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { inflateSync } from 'node:zlib';
import { after, before, test } from 'node:test';

import {
  cliPath, download, generate, launchBrowser, openPage, pageReady, runCli, serveSite, siteFolder, temporaryFolder,
} from './support.mjs';

const execute = promisify(execFile);
let scratch;
let browser;
let server;

before(async () => {
  scratch = await temporaryFolder();
  browser = await launchBrowser();
  server = await serveSite();
});

after(async () => {
  await browser?.close();
  await server?.close();
  await scratch?.remove();
});

// A PNG's chunks, and its rows of samples unfiltered (8-bit grey files only).
function readPng(bytes) {
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    chunks.push({ type: bytes.toString('latin1', at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  const header = chunks[0].data;
  const png = { width: header.readUInt32BE(0), height: header.readUInt32BE(4), depth: header[8], colourType: header[9], chunks };
  if (png.depth !== 8 || png.colourType !== 0) return png;
  const data = inflateSync(Buffer.concat(chunks.filter((chunk) => chunk.type === 'IDAT').map((chunk) => chunk.data)));
  png.rows = [];
  let previous = new Uint8Array(png.width);
  for (let y = 0; y < png.height; ++y) {
    const line = data.subarray(y * (png.width + 1), (y + 1) * (png.width + 1));
    assert.equal(line[0], 2, 'every row has the up filter');
    const row = new Uint8Array(png.width);
    for (let x = 0; x < png.width; ++x) row[x] = (line[x + 1] + previous[x]) & 0xff;
    png.rows.push(row);
    previous = row;
  }
  return png;
}

test('given the command line\'s pixels, the page\'s writer makes the command line\'s file byte for byte', async () => {
  const { GreyPngWriter } = await import(pathToFileURL(path.join(siteFolder, 'pngfile.mjs')));
  const maps = path.join(scratch.folder, 'cli-maps');
  for (const [seed, pixelsPerGrid] of [['3', 20], ['8', 60]]) {
    await execute(cliPath, ['--database', path.join(siteFolder, 'Mirvex.mdb'), '-o', path.join(scratch.folder, `d${seed}.rtf`),
      '--levels', '1', '--max-rooms', '40', '--seed', seed, '--no-monsters', '--maps', maps, '--map-formats', 'png',
      '--pixels-per-grid', String(pixelsPerGrid)]);
  }
  const files = (await readdir(maps)).filter((name) => name.endsWith('.png'));
  assert.equal(files.length, 4, 'both variants of both maps');
  for (const name of files) {
    const original = await readFile(path.join(maps, name));
    const { width, height, rows } = readPng(original);
    const writer = new GreyPngWriter(width, height);
    for (const row of rows) writer.addRow(row);
    assert.ok(Buffer.from(writer.finish()).equals(original), `${name}: the bytes differ`);
  }
});

test('the page\'s map pictures are the command line\'s kind and size and hold the pixels the browser drew', async (t) => {
  const answers = { dungeon: 'Grey Maps', levels: '2', maxRooms: '30', seed: '2718' };
  const { page, context, errors } = await openPage(browser, `${server.url}#dungeon=Grey%20Maps&levels=2&rooms=30&seed=2718&json=1&maps=png&ppg=40`);
  await pageReady(page);
  const run = await generate(page);
  assert.equal(run.problem, '');
  const level = JSON.parse((await download(page, '#lstDownloads a[data-file$=".json"]')).toString('utf8')).levels[0];

  const folder = path.join(scratch.folder, 'grey');
  await mkdir(folder, { recursive: true });
  await runCli(answers, folder, { json: false, maps: { folder: 'maps', formats: 'png', pixelsPerGrid: 40 } });
  for (const variant of ['gm', 'players']) {
    const file = run.files.find((name) => name.endsWith(variant === 'gm' ? 'level-01.png' : 'level-01-players.png'));
    const mine = await download(page, `#lstDownloads a[data-file="${file}"]`);
    const theirs = await readFile(path.join(folder, 'maps', path.basename(file)));
    const [ours, cli] = [readPng(mine), readPng(theirs)];
    assert.deepEqual([ours.colourType, ours.depth, ours.width, ours.height], [cli.colourType, cli.depth, cli.width, cli.height]);
    assert.deepEqual(ours.chunks.map((chunk) => chunk.type).filter((type, i, all) => all.indexOf(type) === i), ['IHDR', 'IDAT', 'IEND']);
    // As compact as the command line's: the same kind of file, its size
    // differing only as the edges of the shapes do.
    t.diagnostic(`${path.basename(file)}: ${mine.length} bytes, the command line's ${theirs.length}`);
    assert.ok(mine.length <= theirs.length * 1.15, `${file}: ${mine.length} bytes against ${theirs.length}`);
    const saved = path.join(folder, `page-${variant}.png`);
    await writeFile(saved, mine);
    await execute('pngcheck', ['-q', saved]);
    // The browser draws the level once more on one canvas, whole: every pixel
    // of the file is that picture's.
    const drawn = await page.evaluate(async ([levelData, kind]) => {
      const { LevelDrawing, Variant } = await import('./mapdraw.mjs');
      const drawing = new LevelDrawing(levelData, kind === 'gm' ? Variant.GameMaster : Variant.Players);
      const frame = drawing.frameAtPixelsPerGrid(drawing.wholeMap, 40);
      const canvas = new OffscreenCanvas(frame.width, frame.height);
      const context2d = canvas.getContext('2d', { willReadFrequently: true });
      context2d.fillStyle = '#ffffff';
      context2d.fillRect(0, 0, frame.width, frame.height);
      drawing.paint(context2d, frame);
      const pixels = context2d.getImageData(0, 0, frame.width, frame.height).data;
      const grey = [];
      let colour = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        if (pixels[i] !== pixels[i + 1] || pixels[i] !== pixels[i + 2]) ++colour;
        grey.push(pixels[i]);
      }
      return { grey, colour };
    }, [level, variant]);
    assert.equal(drawn.colour, 0, 'the browser drew the map in greys only');
    let differing = 0;
    ours.rows.forEach((row, y) => row.forEach((value, x) => {
      if (value !== drawn.grey[y * ours.width + x]) ++differing;
    }));
    assert.equal(differing, 0, `${file}: ${differing} pixels differ from the browser's drawing`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
