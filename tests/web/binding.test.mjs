// The binding the web page's worker calls, loaded under Node from the built
// site, against the native mirvex-cli: the same answers and seed give the same
// document and JSON, the wizard's messages, profiles both ways, Cancel.
//
// MIRVEX_WEB_SITE names the site (scripts/build-web.sh), MIRVEX_CLI the native
// program. Exits 77 (skipped) when the site is missing.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const site = process.env.MIRVEX_WEB_SITE;
const cli = process.env.MIRVEX_CLI;
if (!site || !existsSync(join(site, 'mirvex-core.mjs'))) {
  console.error(`no site at ${site}: run scripts/build-web.sh`);
  process.exit(77);
}
const database = join(site, 'Mirvex.mdb');

let mirvex;
before(async () => {
  const { default: createMirvex } = await import(pathToFileURL(join(site, 'mirvex-core.mjs')));
  // Under Node the module finds its WebAssembly by path, not by address.
  mirvex = await createMirvex({ locateFile: (file) => join(site, file) });
  mirvex.FS.writeFile('/Mirvex.mdb', readFileSync(database));
  mirvex.open('/Mirvex.mdb');
});

// What the native mirvex-cli writes for these flags: { rtf, json, profile,
// scenes: { file name: text } }.
function native(flags) {
  const work = mkdtempSync(join(tmpdir(), 'mirvex-binding-'));
  try {
    execFileSync(cli, ['--database', database, '-o', 'd.rtf', '--json', 'd.json', '--save-profile', 'p.mvx',
      '--maps', 'maps', '--map-formats', 'vtt', ...flags], { cwd: work, stdio: ['ignore', 'ignore', 'pipe'] });
    const read = (name) => readFileSync(join(work, name));
    const scenes = Object.fromEntries(readdirSync(join(work, 'maps'))
      .map((name) => [name, read(join('maps', name)).toString('utf8')]));
    return { rtf: read('d.rtf'), json: read('d.json'), profile: read('p.mvx'), scenes };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// A run's document and JSON come as a list of byte arrays.
const joined = (blocks) => Buffer.concat(blocks.map((block) => Buffer.from(block.buffer, block.byteOffset, block.length)));
const text = (bytes) => Buffer.from(bytes).toString('latin1');

const cases = [
  {
    name: 'three named levels, every room joined',
    answers: { dmName: 'Ann', dungeon: 'The Sunken Crypt', adventure: 'Ashes', levels: '3', seed: '1', keepSeed: true,
      monsters: [], joinEveryRoom: true },
    flags: ['--dm', 'Ann', '--dungeon', 'The Sunken Crypt', '--adventure', 'Ashes', '--levels', '3', '--seed', '1',
      '--no-monsters', '--join-every-room'],
    slug: 'the-sunken-crypt',
  },
  {
    name: 'every room an encounter, no grid, 60 rooms',
    answers: { levels: 2, maxRooms: 60, adventurersGrid: false, monFromLevel: '1', monToLevel: '10',
      everyRoomEncounter: true, seed: '18446744073709551615', keepSeed: true,
      monsters: ['Bone Warden', 'Alley Cutpurse', 'Bone Warden'] },
    flags: ['--levels', '2', '--max-rooms', '60', '--no-grid', '--from-level', '1', '--to-level', '10',
      '--every-room-encounter', '--seed', '18446744073709551615', '--monster', 'Bone Warden', '--monster',
      'Alley Cutpurse'],
    slug: 'dungeon-18446744073709551615',
  },
  {
    name: 'ready to run, three levels',
    answers: { levels: '3', monFromLevel: '1', monToLevel: '6', readyToRun: true, seed: '29', keepSeed: true,
      monsters: ['Alley Cutpurse', 'Black Bear', 'Bone Warden', 'Goblin'] },
    flags: ['--levels', '3', '--from-level', '1', '--to-level', '6', '--ready-to-run', '--seed', '29',
      '--monster', 'Alley Cutpurse', '--monster', 'Black Bear', '--monster', 'Bone Warden', '--monster', 'Goblin'],
    slug: 'dungeon-29',
  },
];

test('the lists the wizard offers', () => {
  for (const list of [mirvex.terrains(), mirvex.climates()]) {
    assert.ok(list.length > 1);
    assert.equal(list[0], 'Any');
  }
  const monsters = mirvex.selectMonsters({ monFromLevel: '1', monToLevel: '3' });
  assert.ok(monsters.length > 0);
  const sorted = [...new Set(monsters)].sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
  assert.deepEqual(monsters, sorted, 'sorted, each name once');
  // The chosen names stand in the chosen list alone.
  assert.deepEqual(mirvex.selectMonsters({ monFromLevel: '1', monToLevel: '3', monsters: [monsters[0]] }), monsters.slice(1));
  assert.throws(() => mirvex.selectMonsters({ monFromLevel: '5', monToLevel: '1' }),
    { message: 'Monster Level: the levels run from 5 down to 1, which chooses no monster; enter the lower level first.' });
  // What a level box shows once left.
  assert.deepEqual(['0.5', '0.50', '07', '12abc', 'x'].map((typed) => mirvex.levelBoxText(typed)), ['0.5', '0.5', '7', '12', '0']);
});

test('a generated dungeon is byte for byte what mirvex-cli writes', () => {
  for (const { name, answers, flags, slug } of cases) {
    const expected = native(flags);
    const made = mirvex.generate({ ...answers, json: true, mapFormats: ['png', 'svg', 'vtt'] }, () => true);
    assert.ok(joined(made.rtf).equals(expected.rtf), `${name}: the document`);
    assert.ok(joined(made.json).equals(expected.json), `${name}: the JSON`);
    assert.equal(made.seed, answers.seed);
    // Each level's JSON is the file's level, byte for byte.
    const file = expected.json.toString('utf8');
    assert.equal(made.levels.length, JSON.parse(file).levels.length);
    for (const level of made.levels) {
      assert.ok(file.includes(level.level), `${name}: level ${level.number}`);
      assert.equal(level.slug, `${slug}-level-${String(level.number).padStart(2, '0')}`);
      // The scene is the command line's, its picture's base64 text left to the page.
      const scene = expected.scenes[`${level.slug}.dd2vtt`];
      assert.ok(scene, `${name}: the command line's scene of level ${level.number}`);
      assert.equal(level.scene, scene.replace(/"image":"[A-Za-z0-9+/=]*"/, '"image":"@IMAGE@"'),
        `${name}: the scene of level ${level.number}`);
    }
    // The preview shows the level the document holds: its map, without the
    // room key's texts, which a picture does not need.
    const mapOnly = (level) => ({
      ...level,
      rooms: level.rooms.map((room) => ({ ...room, type: null, heading: null, bookmark: null })),
      summary: null,
      room_key: [],
      contributions: [],
    });
    assert.deepEqual(JSON.parse(mirvex.previewLevel(answers, 2)), mapOnly(JSON.parse(made.levels[1].level)),
      `${name}: the preview`);
    const profile = mirvex.writeProfile(answers);
    assert.ok(Buffer.from(profile.bytes).equals(expected.profile), `${name}: the profile`);
    assert.equal(profile.name, `${answers.dungeon ? slug : 'dungeon'}.mvx`);
  }
});

test('without JSON asked for there is none; a seed not kept is drawn anew and told', () => {
  const made = mirvex.generate({ levels: '1', seed: '' });
  assert.equal(made.json, null);
  assert.match(made.seed, /^\d+$/);
  const again = mirvex.generate({ levels: '1', seed: made.seed, keepSeed: true });
  assert.ok(joined(again.rtf).equals(joined(made.rtf)));
  // The box's seed, not kept: the next Generate draws another.
  assert.notEqual(mirvex.generate({ levels: '1', seed: made.seed }).seed, made.seed);
});

test('answers Generate refuses get the wizard\'s messages, and nothing is made', () => {
  const refused = [
    [{ maxRooms: 'many' }, 'The dungeon could not be generated.\n\nMax # Rooms/Level (Min=5): "many" is not a number; enter a number from 5 to 250.'],
    [{ maxRooms: '4' }, 'The dungeon could not be generated.\n\nMax # Rooms/Level (Min=5): 4 is out of range; enter a number from 5 to 250.'],
    [{ levels: '101' }, 'The dungeon could not be generated.\n\nLevels in Dungeon: 101 levels is too many; enter a whole number from 0 to 100.'],
    [{ levels: '2.5' }, 'The dungeon could not be generated.\n\nLevels in Dungeon: "2.5" is not a number of levels; enter a whole number from 0 to 100.'],
    [{ levels: 'abc' }, 'The dungeon could not be generated.\n\nLevels in Dungeon: "abc" is not a number of levels; enter a whole number from 0 to 100.'],
    [{ seed: '12x', keepSeed: true }, 'The seed "12x" is not a whole number from 0 to 18446744073709551615.'],
    [{ seed: '-1', keepSeed: true }, 'The seed "-1" is not a whole number from 0 to 18446744073709551615.'],
    [{ pixelsPerGrid: 1e300 }, 'Pixels a grid square: 1E+300 is out of range; enter a number from 20 to 400.'],
  ];
  for (const [answers, message] of refused) {
    assert.equal(mirvex.checkAnswers(answers), message);
    assert.throws(() => mirvex.generate(answers), { message });
    assert.throws(() => mirvex.previewLevel(answers, 1), { message });
  }
  assert.equal(mirvex.checkAnswers({ levels: '0', seed: '7' }), '');
  assert.equal(mirvex.previewLevel({ levels: '0', seed: '7' }, 1), 'null');
});

test('Generate asks, as the wizard does, about no levels and no monsters', () => {
  const none = mirvex.questions({ levels: '0', monFromLevel: '1', monToLevel: '1', monsters: [] });
  assert.equal(none.levels.text.split('\n')[0], 'Levels in Dungeon is 0: the document will hold only its title and the appendices, and no level.');
  assert.deepEqual(none.levels.captions, ['&Generate Without Levels', 'Cancel']);
  assert.ok(none.candidates.length > 1);
  assert.match(none.monsters.text, new RegExp(`^No monster is chosen for this dungeon. The answers select ${none.candidates.length} monsters.`));
  assert.deepEqual(none.monsters.captions, [`&All ${none.candidates.length} Monsters`, '&No Monsters', '&Choose on Page 3']);
  const chosen = mirvex.questions({ levels: '2', monsters: [none.candidates[0]] });
  assert.equal(chosen.levels, null);
  assert.equal(chosen.monsters, null);
});

test('a link brings what a profile brings, judged alike, and the page\'s own answers', () => {
  const taken = mirvex.takeLink({ dungeon: 'Keep', levels: '2', monFromLevel: '0.50', terrain: 'Forest', subterranean: '0',
    seed: '42', mapStyle: 'picture', json: '1', mapFormats: ['png', 'vtt'], monsters: ['bone warden'] });
  assert.equal(taken.dungeon, 'Keep');
  assert.equal(taken.levels, '2');
  assert.equal(taken.monFromLevel, '0.5');
  assert.equal(taken.terrain, 'Forest');
  assert.equal(taken.subterranean, false);
  assert.equal(taken.seed, '42');
  assert.equal(taken.keepSeed, true);
  assert.equal(taken.mapStyle, 'picture');
  assert.equal(taken.json, true);
  assert.deepEqual(taken.mapFormats, ['png', 'vtt']);
  assert.deepEqual(taken.monsters, ['Bone Warden']);
  assert.equal(taken.climate, 'Any');
  assert.throws(() => mirvex.takeLink({ terrain: 'Nowhere', levels: '3abc', sub: 'x', subterranean: 'maybe', seed: '-1', monsters: ['Nobody'] }),
    (error) => error.message.startsWith('The link\'s answers were not taken. Levels in Dungeon: "3abc" is not a number of levels;')
      && /The terrain "Nowhere" is not one of the reference database's terrains: Any, /.test(error.message)
      && error.message.includes('+ Subterranean: "maybe" is not 0 (not ticked) or 1 (ticked).')
      && error.message.includes('The monster "Nobody" is not in the reference database.')
      && error.message.includes('The seed "-1" is not a whole number'));
});

test('Cancel ends a 100-level run between levels', () => {
  const seen = [];
  assert.throws(() => mirvex.generate({ levels: '100', seed: '5', keepSeed: true }, (done, count) => {
    seen.push([done, count]);
    return done < 3;
  }), { name: 'Cancelled' });
  assert.deepEqual(seen, [[1, 100], [2, 100], [3, 100]]);
});

test('a Windows-made profile opens with every answer it holds; a file that is no profile is refused', () => {
  // Windows-1252 bytes with CR LF line ends, as the desktop on Windows writes them.
  const lines = ['[]', 'DMName=Ren\xe9e', 'Adventure=Night', 'Dungeon=Caf\xe9 Crypt', 'Levels=4', 'MonToLevel=3',
    'MonFromLevel=2', 'Terrain=Forest', 'Climate=Cold', 'chkSub=0', '[Monsters]', '1=Bone Warden', '2=Alley Cutpurse', ''];
  const bytes = Uint8Array.from(Buffer.from(lines.join('\r\n'), 'latin1'));
  const opened = mirvex.readProfile(bytes, { terrain: 'Any', maxRooms: '40', monsters: ['Bat'] }, 'old.mvx');
  assert.equal(opened.dmName, 'Renée');
  assert.equal(opened.dungeon, 'Café Crypt');
  assert.equal(opened.levels, '4');
  assert.equal(opened.monFromLevel, '2');
  assert.equal(opened.monToLevel, '3');
  assert.equal(opened.subterranean, false);
  assert.equal(opened.terrain, 'Forest');
  assert.equal(opened.climate, 'Cold');
  assert.equal(opened.maxRooms, '40', 'what a profile does not keep stays');
  assert.deepEqual(opened.monsters, ['Alley Cutpurse', 'Bone Warden'], 'in place of the chosen');

  const png = Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
  assert.throws(() => mirvex.readProfile(png, {}, 'map.png'), { message: '"map.png" is not a Mirvex profile: it is not a text file.' });
  assert.throws(() => mirvex.readProfile(Uint8Array.from(Buffer.from('[]\r\nTerrain=Nowhere\r\n')), {}, 'odd.mvx'),
    /^Error: The profile "odd\.mvx" was not opened\. The terrain "Nowhere" is not one/);
  // The profile written is the one read back.
  const written = mirvex.writeProfile(opened);
  assert.deepEqual(mirvex.readProfile(written.bytes, { monsters: [] }).monsters, ['Alley Cutpurse', 'Bone Warden']);
});

test('a database that is none is refused with the core\'s message', () => {
  mirvex.FS.writeFile('/bad.mdb', new TextEncoder().encode('not a database'));
  assert.throws(() => mirvex.open('/bad.mdb'), (error) => error instanceof Error && /bad\.mdb/.test(error.message));
  // The database open before stays in use.
  assert.ok(mirvex.terrains().length > 1);
});

test('the picture map style: the page draws the pictures the core sizes', () => {
  const answers = { levels: '2', seed: '9', keepSeed: true, mapStyle: 'picture', monsters: [] };
  const needed = mirvex.picturesNeeded(answers);
  assert.deepEqual(needed.map((picture) => picture.key), ['grid', 'map-01', 'map-02']);
  const pictures = {};
  for (const picture of needed) {
    assert.ok(picture.width > 0 && picture.height > 0);
    assert.ok(Array.isArray(JSON.parse(picture.drawing)));
    pictures[picture.key] = Uint8Array.from([1, 2, 3, picture.width & 255]);
  }
  assert.throws(() => mirvex.generate(answers), /not all drawn/);
  const made = mirvex.generate(answers, null, pictures);

  const work = mkdtempSync(join(tmpdir(), 'mirvex-binding-'));
  try {
    execFileSync(cli, ['--database', database, '-o', 'd.rtf', '--levels', '2', '--seed', '9', '--no-monsters',
      '--map-style', 'picture'], { cwd: work, stdio: 'ignore' });
    // Everything but the pictures' bytes is the same, the pictures' sizes included.
    const withoutPictures = (rtf) => text(rtf).replace(/(\\pichgoal\d+\r?\n)(?:[0-9a-f]+\r?\n)*/g, '$1');
    assert.equal(withoutPictures(joined(made.rtf)), withoutPictures(readFileSync(join(work, 'd.rtf'))));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
