// The worker that runs the core: the page's lists and checks, the preview of a
// level, the profiles, and Generate with every download the answers ask for.
// Each call runs whole before the next: a preview asked during a run waits for
// it. Cancel ends a run at once by ending the worker; the page starts another.
//
// Messages in: { id, call, args }. Out: { id, result } or { id, error },
// { id, progress: [done, total], stage } while generating (stage: "pictures",
// "levels", "maps") or zipping ("zip"), and once at start
// { ready: { terrains, climates } } or { failed: message }.
import { LevelDrawing, Variant, pngOf } from './mapdraw.mjs';

const kModuleFile = './mirvex-core.mjs';
const kDatabaseFile = 'Mirvex.mdb';
// A document's picture comes with the part of the map it shows; of the map's
// geometry only the scale of the page matters then (a map unit is 28 twips).
const kDocumentMap = { cell_size: 1, offset: 0, grid_size: 0, draw_scale: 28 };

let core = null;

async function start() {
  let createMirvex;
  try {
    ({ default: createMirvex } = await import(kModuleFile));
  } catch (error) {
    throw new Error(`The program's module (${kModuleFile}) could not be loaded: ${error.message}`);
  }
  const [module, database] = await Promise.all([
    createMirvex(),
    fetch(kDatabaseFile).then(async (response) => {
      if (!response.ok) throw new Error(`The reference database ${kDatabaseFile} could not be fetched: ${response.status} ${response.statusText}.`);
      return new Uint8Array(await response.arrayBuffer());
    }),
  ]);
  module.FS.writeFile('/Mirvex.mdb', database);
  try {
    module.open('/Mirvex.mdb');
  } catch (error) {
    throw new Error(`The reference database could not be read: ${messageOf(error, module)}`);
  }
  core = module;
  return { terrains: toArray(module.terrains()), climates: toArray(module.climates()) };
}

// Embind hands C++ exceptions over as objects; the binding turns them into
// Errors, and whatever else arrives still becomes a sentence.
function messageOf(error, module = core) {
  if (error instanceof Error) return error.message;
  if (typeof error === 'number' && module?.getExceptionMessage) {
    return module.getExceptionMessage(error).join(': ');
  }
  return String(error);
}

function toArray(list) {
  if (Array.isArray(list)) return list;
  const items = [];
  for (let i = 0; i < list.size(); ++i) items.push(list.get(i));
  list.delete?.();
  return items;
}

function toBytes(value) {
  if (value instanceof Uint8Array) return value;
  if (typeof value === 'string') return new TextEncoder().encode(value);
  return new Uint8Array(value);
}

// The part of the map a scene's picture shows. The scene says how many cells
// the picture spans: when that is the whole grid, the picture is the grid;
// otherwise it is what the level holds (the content's box), widened to that
// many cells around it.
function sceneFrame(drawing, resolution) {
  const { map_size: size, pixels_per_grid: pixelsPerGrid } = resolution;
  const { cellSize: cell, offset, gridSize } = drawing.geometry;
  if (size.x === gridSize && size.y === gridSize) {
    const first = offset + cell;
    const last = offset + cell * (gridSize + 1);
    return drawing.frameAtPixelsPerGrid({ left: first, top: first, right: last, bottom: last }, pixelsPerGrid);
  }
  const content = drawing.content;
  const widen = (low, high, cells) => {
    const before = Math.floor((cells * cell - (high - low)) / cell / 2) * cell;
    return [low - before, low - before + cells * cell];
  };
  const [left, right] = widen(content.left, content.right, size.x);
  const [top, bottom] = widen(content.top, content.bottom, size.y);
  return drawing.frameAtPixelsPerGrid({ left, top, right, bottom }, pixelsPerGrid);
}

function base64Of(bytes) {
  let text = '';
  const piece = 0x8000;
  for (let i = 0; i < bytes.length; i += piece) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + piece));
  }
  return btoa(text);
}

// The pictures the picture map style puts in the document, drawn here and
// handed to the core before it writes the document: the core names each
// picture, the part of the map it shows and its size in pixels.
async function documentPictures(id, answers) {
  if (answers.mapStyle !== 'picture') return undefined;
  const pictures = {};
  const needed = toArray(core.picturesNeeded(answers));
  for (const [index, picture] of needed.entries()) {
    const drawing = new LevelDrawing({ map: kDocumentMap, drawing: JSON.parse(picture.drawing) });
    const area = { left: picture.left, top: picture.top, right: picture.right, bottom: picture.bottom };
    const frame = { area, pixelsPerUnit: picture.pixelsPerUnit, width: picture.width, height: picture.height };
    pictures[picture.key] = await pngOf(drawing, frame);
    postMessage({ id, progress: [index + 1, needed.length], stage: 'pictures' });
  }
  return pictures;
}

async function generate(id, answers) {
  stopWarming();
  const pictures = await documentPictures(id, answers);
  const started = performance.now();
  const made = core.generate(answers, (done, total) => {
    postMessage({ id, progress: [done, total], stage: 'levels' });
    return true;
  }, pictures);
  const coreMilliseconds = performance.now() - started;
  // The document, the JSON and the HTML page come as the blocks the core wrote them in: they
  // go to the page as they are, for a Blob to hold.
  const files = [];
  // The name the core gives the dungeon's files, as mirvex-cli names them.
  const name = made.name;
  files.push({ name: `${name}.rtf`, blocks: made.rtf, type: 'application/rtf' });
  if (made.json) files.push({ name: `${name}.json`, blocks: made.json, type: 'application/json' });
  files.push({ name: `${name}.html`, blocks: made.html, type: 'text/html' });
  const folder = `${name}-maps/`;
  const formats = new Set(answers.mapFormats);
  const variants = answers.mapVariants.length ? answers.mapVariants : ['gm'];
  const levels = toArray(made.levels);
  for (const entry of levels) {
    const level = JSON.parse(entry.level);
    for (const variant of variants) {
      if (!formats.has('png') && !formats.has('svg')) break;
      const drawing = new LevelDrawing(level, variant === 'players' ? Variant.Players : Variant.GameMaster);
      const frame = drawing.frameAtPixelsPerGrid(drawing.wholeMap, Number.parseInt(answers.pixelsPerGrid, 10));
      const stem = folder + entry.slug + (variant === 'players' ? '-players' : '');
      if (formats.has('png')) files.push({ name: `${stem}.png`, blocks: [await pngOf(drawing, frame)], type: 'image/png' });
      if (formats.has('svg')) files.push({ name: `${stem}.svg`, blocks: [encoder.encode(drawing.svg(frame))], type: 'image/svg+xml' });
    }
    if (formats.has('vtt') && entry.scene) {
      const players = new LevelDrawing(level, Variant.Players);
      const scene = JSON.parse(entry.scene.replace('"@IMAGE@"', '""'));
      const frame = sceneFrame(players, scene.resolution);
      const image = base64Of(await pngOf(players, frame));
      files.push({
        name: `${folder}${entry.slug}.dd2vtt`,
        blocks: [encoder.encode(entry.scene.replace('@IMAGE@', image))],
        type: 'application/json',
      });
    }
    postMessage({ id, progress: [Number(entry.number), levels.length], stage: 'maps' });
  }
  const result = { name, seed: String(made.seed), coreMilliseconds, files };
  const buffers = new Set(files.flatMap((file) => file.blocks.map((block) => block.buffer)));
  return { result, transfer: [...buffers] };
}

// "Download everything": the files of the last run, handed back by the page as
// Blobs, packed into one ZIP as it is asked for. A PNG is compressed already
// and goes in as it is.
async function zipOf(id, name, files) {
  const { Zip, ZipDeflate, ZipPassThrough } = await import('./fflate.mjs');
  const parts = [];
  let failure = null;
  const zip = new Zip((error, data) => {
    if (error) failure = error;
    else parts.push(data);
  });
  const mtime = new Date();
  for (const [index, file] of files.entries()) {
    const entry = file.name.endsWith('.png')
      ? new ZipPassThrough(file.name) : new ZipDeflate(file.name, { level: 6 });
    entry.mtime = mtime;
    zip.add(entry);
    entry.push(new Uint8Array(await file.blob.arrayBuffer()), true);
    if (failure) throw failure;
    postMessage({ id, progress: [index + 1, files.length], stage: 'zip' });
  }
  zip.end();
  if (failure) throw failure;
  return new Blob(parts, { type: 'application/zip' });
}

const encoder = new TextEncoder();

// ---- warming the core while the person answers --------------------------------
//
// The browser compiles the module's functions when they first run and
// optimises those that run often. A document's first making would pay for all
// of that, so while the page waits for the person, the worker makes one-level
// documents of the answers given so far (each of another seed, so the runs go
// through more of the core), one at a time, each its own task: a call from the
// page goes first, a Generate pressed meanwhile waits for one small run at
// most, and Generate ends the warming.
const kWarmingRuns = 16;
let warming = null;

function stopWarming() {
  clearTimeout(warming?.timer);
  warming = null;
}

function warm(answers) {
  stopWarming();
  const sample = { ...answers, levels: '1', json: true, mapStyle: 'shapes', mapFormats: [] };
  const state = { runs: 0, timer: 0 };
  const step = () => {
    if (warming !== state) return;
    const run = { ...sample, seed: String(state.runs + 1) };
    try {
      if (core.checkAnswers(run) === '') core.generate(run, null, undefined);
    } catch {
      // Answers the core refuses are for Generate to report, not the warming.
      warming = null;
      return;
    }
    if (++state.runs < kWarmingRuns) state.timer = setTimeout(step);
    else warming = null;
  };
  warming = state;
  state.timer = setTimeout(step);
}

const calls = {
  warm: (answers) => warm(answers),
  monsters: (answers) => toArray(core.selectMonsters(answers)),
  check: (answers) => core.checkAnswers(answers),
  preview: (answers, levelNumber) => core.previewLevel(answers, levelNumber),
  readProfile: (bytes, answers, fileName) => core.readProfile(bytes, answers, fileName),
  writeProfile: (answers) => {
    const profile = core.writeProfile(answers);
    return { bytes: toBytes(profile.bytes), name: profile.name };
  },
  questions: (answers) => core.questions(answers),
  takeLink: (link) => core.takeLink(link),
  levelBoxText: (text) => core.levelBoxText(text),
};

const ready = start();
ready.then((lists) => postMessage({ ready: lists }), (error) => postMessage({ failed: messageOf(error) }));

onmessage = async ({ data: { id, call, args } }) => {
  try {
    await ready;
    if (call === 'generate') {
      const { result, transfer } = await generate(id, ...args);
      postMessage({ id, result }, transfer);
      return;
    }
    if (call === 'zip') {
      postMessage({ id, result: await zipOf(id, ...args) });
      return;
    }
    postMessage({ id, result: calls[call](...args) });
  } catch (error) {
    postMessage({ id, error: messageOf(error) });
  }
};
