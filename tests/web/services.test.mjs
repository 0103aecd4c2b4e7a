// The browser's platform services as a player meets them: storage the browser refuses, a second
// tab of the game, the offline copy of an installed game and a new build taking its place, lives
// coming back by the clock while the page is closed, and sharing without a share sheet. The game is
// driven by touch only and read through its report, its stored progress and its console.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, launch, phone, GameLog, tap, screenshot, sleep, webDir, storedProgress, keptFiles } from './harness.mjs';

const at = {
  startPlay: { x: 270, y: 470 },
  node1: { x: 270, y: 784 },
  popupPlay: { x: 270, y: 655 }, // the map's level popup
};

// The offline worker is served from a copy, so a test can put a new build's worker in its place.
const workerDir = mkdtempSync(join(tmpdir(), 'hexpop-sw-'));
const worker = join(workerDir, 'sw.js');

let server;
let chromium;

before(async () => {
  copyFileSync(join(webDir, 'sw.js'), worker);
  server = await serve({ '/sw.js': worker });
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
  await server?.close();
  rmSync(workerDir, { recursive: true, force: true });
});

/// The game in a new tab of `context` (tabs of one context share their IndexedDB), up on its start
/// screen and printing report lines. `beforeLoad` runs in the page before any of its scripts.
async function openGame(context, beforeLoad) {
  const page = await context.newPage();
  const game = new GameLog(page);
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => {
    window.hexpopArguments = ['--report', '-'];
  });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
  await game.until('the start screen', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
  return { page, game, viewport: { ...phone } };
}

/// What the game keeps in IndexedDB, read by another tab of the game.
const kept = (context) => storedProgress(context, server.url);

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

const linesMatching = (g, re) => g.game.lines.filter((l) => re.test(l));

test('storage the browser refuses: one notice, and the game plays on with its progress in memory', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    // As a browser that blocks site data answers: IndexedDB refuses to open.
    const g = await openGame(context, () => {
      IDBFactory.prototype.open = function () {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    });
    const shown = await g.game.until('the notice', (r) => /keeps no saved games/.test(r.notice || ''), 5_000);
    await screenshot(g.page, 'storage-refused-notice');
    assert.equal(linesMatching(g, /progress cannot be kept in this browser/).length, 1, g.game.said(shown));
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await tapUntil(g, at.node1, 'the level popup of node 1', (r) => r.popup === 'MenuPlay');
    await sleep(4_000);
    assert.equal(linesMatching(g, /progress cannot be kept in this browser/).length, 1, 'told once');
    assert.ok(!/keeps no saved games/.test((await g.game.report()).notice || ''), 'the notice goes away');
    assert.deepEqual(g.game.errors, []);
  } finally {
    await context.close();
  }
});

test('a second tab says so, hands its changes to the first, and keeps the progress once the first is closed', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    const first = await openGame(context);
    const second = await openGame(context);
    await second.game.until('the second tab\'s notice', (r) => /open in another tab/.test(r.notice || ''), 5_000);
    await screenshot(second.page, 'second-tab-notice');
    assert.ok(!/open in another tab/.test((await first.game.report()).notice || ''), 'the first tab is told nothing');

    // A change made in the second tab (choosing level 1 stores it) is written by the first tab: the
    // second writes nothing back itself.
    await tapUntil(second, at.startPlay, 'the map in the second tab', (r) => r.scene === 'map');
    await tapUntil(second, at.node1, 'the level popup in the second tab', (r) => r.popup === 'MenuPlay');
    await sleep(500);
    assert.equal((await kept(context)).OpenLevel, 1, 'the first tab stored the second tab\'s change');

    await first.page.close();
    await second.game.line('the second tab taking over', /this tab keeps the progress now/, 10_000);
    await second.page.reload({ waitUntil: 'load', timeout: 60_000 });
    const again = await second.game.until('the start screen after the reload', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
    assert.ok(!/open in another tab/.test(again.notice || ''), 'alone now, nothing to say');
    await second.page.close();
    assert.equal((await kept(context)).OpenLevel, 1, 'the change is in IndexedDB');
  } finally {
    await context.close();
  }
});

/// The names of the page's caches, once the offline worker has finished filling its own.
async function cachesOnceReady(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 100));
    const names = await caches.keys();
    const files = names.length ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return { names, files, scope: registration.scope };
  });
}

test('an installed game starts without a network, and a new build replaces the cached one', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    const g = await openGame(context);
    const manifest = await g.page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(manifest.icons.some((i) => i.sizes === '512x512'), JSON.stringify(manifest.icons));
    const first = await cachesOnceReady(g.page);
    assert.equal(first.names.length, 1, JSON.stringify(first));
    for (const file of ['/', '/index.html', '/hexpop.js', '/hexpop.wasm', '/hexpop.data', '/manifest.webmanifest', '/icon-192.png'])
      assert.ok(first.files.includes(file), `${file} is cached: ${JSON.stringify(first.files)}`);

    // No network: the browser is offline and the server hears nothing.
    await g.page.setOfflineMode(true);
    const asked = server.requests.length;
    await g.page.reload({ waitUntil: 'load', timeout: 60_000 });
    await g.game.until('the start screen offline', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
    await screenshot(g.page, 'offline-start');
    assert.deepEqual(server.requests.slice(asked), [], 'nothing was fetched');
    await tapUntil(g, at.startPlay, 'the map offline', (r) => r.scene === 'map');
    await g.page.setOfflineMode(false);

    // A new build: its worker differs, so it installs, takes over and drops the old cache.
    const newer = readFileSync(worker, 'utf8').replace(/const CACHE = 'hexpop-[0-9a-f]+'/, "const CACHE = 'hexpop-0123456789abcdef'");
    assert.notEqual(newer, readFileSync(worker, 'utf8'), 'the worker names its cache');
    writeFileSync(worker, newer);
    await g.page.reload({ waitUntil: 'load', timeout: 60_000 });
    const end = Date.now() + 20_000;
    let names = [];
    while (Date.now() < end) {
      names = await g.page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0] === 'hexpop-0123456789abcdef') break;
      await sleep(200);
    }
    assert.deepEqual(names, ['hexpop-0123456789abcdef'], 'only the new build\'s cache is left');
  } finally {
    await context.close();
  }
});

/// Runs in the page before its scripts: the device's clock reads `seconds` later than it is.
function clockAhead(seconds) {
  return `(() => {
    const Real = Date;
    const shift = ${seconds} * 1000;
    class Later extends Real {
      constructor(...args) { super(...(args.length ? args : [Real.now() + shift])); }
      static now() { return Real.now() + shift; }
    }
    window.Date = Later;
  })()`;
}

test('a life spent comes back by the clock while the page is closed', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    const g = await openGame(context);
    await tapUntil(g, at.startPlay, 'the map after Play', (r) => r.scene === 'map');
    await tapUntil(g, at.node1, 'the level popup of node 1', (r) => r.popup === 'MenuPlay');
    await tapUntil(g, at.popupPlay, 'level 1', (r) => r.scene === 'game', 4);
    // The copy to IndexedDB runs between frames, and the level's first frames are long: a tab
    // closed in that moment would lose the spent life, as a player closing it at once would.
    await sleep(1_000);
    await g.page.close();
    assert.equal((await kept(context)).Lifes, 4, 'starting a level spends a life');

    // Opened again at once: still 4, the next one 15 minutes away.
    const soon = await openGame(context);
    await sleep(1_000);
    await screenshot(soon.page, 'lives-one-spent');
    await soon.page.close();
    assert.equal((await kept(context)).Lifes, 4);

    // Opened again 15 minutes and a second later by the device's clock: the life is back.
    const later = await openGame(context, clockAhead(901));
    await sleep(1_000);
    await screenshot(later.page, 'lives-refilled');
    await later.page.close();
    assert.equal((await kept(context)).Lifes, 5);
  } finally {
    await context.close();
  }
});

const strip = {
  gear: { x: 476, y: 829 },
  share: { x: 320, y: 583 },
  picture: { x: 450, y: 583 },
};

test('without a share sheet the text is copied and the picture downloaded, and the notice says so', async () => {
  const context = await chromium.browser.createBrowserContext();
  const downloads = mkdtempSync(join(tmpdir(), 'hexpop-downloads-'));
  try {
    // What the page copies, as the copy event carries it (headless Chromium has no share sheet).
    const g = await openGame(context, () => {
      document.addEventListener('copy', (e) => { window.hexpopCopied = e.target && e.target.value; }, true);
    });
    const cdp = await g.page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
    assert.equal(await g.page.evaluate(() => typeof navigator.share), 'undefined', 'this browser has no share sheet');

    await tap(g.page, g.viewport, strip.gear.x, strip.gear.y);
    await sleep(1_500);  // the strip grows open
    await screenshot(g.page, 'share-strip');
    await tapUntil(g, strip.share, 'the text share\'s notice', (r) => /Copied/.test(r.notice || ''));
    const copied = await g.page.evaluate(() => window.hexpopCopied);
    assert.match(copied || '', /hexpop/, 'the share text was copied');
    await screenshot(g.page, 'share-text-copied');

    await sleep(4_000);  // the first notice goes
    await tapUntil(g, strip.picture, 'the picture share\'s notice', (r) => /downloads as hexpop\.png/.test(r.notice || ''), 2);
    await screenshot(g.page, 'share-picture-downloaded');
    const file = join(downloads, 'hexpop.png');
    const end = Date.now() + 10_000;
    let png = null;
    while (Date.now() < end) {
      try {
        png = readFileSync(file);
        if (png.length > 1000) break;
      } catch {
        // not there yet
      }
      await sleep(200);
    }
    assert.ok(png && png.subarray(1, 4).toString() === 'PNG', 'hexpop.png is a picture');
    const width = png.readUInt32BE(16);
    const canvas = await g.page.evaluate(() => document.querySelector('canvas').width);
    assert.equal(width, canvas, 'the picture is the canvas at its own pixels');
    await sleep(500);
    assert.ok(!(await keptFiles(g.page)).some((k) => /screenshot\.png$/.test(k)), 'the picture is not kept with the progress');
    await cdp.detach();
  } finally {
    await context.close();
    rmSync(downloads, { recursive: true, force: true });
  }
});

test('the page speaks the browser\'s language, and English where hexpop has none', async () => {
  const context = await chromium.browser.createBrowserContext();
  try {
    for (const [languages, speaks] of [[['de-DE', 'de'], 'de'], [['ja-JP'], 'en']]) {
      const g = await openGame(context, `Object.defineProperty(navigator, 'languages', { get: () => ${JSON.stringify(languages)} });`);
      assert.equal((await g.game.report()).language, speaks, `navigator.languages ${languages}`);
      await screenshot(g.page, `language-${speaks}`);
      await g.page.close();
    }
  } finally {
    await context.close();
  }
});
