// The answers of the page: their defaults (the wizard's), and their form in
// the page's address, so that a link opens the same dungeon again. The
// address keeps them after the "#": a browser never sends that part to the
// server, so the answers stay on the person's computer.

export function defaultAnswers() {
  return {
    dmName: '',
    dungeon: '',
    adventure: '',
    levels: '1',
    maxRooms: '30',
    adventurersGrid: true,
    joinEveryRoom: false,
    readyToRun: false,
    monFromLevel: '1',
    monToLevel: '1',
    terrain: 'Any',
    climate: 'Any',
    subterranean: true,
    everyRoomEncounter: false,
    monsters: [],
    seed: '',
    // Whether the next Generate uses the seed in the box again.
    keepSeed: false,
    mapStyle: 'shapes',
    // The other outputs start unticked, as the wizard's do on a first start.
    json: false,
    mapFormats: [],
    mapVariants: ['gm', 'players'],
    pixelsPerGrid: '100',
  };
}

// Short keys keep a link readable and short enough to paste.
const kKeys = {
  dmName: 'dm', dungeon: 'dungeon', adventure: 'adventure', levels: 'levels', maxRooms: 'rooms',
  adventurersGrid: 'grid', joinEveryRoom: 'join', readyToRun: 'ready', monFromLevel: 'from', monToLevel: 'to',
  terrain: 'terrain', climate: 'climate', subterranean: 'sub', everyRoomEncounter: 'every',
  seed: 'seed', mapStyle: 'style', json: 'json', pixelsPerGrid: 'ppg',
};

export function answersToAddress(answers) {
  const defaults = defaultAnswers();
  const parameters = new URLSearchParams();
  for (const [field, key] of Object.entries(kKeys)) {
    const value = answers[field];
    if (value === defaults[field]) continue;
    parameters.set(key, typeof value === 'boolean' ? (value ? '1' : '0') : String(value));
  }
  for (const [field, key] of [['mapFormats', 'maps'], ['mapVariants', 'variants']]) {
    const value = answers[field].join(',');
    if (value !== defaults[field].join(',')) parameters.set(key, value);
  }
  for (const monster of answers.monsters) parameters.append('monster', monster);
  return parameters.toString();
}

// What a link holds, as the texts of its address: the core judges them as it
// judges a profile's (takeLink), and what the link does not name keeps its
// default. Booleans stay "0" or "1" as written; null for an empty address.
export function linkFromAddress(fragment) {
  const text = fragment.replace(/^#/, '');
  if (text === '') return null;
  const parameters = new URLSearchParams(text);
  const link = {};
  for (const [field, key] of Object.entries(kKeys)) {
    if (parameters.has(key)) link[field] = parameters.get(key);
  }
  if (parameters.has('maps')) link.mapFormats = parameters.get('maps').split(',').filter(Boolean);
  if (parameters.has('variants')) link.mapVariants = parameters.get('variants').split(',').filter(Boolean);
  link.monsters = parameters.getAll('monster');
  return link;
}

export function sortedUnique(names) {
  return [...new Set(names)].sort(compareNames);
}

// The pick lists sort as the wizard's do: letter case aside first, so "ogre"
// sorts beside "Ogre" and not after "Zombie"; then by the text itself.
export function compareNames(a, b) {
  const [foldedA, foldedB] = [a.toLowerCase(), b.toLowerCase()];
  if (foldedA !== foldedB) return foldedA < foldedB ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

// A new seed, drawn from the browser's entropy, as the wizard's "New" does.
export function freshSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}
