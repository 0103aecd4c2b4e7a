// The settings' Back up and Restore in a browser, as a player on a phone meets them: Back up hands
// the progress file to the browser's downloads (a file kept in the page would go with the site's
// data), Restore opens the browser's file picker and takes the chosen file with the game's own
// checks. Driven by touch only, through the start screen's settings strip.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, launch, phone, GameLog, tap, screenshot, sleep, storedProgress, keptFiles } from './harness.mjs';

// The start screen's settings strip, in the play area's points.
const strip = {
  gear: { x: 476, y: 829 },
  symbols: { x: 320, y: 351 },
  backUp: { x: 320, y: 468 },
  restore: { x: 450, y: 468 },
  sound: { x: 320, y: 700 },
};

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

/// The game in a new tab of `context`, up on its start screen.
async function openGame(context) {
  const page = await context.newPage();
  const game = new GameLog(page);
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => {
    window.hexpopArguments = ['--report', '-'];
  });
  await page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
  await game.until('the start screen', (r) => r.scene === 'menu' && r.frames_drawn > 0, 60_000);
  return { page, game, viewport: { ...phone } };
}

const noticeOf = async (g) => (await g.game.report())?.notice || '';

/// Opens the start screen's settings strip and waits for it to grow open.
async function openStrip(g) {
  await tap(g.page, g.viewport, strip.gear.x, strip.gear.y);
  await sleep(1_500);
}

/// Waits for the notice to go, so the next one is the next tap's.
async function noticeGone(g) {
  await g.game.until('the notice to go', (r) => !r.notice, 10_000);
}

/// Taps Restore (`taps` times, as an impatient player) and answers the file picker with `file` (or
/// closes it, with none).
async function restoreWith(g, file, taps = 1) {
  for (let tries = 0; ; ++tries) {
    const chooser = g.page.waitForFileChooser({ timeout: 4_000 });
    for (let i = 0; i < taps; ++i) {
      await tap(g.page, g.viewport, strip.restore.x, strip.restore.y);
      await sleep(150);
    }
    try {
      const picker = await chooser;
      assert.ok(!picker.isMultiple(), 'one file');
      await (file ? picker.accept([file]) : picker.cancel());
      return;
    } catch (e) {
      if (tries === 2) throw e;
    }
  }
}

/// The file the browser downloaded as `name` into `folder`, once it is whole.
async function downloaded(folder, name) {
  const end = Date.now() + 10_000;
  for (;;) {
    try {
      const text = readFileSync(join(folder, name), 'utf8');
      return JSON.parse(text);
    } catch (e) {
      if (Date.now() > end) throw new Error(`no ${name} in the downloads: ${e.message}`);
    }
    await sleep(200);
  }
}

test('Back up downloads the progress file, Restore takes it back through the file picker, a damaged one changes nothing', async () => {
  const context = await chromium.browser.createBrowserContext();
  const downloads = mkdtempSync(join(tmpdir(), 'hexpop-downloads-'));
  try {
    const g = await openGame(context);
    const cdp = await g.page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });

    // The player's own values: sound off, symbols on.
    await openStrip(g);
    await tap(g.page, g.viewport, strip.sound.x, strip.sound.y);
    await tap(g.page, g.viewport, strip.symbols.x, strip.symbols.y);
    await sleep(500);

    await tap(g.page, g.viewport, strip.backUp.x, strip.backUp.y);
    const told = await g.game.until('the backup\'s notice', (r) => /Progress saved/.test(r.notice || ''), 10_000);
    assert.equal(told.notice, 'Progress saved to your downloads as hexpop-progress.json', 'no folder a browser has not got');
    await screenshot(g.page, 'backup-downloaded');
    const backup = await downloaded(downloads, 'hexpop-progress.json');
    assert.equal(backup.format, 'hexpop-progress');
    assert.equal(backup.version, 2);
    assert.match(backup.checksum, /^[0-9a-f]{16}$/);
    assert.equal(backup.values.Sound, 0, 'the sound switch the player turned off');
    assert.equal(backup.values.ColourBlind, 1, 'the symbols the player turned on');
    assert.equal(backup.values.Gems, 100);
    await sleep(500);
    assert.ok(!(await keptFiles(g.page)).some((k) => /progress\.json$/.test(k)), 'the backup is not kept inside the page');

    // The progress changes: sound on, symbols off again.
    await noticeGone(g);
    await tap(g.page, g.viewport, strip.sound.x, strip.sound.y);
    await tap(g.page, g.viewport, strip.symbols.x, strip.symbols.y);
    await sleep(500);

    // The picker closed with nothing chosen: nothing to say.
    await restoreWith(g, null);
    await sleep(1_000);
    assert.equal(await noticeOf(g), '', 'closing the picker is the player\'s choice');

    // Restore tapped twice before the picker answers: the file chosen is still the one taken.
    const file = join(downloads, 'hexpop-progress.json');
    await restoreWith(g, file, 2);
    await g.game.until('the restore\'s notice', (r) => r.notice === 'Progress restored from your backup', 10_000);
    await screenshot(g.page, 'backup-restored');

    // The same file with a value changed by hand (sound on, more gems): refused whole.
    const damaged = join(downloads, 'damaged.json');
    writeFileSync(damaged, JSON.stringify({ ...backup, values: { ...backup.values, Sound: 1, Gems: 999 } }));
    await noticeGone(g);
    await openStrip(g);
    await restoreWith(g, damaged);
    await g.game.until('the refusal', (r) => r.notice === 'That backup cannot be used, so nothing was changed', 10_000);
    await screenshot(g.page, 'backup-refused');
    await g.game.line('the reason in the log', /cannot import the progress: .* does not match its checksum/, 5_000);
    assert.equal((await g.game.report()).scene, 'menu');
    assert.deepEqual(g.game.errors, []);

    await cdp.detach();
    await sleep(500);
    await g.page.close();
    const kept = await storedProgress(context, server.url);
    assert.equal(kept.Sound, 0, 'restored from the backup, and not changed by the damaged file');
    assert.equal(kept.ColourBlind, 1);
    assert.equal(kept.Gems, 100);
  } finally {
    await context.close();
    rmSync(downloads, { recursive: true, force: true });
  }
});
