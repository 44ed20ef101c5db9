#!/usr/bin/env python3
"""Game logic benchmarks of two builds side by side, alternating runs.

    bench/compare_builds.py OLD_BUILD_DIR NEW_BUILD_DIR [--runs N]

Runs bench_level_frame, bench_scene_build and a headless autoplay of all ten
levels from each build in turn, N times (default 5), and reports min / median
/ max of each (the benchmarks' CPU time), the new build against the old one, and the aims: the largest
level with 200 characters at most 0.05 of a 16.7 ms frame and at most 2.5x
its cost with 100; 10,000 objects built in at most 10x the time of 1,000;
autoplay at least 600 game seconds per wall second.
"""

import argparse
import json
import re
import statistics
import subprocess
import sys
from pathlib import Path

FRAME_US = 16700.0
UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
AUTOPLAY = re.compile(r"(\d+(?:\.\d+)?) game seconds in (\d+(?:\.\d+)?) s of wall clock")


def run_bench(build: Path, name: str) -> dict:
    program = build / "bench" / name
    out = subprocess.run([str(program), "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    # CPU time: on a machine shared with other work, the time the benchmark
    # was not running says nothing about either build.
    return {b["name"]: b["cpu_time"] * UNIT_TO_US[b["time_unit"]] for b in json.loads(out)["benchmarks"]}


def run_autoplay(build: Path) -> float:
    out = subprocess.run([str(build / "src" / "hunt"), "--headless", "--autoplay", "--levels", "10"], check=True,
                         capture_output=True, text=True)
    found = AUTOPLAY.findall(out.stdout + out.stderr)
    if not found:
        sys.exit(f"{build}: autoplay printed no 'game seconds in ... s of wall clock' line")
    game, wall = (float(v) for v in found[-1])
    return game / wall


def pick(samples: dict, prefix: str) -> list:
    """The samples of the one benchmark named `prefix`, with or without a fixed iteration count."""
    for name, values in samples.items():
        if name == prefix or name.startswith(prefix.rstrip("/") + "/"):
            return values
    sys.exit(f"no benchmark named {prefix}")


def spread(values: list) -> str:
    return f"{min(values):10.1f} {statistics.median(values):10.1f} {max(values):10.1f}"


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("old", type=Path)
    parser.add_argument("new", type=Path)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    samples = {"old": {}, "new": {}}
    for _ in range(args.runs):
        for label, build in (("old", args.old), ("new", args.new)):
            for bench in ("bench_level_frame", "bench_scene_build"):
                for name, value in run_bench(build, bench).items():
                    samples[label].setdefault(name, []).append(value)
            samples[label].setdefault("autoplay game s / wall s", []).append(run_autoplay(build))

    print(f"{'':58} {'old min':>10} {'median':>10} {'max':>10} | {'new min':>10} {'median':>10} {'max':>10} | new/old")
    for name in samples["new"]:
        old = samples["old"].get(name, [float("nan")])
        new = samples["new"][name]
        unit = "" if name.startswith("autoplay") else " (us)"
        print(f"{name + unit:58} {spread(old)} | {spread(new)} | {statistics.median(new) / statistics.median(old):6.2f}")

    print("\nAims (per run, min / median / max):")
    for label in ("old", "new"):
        s = samples[label]
        frame100 = pick(s, "BM_BusiestLevelFrame/characters:100")
        frame200 = pick(s, "BM_BusiestLevelFrame/characters:200")
        share = [v / FRAME_US for v in frame200]
        growth = [b / a for a, b in zip(frame100, frame200)]
        build = [b / a for a, b in zip(pick(s, "BM_SceneBuild/objects:1000/"), pick(s, "BM_SceneBuild/objects:10000/"))]
        play = s["autoplay game s / wall s"]
        print(f"  {label}: 200 characters share of 16.7 ms {min(share):.4f} / {statistics.median(share):.4f} / "
              f"{max(share):.4f} (aim <= 0.05); 200 vs 100 {min(growth):.2f} / {statistics.median(growth):.2f} / "
              f"{max(growth):.2f} (aim <= 2.5); 10,000 vs 1,000 objects {min(build):.1f} / "
              f"{statistics.median(build):.1f} / {max(build):.1f} (aim <= 10); autoplay {min(play):.0f} / "
              f"{statistics.median(play):.0f} / {max(play):.0f} game s per s (aim >= 600)")


if __name__ == "__main__":
    main()
