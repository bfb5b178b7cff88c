// The worker that runs the core: the page's lists and checks, the preview of a
// level, the profiles, and Generate with every download the answers ask for.
// Each call runs whole before the next: a preview asked during a run waits for
// it. Cancel ends a run at once by ending the worker; the page starts another.
//
// Messages in: { id, call, args }. Out: { id, result } or { id, error },
// { id, progress: [done, total], stage } while generating (stage "drawing"
// while the maps are drawn, "packing" while the ZIP is made), and once at start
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

// A browser draws no canvas wider or taller than this; a larger picture is
// drawn at fewer pixels a square, the most that fit.
const kCanvasSideLimit = 16384;
function withinCanvasLimit(drawing, frame) {
  const side = Math.max(frame.width, frame.height);
  if (side <= kCanvasSideLimit) return frame;
  const cells = side / (frame.pixelsPerUnit * drawing.geometry.cellSize);
  return drawing.frameAtPixelsPerGrid(frame.area, Math.floor(kCanvasSideLimit / cells));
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
async function documentPictures(answers) {
  if (answers.mapStyle !== 'picture') return undefined;
  const pictures = {};
  for (const picture of toArray(core.picturesNeeded(answers))) {
    const drawing = new LevelDrawing({ map: kDocumentMap, drawing: JSON.parse(picture.drawing) });
    const area = { left: picture.left, top: picture.top, right: picture.right, bottom: picture.bottom };
    const frame = { area, pixelsPerUnit: picture.pixelsPerUnit, width: picture.width, height: picture.height };
    pictures[picture.key] = await pngOf(drawing, frame);
  }
  return pictures;
}

async function generate(id, answers) {
  // The ZIP writer is needed only now: the first preview does not wait for it.
  const { zipSync, strToU8 } = await import('./fflate.mjs');
  const pictures = await documentPictures(answers);
  const started = performance.now();
  const made = core.generate(answers, (done, total) => {
    postMessage({ id, progress: [done, total] });
    return true;
  }, pictures);
  const coreMilliseconds = performance.now() - started;
  const files = [];
  const name = documentName(made);
  files.push({ name: `${name}.rtf`, bytes: toBytes(made.rtf), type: 'application/rtf' });
  if (made.json) files.push({ name: `${name}.json`, bytes: toBytes(made.json), type: 'application/json' });
  const folder = `${name}-maps/`;
  const formats = new Set(answers.mapFormats);
  const variants = answers.mapVariants.length ? answers.mapVariants : ['gm'];
  for (const entry of toArray(made.levels)) {
    if (!formats.has('png') && !formats.has('svg') && !formats.has('vtt')) break;
    const level = JSON.parse(entry.level);
    for (const variant of variants) {
      if (!formats.has('png') && !formats.has('svg')) break;
      const drawing = new LevelDrawing(level, variant === 'players' ? Variant.Players : Variant.GameMaster);
      const frame = drawing.frameAtPixelsPerGrid(drawing.wholeMap, Number.parseInt(answers.pixelsPerGrid, 10));
      const stem = folder + entry.slug + (variant === 'players' ? '-players' : '');
      if (formats.has('png')) files.push({ name: `${stem}.png`, bytes: await pngOf(drawing, withinCanvasLimit(drawing, frame)), type: 'image/png' });
      if (formats.has('svg')) files.push({ name: `${stem}.svg`, bytes: strToU8(drawing.svg(frame)), type: 'image/svg+xml' });
    }
    if (formats.has('vtt') && entry.scene) {
      const players = new LevelDrawing(level, Variant.Players);
      const scene = JSON.parse(entry.scene.replace('"@IMAGE@"', '""'));
      const frame = sceneFrame(players, scene.resolution);
      const image = base64Of(await pngOf(players, frame));
      files.push({
        name: `${folder}${entry.slug}.dd2vtt`,
        bytes: strToU8(entry.scene.replace('@IMAGE@', image)),
        type: 'application/json',
      });
    }
    postMessage({ id, progress: [Number(entry.number), toArray(made.levels).length], stage: 'drawing' });
  }
  postMessage({ id, progress: [0, 0], stage: 'packing' });
  const zip = zipSync(Object.fromEntries(files.map((file) => [file.name, file.bytes])), { level: 6, mtime: new Date() });
  const result = { name, seed: String(made.seed), coreMilliseconds, files, zip: { name: `${name}.zip`, bytes: zip, type: 'application/zip' } };
  return { result, transfer: [...files.map((file) => file.bytes.buffer), zip.buffer] };
}

// The document takes the dungeon's name as its levels' files do.
function documentName(made) {
  const levels = toArray(made.levels);
  if (levels.length > 0) return levels[0].slug.replace(/-level-\d+$/, '');
  return 'dungeon';
}

const calls = {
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
    postMessage({ id, result: calls[call](...args) });
  } catch (error) {
    postMessage({ id, error: messageOf(error) });
  }
};
