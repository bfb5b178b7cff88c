// The page's address: the answers a link carries come back as they went in.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  answersFromAddress, answersToAddress, defaultAnswers, freshSeed,
} from '../../src/web/site/answers.mjs';

test('a link carries every answer there and back, and the defaults not at all', () => {
  assert.equal(answersToAddress(defaultAnswers()), '');
  const answers = {
    ...defaultAnswers(),
    dmName: 'Renée & Co', dungeon: 'The "Deep" #1', adventure: 'a=b?c', levels: '3', maxRooms: '60.5',
    adventurersGrid: false, joinEveryRoom: true, readyToRun: true, monFromLevel: '2', monToLevel: '7', terrain: 'Deep Caverns',
    climate: 'Cold', subterranean: false, everyRoomEncounter: true, monsters: ['Bog Cat', 'Black Bear', 'Zombie, Lesser'],
    seed: '18446744073709551615', mapStyle: 'picture', json: true, mapFormats: ['png', 'svg', 'vtt'],
    pixelsPerGrid: '140',
  };
  const back = answersFromAddress(`#${answersToAddress(answers)}`);
  assert.deepEqual(back, { ...answers, monsters: ['Black Bear', 'Bog Cat', 'Zombie, Lesser'] });
});

test('a link that names nothing or nonsense opens the defaults', () => {
  assert.deepEqual(answersFromAddress(''), defaultAnswers());
  const odd = answersFromAddress('#style=bogus&maps=exe,png&monster=Orc&monster=Orc&monster=orc');
  assert.equal(odd.mapStyle, 'shapes');
  assert.deepEqual(odd.mapFormats, ['png']);
  // Letter case aside first, then capitals first, as the wizard's lists sort.
  assert.deepEqual(odd.monsters, ['Orc', 'orc']);
});

test('a new seed is a whole number of 64 bits', () => {
  const seeds = new Set(Array.from({ length: 50 }, freshSeed));
  assert.equal(seeds.size, 50);
  for (const seed of seeds) assert.ok(/^\d+$/.test(seed) && BigInt(seed) < 2n ** 64n);
});
