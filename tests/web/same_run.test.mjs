// The same seed, the same run: the golden replay (start screen -> map -> level 1 won -> map)
// played by the web build in Chromium scores as the native build does, and the browser's first
// frame of level 1 is the native headless screenshot of that frame up to anti-aliasing.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve, launch, openGame, storedProgress, repoDir, shotDir, designSize } from './harness.mjs';
import { runNative } from './native.mjs';

const golden = join(repoDir, 'tests/scenario/golden_menu_to_map.jsonl');
const seed = '3';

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

// What the run leaves: where it ended, and what it stored of level 1 and the wallet.
const ended = ['scene', 'frames'];
const stored = ['Level.001.StarsCount', 'Score1', 'Lifes', 'Gems', 'OpenLevel', 'TotalLevel'];
const pick = (values, keys) => Object.fromEntries(keys.map((k) => [k, values[k]]));

test('the golden replay scores the same in the browser as natively', async () => {
  const native = runNative(['--scene', 'menu', '--seed', seed, '--replay', golden], { progress: true });
  // The same program in the page: headless (fixed 1/60 s frames), the replay in its memory files.
  const { context, page, game } = await openGame(chromium.browser, {
    args: ['--headless', '--scene', 'menu', '--seed', seed, '--replay', '/tmp/golden.jsonl'],
    files: { '/tmp/golden.jsonl': readFileSync(golden, 'utf8') },
    viewport: { ...designSize, deviceScaleFactor: 1 },
    offline: true,
  });
  try {
    await page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
    const web = JSON.parse(await game.line('the report line of the replayed run', /^\{.*"frames"/, 120_000));
    await page.close();
    const webStored = await storedProgress(context, server.url);
    console.log(`golden run: native ${JSON.stringify(pick(native.progress, stored))}, browser ${JSON.stringify(pick(webStored, stored))}`);
    assert.deepEqual(pick(web, ended), pick(native.report, ended), 'the run ended on the same frame and screen');
    assert.deepEqual(pick(webStored, stored), pick(native.progress, stored), 'the browser stored what the native build stored');
    assert.equal(web.scene, 'map', 'the golden run ends on the map');
    assert.ok(webStored['Level.001.StarsCount'] >= 1, 'level 1 won');
  } finally {
    await context.close();
  }
});

test("the browser's first frame of level 1 is the native screenshot of it", async () => {
  mkdirSync(shotDir, { recursive: true });
  const nativePng = join(shotDir, 'first-frame-native.png');
  const size = `${designSize.width}x${designSize.height}`;
  runNative(['--scene', 'game', '--level', '1', '--seed', seed, '--window', size, '--frames', '1', '--screenshot', nativePng]);
  // The page of the game's size at one device pixel per CSS pixel, so its canvas is 540x960 too;
  // the game reads the frame back from WebGL into a PNG in its memory files, as --screenshot does.
  const { context, page, game } = await openGame(chromium.browser, {
    args: ['--scene', 'game', '--level', '1', '--seed', seed, '--frames', '1', '--screenshot', '/tmp/first.png'],
    viewport: { ...designSize, deviceScaleFactor: 1 },
    offline: true,
  });
  try {
    await page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
    const line = await game.line('the report of the one-frame run', /^\{.*"frames":1\b/, 60_000);
    assert.equal(JSON.parse(line).frames_drawn, 1, `the frame was drawn: ${line}`);
    const webPng = join(shotDir, 'first-frame-web.png');
    const png = await page.evaluate(() => {
      const bytes = FS.readFile('/tmp/first.png');
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    });
    writeFileSync(webPng, Buffer.from(png, 'base64'));
    const diff = await compare(page, nativePng, webPng);
    writeFileSync(join(shotDir, 'first-frame-diff.png'), Buffer.from(diff.png, 'base64'));
    delete diff.png;
    writeFileSync(join(shotDir, 'first-frame-diff.json'), JSON.stringify(diff, null, 1) + '\n');
    console.log(`first frame: ${diff.percent.toFixed(2)} % of pixels differ by more than ${diff.tolerance} ` +
      `(${diff.percentAny.toFixed(2)} % by anything at all; ${diff.percentBeyondAPixel.toFixed(2)} % ` +
      `have no such colour within a pixel), ${diff.width}x${diff.height}`);
    assert.deepEqual([diff.width, diff.height], [designSize.width, designSize.height]);
    // SDL's software renderer and WebGL place edges and glyphs a fraction of a pixel apart; a
    // missing, moved or rescaled picture differs far more (a black frame: 100 %).
    assert.ok(diff.percent < 8 && diff.percentBeyondAPixel < 1.5, `the frames differ by more than anti-aliasing: ${JSON.stringify(diff)}`);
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
    // The picture of the difference: the frame faded, the pixels over the tolerance in red.
    const marks = new ImageData(x.width, x.height);
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; ++k) most = Math.max(most, Math.abs(x.data[i + k] - y.data[i + k]));
      if (most > tolerance) ++over;
      if (most > 0) ++any;
      const grey = (x.data[i] + x.data[i + 1] + x.data[i + 2]) / 12 + 160;
      marks.data.set(most > tolerance ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
    }
    const c = new OffscreenCanvas(x.width, x.height);
    c.getContext('2d').putImageData(marks, 0, 0);
    const blob = await c.convertToBlob({ type: 'image/png' });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    // A pixel that differs but has its colour within a pixel of its place in the other frame is an
    // edge drawn a fraction of a pixel apart: anti-aliasing, not a different picture.
    const near = (i) => {
      const px = (i / 4) % x.width;
      const py = Math.floor(i / 4 / x.width);
      for (let dy = -1; dy <= 1; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
          const qx = px + dx;
          const qy = py + dy;
          if (qx < 0 || qy < 0 || qx >= x.width || qy >= x.height) continue;
          const j = 4 * (qy * x.width + qx);
          if ([0, 1, 2].every((k) => Math.abs(x.data[i + k] - y.data[j + k]) <= tolerance)) return true;
        }
      return false;
    };
    let unexplained = 0;
    for (let i = 0; i < x.data.length; i += 4)
      if (marks.data[i + 1] === 0 && !near(i)) ++unexplained;
    const n = x.width * x.height;
    return {
      width: x.width,
      height: x.height,
      tolerance,
      percent: (100 * over) / n,
      percentAny: (100 * any) / n,
      percentBeyondAPixel: (100 * unexplained) / n,
      png: btoa(text),
    };
  }, pa, pb);
}
