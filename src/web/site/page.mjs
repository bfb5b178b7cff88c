// The page: the wizard's questions as one form, the live preview of the chosen
// level, the profiles, and Generate with its downloads. The core runs in
// workers (worker.mjs); this module only asks and shows.
import { answersToAddress, defaultAnswers, freshSeed, linkFromAddress, sortedUnique } from './answers.mjs';
import { LevelDrawing } from './mapdraw.mjs';

const $ = (id) => document.getElementById(id);
const kProgramName = 'Mirvex';

// ---- the workers ------------------------------------------------------------

class CoreWorker {
  constructor() {
    this.worker = new Worker(new URL('./worker.mjs', import.meta.url), { type: 'module' });
    this.pending = new Map();
    this.nextId = 1;
    this.onProgress = null;
    this.ready = new Promise((resolve, reject) => {
      this.abandon = reject;
      this.worker.onmessage = ({ data }) => {
        if ('ready' in data) resolve(data.ready);
        else if ('failed' in data) reject(new Error(data.failed));
        else this.receive(data);
      };
      this.worker.onerror = (event) => {
        event.preventDefault();
        const error = new Error(event.message || 'The page\'s worker could not be started.');
        reject(error);
        for (const { reject: fail } of this.pending.values()) fail(error);
        this.pending.clear();
      };
    });
  }

  receive(data) {
    if (data.progress) {
      this.onProgress?.(...data.progress, data.stage);
      return;
    }
    const waiting = this.pending.get(data.id);
    if (!waiting) return;
    this.pending.delete(data.id);
    if ('error' in data) waiting.reject(new Error(data.error));
    else waiting.resolve(data.result);
  }

  call(name, ...args) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, call: name, args });
    });
  }

  // Ends the worker at once; whatever waits on it, its start included, hears
  // that it was cancelled.
  terminate() {
    this.worker.terminate();
    const cancelled = new DOMException('Cancelled', 'AbortError');
    this.abandon(cancelled);
    for (const { reject } of this.pending.values()) reject(cancelled);
    this.pending.clear();
  }
}

let core = null;
// The seed the next Generate draws when the box's is not kept; drawn
// beforehand, so the preview shows that dungeon.
let pendingSeed = freshSeed();

// ---- messages ---------------------------------------------------------------

// The problem shown, and what it is about: a refused Generate ("check"), the
// monster list ("monsters"), or a profile or link that was not taken. A
// problem of the answers goes as soon as they are mended.
let problemAbout = '';
function showProblem(text, about = '') {
  const box = $('lblProblem');
  problemAbout = text ? about : '';
  box.textContent = text;
  box.hidden = text === '';
  if (text) box.scrollIntoView({ block: 'nearest' });
  document.dispatchEvent(new CustomEvent('mirvex:problem', { detail: text }));
}

function showStatus(text) {
  $('lblStatus').textContent = text;
  $('lblStatus').hidden = text === '';
}

// A question of the core's rules, asked in the page as the wizard asks it in
// a message box: the index of the answer chosen (Escape chooses the last).
function ask(question) {
  const dialog = $('dlgQuestion');
  $('lblQuestion').textContent = question.text;
  return new Promise((resolve) => {
    const buttons = question.captions.map((caption, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = caption.replace('&', '');
      if (index === 0) button.className = 'default';
      button.addEventListener('click', () => {
        setState('checking');
        dialog.close(String(index));
      });
      return button;
    });
    $('barAnswers').replaceChildren(...buttons);
    dialog.addEventListener('close', () => {
      const chosen = Number.parseInt(dialog.returnValue, 10);
      resolve(Number.isInteger(chosen) ? chosen : question.captions.length - 1);
    }, { once: true });
    dialog.returnValue = '';
    setState('asking');
    dialog.showModal();
    buttons[0].focus();
    document.dispatchEvent(new CustomEvent('mirvex:question', { detail: question }));
  });
}

function setState(state) {
  document.body.dataset.state = state;
}

// ---- the answers --------------------------------------------------------------

function readAnswers() {
  const formats = [];
  if ($('chkMapPictures').checked) formats.push('png', 'svg');
  if ($('chkVttScenes').checked) formats.push('vtt');
  return {
    dmName: $('txtDM').value,
    dungeon: $('txtDungeon').value,
    adventure: $('txtAdventureName').value,
    levels: $('txtLevels').value,
    maxRooms: $('txtNumRooms').value,
    adventurersGrid: $('chkAdvGrid').checked,
    joinEveryRoom: $('chkJoinEveryRoom').checked,
    readyToRun: $('chkReadyToRun').checked,
    monFromLevel: $('txtFromLevel').value,
    monToLevel: $('txtToLevel').value,
    terrain: $('lstTerrain').value,
    climate: $('lstClimate').value,
    subterranean: $('chkSub').checked,
    everyRoomEncounter: $('chkEveryEncounter').checked,
    monsters: optionTexts($('List2')),
    seed: $('txtSeed').value.trim(),
    keepSeed: $('chkKeepSeed').checked,
    mapStyle: $('chkPictureMaps').checked ? 'picture' : 'shapes',
    json: $('chkJson').checked,
    mapFormats: formats,
    mapVariants: ['gm', 'players'],
    pixelsPerGrid: $('txtPixelsPerGrid').value,
  };
}

function writeAnswers(answers) {
  $('txtDM').value = answers.dmName;
  $('txtDungeon').value = answers.dungeon;
  $('txtAdventureName').value = answers.adventure;
  $('txtLevels').value = answers.levels;
  $('txtNumRooms').value = answers.maxRooms;
  $('chkAdvGrid').checked = answers.adventurersGrid;
  $('chkJoinEveryRoom').checked = answers.joinEveryRoom;
  $('chkReadyToRun').checked = answers.readyToRun;
  $('txtFromLevel').value = answers.monFromLevel;
  $('txtToLevel').value = answers.monToLevel;
  chooseOption($('lstTerrain'), answers.terrain);
  chooseOption($('lstClimate'), answers.climate);
  $('chkSub').checked = answers.subterranean;
  $('chkEveryEncounter').checked = answers.everyRoomEncounter;
  fillList($('List2'), answers.monsters);
  $('txtSeed').value = answers.seed;
  $('chkKeepSeed').checked = answers.keepSeed && answers.seed !== '';
  $('chkPictureMaps').checked = answers.mapStyle === 'picture';
  $('chkJson').checked = answers.json;
  $('chkMapPictures').checked = answers.mapFormats.includes('png') || answers.mapFormats.includes('svg');
  $('chkVttScenes').checked = answers.mapFormats.includes('vtt');
  $('txtPixelsPerGrid').value = answers.pixelsPerGrid;
}

// The answers the core is asked with, with the seed the next Generate uses:
// the box's when it is kept, else the one drawn for it, so the preview shows
// that dungeon.
function answersForCore() {
  const answers = readAnswers();
  if (!answers.keepSeed) answers.seed = pendingSeed;
  answers.keepSeed = true;
  return answers;
}

function chooseOption(list, text) {
  const option = [...list.options].find((candidate) => candidate.text === text);
  list.value = option ? option.value : 'Any';
}

// ---- the monster pick lists ---------------------------------------------------

function optionTexts(list) {
  return [...list.options].map((option) => option.text);
}

function fillList(list, names) {
  list.replaceChildren(...sortedUnique(names).map((name) => new Option(name, name)));
}

function pickListsChanged() {
  const filter = $('txtFilter').value.toLocaleLowerCase();
  let shown = 0;
  for (const option of $('List1').options) {
    const matches = option.text.toLocaleLowerCase().includes(filter);
    if (!matches) option.selected = false;
    option.hidden = !matches;
    if (matches) ++shown;
  }
  const names = new Set([...optionTexts($('List1')), ...optionTexts($('List2'))]);
  $('lblCount1').textContent = `${shown} of ${$('List1').options.length}`;
  $('lblCount2').textContent = `${$('List2').options.length} of ${names.size}`;
}

function moveSelected(source, target, everyShown = false) {
  const moving = [...source.options].filter((option) => (everyShown ? !option.hidden : option.selected));
  if (moving.length === 0) return;
  const names = new Set(optionTexts(target));
  for (const option of moving) names.add(option.text);
  fillList(target, [...names]);
  for (const option of moving) option.remove();
  pickListsChanged();
  answersChanged();
}

// The candidates of the answers, without the chosen names. A range that
// chooses none is told; it goes once mended.
let monsterRequest = 0;
async function runMonsterSelection() {
  const request = ++monsterRequest;
  const asked = answersForCore();
  try {
    const names = await core.call('monsters', asked);
    if (request !== monsterRequest) return;
    fillList($('List1'), names);
    if (problemAbout === 'monsters') showProblem('');
  } catch (error) {
    // A question the cancelled worker did not answer is asked again.
    if (error.name === 'AbortError') {
      if (request === monsterRequest) setTimeout(runMonsterSelection);
      return;
    }
    if (request !== monsterRequest) return;
    $('List1').replaceChildren();
    showProblem(error.message.startsWith('Monster Level:') ? error.message
      : `The monster list could not be read.\n\n${error.message}`, 'monsters');
  }
  pickListsChanged();
  // The monster levels the lists now follow, so that whoever waits for them
  // knows a list of earlier levels from the one of the boxes' levels.
  document.body.dataset.monsterLevels = `${asked.monFromLevel}|${asked.monToLevel}`;
  document.dispatchEvent(new CustomEvent('mirvex:monsters'));
}

// ---- the preview ----------------------------------------------------------------

const view = { level: null, drawing: null, zoom: 1, centre: { x: 0, y: 0 }, fitted: true };

function fitView() {
  const canvas = $('MapPreview');
  view.fitted = true;
  if (!view.drawing) return;
  const box = view.drawing.wholeMap;
  const margin = 8 * devicePixelRatio;
  view.zoom = Math.max(0.01, Math.min((canvas.width - 2 * margin) / (box.right - box.left),
    (canvas.height - 2 * margin) / (box.bottom - box.top)));
  view.centre = { x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 };
}

function paintPreview() {
  const canvas = $('MapPreview');
  const holder = canvas.parentElement;
  const width = Math.max(1, Math.round(holder.clientWidth * devicePixelRatio));
  const height = Math.max(1, Math.round(holder.clientHeight * devicePixelRatio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    if (view.fitted) fitView();
  }
  const context = canvas.getContext('2d');
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, width, height);
  if (!view.drawing) return;
  const area = {
    left: view.centre.x - width / 2 / view.zoom,
    top: view.centre.y - height / 2 / view.zoom,
    right: view.centre.x + width / 2 / view.zoom,
    bottom: view.centre.y + height / 2 / view.zoom,
  };
  // Never thinner than a pixel, or the grey grid fades away when fitted.
  view.drawing.paint(context, { area, pixelsPerUnit: view.zoom, width, height }, { minimumLineWidth: 1 });
}

function zoomAt(screenX, screenY, factor) {
  if (!view.drawing) return;
  const box = view.drawing.wholeMap;
  const canvas = $('MapPreview');
  const fitted = Math.min(canvas.width / (box.right - box.left), canvas.height / (box.bottom - box.top));
  const anchor = {
    x: (screenX - canvas.width / 2) / view.zoom + view.centre.x,
    y: (screenY - canvas.height / 2) / view.zoom + view.centre.y,
  };
  view.zoom = Math.min(fitted * 40, Math.max(fitted * 0.25, view.zoom * factor));
  view.centre = {
    x: anchor.x - (screenX - canvas.width / 2) / view.zoom,
    y: anchor.y - (screenY - canvas.height / 2) / view.zoom,
  };
  view.fitted = false;
  paintPreview();
}

function wirePreviewGestures() {
  const canvas = $('MapPreview');
  const pointers = new Map();
  let pinch = null;
  const position = (event) => {
    const rect = canvas.getBoundingClientRect();
    return { x: (event.clientX - rect.left) * devicePixelRatio, y: (event.clientY - rect.top) * devicePixelRatio };
  };
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    const at = position(event);
    zoomAt(at.x, at.y, 1.25 ** (-event.deltaY / 100));
  }, { passive: false });
  canvas.addEventListener('pointerdown', (event) => {
    canvas.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, position(event));
    pinch = null;
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    const now = position(event);
    if (pointers.size === 1) {
      const before = pointers.get(event.pointerId);
      view.centre.x -= (now.x - before.x) / view.zoom;
      view.centre.y -= (now.y - before.y) / view.zoom;
      view.fitted = false;
      pointers.set(event.pointerId, now);
      paintPreview();
      return;
    }
    pointers.set(event.pointerId, now);
    const [a, b] = [...pointers.values()];
    const distance = Math.hypot(a.x - b.x, a.y - b.y);
    if (pinch) zoomAt((a.x + b.x) / 2, (a.y + b.y) / 2, distance / pinch);
    pinch = distance;
  });
  const release = (event) => {
    pointers.delete(event.pointerId);
    pinch = null;
  };
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('dblclick', () => {
    fitView();
    paintPreview();
  });
  $('cmdZoomFit').addEventListener('click', () => {
    fitView();
    paintPreview();
  });
  // The buttons and the keys zoom about the panel's middle.
  const zoomCentre = (factor) => zoomAt(canvas.width / 2, canvas.height / 2, factor);
  $('cmdZoomIn').addEventListener('click', () => zoomCentre(1.5));
  $('cmdZoomOut').addEventListener('click', () => zoomCentre(1 / 1.5));
  // The map by keyboard: arrows move it a tenth of the panel, + and - zoom,
  // 0 or Home fits it.
  canvas.parentElement.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !view.drawing) return;
    const step = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
    if (step) {
      view.centre.x += (step[0] * canvas.width) / 10 / view.zoom;
      view.centre.y += (step[1] * canvas.height) / 10 / view.zoom;
      view.fitted = false;
      paintPreview();
    } else if (event.key === '+' || event.key === '=') {
      zoomCentre(1.5);
    } else if (event.key === '-' || event.key === '_') {
      zoomCentre(1 / 1.5);
    } else if (event.key === '0' || event.key === 'Home') {
      fitView();
      paintPreview();
    } else {
      return;
    }
    event.preventDefault();
  });
  new ResizeObserver(() => paintPreview()).observe(canvas.parentElement);
}

let previewRequest = 0;
async function refreshPreview() {
  const request = ++previewRequest;
  const answers = answersForCore();
  const levels = Math.max(1, Math.min(100, Number.parseInt(answers.levels, 10) || 1));
  const spin = $('spnPreviewLevel');
  spin.max = String(levels);
  const levelNumber = Math.min(Math.max(1, Number.parseInt(spin.value, 10) || 1), levels);
  // The box shows the level drawn: no level past the dungeon's last.
  if (spin.value !== String(levelNumber)) spin.value = String(levelNumber);
  $('lblPreview').textContent = `Drawing level ${levelNumber} ...`;
  let level;
  try {
    const text = await core.call('preview', answers, levelNumber);
    if (request !== previewRequest) return;
    level = text ? JSON.parse(text) : null;
  } catch (error) {
    if (request !== previewRequest || error.name === 'AbortError') return;
    view.drawing = null;
    paintPreview();
    $('lblPreview').textContent = error.message;
    return;
  }
  const canvas = $('MapPreview');
  if (!level) {
    view.drawing = null;
    canvas.dataset.roomBoxes = '0';
    paintPreview();
    $('lblPreview').textContent = 'The dungeon has no level to show.';
  } else {
    view.level = level;
    view.drawing = new LevelDrawing(level);
    canvas.dataset.roomBoxes = String(view.drawing.roomBoxes);
    if (view.fitted) fitView();
    paintPreview();
    $('lblPreview').textContent = `Level ${level.number} of ${levels}: ${level.rooms.length} rooms. Seed ${answers.seed}.`;
  }
  canvas.dataset.level = String(levelNumber);
  canvas.dataset.seed = answers.seed;
  document.dispatchEvent(new CustomEvent('mirvex:preview', {
    detail: { level: levelNumber, seed: answers.seed, roomBoxes: view.drawing?.roomBoxes ?? 0, rooms: level?.rooms.length ?? 0 },
  }));
}

// ---- answers changing -------------------------------------------------------------

let changeTimer = 0;
// Whether the changes waiting for the pause choose other candidates: kept
// over every change of the pause, so a second change cannot drop the first's.
let monstersWaiting = false;
function answersChanged({ monsters = false } = {}) {
  history.replaceState(null, '', `#${answersToAddress(readAnswers())}`);
  // Downloads of other answers are no longer offered.
  $('Downloads').hidden = true;
  if (problemAbout === 'profile' || problemAbout === 'link') showProblem('');
  if (!core) return;
  monstersWaiting ||= monsters;
  // Typing a name runs no dungeon per key: the preview follows a short pause.
  clearTimeout(changeTimer);
  changeTimer = setTimeout(() => {
    if (monstersWaiting) runMonsterSelection();
    monstersWaiting = false;
    refreshPreview();
    if (problemAbout === 'check') recheck();
  }, 120);
}

// A refused Generate's message goes once the answers are mended.
async function recheck() {
  try {
    if (await core.call('check', answersForCore()) === '' && problemAbout === 'check') showProblem('');
  } catch {
    // The check is asked again at the next change or Generate.
  }
}

// A level box keeps what is typed ("0." on the way to "0.5") and shows the
// number the core reads out of it once the person leaves it.
async function showLevelBoxNumber(box) {
  const typed = box.value;
  const shown = await core.call('levelBoxText', typed);
  if (box.value === typed && shown !== typed) {
    box.value = shown;
    answersChanged({ monsters: true });
  }
}

// ---- profiles -----------------------------------------------------------------------

async function openProfile(file) {
  showStatus(`Opening the profile "${file.name}" ...`);
  $('cmdOpenProfile').disabled = true;
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    // Every answer the profile keeps, judged by the core, its monsters in
    // place of the chosen ones.
    writeAnswers(await core.call('readProfile', bytes, readAnswers(), file.name));
    showProblem('');
    answersChanged({ monsters: true });
  } catch (error) {
    showProblem(`The profile "${file.name}" could not be opened; the answers are as they were.\n\n${error.message}`, 'profile');
  } finally {
    showStatus('');
    $('cmdOpenProfile').disabled = false;
    document.dispatchEvent(new CustomEvent('mirvex:profile'));
  }
}

async function saveProfile() {
  try {
    const { bytes, name } = await core.call('writeProfile', readAnswers());
    offerDownload(name, new Blob([bytes], { type: 'application/octet-stream' }));
  } catch (error) {
    showProblem(`The profile could not be saved.\n\n${error.message}`);
  }
}

// A link's answers, judged by the core as a profile's are; refused whole,
// naming what the core refused, with the answers as they were.
async function openLink(fragment) {
  const link = linkFromAddress(fragment);
  if (!link) return;
  try {
    writeAnswers({ ...defaultAnswers(), ...await core.call('takeLink', link) });
    if (problemAbout === 'link') showProblem('');
  } catch (error) {
    showProblem(error.message, 'link');
  }
}

function offerDownload(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

// ---- Generate --------------------------------------------------------------------------

let run = null;
let downloadAddresses = [];
// The dungeon's HTML page of the last run: its address and file name.
let readable = null;
// The last run's files, for "Download everything (ZIP)", and the ZIP once made.
let lastRun = null;

// What each stage of a run says while the bar moves.
const kProgressTexts = {
  pictures: (done, total) => `Drawing the document's maps: ${done} of ${total}`,
  levels: (done, total) => (done < total ? `Generating the dungeon: level ${done} of ${total}`
    : 'Writing the monster and trap appendices ...'),
  maps: (done, total) => `Drawing the maps: level ${done} of ${total}`,
  zip: (done, total) => `Packing the ZIP: file ${done} of ${total}`,
};

async function generate() {
  if (run || ['checking', 'asking'].includes(document.body.dataset.state)) return;
  setState('checking');
  showProblem('');
  const answers = answersForCore();
  const seedDrawn = !readAnswers().keepSeed;
  let problem;
  let questions;
  try {
    problem = await core.call('check', answers);
    if (!problem) questions = await core.call('questions', answers);
  } catch (error) {
    problem = error.message;
  }
  // The wizard's message, as it shows it, before anything is made.
  if (problem) {
    setState('ready');
    showProblem(problem, 'check');
    return;
  }
  // The wizard's questions: a dungeon without levels, and one without monsters.
  if (questions.levels && await ask(questions.levels) !== 0) {
    setState('ready');
    $('txtLevels').focus();
    return;
  }
  if (questions.monsters) {
    const captions = questions.monsters.captions;
    const chosen = captions[await ask(questions.monsters)];
    if (chosen.includes('Choose')) {
      setState('ready');
      $('List1').scrollIntoView({ block: 'nearest' });
      $('List1').focus();
      return;
    }
    if (chosen.includes('All')) {
      // Chosen as if moved across, so the page, a saved profile and the
      // address show the dungeon's denizens.
      fillList($('List2'), questions.candidates);
      for (const option of [...$('List1').options]) if (questions.candidates.includes(option.text)) option.remove();
      pickListsChanged();
      answers.monsters = optionTexts($('List2'));
      history.replaceState(null, '', `#${answersToAddress(readAnswers())}`);
    }
  }

  // The run goes to the worker that draws the preview: its module is loaded
  // and its code already warm from the previews. A preview asked meanwhile
  // waits for the run's end.
  const worker = core;
  run = worker;
  setState('generating');
  $('Downloads').hidden = true;
  $('Progress').hidden = false;
  $('Command4').disabled = true;
  $('lblProgress').textContent = 'Generating the dungeon ...';
  $('barProgress').removeAttribute('value');
  worker.onProgress = (done, total, stage) => {
    $('lblProgress').textContent = kProgressTexts[stage](done, total);
    // After the last level the core writes the appendices and the document:
    // no share of that is known, so the bar shows work going on, not done.
    if (stage === 'levels' && done === total) {
      $('barProgress').removeAttribute('value');
      return;
    }
    $('barProgress').max = total;
    $('barProgress').value = done;
  };
  $('cmdCancel').focus();
  try {
    await worker.ready;
    const made = await worker.call('generate', answers);
    // The seed just used stays in sight, to make the dungeon again; the next
    // Generate draws a new one unless it is kept.
    $('txtSeed').value = made.seed;
    if (seedDrawn) pendingSeed = freshSeed();
    answersChanged();
    showDownloads(made);
    setState('done');
    document.dispatchEvent(new CustomEvent('mirvex:generated', { detail: { seed: made.seed, files: made.files.map((file) => file.name) } }));
  } catch (error) {
    if (error.name === 'AbortError') {
      await core.ready.catch(() => {});
      setState('cancelled');
      document.dispatchEvent(new CustomEvent('mirvex:cancelled'));
    } else {
      setState('ready');
      showProblem(error.message.startsWith('The dungeon could not be generated.') ? error.message
        : `The dungeon could not be generated.\n\n${error.message}`, 'check');
    }
  } finally {
    worker.onProgress = null;
    run = null;
    $('Progress').hidden = true;
    $('Command4').disabled = false;
    // Focus leaves the hidden progress for the button that started the run.
    if (document.body.dataset.state === 'cancelled' || !document.activeElement || document.activeElement === document.body) {
      $('Command4').focus();
    }
  }
}

// While the person answers, the worker runs the core on small documents, so
// that the browser has compiled and optimised it before Generate.
function warmCore() {
  core.call('warm', answersForCore()).catch(() => {});
}

async function cancel() {
  if (!run) return;
  $('lblProgress').textContent = 'Cancelling ...';
  // The run's worker ends at once, whatever it is doing: nothing of it is
  // kept. A new one takes over the page's questions and the preview.
  run.terminate();
  core = new CoreWorker();
  try {
    await core.ready;
  } catch (error) {
    setState('failed');
    showProblem(`${kProgramName} cannot start: ${error.message}`);
    return;
  }
  refreshPreview();
  warmCore();
}

function showDownloads(made) {
  for (const address of downloadAddresses) URL.revokeObjectURL(address);
  downloadAddresses = [];
  const files = made.files.map((file) => ({ name: file.name, blob: new Blob(file.blocks, { type: file.type }) }));
  lastRun = { name: `${made.name}.zip`, files, zip: null };
  const items = files.map((file) => {
    const address = URL.createObjectURL(file.blob);
    downloadAddresses.push(address);
    const anchor = document.createElement('a');
    anchor.href = address;
    anchor.download = file.name.split('/').pop();
    anchor.textContent = file.name;
    anchor.dataset.file = file.name;
    const item = document.createElement('li');
    item.append(anchor, ` (${sizeText(file.blob.size)})`);
    return item;
  });
  $('lstDownloads').replaceChildren(...items);
  $('lnkZip').dataset.file = lastRun.name;
  const page = files.findIndex((file) => file.name.endsWith('.html') && !file.name.includes('/'));
  readable = page < 0 ? null : { address: items[page].querySelector('a').href, name: files[page].name };
  $('cmdRead').disabled = $('cmdPrint').disabled = readable === null;
  closeReader();
  $('lblDownloads').textContent = `Dungeon Complete: seed ${made.seed}`;
  // How long the core took, for the benchmark to read.
  $('Downloads').dataset.coreMilliseconds = String(made.coreMilliseconds);
  $('Downloads').hidden = false;
  $('lnkZip').focus();
}

// The ZIP is packed when it is asked for, in the worker, from the files the
// page holds: a run offers its files at once, and a ZIP nobody wants costs
// nothing.
async function downloadEverything() {
  if (!lastRun || run) return;
  const wanted = lastRun;
  const button = $('lnkZip');
  if (!wanted.zip) {
    button.disabled = true;
    button.setAttribute('aria-busy', 'true');
    const status = $('lblZip');
    const worker = core;
    worker.onProgress = (done, total, stage) => {
      status.textContent = kProgressTexts[stage](done, total);
    };
    try {
      wanted.zip = await worker.call('zip', wanted.name, wanted.files);
      status.textContent = '';
    } catch (error) {
      status.textContent = '';
      if (error.name !== 'AbortError') showProblem(`The ZIP could not be made.\n\n${error.message}`);
      return;
    } finally {
      worker.onProgress = null;
      button.disabled = false;
      button.removeAttribute('aria-busy');
    }
  }
  if (wanted === lastRun) offerDownload(wanted.name, wanted.zip);
}

// ---- Read and Print -------------------------------------------------------------------

// The Read view's frame, showing the last run's page once it has loaded.
async function readerFrame() {
  const frame = $('frmRead');
  if (frame.dataset.address !== readable.address) {
    frame.dataset.address = readable.address;
    const loaded = new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }));
    frame.src = readable.address;
    await loaded;
  }
  return frame;
}

async function openReader() {
  if (!readable) return;
  $('lblRead').textContent = readable.name;
  $('dlgRead').showModal();
  await readerFrame();
  document.dispatchEvent(new CustomEvent('mirvex:read', { detail: { name: readable.name } }));
}

function closeReader() {
  if ($('dlgRead').open) $('dlgRead').close();
}

// The browser's print dialog for the dungeon's page alone, with the page's
// own print styles; "Save as PDF" there makes a PDF on any system.
async function printReadable() {
  if (!readable) return;
  const frame = await readerFrame();
  frame.contentWindow.focus();
  frame.contentWindow.print();
}

function sizeText(bytes) {
  if (bytes < 1024) return `${bytes} bytes`;
  if (bytes < 1024 * 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / 1024 / 1024).toFixed(1)} MB`;
}

// ---- working without a network -----------------------------------------------
//
// The service worker (sw.js) keeps the site from the first visit on. A new
// version is fetched while this one runs; the page then says so, and the
// person chooses when to take it (a run in progress is never cut short).
async function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  let registration;
  try {
    registration = await navigator.serviceWorker.register('sw.js');
  } catch {
    // Not served over http(s) or not allowed here: the page works online.
    return;
  }
  const offer = (waiting) => {
    $('lblUpdate').hidden = false;
    $('cmdUpdate').onclick = () => {
      $('cmdUpdate').disabled = true;
      waiting.postMessage('update');
    };
  };
  // Only a page that a version already looks after is offered a new one: on
  // the first visit the new worker simply takes over.
  const watch = (worker) => {
    worker?.addEventListener('statechange', () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
    });
  };
  if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
  watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
  let reloading = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!$('cmdUpdate').disabled || reloading) return;
    reloading = true;
    // The answers are in the address, so the reloaded page has them.
    location.reload();
  });
  document.body.dataset.offline = 'registered';
  await navigator.serviceWorker.ready;
  document.body.dataset.offline = 'ready';
}

// ---- start-up ---------------------------------------------------------------------------

function wireControls() {
  const form = $('frmMirvex');
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    generate();
  });
  const listsFollow = new Set(['txtFromLevel', 'txtToLevel', 'lstTerrain', 'lstClimate', 'chkSub']);
  form.addEventListener('input', (event) => {
    const id = event.target.id;
    if (id === 'txtFilter' || id === 'List1' || id === 'List2' || id === 'spnPreviewLevel') return;
    // A seed typed is kept; an emptied box draws a new one at each Generate.
    if (id === 'txtSeed') $('chkKeepSeed').checked = $('txtSeed').value.trim() !== '';
    if (id === 'chkKeepSeed' && $('txtSeed').value.trim() === '') $('chkKeepSeed').checked = false;
    answersChanged({ monsters: listsFollow.has(id) });
  });
  for (const box of [$('txtFromLevel'), $('txtToLevel')]) box.addEventListener('change', () => showLevelBoxNumber(box));
  $('spnPreviewLevel').addEventListener('input', () => refreshPreview());
  $('txtFilter').addEventListener('input', pickListsChanged);
  $('cmdRight0').addEventListener('click', () => moveSelected($('List1'), $('List2')));
  $('cmdRight1').addEventListener('click', () => moveSelected($('List1'), $('List2'), true));
  $('cmdLeft0').addEventListener('click', () => moveSelected($('List2'), $('List1')));
  $('List1').addEventListener('dblclick', () => moveSelected($('List1'), $('List2')));
  $('List2').addEventListener('dblclick', () => moveSelected($('List2'), $('List1')));
  // In a list, Enter moves the selected names across as a double click does.
  $('List1').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    moveSelected($('List1'), $('List2'));
  });
  $('List2').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== 'Delete') return;
    event.preventDefault();
    moveSelected($('List2'), $('List1'));
  });
  $('Command5').addEventListener('click', () => {
    $('List2').replaceChildren();
    pickListsChanged();
    answersChanged();
  });
  $('cmdNewSeed').addEventListener('click', () => {
    $('txtSeed').value = freshSeed();
    $('chkKeepSeed').checked = true;
    answersChanged();
  });
  $('txtSeed').addEventListener('beforeinput', (event) => {
    if (event.data && /[^0-9]/.test(event.data)) event.preventDefault();
  });
  $('cmdCancel').addEventListener('click', cancel);
  $('cmdRead').addEventListener('click', openReader);
  $('cmdPrint').addEventListener('click', printReadable);
  $('cmdReadPrint').addEventListener('click', printReadable);
  $('cmdReadClose').addEventListener('click', closeReader);
  $('cmdOpenProfile').addEventListener('click', () => $('fileProfile').click());
  $('fileProfile').addEventListener('change', () => {
    const [file] = $('fileProfile').files;
    $('fileProfile').value = '';
    if (file) openProfile(file);
  });
  $('cmdSaveProfile').addEventListener('click', saveProfile);
  $('lnkZip').addEventListener('click', downloadEverything);
  window.addEventListener('hashchange', async () => {
    await openLink(location.hash);
    answersChanged({ monsters: true });
  });
  wirePreviewGestures();
}

function fillChoices(list, values) {
  const names = values.includes('Any') ? values : ['Any', ...values];
  list.replaceChildren(...names.map((name) => new Option(name, name)));
}

async function start() {
  setState('loading');
  writeAnswers(defaultAnswers());
  wireControls();
  $('txtDM').focus();
  $('lblPreview').textContent = 'Loading Mirvex ...';
  core = new CoreWorker();
  let lists;
  try {
    lists = await core.ready;
  } catch (error) {
    setState('failed');
    $('lblPreview').textContent = '';
    showProblem(`${kProgramName} cannot start: ${error.message}`);
    return;
  }
  fillChoices($('lstTerrain'), lists.terrains);
  fillChoices($('lstClimate'), lists.climates);
  // A link's answers, as the core takes them; the candidates and the first
  // preview are asked for together.
  await openLink(location.hash);
  await Promise.all([runMonsterSelection(), refreshPreview()]);
  setState('ready');
  performance.mark('mirvex:first-preview');
  document.dispatchEvent(new CustomEvent('mirvex:ready'));
  warmCore();
  // After the first preview: the cache's fetches do not compete with it.
  keepForOffline();
}

start();
