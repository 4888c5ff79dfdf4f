#!/usr/bin/python3
"""Vexora's command line and OpenCV's Stitcher on the same folders, run in turn in the same
minutes (A B A B ...), each as a process of its own: wall and CPU seconds, peak memory, the
output's size, and per set the medians and the ratio Vexora / OpenCV pair by pair.

    bench/stitch_side_by_side.py [--runs N] [--vexora build/bin/vexora] FOLDER [FOLDER ...]

Needs python3-opencv (Debian) for the second column; without it only Vexora runs.
Extra Vexora options for a set go after the folder, joined by commas: FOLDER:-ps,0.5
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

OPENCV_CHILD = r"""
import sys, cv2
images = [cv2.imread(p) for p in sys.argv[2:]]
stitcher = cv2.Stitcher_create(cv2.Stitcher_PANORAMA)
status, pano = stitcher.stitch(images)
if status != cv2.Stitcher_OK:
    sys.exit(10 + status)
cv2.imwrite(sys.argv[1], pano)
"""


def photos(folder):
    names = sorted(n for n in os.listdir(folder) if n.lower().endswith((".jpg", ".jpeg", ".tif", ".tiff", ".png")))
    return [os.path.join(folder, n) for n in names]


def timed(command, env=None):
    """Runs one process; its exit status, wall and CPU seconds and peak resident MB."""
    start = time.monotonic()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    return code, wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def image_size(path):
    try:
        import cv2
        image = cv2.imread(path)
        return (image.shape[1], image.shape[0]) if image is not None else (0, 0)
    except ImportError:
        return (0, 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--vexora", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin", "vexora"))
    parser.add_argument("sets", nargs="+")
    args = parser.parse_args()
    try:
        import cv2  # noqa: F401
        have_opencv = True
    except ImportError:
        have_opencv = False
        print("python3-opencv is not installed: Vexora alone")

    root = tempfile.mkdtemp(prefix="side_by_side_")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=root, XDG_CONFIG_HOME=root, TMPDIR=root)
    print(f"{'set':<14} {'tool':<7} {'wall s':>8} {'CPU s':>8} {'cores':>6} {'peak MB':>8}  output")
    for spec in args.sets:
        folder, _, extra = spec.partition(":")
        options = [o for o in extra.split(",") if o]
        files = photos(folder)
        name = os.path.basename(os.path.normpath(folder))
        runs = {"vexora": [], "opencv": []}
        for _ in range(args.runs):
            out = os.path.join(root, name + "_vexora.jpg")
            runs["vexora"].append(timed([args.vexora, "-pA", "-pR"] + options + ["-o", out, "-x"] + files, env) + (out,))
            if have_opencv:
                out = os.path.join(root, name + "_opencv.jpg")
                runs["opencv"].append(timed([sys.executable, "-c", OPENCV_CHILD, out] + files) + (out,))
        for tool, results in runs.items():
            if not results:
                continue
            wall = statistics.median(r[1] for r in results)
            cpu = statistics.median(r[2] for r in results)
            peak = max(r[3] for r in results)
            codes = sorted({r[0] for r in results})
            w, h = image_size(results[-1][4])
            print(f"{name:<14} {tool:<7} {wall:8.2f} {cpu:8.2f} {cpu / wall if wall else 0:6.2f} {peak:8.0f}"
                  f"  {w} x {h} ({w * h / 1e6:.1f} MP), exit {codes}")
        if runs["opencv"]:
            ratios = [v[1] / o[1] for v, o in zip(runs["vexora"], runs["opencv"]) if o[1] > 0]
            print(f"{name:<14} Vexora / OpenCV wall, median of the pairs: {statistics.median(ratios):.2f}")


if __name__ == "__main__":
    main()
