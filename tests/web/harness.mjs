// What the browser test and the page bench share: a static server for build/web on a loopback
// port, Debian's chromium driven by puppeteer-core with a phone's screen, and the game's own
// answers (its console lines and the report the page exposes). Tests act through touch only.

import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, normalize, extname, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const repoDir = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.HEXPOP_WEB_DIR || join(repoDir, 'build/web');
// Screenshots of every screen the test passes, to look at.
export const shotDir = process.env.HEXPOP_WEB_SHOTS || join(repoDir, 'build/web-test');

// The phone of the test: a 412x915 portrait screen at 2.6 device pixels per CSS pixel.
export const phone = { width: 412, height: 915, deviceScaleFactor: 2.6, hasTouch: true, isMobile: true };

// The game's own size, as the native runs use it: the replays and the golden run were made at it.
export const designSize = { width: 540, height: 960 };

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.jsonl': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css',
};

/// Serves build/web at / and the given extra files (url path -> file) on 127.0.0.1, on a port the
/// system picks. Resolves to { url, close, requests } where requests counts what was fetched.
export function serve(extra = {}) {
  const requests = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    let file = extra[path];
    if (!file) {
      const rel = normalize(path === '/' ? '/index.html' : path);
      if (rel.includes('..')) return send(res, 403);
      file = join(webDir, rel);
    }
    let body;
    try {
      if (!statSync(file).isFile()) return send(res, 404);
      body = readFileSync(file);
    } catch {
      return send(res, 404);
    }
    res.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
    });
    res.end(body);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      ok({
        url: `http://127.0.0.1:${port}/`,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

function send(res, code) {
  res.writeHead(code, { 'Content-Type': 'text/plain' });
  res.end(String(code));
}

/// Debian's chromium, or the one HEXPOP_CHROMIUM names.
export function chromiumPath() {
  const named = process.env.HEXPOP_CHROMIUM;
  if (named) return named;
  for (const p of ['/usr/bin/chromium', '/usr/bin/chromium-browser']) if (existsSync(p)) return p;
  throw new Error('no chromium found: install Debian\'s chromium or set HEXPOP_CHROMIUM');
}

/// Headless chromium with a fresh profile that talks to nothing but the pages it is sent to.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'hexpop-chromium-'));
  const args = [
    '--use-gl=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
    '--autoplay-policy=user-gesture-required',
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to start as root with its sandbox; a user keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    userDataDir: profile,
    protocolTimeout: 120_000,
  });
  return {
    browser,
    close: async () => {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/// A page with the phone's screen in a browser context of its own (its own IndexedDB), that
/// starts the game with `args` (its command line; `--report -` is always added, so the page prints
/// report lines) and, before main, writes `files` ({path: text}) into the game's memory files.
export async function openGame(browser, { args = [], files = {}, viewport = phone, offline = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const game = new GameLog(page);
  await page.evaluateOnNewDocument(
    (args, files, offline) => {
      window.hexpopArguments = args;
      window.hexpopFiles = files;
      // The native runs have no network: told so, the browser's online check agrees with theirs.
      if (offline) Object.defineProperty(Navigator.prototype, 'onLine', { get: () => false });
    },
    [...args, '--report', '-'],
    files,
    offline,
  );
  await page.setViewport(viewport);
  return { context, page, game, viewport: { ...viewport } };
}

/// The game's console lines and its report, with waits that fail with a line that says
/// what was awaited and what the game last said.
export class GameLog {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.errors = [];
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }

  /// Asks the running game for a report line (the web twin of SIGUSR1) and returns it, or null
  /// when no game runs (still loading, or ended). The line is caught on its way to the console,
  /// in the page, so a busy machine's slow console events cannot lose it.
  async report() {
    const line = await this.page
      .evaluate(() => {
        const f = globalThis.Module && globalThis.Module._hexpop_web_report;
        if (typeof f !== 'function' || !globalThis.Module.calledRun) return null;
        const log = console.log;
        let got = null;
        console.log = (text, ...rest) => {
          if (typeof text === 'string' && text.startsWith('{"')) got = text;
          else log(text, ...rest);
        };
        try {
          f();
        } catch {
          return null; // the program has ended
        } finally {
          console.log = log;
        }
        return got;
      })
      .catch(() => null);
    try {
      return line ? JSON.parse(line) : null;
    } catch {
      return null;
    }
  }

  /// Waits until test(report) holds; returns that report.
  async until(what, test, timeoutMs = 30_000) {
    const end = Date.now() + timeoutMs;
    let last = null;
    for (;;) {
      last = (await this.report()) || last;
      if (last && test(last)) return last;
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}; ${this.said(last)}`);
      await sleep(100);
    }
  }

  /// Waits for a console line matching re; returns it.
  async line(what, re, timeoutMs = 30_000, from = 0) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const hit = this.lines.slice(from).find((l) => re.test(l));
      if (hit) return hit;
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}; ${this.said(null)}`);
      await sleep(100);
    }
  }

  said(report) {
    const tail = this.lines.filter((l) => !l.startsWith('{"')).slice(-8).join(' | ');
    const errors = this.errors.length ? ` page errors: ${this.errors.join(' | ')}` : '';
    return `last report ${JSON.stringify(report)}; last console lines: ${tail || '(none)'}${errors}`;
  }
}

/// What the game has stored, read by the game itself: a page of its own in the same browser
/// context runs `--export-progress` (the desktop's way to move progress) and the document's
/// values come back. Close the game's page first: this is another tab of the game.
export async function storedProgress(context, url) {
  const page = await context.newPage();
  const game = new GameLog(page);
  const file = '/tmp/progress.json';
  await page.evaluateOnNewDocument((file) => {
    window.hexpopArguments = ['--export-progress', file];
  }, file);
  try {
    await page.goto(url, { waitUntil: 'load', timeout: 60_000 });
    await game.line('the progress exported', /progress written to/, 60_000);
    const text = await page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), file);
    return JSON.parse(text).values;
  } finally {
    await page.close();
  }
}

export function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

/// Where a point of the game's 540x960 play area is on the page, in CSS pixels: the play area is
/// the largest 9:16 box that fits the viewport, centred. Game points have the origin at the top
/// left here (the replays' y is from the bottom; flip it before).
export function toPage(viewport, x, y) {
  const scale = Math.min(viewport.width / designSize.width, viewport.height / designSize.height);
  const left = (viewport.width - designSize.width * scale) / 2;
  const top = (viewport.height - designSize.height * scale) / 2;
  return { x: left + x * scale, y: top + y * scale };
}

/// A tap of one finger at a point of the play area.
export async function tap(page, viewport, x, y) {
  const p = toPage(viewport, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

/// One finger down at `from`, moved in steps to `to`, held a moment and lifted: an aimed shot.
export async function drag(page, viewport, from, to, steps = 8) {
  const a = toPage(viewport, from.x, from.y);
  const b = toPage(viewport, to.x, to.y);
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep(16);
  }
  await sleep(120);
  await page.touchscreen.touchEnd();
}

/// Saves a screenshot of the page as build/web-test/NAME.png; returns the path.
export async function screenshot(page, name) {
  const { mkdirSync } = await import('node:fs');
  mkdirSync(shotDir, { recursive: true });
  const path = join(shotDir, `${name}.png`);
  await page.screenshot({ path });
  return path;
}

/// The names of the files the page keeps in IndexedDB (IDBFS's store of the data folder).
export function keptFiles(page) {
  return page.evaluate(
    () =>
      new Promise((done, fail) => {
        const open = indexedDB.open('/hexpop');
        open.onerror = () => fail(open.error);
        open.onsuccess = () => {
          const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => done(keys.result);
          keys.onerror = () => fail(keys.error);
        };
      }),
  );
}
