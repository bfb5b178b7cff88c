// The page at the table: on a phone (360 and 390 px wide) one column with
// nothing wider than the screen, every label and field inside it and whole,
// the monsters' names whole; on an upright tablet the map on the first screen;
// a whole seed in the seed box; the preview moved and zoomed by touch and by
// keyboard; and the names a screen reader speaks.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { kTablet, launchBrowser, openPage, pageReady, repository, serveSite } from './support.mjs';

const screenshots = path.resolve(process.env.MIRVEX_SCREENSHOTS ?? path.join(repository, 'build-web/screenshots'));
let server;
let browser;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  await mkdir(screenshots, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Every control and its label where a person sees it: what sticks out of the
// screen, and what shows less than its whole text.
function misplaced(width) {
  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden'
    && !element.closest('.visually-hidden');
  const fields = [...document.querySelectorAll('label, legend, input:not([type=file]), select, button, h1, h2, .count, #lblInstruction')]
    .filter(shown);
  const outside = fields.filter((element) => {
    const box = element.getBoundingClientRect();
    return box.left < -0.5 || box.right > width + 0.5;
  }).map((element) => element.id || element.textContent.trim().slice(0, 30));
  // Text cut short: more text than the box shows. A box a person types in
  // scrolls its own text, and is left out.
  const cut = fields.filter((element) => !/^(INPUT|SELECT)$/.test(element.tagName)
    && element.scrollWidth > element.clientWidth + 1).map((element) => element.id || element.textContent.trim().slice(0, 30));
  const options = [...document.querySelectorAll('#List1 option, #List2 option')].filter((option) => {
    const list = option.parentElement.getBoundingClientRect();
    const box = option.getBoundingClientRect();
    return option.scrollWidth > option.clientWidth + 1 || box.right > list.right + 0.5;
  }).map((option) => option.text);
  return { widest: document.documentElement.scrollWidth, outside, cut, options };
}

for (const [name, viewport] of [['phone-360', { width: 360, height: 740 }], ['phone-390', { width: 390, height: 844 }]]) {
  test(`on a ${viewport.width} x ${viewport.height} phone nothing is wider than the screen and every label and field is whole`, async () => {
    // The longest names of the data chosen, so both lists hold long ones.
    const link = 'dungeon=The%20Sunken%20Crypt%20of%20the%20Drowned%20King&levels=3&seed=42&from=1&to=10'
      + '&monster=Archmage%20of%20the%20Seventh%20Tower&monster=Assassin%20of%20the%20Quiet%20Hand';
    const { page, context, errors } = await openPage(browser, `${server.url}#${link}`, { viewport, touch: true });
    await pageReady(page);
    const found = await page.evaluate(misplaced, viewport.width);
    assert.ok(found.widest <= viewport.width, `the page is ${found.widest} px wide`);
    assert.deepEqual(found.outside, [], 'outside the screen');
    assert.deepEqual(found.cut, [], 'cut short');
    assert.deepEqual(found.options, [], 'monster names cut short');
    assert.ok(await page.locator('#List1 option').count() > 20);
    // One column: the questions, then the map, each as wide as the screen allows.
    const [pages, preview] = await Promise.all(['.pages', '#PreviewPanel'].map((selector) => page.locator(selector).boundingBox()));
    assert.ok(preview.y >= pages.y + pages.height - 1 && preview.width > viewport.width * 0.85);
    // The seed box shows a whole seed, the largest one too: the bar wraps
    // its buttons rather than squeeze the box.
    await page.fill('#txtSeed', '18446744073709551615');
    const seed = await page.locator('#txtSeed').evaluate((box) => ({ shown: box.clientWidth, needed: box.scrollWidth }));
    assert.ok(seed.needed <= seed.shown, `the seed box shows ${seed.shown} px of ${seed.needed}`);
    assert.deepEqual((await page.evaluate(misplaced, viewport.width)).outside, [], 'outside the screen');
    await page.screenshot({ path: path.join(screenshots, `page-${name}.png`) });
    await page.screenshot({ path: path.join(screenshots, `page-${name}-whole.png`), fullPage: true });
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('on an upright tablet the first screen shows the map whole, above the Generate bar', async () => {
  const { page, context } = await openPage(browser, `${server.url}#seed=42&levels=3`, { viewport: kTablet, touch: true });
  await pageReady(page);
  const [map, bar] = await Promise.all(['.canvas-holder', '.bar.commands'].map((selector) => page.locator(selector).boundingBox()));
  assert.ok(map.y >= 0 && map.y + map.height <= bar.y, `the map ends at ${map.y + map.height}, the bar starts at ${bar.y}`);
  assert.ok(map.height > kTablet.height / 3 && map.width > kTablet.width * 0.9, `the map is ${map.width} x ${map.height}`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), kTablet.width);
  await context.close();
});

// The preview's picture, to tell whether a gesture or a key changed it.
const picture = (page) => page.evaluate(() => document.getElementById('MapPreview').toDataURL());

test('the preview zooms and moves by keyboard, by its buttons and by touch', async () => {
  const { page, context, errors } = await openPage(browser, `${server.url}#seed=42`, { viewport: { width: 390, height: 844 }, touch: true });
  await pageReady(page);
  const fitted = await picture(page);
  // The keyboard: the map is a stop of its own; + zooms, arrows move, 0 fits.
  await page.focus('.canvas-holder');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-describedby')), 'lblPreviewKeys');
  await page.keyboard.press('+');
  const zoomed = await picture(page);
  assert.notEqual(zoomed, fitted);
  await page.keyboard.press('ArrowRight');
  assert.notEqual(await picture(page), zoomed);
  await page.keyboard.press('0');
  assert.equal(await picture(page), fitted);
  // The buttons, for a finger.
  await page.tap('#cmdZoomIn');
  assert.notEqual(await picture(page), fitted);
  await page.tap('#cmdZoomFit');
  assert.equal(await picture(page), fitted);
  await page.tap('#cmdZoomOut');
  assert.notEqual(await picture(page), fitted);
  await page.tap('#cmdZoomFit');
  // A finger dragging across the map moves it.
  const box = await page.locator('#MapPreview').boundingBox();
  const touch = await context.newCDPSession(page);
  const at = (x, y) => [{ x: box.x + x, y: box.y + y }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(100, 100) });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(160, 140) });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.notEqual(await picture(page), fitted);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a screen reader hears each button by the text it shows, and one "Open Profile"', async () => {
  const { page, context } = await openPage(browser, `${server.url}#seed=42`);
  await pageReady(page);
  const tree = await page.locator('body').ariaSnapshot();
  for (const [shown, spoken] of [['>', '> Move the selected monsters to the dungeon'], ['<', '< Take the selected monsters out of the dungeon'],
    ['>>', '>> Move every monster shown to the dungeon']]) {
    assert.ok(spoken.startsWith(shown));
    assert.equal(await page.getByRole('button', { name: spoken, exact: true }).count(), 1, spoken);
  }
  // Every button's spoken name holds the text it shows.
  const buttons = await page.locator('button:visible').evaluateAll((all) => all.map((button) => [button.textContent.trim(), button.getAttribute('aria-label')]));
  for (const [text, label] of buttons) if (label) assert.ok(label.includes(text), `"${label}" does not hold "${text}"`);
  assert.equal(tree.match(/Open Profile/g).length, 1, tree);
  await context.close();
});
