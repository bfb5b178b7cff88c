// The page's address: the answers a link carries come back as the texts they
// went in as (the core judges them: binding.test.mjs and the page's tests).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  answersToAddress, defaultAnswers, freshSeed, linkFromAddress,
} from '../../src/web/site/answers.mjs';

test('a link carries every answer there and back as text, and the defaults not at all', () => {
  assert.equal(answersToAddress(defaultAnswers()), '');
  assert.equal(linkFromAddress(''), null);
  const answers = {
    ...defaultAnswers(),
    dmName: 'Renée & Co', dungeon: 'The "Deep" #1', adventure: 'a=b?c', levels: '3', maxRooms: '60.5',
    adventurersGrid: false, joinEveryRoom: true, readyToRun: true, monFromLevel: '0.5', monToLevel: '7', terrain: 'Deep Caverns',
    climate: 'Cold', subterranean: false, everyRoomEncounter: true, monsters: ['Bog Cat', 'Black Bear', 'Zombie, Lesser'],
    seed: '18446744073709551615', mapStyle: 'picture', json: true, mapFormats: ['png', 'svg', 'vtt'],
    pixelsPerGrid: '140',
  };
  assert.deepEqual(linkFromAddress(`#${answersToAddress(answers)}`), {
    dmName: 'Renée & Co', dungeon: 'The "Deep" #1', adventure: 'a=b?c', levels: '3', maxRooms: '60.5',
    adventurersGrid: '0', joinEveryRoom: '1', readyToRun: '1', monFromLevel: '0.5', monToLevel: '7', terrain: 'Deep Caverns',
    climate: 'Cold', subterranean: '0', everyRoomEncounter: '1', seed: '18446744073709551615',
    mapStyle: 'picture', json: '1', pixelsPerGrid: '140', mapFormats: ['png', 'svg', 'vtt'],
    monsters: ['Bog Cat', 'Black Bear', 'Zombie, Lesser'],
  });
  // Nonsense comes as written, for the core to refuse naming it.
  assert.deepEqual(linkFromAddress('#style=bogus&maps=exe,png&sub=maybe&monster=Orc&monster=orc'),
    { mapStyle: 'bogus', mapFormats: ['exe', 'png'], subterranean: 'maybe', monsters: ['Orc', 'orc'] });
});

test('a new seed is a whole number of 64 bits', () => {
  const seeds = new Set(Array.from({ length: 50 }, freshSeed));
  assert.equal(seeds.size, 50);
  for (const seed of seeds) assert.ok(/^\d+$/.test(seed) && BigInt(seed) < 2n ** 64n);
});
