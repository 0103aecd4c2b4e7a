// The native program beside the browser: the same run headless, to compare with the web build.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { repoDir } from './harness.mjs';

export const nativeGame = process.env.HEXPOP_NATIVE || join(repoDir, 'build/release/hexpop');

/// Runs the native game headless with these arguments and a fresh data folder; returns its
/// report line, parsed. It runs in a network namespace of its own with nothing but a loopback, so
/// its online check finds no network (as the browser's is told) and nothing leaves the machine.
export function runNative(args) {
  if (!existsSync(nativeGame)) throw new Error(`no native build at ${nativeGame}: build the release first`);
  const data = mkdtempSync(join(tmpdir(), 'hexpop-native-'));
  try {
    const out = execFileSync('unshare', ['-rn', nativeGame, '--headless', '--data-dir', data, ...args, '--report', '-'], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'pipe'],
      timeout: 120_000,
    });
    const line = out.trim().split('\n').pop();
    return JSON.parse(line);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}
