// The native program beside the browser: the same run headless, to compare with the web build.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { repoDir } from './harness.mjs';

export const nativeGame = process.env.HEXPOP_NATIVE || join(repoDir, 'build/release/hexpop');

/// Runs the native game headless with these arguments and a fresh data folder; returns its
/// report line, parsed, and (with `progress`) what it stored, as --export-progress writes it. It
/// runs in a network namespace of its own with nothing but a loopback, so its online check finds
/// no network (as the browser is told) and nothing leaves the machine.
export function runNative(args, { progress = false } = {}) {
  if (!existsSync(nativeGame)) throw new Error(`no native build at ${nativeGame}: build the release first`);
  const data = mkdtempSync(join(tmpdir(), 'hexpop-native-'));
  const run = (more) =>
    execFileSync('unshare', ['-rn', nativeGame, '--headless', '--data-dir', data, ...more], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
      timeout: 120_000,
    });
  try {
    const report = JSON.parse(run([...args, '--report', '-']).trim().split('\n').pop());
    if (!progress) return { report };
    run(['--export-progress', join(data, 'progress.json')]);
    return { report, progress: JSON.parse(readFileSync(join(data, 'progress.json'), 'utf8')).values };
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}
