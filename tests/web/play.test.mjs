// hexpop in headless Chromium on a phone's screen, played with one finger: the start screen, the
// map, level 1 won, its stars on the map and still there after a reload; the back gesture on a
// popup; a turn to landscape. The game is read through its own report and console, never driven
// through anything but touch. Every screen is saved in build/web-test/ to look at.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, phone, GameLog, tap, drag, screenshot, sleep, toPage } from './harness.mjs';

// Where the buttons are on the 540x960 play area (origin top left), as a player sees them.
const at = {
  startPlay: { x: 270, y: 470 },
  node1: { x: 270, y: 784 },
  popupPlay: { x: 270, y: 655 }, // the map's level popup
  readyPlay: { x: 270, y: 680 }, // the level's opening popup
  next: { x: 270, y: 666 }, // Level complete!
  continue: { x: 270, y: 538 }, // Out of moves!
  launcher: { x: 270, y: 795 },
};

// Shots across the field, left and right by turns, then the middle: level 1 is won with these on
// most seeds; when it is not, the continue buys more moves and they go round again.
const aims = [60, 480, 120, 420, 180, 360, 240, 300, 90, 450, 150, 390, 210, 330, 270, 270].map((x) => ({ x, y: 300 }));

let server;
let chromium;

before(async () => {
  server = await serve();
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

/// A fresh phone in a context of its own (its own IndexedDB), with the page open and running.
async function phoneWithGame(query = '') {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const game = new GameLog(page);
  await page.setViewport(phone);
  await page.goto(server.url + query, { waitUntil: 'load', timeout: 60_000 });
  await game.until('the start screen', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
  return { context, page, game, viewport: { ...phone } };
}

/// Taps at a point until the report shows what is wanted (a tap during an animation may be taken
/// by nothing, as a player's would); fails after a few tries with what the game last said.
async function tapUntil(g, where, what, wanted, tries = 4) {
  for (let i = 0; i < tries; ++i) {
    await tap(g.page, g.viewport, where.x, where.y);
    try {
      return await g.game.until(what, wanted, 4_000);
    } catch (e) {
      if (i === tries - 1) throw e;
    }
  }
}

/// Plays the level with aimed shots until it is decided; a continue buys more moves when it runs out.
async function playToTheEnd(g) {
  let r = await g.game.report();
  for (let shot = 0; shot < 60; ++shot) {
    if (r.result === 'win') return r;
    if (r.result === 'lose') throw new Error(`level 1 was lost after ${r.shots} shots: ${g.game.said(r)}`);
    if (r.moves_left === 0 && r.popup !== 'MenuComplete') {
      await sleep(1500);
      r = await g.game.report();
      if (r.result !== 'none') continue;
      r = await tapUntil(g, at.continue, 'the moves bought with the continue', (q) => q.moves_left > 0 || q.result !== 'none');
      continue;
    }
    const aim = aims[shot % aims.length];
    const before = r.shots;
    // A real aim: the finger goes down over the field, drags to the target and lifts.
    await drag(g.page, g.viewport, { x: 270, y: 600 }, aim);
    try {
      r = await g.game.until(`shot ${before + 1}`, (q) => q.shots > before || q.result !== 'none', 4_000);
    } catch {
      r = await g.game.report(); // the ball was not ready yet: aim again
      continue;
    }
    if (shot === 2) await screenshot(g.page, 'level1-aiming');
    // The ball flies, bursts and the field settles before the next aim.
    await sleep(1600);
    r = await g.game.report();
  }
  throw new Error(`level 1 not decided after 60 aims: ${g.game.said(r)}`);
}

test('level 1 won by touch, its stars on the map, and kept over a reload', async () => {
  const g = await phoneWithGame();
  try {
    await screenshot(g.page, 'start-screen');
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await sleep(800);
    await screenshot(g.page, 'map-before');
    await tapUntil(g, at.node1, 'the level popup of node 1', (r) => r.popup === 'MenuPlay');
    await sleep(600);
    await screenshot(g.page, 'map-level1-popup');
    await tapUntil(g, at.popupPlay, 'level 1', (r) => r.scene === 'game' && r.level === 1, 4);
    await sleep(1200);
    await screenshot(g.page, 'level1-ready');
    await tapUntil(g, at.readyPlay, 'the opening popup gone', (r) => r.popup !== 'PreLevel' && r.shots === 0, 2);
    await sleep(800);
    await screenshot(g.page, 'level1-first-frame');

    const won = await playToTheEnd(g);
    assert.equal(won.result, 'win');
    assert.ok(won.stars >= 1, `a won level has a star: ${JSON.stringify(won)}`);
    await g.game.until('the level complete popup', (r) => r.popup === 'MenuComplete', 15_000);
    await sleep(2500); // the stars and the score count up
    await screenshot(g.page, 'level1-won');
    await tapUntil(g, at.next, 'the map after Next', (r) => r.scene === 'map' || r.popup !== 'MenuComplete', 4);
    // An interstitial may come between the level and the map: it is closed as a player would.
    await closeAdverts(g);
    await g.game.until('the map after the level', (r) => r.scene === 'map', 20_000);
    await sleep(1500);
    await screenshot(g.page, 'map-with-stars');

    const kept = await g.game.progress();
    assert.ok(kept, 'the page exposes the stored progress');
    assert.equal(kept['Level.001.StarsCount'], won.stars, `level 1's stars stored: ${JSON.stringify(kept)}`);

    await g.page.reload({ waitUntil: 'load', timeout: 60_000 });
    await g.game.until('the start screen after the reload', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
    const reloaded = await g.game.progress();
    for (const key of ['Level.001.StarsCount', 'Score1', 'Lifes', 'Gems', 'OpenLevel'])
      assert.deepEqual(reloaded[key], kept[key], `${key} after the reload`);
    await screenshot(g.page, 'start-screen-after-reload');
    await tapUntil(g, at.startPlay, 'the map after the reload', (r) => r.scene === 'map');
    await sleep(1000);
    await screenshot(g.page, 'map-after-reload');
  } finally {
    await g.context.close();
  }
});

/// An advert in the way (the game's own panels): waits out its countdown and closes it with its
/// button, found by the popup the report names.
async function closeAdverts(g) {
  for (let i = 0; i < 20; ++i) {
    const r = await g.game.report();
    if (r.scene === 'map') return;
    if (!r.popup || !/ad|interstitial|video/i.test(r.popup)) {
      await sleep(500);
      continue;
    }
    await screenshot(g.page, 'advert');
    await sleep(6000); // its countdown
    // The close button sits at the panel's top right.
    await tap(g.page, g.viewport, 490, 120);
    await sleep(1000);
  }
}

test('the back gesture closes the top popup instead of leaving the page', async () => {
  const g = await phoneWithGame();
  try {
    const url = g.page.url();
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await tapUntil(g, at.node1, 'the level popup of node 1', (r) => r.popup === 'MenuPlay');
    await sleep(600);
    await screenshot(g.page, 'back-popup-open');
    await back(g);
    await g.game.until('the popup closed by the back gesture', (r) => r.scene === 'map' && !r.popup, 5_000);
    await sleep(600);
    await screenshot(g.page, 'back-popup-closed');
    assert.equal(g.page.url(), url, 'still on the game page');

    // With no popup open, back asks before leaving; a second back closes the question.
    await back(g);
    await g.game.until('the quit question', (r) => r.popup === 'ExitGame', 5_000);
    await sleep(600);
    await screenshot(g.page, 'back-quit-question');
    await back(g);
    await g.game.until('the quit question closed', (r) => r.scene === 'map' && !r.popup, 5_000);
    assert.equal(g.page.url(), url, 'still on the game page');
    const frames = (await g.game.report()).frames;
    await tap(g.page, g.viewport, at.node1.x, at.node1.y);
    await g.game.until('the game still answering touch', (r) => r.frames > frames && r.popup === 'MenuPlay', 5_000);
  } finally {
    await g.context.close();
  }
});

/// The browser's back button, as a phone's back gesture is: one step back in the tab's history.
async function back(g) {
  const cdp = await g.page.createCDPSession();
  const { currentIndex, entries } = await cdp.send('Page.getNavigationHistory');
  assert.ok(currentIndex > 0, `the game keeps a history entry to go back from: ${JSON.stringify(entries.map((e) => e.url))}`);
  await cdp.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
  await cdp.detach();
  await sleep(300);
}

test('a turn to landscape keeps the whole game in view, centred, and touch still lands', async () => {
  const g = await phoneWithGame();
  try {
    await screenshot(g.page, 'portrait');
    const landscape = { ...phone, width: phone.height, height: phone.width, isLandscape: true };
    await g.page.setViewport(landscape);
    g.viewport = landscape;
    await sleep(1000);
    const shot = await screenshot(g.page, 'landscape');
    const canvas = await g.page.evaluate(() => {
      const c = document.querySelector('canvas');
      const box = c.getBoundingClientRect();
      return { left: box.left, top: box.top, width: box.width, height: box.height, pixels: c.width, dpr: devicePixelRatio };
    });
    assert.ok(Math.abs(canvas.width - landscape.width) < 1 && Math.abs(canvas.height - landscape.height) < 1,
      `the canvas fills the landscape page: ${JSON.stringify(canvas)}`);
    assert.ok(Math.abs(canvas.pixels - landscape.width * canvas.dpr) <= 2, `the canvas is at the device's pixels: ${JSON.stringify(canvas)}`);
    const bars = await letterbox(g.page, shot);
    const area = toPage(landscape, 0, 0);
    // The play area is the 9:16 box of the page's height, centred: bars of one colour either side.
    assert.ok(Math.abs(bars.left - area.x) <= 3 && Math.abs(bars.right - (landscape.width - area.x)) <= 3,
      `the game centred between even bars: ${JSON.stringify(bars)}, expected ${area.x.toFixed(1)} either side`);
    // Touch still lands where the picture is.
    await tapUntil(g, at.startPlay, 'the map after Play in landscape', (r) => r.scene === 'map');
    await sleep(800);
    await screenshot(g.page, 'landscape-map');
    await g.page.setViewport(phone);
    g.viewport = { ...phone };
    await sleep(1000);
    await screenshot(g.page, 'portrait-again');
    await tapUntil(g, at.node1, 'the level popup after turning back', (r) => r.popup === 'MenuPlay');
  } finally {
    await g.context.close();
  }
});

/// Where the picture starts and ends across the middle row of a screenshot, in CSS pixels: the
/// bars are the runs of the edge pixels' colour at either side.
async function letterbox(page, file) {
  const { readFileSync } = await import('node:fs');
  const data = readFileSync(file).toString('base64');
  return page.evaluate(async (png) => {
    const img = new Image();
    img.src = `data:image/png;base64,${png}`;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const row = ctx.getImageData(0, Math.floor(img.height / 2), img.width, 1).data;
    const same = (i, j) => [0, 1, 2].every((k) => Math.abs(row[4 * i + k] - row[4 * j + k]) <= 2);
    let left = 0;
    while (left < img.width - 1 && same(left + 1, 0)) ++left;
    let right = img.width - 1;
    while (right > 0 && same(right - 1, img.width - 1)) --right;
    const scale = img.width / innerWidth;
    return { left: (left + 1) / scale, right: (img.width - right) / scale };
  }, data);
}
