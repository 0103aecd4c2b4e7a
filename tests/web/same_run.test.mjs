// The same seed, the same run: the golden replay (start screen -> map -> level 1 won -> map)
// played by the web build in Chromium scores as the native build does, and the browser's first
// frame of level 1 is the native headless screenshot of that frame up to anti-aliasing.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve, launch, GameLog, repoDir, shotDir, designSize } from './harness.mjs';
import { runNative } from './native.mjs';

const golden = join(repoDir, 'tests/scenario/golden_menu_to_map.jsonl');
const seed = '3';

let server;
let chromium;

before(async () => {
  server = await serve({ '/tests/golden_menu_to_map.jsonl': golden });
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

/// A page of the game's own size at one device pixel per CSS pixel, with the browser told it is
/// offline: the native runs have no network either, so the pots stay low in both.
async function gamePage() {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(Navigator.prototype, 'onLine', { get: () => false });
  });
  await page.setViewport({ ...designSize, deviceScaleFactor: 1 });
  return { context, page, game: new GameLog(page) };
}

const played = ['scene', 'level', 'mode', 'result', 'score', 'stars', 'shots', 'moves_left', 'frames'];

test('the golden replay scores the same in the browser as natively', async () => {
  const native = runNative(['--scene', 'menu', '--seed', seed, '--replay', golden]);
  const { context, page, game } = await gamePage();
  try {
    await page.goto(`${server.url}?headless&scene=menu&seed=${seed}&replay=tests/golden_menu_to_map.jsonl&report=-`, {
      waitUntil: 'load',
      timeout: 60_000,
    });
    const line = await game.line('the report line of the replayed run', /^\{.*"frames"/, 120_000);
    const web = JSON.parse(line);
    const pick = (r) => Object.fromEntries(played.map((k) => [k, r[k]]));
    assert.deepEqual(pick(web), pick(native), 'the browser played the golden run as the native build did');
    assert.equal(web.result, 'win');
  } finally {
    await context.close();
  }
});

test("the browser's first frame of level 1 is the native screenshot of it", async () => {
  mkdirSync(shotDir, { recursive: true });
  const nativePng = join(shotDir, 'first-frame-native.png');
  const size = `${designSize.width}x${designSize.height}`;
  runNative(['--scene', 'game', '--level', '1', '--seed', seed, '--window', size, '--frames', '1', '--screenshot', nativePng]);
  const { context, page, game } = await gamePage();
  try {
    await page.goto(`${server.url}?scene=game&level=1&seed=${seed}&frames=1`, { waitUntil: 'load', timeout: 60_000 });
    await game.until('the first frame drawn', (r) => r.frames_drawn >= 1, 60_000);
    const webPng = join(shotDir, 'first-frame-web.png');
    await page.screenshot({ path: webPng, clip: { x: 0, y: 0, ...designSize } });
    const diff = await compare(page, nativePng, webPng);
    writeFileSync(join(shotDir, 'first-frame-diff.json'), JSON.stringify(diff, null, 1) + '\n');
    console.log(`first frame: ${diff.percent.toFixed(2)} % of pixels differ by more than ${diff.tolerance} ` +
      `(${diff.percentAny.toFixed(2)} % by anything at all), ${diff.width}x${diff.height}`);
    assert.deepEqual([diff.width, diff.height], [designSize.width, designSize.height]);
    // Anti-aliasing and filtering differ between SDL's software renderer and WebGL; what is drawn does not.
    assert.ok(diff.percent < 3, `the frames differ by more than anti-aliasing: ${JSON.stringify(diff)}`);
  } finally {
    await context.close();
  }
});

/// The per cent of pixels of two PNGs of one size whose colour differs by more than a small
/// tolerance in any channel (decoded by the browser itself).
async function compare(page, a, b) {
  const [pa, pb] = [a, b].map((f) => readFileSync(f).toString('base64'));
  return page.evaluate(async (pa, pb) => {
    const pixels = async (png) => {
      const img = new Image();
      img.src = `data:image/png;base64,${png}`;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return ctx.getImageData(0, 0, img.width, img.height);
    };
    const [x, y] = [await pixels(pa), await pixels(pb)];
    if (x.width !== y.width || x.height !== y.height) return { width: y.width, height: y.height, percent: 100, percentAny: 100 };
    const tolerance = 24;
    let over = 0;
    let any = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; ++k) most = Math.max(most, Math.abs(x.data[i + k] - y.data[i + k]));
      if (most > tolerance) ++over;
      if (most > 0) ++any;
    }
    const n = x.width * x.height;
    return { width: x.width, height: x.height, tolerance, percent: (100 * over) / n, percentAny: (100 * any) / n };
  }, pa, pb);
}
