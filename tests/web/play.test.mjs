// hexpop in headless Chromium on a phone's screen, played with one finger: the start screen, the
// map, level 1 won, its stars on the map and still there after a reload; a still map resting and
// waking at a touch; the back gesture on a popup; a turn to landscape. The game is read through
// its own report lines and console, and driven through nothing but touch. Every screen is saved
// in build/web-test/ to look at.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { serve, launch, phone, openGame, storedProgress, tap, drag, screenshot, sleep, toPage } from './harness.mjs';

// Where the buttons are on the 540x960 play area (origin top left), as a player sees them.
const at = {
  startPlay: { x: 270, y: 470 },
  node1: { x: 270, y: 784 },
  popupPlay: { x: 270, y: 655 }, // the map's level popup
  readyPlay: { x: 270, y: 680 }, // the level's opening popup
  next: { x: 270, y: 666 }, // Level complete!
  continue: { x: 270, y: 538 }, // Out of moves!
};

// Shots across the field, left and right by turns, then the middle: level 1 is won with these on
// most seeds; when it is not, the continue buys more moves and they go round again.
const aims = [60, 480, 120, 420, 180, 360, 240, 300, 90, 450, 150, 390, 210, 330, 270, 270].map((x) => ({ x, y: 300 }));
const startGems = 100;
const continuePrice = 12;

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

/// A fresh phone with the game open on its start screen.
async function phoneWithGame() {
  const g = await openGame(chromium.browser);
  await g.page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
  await g.game.until('the start screen', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
  return g;
}

/// Taps at a point until the report shows what is wanted (a tap during an animation may be taken
/// by nothing, as a player's would, and an advert may come first); fails after a few tries with
/// what the game last said.
async function tapUntil(g, where, what, wanted, tries = 4) {
  let last = null;
  for (let i = 0; i < tries; ++i) {
    await tap(g.page, g.viewport, where.x, where.y);
    const end = Date.now() + 4_000;
    while (Date.now() < end) {
      last = (await g.game.report()) || last;
      if (last && wanted(last)) return last;
      if (interruptions[last?.popup]) {
        await pastInterruptions(g, what.replaceAll(' ', '-'));
        break;
      }
      await sleep(100);
    }
  }
  const seen = await screenshot(g.page, `failed-${what.replaceAll(' ', '-')}`);
  throw new Error(`no ${what} after ${tries} taps at (${where.x}, ${where.y}) (the screen: ${seen}); ${g.game.said(last)}`);
}

// What comes up uninvited, and the button a player takes past it.
const interruptions = {
  Interstitial: { x: 270, y: 710 }, // the game's own advert: Play on, once its countdown is over
  RateUs: { x: 270, y: 560 }, // Not now
};

/// An advert or the rating question in the way: waits a moment (an advert's countdown) and goes
/// past it with its button, as a player would. Returns the report after it.
async function pastInterruptions(g, name) {
  let r = await g.game.report();
  for (let i = 0; interruptions[r.popup] && i < 20; ++i) {
    if (i === 0) await screenshot(g.page, `${r.popup}-${name}`);
    await sleep(1000);
    await tap(g.page, g.viewport, interruptions[r.popup].x, interruptions[r.popup].y);
    await sleep(500);
    r = await g.game.report();
  }
  assert.ok(!interruptions[r.popup], `the ${r.popup} popup let the player on: ${g.game.said(r)}`);
  return r;
}

/// Where a player would aim, read off the screen: the launcher's ball's colour, and the lowest
/// ball of that colour in the field with a clear straight path from the launcher. Null when there
/// is none (then the sweep of aims goes on).
async function aimFromTheScreen(g) {
  const area = { ...toPage(g.viewport, 0, 0) };
  const scale = toPage(g.viewport, 1, 0).x - area.x;
  const png = await g.page.screenshot({
    encoding: 'base64',
    clip: { x: area.x, y: area.y, width: 540 * scale, height: 960 * scale, scale: 1 / scale },
  });
  return g.page.evaluate(async (png) => {
    const img = new Image();
    img.src = `data:image/png;base64,${png}`;
    await img.decode();
    const c = new OffscreenCanvas(540, 960);
    const ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0, 540, 960);
    const px = ctx.getImageData(0, 0, 540, 960).data;
    // A ball's colour by its hue; dark, grey or pale pixels are none.
    const colour = (x, y) => {
      const i = 4 * (Math.round(y) * 540 + Math.round(x));
      const [r, gr, b] = [px[i] / 255, px[i + 1] / 255, px[i + 2] / 255];
      const max = Math.max(r, gr, b);
      const min = Math.min(r, gr, b);
      if (max < 0.35 || max - min < 0.3) return null;
      let h = max === r ? (gr - b) / (max - min) : max === gr ? 2 + (b - r) / (max - min) : 4 + (r - gr) / (max - min);
      h = (h * 60 + 360) % 360;
      return h < 20 || h >= 330 ? 'red' : h < 70 ? 'yellow' : h < 170 ? 'green' : h < 255 ? 'blue' : 'violet';
    };
    const launcher = { x: 270, y: 795 };
    const mine = colour(launcher.x + 6, launcher.y + 6);
    if (!mine) return null;
    // The lowest pixel of that colour in each column of the field, and whether the way to it is clear.
    let best = null;
    for (let x = 20; x <= 520; x += 6) {
      let y = 700;
      while (y > 100 && colour(x, y) !== mine) y -= 3;
      if (y <= 100) continue;
      const target = { x, y: y - 12 };
      const dx = target.x - launcher.x;
      const dy = target.y - launcher.y;
      const steps = Math.floor(Math.hypot(dx, dy) / 8);
      let clear = true;
      for (let k = 4; k < steps - 4 && clear; ++k) {
        const sx = launcher.x + (dx * k) / steps;
        const sy = launcher.y + (dy * k) / steps;
        if (sy < 720 && colour(sx, sy)) clear = false;
      }
      if (clear && (!best || target.y > best.y)) best = target;
    }
    return best && best.y < 700 ? best : null;
  }, png);
}

/// Plays the level with aimed shots until it is won; a continue buys more moves when they run
/// out. Returns the last report and how many continues were bought.
async function playToTheWin(g) {
  let r = await g.game.report();
  let continues = 0;
  let missed = 0;
  let fromTheScreen = 0;
  for (let shot = 0; shot < 80; ) {
    if (r.result === 'win') {
      console.log(`level 1 won: ${r.shots} shots (${fromTheScreen} aimed at a ball of the launcher's colour), ${continues} continue(s), score ${r.score}`);
      return { won: r, continues };
    }
    if (r.moves_left === 0) {
      // Out of moves: the game offers more for gems (the level counts as lost until bought).
      await sleep(1500);
      r = await g.game.report();
      if (r.result === 'win' || r.moves_left > 0) continue;
      assert.ok(continues < 3, `level 1 not won with three continues: ${g.game.said(r)}`);
      if (continues === 0) await screenshot(g.page, 'level1-out-of-moves');
      r = await tapUntil(g, at.continue, 'the moves bought with the continue', (q) => q.moves_left > 0);
      ++continues;
      await sleep(1000);
      continue;
    }
    const seen = await aimFromTheScreen(g);
    if (seen) ++fromTheScreen;
    const aim = seen || aims[shot % aims.length];
    const before = r.shots;
    // A real aim: the finger goes down over the field, drags to the target and lifts there.
    await drag(g.page, g.viewport, { x: 270, y: 600 }, aim);
    try {
      r = await g.game.until(`shot ${before + 1}`, (q) => q.shots > before || q.result !== 'none', 3_000);
    } catch {
      // The ball was not ready, or the opening popup is still up: its Play, then aim again.
      assert.ok(++missed < 10, `ten aims in a row were not shot: ${g.game.said(await g.game.report())}`);
      await tap(g.page, g.viewport, at.readyPlay.x, at.readyPlay.y);
      await sleep(800);
      r = await g.game.report();
      continue;
    }
    missed = 0;
    ++shot;
    if (shot === 3) await screenshot(g.page, 'level1-shooting');
    // The ball flies, bursts and the field settles before the next aim.
    await sleep(1500);
    r = await g.game.report();
  }
  throw new Error(`level 1 not won after 80 shots: ${g.game.said(r)}`);
}

test('level 1 won by touch, its stars on the map, and kept over a reload', async () => {
  const g = await phoneWithGame();
  try {
    await screenshot(g.page, 'start-screen');
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await sleep(800);
    await pastInterruptions(g, 'map');
    await screenshot(g.page, 'map-before');
    await tapUntil(g, at.node1, 'the level popup of node 1', (r) => r.popup === 'MenuPlay');
    await sleep(600);
    await screenshot(g.page, 'map-level1-popup');
    await tapUntil(g, at.popupPlay, 'level 1', (r) => r.scene === 'game' && r.level === 1);
    await sleep(1500);
    await screenshot(g.page, 'level1-ready');
    await tap(g.page, g.viewport, at.readyPlay.x, at.readyPlay.y);
    await sleep(1000);
    await screenshot(g.page, 'level1-playing');

    const { won, continues } = await playToTheWin(g);
    assert.ok(won.stars >= 1, `a won level has a star: ${JSON.stringify(won)}`);
    await g.game.until('the level complete popup', (r) => r.popup === 'MenuComplete' || r.popup === 'Interstitial', 20_000);
    await sleep(3000); // the stars and the score count up
    await pastInterruptions(g, 'after-level');
    await screenshot(g.page, 'level1-won');
    // The score as the level ended: what was left on the field fell into the pots after the win.
    const ended = await g.game.report();
    assert.equal(ended.result, 'win');
    await tapUntil(g, at.next, 'the map after Next', (r) => r.scene === 'map', 6);
    await sleep(1500);
    await pastInterruptions(g, 'map-after-level');
    await sleep(500);
    await screenshot(g.page, 'map-with-stars');

    await g.page.reload({ waitUntil: 'load', timeout: 60_000 });
    await g.game.until('the start screen after the reload', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
    await sleep(500);
    await screenshot(g.page, 'start-screen-after-reload');
    await tapUntil(g, at.startPlay, 'the map after the reload', (r) => r.scene === 'map');
    await sleep(800);
    await pastInterruptions(g, 'map-after-reload');
    await sleep(700);
    await screenshot(g.page, 'map-after-reload');

    // The tab closed, what the game stored is read back by the game itself.
    await g.page.close();
    const kept = await storedProgress(g.context, server.url);
    assert.equal(kept['Level.001.StarsCount'], ended.stars, `level 1's stars stored: ${JSON.stringify(kept)}`);
    assert.equal(kept.Score1, ended.score, "level 1's best score stored");
    assert.equal(kept.Lifes, 5, 'the life a level costs comes back with the win');
    assert.equal(kept.Gems, startGems - continuePrice * continues, `the gems less ${continues} continue(s)`);
    assert.ok(kept.TotalLevel >= 2 || kept.OpenLevel >= 1, `level 2 open: ${JSON.stringify(kept)}`);
  } finally {
    await g.context.close();
  }
});

test('a second finger on the field never fires a second shot', async () => {
  const g = await openGame(chromium.browser, { args: ['--scene', 'game', '--level', '1'] });
  try {
    await g.page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
    await g.game.until('level 1', (r) => r.scene === 'game' && r.frames_drawn > 0, 60_000);
    await sleep(1500);
    await tap(g.page, g.viewport, at.readyPlay.x, at.readyPlay.y);
    await sleep(1500);
    const before = (await g.game.report()).shots;
    // The first finger aims; a second one lands on the field, lifts, and the first lifts last.
    const p = (x, y) => toPage(g.viewport, x, y);
    const one = await g.page.touchscreen.touchStart(p(270, 600).x, p(270, 600).y);
    await sleep(50);
    await one.move(p(200, 350).x, p(200, 350).y);
    await sleep(100);
    const two = await g.page.touchscreen.touchStart(p(420, 300).x, p(420, 300).y);
    await sleep(100);
    await two.end();
    await sleep(100);
    await one.move(p(180, 320).x, p(180, 320).y);
    await sleep(100);
    await screenshot(g.page, 'two-fingers-aiming');
    await one.end();
    await sleep(2500);
    const after = await g.game.report();
    assert.equal(after.shots, before + 1, `one shot for the first finger, none for the second: ${g.game.said(after)}`);
  } finally {
    await g.context.close();
  }
});

test('a still page rests: about a frame a second, its time kept, and a touch answered at once', async () => {
  const g = await phoneWithGame();
  try {
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await sleep(800);
    await pastInterruptions(g, 'rest');
    // Still for a few seconds by the game's own clock: no more than the heartbeat's frame a
    // second (the page asked for no animation frames), and the rests' time carried into the
    // frames that end them, so the game's seconds keep up with the page's.
    const settled = (from, to) => to.sim_seconds - from.sim_seconds >= 5 && to.frames - from.frames <= 1.2 * (to.sim_seconds - from.sim_seconds) + 1;
    let from = await g.game.report();
    let still = null;
    for (let i = 0; i < 6 && !still; ++i) {
      await sleep(5500);
      const to = await g.game.report();
      if (settled(from, to)) still = { from, to };
      from = to;
    }
    assert.ok(still, `the map rests (five seconds of the game's with a frame a second): ${g.game.said(from)}`);
    const game = still.to.sim_seconds - still.from.sim_seconds;
    const page = still.to.wall_seconds - still.from.wall_seconds;
    console.log(`a still map: ${still.to.frames - still.from.frames} frames in ${game.toFixed(2)} s of the game's, ${page.toFixed(2)} s of the page's`);
    assert.ok(Math.abs(game - page) <= 1.1, `the game's ${game.toFixed(2)} s keep up with the page's ${page.toFixed(2)} s`);

    // A finger down ends the rest in the next animation frame: a frame passes the rest's time,
    // and the touch's own frame follows at once.
    const before = await g.game.report();
    const p = toPage(g.viewport, at.node1.x, at.node1.y);
    await g.page.touchscreen.touchStart(p.x, p.y);
    await g.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const woken = await g.game.report();
    await g.page.touchscreen.touchEnd();
    assert.ok(woken.frames >= before.frames + 2, `frames ${before.frames} before the touch, ${woken.frames} two animation frames after`);
    await g.game.until('the level popup of node 1', (r) => r.popup === 'MenuPlay', 5_000);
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

test('the back gesture closes the top popup instead of leaving the page', async () => {
  const g = await phoneWithGame();
  try {
    const url = g.page.url();
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await sleep(800);
    await pastInterruptions(g, 'back');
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
    await tapUntil(g, at.node1, 'the game still answering touch', (r) => r.popup === 'MenuPlay');
  } finally {
    await g.context.close();
  }
});

test('a turn to landscape keeps the whole game in view, centred, and touch still lands', async () => {
  const g = await phoneWithGame();
  try {
    await sleep(500);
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
    assert.ok(Math.abs(canvas.pixels - landscape.width * canvas.dpr) <= 2, `the canvas has the device's pixels: ${JSON.stringify(canvas)}`);
    const bars = await letterbox(g.page, shot);
    const area = toPage(landscape, 0, 0);
    // The play area is the 9:16 box of the page's height, centred: bars of one colour either side.
    assert.ok(Math.abs(bars.left - area.x) <= 3 && Math.abs(bars.right - area.x) <= 3,
      `the game centred between even bars: ${JSON.stringify(bars)}, expected ${area.x.toFixed(1)} either side`);
    // Touch still lands where the picture is.
    await tapUntil(g, at.startPlay, 'the map after Play in landscape', (r) => r.scene === 'map');
    await sleep(800);
    await pastInterruptions(g, 'landscape');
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

test('careless play: fast random taps, drags and back gestures never stop the game', async () => {
  const g = await phoneWithGame();
  try {
    // The same taps every run: a small generator of our own, seeded.
    let seed = 20270102;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const url = g.page.url();
    const scenes = new Set();
    // Browsers let back skip a page that nothing has touched yet: the first touch comes first.
    await tap(g.page, g.viewport, 270, 300);
    for (let i = 0; i < 150; ++i) {
      const r = await g.game.until('the game still running', (q) => q.frames > 0, 15_000);
      scenes.add(r.popup ? `${r.scene}/${r.popup}` : r.scene);
      const x = 20 + random() * 500;
      const y = 60 + random() * 860;
      const what = random();
      const to = { x: 20 + random() * 500, y: 60 + random() * 860 };
      // The quit question is answered with back (its Quit would leave the page, as it should).
      const action =
        r.popup === 'ExitGame' || what < 0.08 ? back(g) : what < 0.2 ? drag(g.page, g.viewport, { x, y }, to, 3) : tap(g.page, g.viewport, x, y);
      await Promise.race([
        action,
        sleep(15_000).then(() => Promise.reject(new Error(`action ${i} at (${x | 0}, ${y | 0}) not taken in 15 s: ${g.game.said(r)}`))),
      ]);
      await sleep(random() < 0.3 ? 400 : 60);
      assert.equal(g.page.url(), url, `still on the game page after action ${i}`);
      assert.deepEqual(g.game.errors, [], 'no error in the page');
    }
    const end = await g.game.report();
    await screenshot(g.page, 'careless-end');
    console.log(`careless play: ${[...scenes].join(', ')}; ended in ${end.scene}`);
    await g.game.until('frames still running after the taps', (q) => q.frames > end.frames, 10_000);
  } finally {
    await g.context.close();
  }
});

/// How wide the bars either side of the picture are across the middle row of a screenshot, in
/// CSS pixels: the runs of the edge pixels' colour.
async function letterbox(page, file) {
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
