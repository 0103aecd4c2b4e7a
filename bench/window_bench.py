#!/usr/bin/env python3
"""The real window loop under Xvfb, screen by screen.

Starts hexpop in a window on an X display (its own Xvfb unless --display is given), once for each
screen, and measures for --seconds each:
  menu      the start screen, untouched (and the start-up: window mapped and first frame drawn,
            seen from outside (X server) and as the game reports them, seconds from the launch)
  map       the level map, untouched
  drag      the map dragged up and down the whole time
  popup     the level's opening popup, untouched
  idle      the level after Play, untouched (butterflies cross now and then)
  active    aiming and shooting the whole time
and for each prints CPU % of one core (from /proc/PID/stat), frames drawn and run per second and
the pixels sent to the X server per frame drawn (from the game's own counters, read with SIGUSR1),
VmRSS, VmHWM and threads. With --runs N the whole set runs N times, taking turns, and each figure
is the median (the range beside it); the machine's load average is printed with them.

    bench/window_bench.py build/release/hexpop --window 384x683 --seconds 10 --runs 3
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


# --- A little Xlib, to see the window map and its first pixels without disturbing it -------


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8))]


IS_VIEWABLE = 2
Z_PIXMAP = 2


class X:
    def __init__(self, display):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11"))
        lib = self.lib
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(XWindowAttributes)]
        lib.XGetImage.restype = ctypes.POINTER(XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDestroyImage = None
        lib.XFree.argtypes = [ctypes.c_void_p]
        # A window that goes away under us (some renderers make theirs anew) must not end the run.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._handler = handler_type(lambda d, e: 0)
        lib.XSetErrorHandler.argtypes = [handler_type]
        lib.XSetErrorHandler.restype = ctypes.c_void_p
        lib.XSetErrorHandler(self._handler)
        self.dpy = lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = lib.XDefaultRootWindow(self.dpy)

    def find(self, title):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(n)):
            return None
        found = None
        for i in range(n.value):
            name = ctypes.c_char_p()
            if self.lib.XFetchName(self.dpy, children[i], ctypes.byref(name)) and name.value:
                if name.value.decode(errors="replace") == title:
                    found = children[i]
                self.lib.XFree(name)
            if found:
                break
        if n.value:
            self.lib.XFree(children)
        return found

    def viewable(self, window):
        attrs = XWindowAttributes()
        if not self.lib.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return False
        return attrs.map_state == IS_VIEWABLE

    def pixel(self, window, x, y):
        image = self.lib.XGetImage(self.dpy, window, x, y, 1, 1, 0xFFFFFFFF, Z_PIXMAP)
        if not image:
            return None
        value = tuple(image.contents.data[i] for i in range(3))
        self.lib.XFree(image.contents.data)
        self.lib.XFree(image)
        return value


# --- The process ----------------------------------------------------------------------------


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime (fields 14 and 15)


def status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM", "Threads"):
                out[key] = int(value.split()[0])
    return out


class Game:
    def __init__(self, args, display, screen):
        self.report = os.path.join(args.workdir, f"report-{screen}.jsonl")
        if os.path.exists(self.report):
            os.remove(self.report)  # the last run's lines would read as this one's
        data = os.path.join(args.workdir, f"data-{screen}")
        shutil.rmtree(data, ignore_errors=True)
        where = ["--level", str(args.level)] if screen == "game" else ["--scene", screen]
        cmd = [args.binary, "--window", args.window, "--data-dir", data,
               "--report", self.report, "--online-check", "off"] + where
        if args.renderer:
            cmd += ["--renderer", args.renderer]
        env = dict(os.environ, DISPLAY=display)
        if args.audio:
            env["SDL_AUDIODRIVER"] = "dummy"
        self.launched = time.monotonic()
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.lines_read = 0
        self.no_counters = args.no_counters

    def counters(self):
        """The game's figures so far (None when it cannot say)."""
        if self.no_counters:
            return None
        self.proc.send_signal(signal.SIGUSR1)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            try:
                with open(self.report) as f:
                    lines = f.read().splitlines()
            except FileNotFoundError:
                lines = []
            if len(lines) > self.lines_read:
                self.lines_read = len(lines)
                return json.loads(lines[-1])
            time.sleep(0.02)
        return None

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        try:
            with open(self.report) as f:
                return json.loads(f.read().splitlines()[-1])
        except (OSError, IndexError, ValueError):
            return None


def xdo(display, *args):
    subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=False)


def measure(game, seconds, during=None):
    pid = game.proc.pid
    before = game.counters()
    t0, c0 = time.monotonic(), cpu_ticks(pid)
    end = t0 + seconds
    if during:
        during(end)
    else:
        time.sleep(max(0.0, end - time.monotonic()))
    t1, c1 = time.monotonic(), cpu_ticks(pid)
    after = game.counters()
    result = {"cpu_percent": round(100.0 * (c1 - c0) / CLK_TCK / (t1 - t0), 1)}
    if before and after and "frames_drawn" in after:
        drawn = after["frames_drawn"] - before["frames_drawn"]
        result["frames_drawn_per_s"] = round(drawn / (t1 - t0), 1)
        result["frames_run_per_s"] = round((after["frames"] - before["frames"]) / (t1 - t0), 1)
        if "pixels_presented" in after:
            sent = after["pixels_presented"] - before["pixels_presented"]
            result["kpixels_per_frame"] = round(sent / drawn / 1000, 1) if drawn else 0.0
    st = status(pid)
    result.update({"vmrss_mib": round(st["VmRSS"] / 1024, 1), "vmhwm_mib": round(st["VmHWM"] / 1024, 1),
                   "threads": st["Threads"]})
    return result


def start_up(game, x, timeout=10):
    """Seconds from launch until the window is viewable, and until it shows a non-black pixel."""
    window = mapped = drawn = None
    deadline = game.launched + timeout
    while time.monotonic() < deadline and drawn is None:
        found = x.find("hexpop")
        if found is not None and x.viewable(found):
            window = found
            if mapped is None:
                mapped = time.monotonic() - game.launched
            px = x.pixel(window, 20, 300)
            if px and any(px):
                drawn = time.monotonic() - game.launched
        time.sleep(0.002)
    return window, mapped, drawn


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def launch(args, display, x, screen):
    game = Game(args, display, screen)
    window, mapped, drawn = start_up(game, x)
    if window is None:
        game.stop()
        sys.exit("the window never appeared: " + game.proc.stderr.read(2000).decode(errors="replace"))
    time.sleep(max(0.0, game.launched + 2.5 - time.monotonic()))  # start-up settles
    startup = {"mapped_s": mapped and round(mapped, 3), "first_frame_s": drawn and round(drawn, 3)}
    first = game.counters()
    if first:
        startup["reported_window_shown_s"] = first.get("window_shown_seconds")
        startup["reported_first_frame_s"] = first.get("first_frame_seconds")
        startup["renderer"] = first.get("renderer")
    return game, str(window), startup


def one_run(args, display, x, width, height):
    results = {"load_before": load_average()}

    game, wid, results["startup"] = launch(args, display, x, "menu")
    results["menu"] = measure(game, args.seconds)
    game.stop()

    game, wid, _ = launch(args, display, x, "map")
    results["map"] = measure(game, args.seconds)

    def drag(end):
        # Up and down over the middle of the map, 6 px every 16 ms, as a finger drags it.
        xdo(display, "mousemove", "--window", wid, str(width // 2), str(height // 2), "mousedown", "1")
        y, step = height // 2, 6
        while time.monotonic() < end - 0.05:
            y += step
            if y > height * 3 // 4 or y < height // 4:
                step = -step
            xdo(display, "mousemove", "--window", wid, str(width // 2), str(y))
            time.sleep(0.016)
        xdo(display, "mouseup", "1")

    results["drag"] = measure(game, args.seconds, drag)
    game.stop()

    game, wid, _ = launch(args, display, x, "game")
    results["popup"] = measure(game, args.seconds)
    # Play: the popup's button sits 200 canvas units below the centre.
    s = height / 960
    xdo(display, "mousemove", "--window", wid, str(width // 2), str(int(height / 2 + 200 * s)), "click", "1")
    time.sleep(2.0)
    results["idle"] = measure(game, args.seconds)

    ppu = height / 14  # the camera shows 14 world units

    def to_px(wx, wy):
        return str(int(width / 2 + wx * ppu)), str(int(height / 2 - wy * ppu))

    def aim_and_shoot(end):
        targets = [-2.5, -1.2, 0.3, 1.6, 2.8, 0.9, -0.6]
        i = 0
        while time.monotonic() < end - 0.2:
            tx = targets[i % len(targets)]
            xdo(display, "mousemove", "--window", wid, *to_px(0, -1.5), "mousedown", "1")
            for k in range(1, 9):  # sweep the aim for a moment, as a player does
                xdo(display, "mousemove", "--window", wid, *to_px(tx * k / 8, 1.0))
                time.sleep(0.06)
            xdo(display, "mouseup", "1")
            time.sleep(0.9)
            i += 1

    results["active"] = measure(game, args.seconds, aim_and_shoot)
    results["final_report"] = game.stop()
    results["load_after"] = load_average()
    return results


PHASES = ("menu", "map", "drag", "popup", "idle", "active")
FIGURES = ("cpu_percent", "frames_drawn_per_s", "frames_run_per_s", "kpixels_per_frame", "vmrss_mib",
           "vmhwm_mib", "threads")


def median_of(values):
    values = sorted(v for v in values if v is not None)
    if not values:
        return None
    mid = len(values) // 2
    return values[mid] if len(values) % 2 else round((values[mid - 1] + values[mid]) / 2, 3)


def summary(runs):
    out = {"runs": len(runs), "load": [r["load_before"] for r in runs] + [r["load_after"] for r in runs]}
    for phase in PHASES:
        out[phase] = {}
        for fig in FIGURES:
            values = [r[phase].get(fig) for r in runs]
            present = [v for v in values if v is not None]
            if present:
                out[phase][fig] = {"median": median_of(present), "min": min(present), "max": max(present)}
    out["startup"] = {}
    for key in ("mapped_s", "first_frame_s", "reported_window_shown_s", "reported_first_frame_s"):
        present = [r["startup"].get(key) for r in runs if r["startup"].get(key) is not None]
        if present:
            out["startup"][key] = {"median": median_of(present), "min": min(present), "max": max(present)}
    out["renderer"] = runs[0]["startup"].get("renderer")
    return out


def cell(fig):
    if not fig:
        return "-"
    if fig["min"] == fig["max"]:
        return f"{fig['median']}"
    return f"{fig['median']} ({fig['min']}-{fig['max']})"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--window", default="540x960")
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--display", help="an X display to use (default: a new Xvfb on a free number)")
    ap.add_argument("--no-counters", action="store_true",
                    help="for builds that do not answer SIGUSR1: CPU and memory only")
    ap.add_argument("--renderer", help="passed on as --renderer (auto, gpu, software)")
    ap.add_argument("--audio", action="store_true", help="with a sound device (SDL's dummy driver)")
    ap.add_argument("--level", type=int, default=1)
    ap.add_argument("--json", action="store_true", help="print one JSON object instead of a table")
    args = ap.parse_args()
    width, height = (int(v) for v in args.window.split("x"))
    args.workdir = tempfile.mkdtemp(prefix="hexpop_window_bench_")

    xvfb = None
    display = args.display
    if not display:
        display = next(f":{n}" for n in range(87, 200) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
    try:
        x = X(display)
        runs = [one_run(args, display, x, width, height) for _ in range(args.runs)]
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(args.workdir, ignore_errors=True)

    results = summary(runs)
    if args.json:
        print(json.dumps({"summary": results, "runs": runs}))
        return
    st = results["startup"]
    load = results["load"]
    print(f"hexpop window bench, {args.window}, renderer {results.get('renderer', '?')}, "
          f"{results['runs']} run(s){', with audio' if args.audio else ''}; "
          f"load average {min(load)}-{max(load)}")
    print(f"  start-up: window mapped {cell(st.get('mapped_s'))} s, first frame {cell(st.get('first_frame_s'))} s "
          f"(reported: shown {cell(st.get('reported_window_shown_s'))} s, "
          f"first frame {cell(st.get('reported_first_frame_s'))} s)")
    names = ("CPU %", "drawn/s", "run/s", "kpx/frame", "VmRSS", "VmHWM", "threads")
    print("  " + f"{'phase':7}" + "".join(f"{n:>20}" for n in names))
    for phase in PHASES:
        r = results[phase]
        print("  " + f"{phase:7}" + "".join(f"{cell(r.get(f)):>20}" for f in FIGURES))


if __name__ == "__main__":
    main()
