#!/usr/bin/env node
// The web build in headless Chromium, phase by phase (window_bench.py's sibling for the page).
//
//   download     every file the page fetched on its first visit, raw and gzipped (level 6, a
//                web server's usual)
//   first frame  from navigation to the first frame the game drew (its own report, from
//                performance.now()), and to the page's load event; the median of --runs fresh visits
//   still        level 1 after Play, settled and untouched, for --seconds
//   active       aiming and shooting the whole time, for --seconds
// For still and active: the page's CPU as DevTools counts it (the renderer's main thread busy,
// Performance.getMetrics TaskDuration, % of one core), the CPU of all of Chromium's processes
// (/proc, % of one core: the GPU process draws the canvas in software here), frames the game drew
// and ran per second, the page's wake-ups per second (its timers and animation frames that ran, and
// beside them the sound's callbacks), and the time between the page's animation frames (p50/p99,
// ms), beside the game's own frame time (report frame_ms_p50/p99, the engine's work in a frame).
// The level is played --runs times, each in a fresh page: every figure is the median of the runs
// (each run's own in still_runs and active_runs), with the machine's load average.
//
//   tests/web/setup && ./web --build-only && node bench/web_bench.mjs --seconds 20 --runs 5 [--scale 1]

import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { loadavg } from 'node:os';
import { serve, launch, phone, openGame, tap, drag, sleep, webDir } from '../tests/web/harness.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(`--${name}`);
  return i >= 0 ? Number(argv[i + 1]) : fallback;
};
const seconds = option('seconds', 10);
const runs = option('runs', 3);
// The phone's device pixel ratio by default; --scale 1 shows what the canvas's pixels cost.
const screen = { ...phone, deviceScaleFactor: option('scale', phone.deviceScaleFactor) };
const CLK_TCK = 100;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.max(0, Math.ceil((p / 100) * s.length) - 1))] : 0;
};
const round = (x, d = 1) => Math.round(x * 10 ** d) / 10 ** d;

/// CPU seconds of a process and all its descendants, from /proc.
function treeCpuSeconds(root) {
  const children = new Map();
  const ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ppid = Number(fields[1]);
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    total += ticks.get(pid) || 0;
    todo.push(...(children.get(pid) || []));
  }
  return total / CLK_TCK;
}

/// Before the page loads: counts what wakes its main thread, the timers and animation frames that
/// run (the page's own, not the bench's frame watch) and the sound's callbacks.
async function countWakeUps(page) {
  await page.evaluateOnNewDocument(() => {
    const counts = (globalThis.__benchWakeUps = { timers: 0, animationFrames: 0, audio: 0 });
    const counted = (key, fn) =>
      typeof fn === 'function'
        ? function (...args) {
            ++counts[key];
            return fn.apply(this, args);
          }
        : fn;
    const setTimeout_ = globalThis.setTimeout;
    globalThis.setTimeout = (fn, ...rest) => setTimeout_(counted('timers', fn), ...rest);
    const setInterval_ = globalThis.setInterval;
    globalThis.setInterval = (fn, ...rest) => setInterval_(counted('timers', fn), ...rest);
    const raf = globalThis.requestAnimationFrame.bind(globalThis);
    globalThis.__benchRequestAnimationFrame = raf;
    globalThis.requestAnimationFrame = (fn) => raf(counted('animationFrames', fn));
    const create = AudioContext.prototype.createScriptProcessor;
    const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
    AudioContext.prototype.createScriptProcessor = function (...args) {
      const node = create.apply(this, args);
      Object.defineProperty(node, 'onaudioprocess', {
        get: () => handler.get.call(node),
        set: (fn) => handler.set.call(node, counted('audio', fn)),
      });
      return node;
    };
  });
}
const wakeUps = (page) => page.evaluate(() => ({ ...globalThis.__benchWakeUps }));

/// Counts the page's animation frames and keeps their intervals, until stopped.
async function startFrameWatch(page) {
  await page.evaluate(() => {
    const w = (globalThis.__benchFrames = { intervals: [], last: 0, on: true });
    const tick = (t) => {
      if (w.last) w.intervals.push(t - w.last);
      w.last = t;
      if (w.on) globalThis.__benchRequestAnimationFrame(tick);
    };
    globalThis.__benchRequestAnimationFrame(tick);
  });
}
async function stopFrameWatch(page) {
  return page.evaluate(() => {
    const w = globalThis.__benchFrames;
    w.on = false;
    return w.intervals;
  });
}

/// One phase: what the page and Chromium spent while `act` ran for `seconds`.
async function phase(name, page, game, cdp, browserPid, act, { watchFrames = true } = {}) {
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const r0 = await game.report();
  const w0 = await wakeUps(page);
  const m0 = await metric();
  const c0 = treeCpuSeconds(browserPid);
  const t0 = performance.now();
  // Watching the page's animation frames asks for them: a still page is measured without.
  if (watchFrames) await startFrameWatch(page);
  await act(t0 + seconds * 1000);
  const intervals = watchFrames ? await stopFrameWatch(page) : [];
  const wall = (performance.now() - t0) / 1000;
  const m1 = await metric();
  const c1 = treeCpuSeconds(browserPid);
  const w1 = await wakeUps(page);
  const r1 = await game.report();
  return {
    phase: name,
    seconds: round(wall, 2),
    page_cpu_percent: round((100 * (m1.TaskDuration - m0.TaskDuration)) / wall, 2),
    script_cpu_percent: round((100 * (m1.ScriptDuration - m0.ScriptDuration)) / wall, 2),
    chromium_cpu_percent: round((100 * (c1 - c0)) / wall, 1),
    frames_drawn_per_s: round((r1.frames_drawn - r0.frames_drawn) / wall, 1),
    frames_run_per_s: round((r1.frames - r0.frames) / wall, 1),
    wakeups_per_s: round((w1.timers + w1.animationFrames - w0.timers - w0.animationFrames) / wall, 1),
    timers_per_s: round((w1.timers - w0.timers) / wall, 1),
    animation_frames_per_s: round((w1.animationFrames - w0.animationFrames) / wall, 1),
    sound_callbacks_per_s: round((w1.audio - w0.audio) / wall, 1),
    ...(watchFrames && {
      animation_frame_ms_p50: round(percentile(intervals, 50), 2),
      animation_frame_ms_p99: round(percentile(intervals, 99), 2),
    }),
    game_frame_ms_p50: r1.frame_ms_p50,
    game_frame_ms_p99: r1.frame_ms_p99,
    shots: r1.shots - r0.shots,
  };
}

/// The page's busy time, Chromium's CPU, the frames the game drew and ran and the page's wake-ups
/// so far, at one moment.
async function secondSample(cdp, page, game, pid) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  const r = await game.report();
  const w = await wakeUps(page);
  return {
    t: performance.now(),
    task: metrics.find((m) => m.name === 'TaskDuration').value,
    cpu: treeCpuSeconds(pid),
    drawn: r.frames_drawn,
    frames: r.frames,
    wakeups: w.timers + w.animationFrames,
  };
}

/// Each figure's median over the runs (figures that are not numbers from the first run).
function medians(all) {
  const out = {};
  for (const [key, value] of Object.entries(all[0]))
    out[key] = typeof value === 'number' ? median(all.map((r) => r[key])) : value;
  return out;
}

function downloadSizes(fetched) {
  const files = [...new Set(fetched)].filter((p) => !p.startsWith('/favicon'));
  const rows = [];
  for (const path of files) {
    let body;
    try {
      body = readFileSync(join(webDir, path === '/' ? 'index.html' : path));
    } catch {
      continue;
    }
    rows.push({ file: path, bytes: body.length, gzip: gzipSync(body, { level: 6 }).length });
  }
  const total = rows.reduce((a, r) => ({ bytes: a.bytes + r.bytes, gzip: a.gzip + r.gzip }), { bytes: 0, gzip: 0 });
  return { files: rows, total };
}

/// Level 1 in a fresh page: settled and left alone, then aimed and shot at.
async function playLevel(chromium, level) {
  const { context, page, game } = await openGame(chromium.browser, { args: level, viewport: screen });
  await countWakeUps(page);
  await page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
  await game.until('level 1', (q) => q.scene === 'game' && q.frames_drawn > 0, 60_000);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
  const pid = chromium.browser.process().pid;
  await sleep(1500);
  await tap(page, screen, 270, 680); // the opening popup's Play
  await sleep(8000); // the launcher's balls settle
  // Butterflies and bonuses cross an idle level now and then: each second is also told apart by
  // whether the game drew in it, so the cost of a screen where nothing changes shows on its own.
  const seconds_ = [];
  const still = await phase(
    'still',
    page,
    game,
    cdp,
    pid,
    async (end) => {
      let before = await secondSample(cdp, page, game, pid);
      while (performance.now() < end) {
        await sleep(1000);
        const now = await secondSample(cdp, page, game, pid);
        const span = (now.t - before.t) / 1000;
        seconds_.push({
          drawn: now.drawn - before.drawn,
          page: (100 * (now.task - before.task)) / span,
          chromium: (100 * (now.cpu - before.cpu)) / span,
          frames: (now.frames - before.frames) / span,
          wakeups: (now.wakeups - before.wakeups) / span,
        });
        before = now;
      }
    },
    { watchFrames: false },
  );
  const quiet = seconds_.filter((x) => x.drawn === 0);
  const mean = (xs) => (xs.length ? xs.reduce((a, b) => a + b, 0) / xs.length : 0);
  still.seconds_with_nothing_drawn = quiet.length;
  still.page_cpu_percent_nothing_drawn = round(mean(quiet.map((x) => x.page)), 2);
  still.chromium_cpu_percent_nothing_drawn = round(mean(quiet.map((x) => x.chromium)), 1);
  still.frames_run_per_s_nothing_drawn = round(mean(quiet.map((x) => x.frames)), 1);
  still.wakeups_per_s_nothing_drawn = round(mean(quiet.map((x) => x.wakeups)), 1);
  // The second after something moved still runs the half second of frames before the idle pace:
  // the median is what a second of nothing costs.
  still.page_cpu_percent_nothing_drawn_median = quiet.length ? round(median(quiet.map((x) => x.page)), 2) : 0;
  still.wakeups_per_s_nothing_drawn_median = quiet.length ? round(median(quiet.map((x) => x.wakeups)), 1) : 0;
  const aims = [60, 480, 120, 420, 180, 360, 240, 300];
  let n = 0;
  const active = await phase('active', page, game, cdp, pid, async (end) => {
    while (performance.now() < end) {
      await drag(page, screen, { x: 270, y: 600 }, { x: aims[n++ % aims.length], y: 300 }, 20);
      await sleep(300);
    }
  });
  await context.close();
  return { still, active };
}

const server = await serve();
const chromium = await launch();
const out = { runs, seconds, screen, load_average_before: loadavg().map((x) => round(x, 2)) };
try {
  const firsts = [];
  const loads = [];
  const level = ['--scene', 'game', '--level', '1', '--seed', '3'];
  for (let i = 0; i < runs; ++i) {
    const { context, page, game } = await openGame(chromium.browser, { args: level, viewport: screen });
    const from = server.requests.length;
    await page.goto(server.url, { waitUntil: 'load', timeout: 60_000 });
    const r = await game.until('the first frame', (q) => q.frames_drawn > 0 && q.first_frame_seconds > 0, 60_000);
    firsts.push(r.first_frame_seconds);
    loads.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd / 1000));
    if (i === 0) out.download = downloadSizes(server.requests.slice(from));
    await context.close();
  }
  out.first_frame_seconds = { median: round(median(firsts), 3), all: firsts.map((x) => round(x, 3)) };
  out.load_event_seconds = { median: round(median(loads), 3), all: loads.map((x) => round(x, 3)) };

  const stills = [];
  const actives = [];
  for (let i = 0; i < runs; ++i) {
    const { still, active } = await playLevel(chromium, level);
    stills.push(still);
    actives.push(active);
  }
  out.still = medians(stills);
  out.active = medians(actives);
  out.still_runs = stills;
  out.active_runs = actives;
} finally {
  await chromium.close();
  await server.close();
}
out.load_average_after = loadavg().map((x) => round(x, 2));
console.log(JSON.stringify(out, null, 1));
