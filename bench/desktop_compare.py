#!/usr/bin/env python3
"""The desktop figures of the game beside a blank window, in alternating pairs.

    bench/desktop_compare.py [--build DIR] [--old DIR] [--pairs N] [--levels 1,5,9]

Meant to run under Xvfb at 1280x720 on two cores: bench/desktop_compare.sh
starts it that way. Each pair runs, in an order that alternates from pair to
pair, the blank window (bench_desktop_blank: the same window code and context,
only clearing and presenting), the game playing one level by itself, and the
same level with every frame only cleared and presented (HUNT_DRAW_NOTHING=1),
so what a frame costs besides drawing shows. The pairs take the sampled levels
in turn. Every figure comes from the programs' own lines: the start to the
first frame on each process's own clock, the frame rate of play, the peak
resident memory (VmHWM).

Prints min / median / max of each ratio and judges the medians against the
aims (the absolute frame rate by its minimum): nothing drawn at most 1.5x the
blank frame (each program's median frame; the mean is printed beside it), play at least 0.3x the blank frame rate and never below 60 fps,
first frame at most 1.5x, peak memory at most 1.5x. With --old, an older
build's game plays the same levels in the same pairs and its figures are put
beside the new build's.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

FIGURES = {
    "first": re.compile(r"first frame after ([0-9.]+) s"),
    "fps": re.compile(r"frames at ([0-9.]+) fps"),
    "memory": re.compile(r"peak memory ([0-9]+) KB"),
}
LONGEST = re.compile(r"longest ([0-9.]+) ms")
MEDIAN = re.compile(r"median ([0-9.]+) ms")

# The store a player has after the first run, with the asked level chosen and open.
SEED_SCRIPT = """set pref string FirstTimePlayer No
set pref string SetGun1Status Unlocked
set pref int SelectedGun 1
set pref int PlayerTotalCash 10000
set pref int firsttime 1
set pref int CurrentLevel {index}
set pref string CurrentLevel{index}Status Unlocked
save prefs
quit
"""


class Bench:
    def __init__(self, work: Path, blank_frames: int):
        self.work = work
        self.blank_frames = blank_frames
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=str(work / "config"),
                        XDG_DATA_HOME=str(work / "data"))
        self.env.pop("HUNT_DRAW_NOTHING", None)

    def seed(self, game: Path, level: int) -> Path:
        store = self.work / f"level{level}.sqlite3"
        if store.exists():
            return store
        script = self.work / f"seed{level}.hunt"
        script.write_text(SEED_SCRIPT.format(index=level - 1))
        subprocess.run([str(game), "--headless", "--script", str(script), "--prefs", str(store)], env=self.env,
                       check=True, capture_output=True)
        return store

    def blank(self, build: Path) -> dict:
        out = subprocess.run([str(build / "bench" / "bench_desktop_blank"), str(self.blank_frames)], env=self.env,
                             check=True, capture_output=True, text=True).stdout
        return parse("blank window", out, "Blank window:")

    def game(self, build: Path, level: int, nothing_drawn: bool) -> dict:
        game = build / "src" / "hunt"
        store = self.work / "run.sqlite3"
        shutil.copyfile(self.seed(game, level), store)
        env = dict(self.env, HUNT_DRAW_NOTHING="1") if nothing_drawn else self.env
        done = subprocess.run([str(game), "--autoplay", "--prefs", str(store), "--seed", "1", "--log-level", "info"],
                              env=env, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"{game} (level {level}) ended with {done.returncode}:\n{done.stderr[-2000:]}")
        figures = parse(f"{game} level {level}", done.stderr + done.stdout, "Desktop run:")
        if nothing_drawn and "nothing drawn" not in figures["line"]:
            figures["fps"] = figures["median"] = None  # a build without the switch drew its frames all the same
        return figures


def parse(what: str, output: str, prefix: str) -> dict:
    lines = [line for line in output.splitlines() if prefix in line]
    if not lines:
        sys.exit(f"{what}: no '{prefix}' line in its output")
    line = lines[-1]
    figures = {"line": line[line.index(prefix):]}
    for name, pattern in FIGURES.items():
        found = pattern.search(line)
        if not found:
            sys.exit(f"{what}: no {name} figure in: {line}")
        figures[name] = float(found.group(1))
    for name, pattern in (("longest", LONGEST), ("median", MEDIAN)):
        found = pattern.search(line)
        figures[name] = float(found.group(1)) if found else None
    return figures


def spread(values: list, unit: str = "") -> str:
    values = [v for v in values if v is not None]
    if not values:
        return "n/a"
    digits = 0 if unit == "KB" else 3
    return " ".join(f"{v:9.{digits}f}" for v in (min(values), statistics.median(values), max(values))) + f" {unit}"


def judge(name: str, value, holds) -> bool:
    if value is None:
        print(f"  {'n/a ':5} {name}")
        return True
    ok = holds(value)
    print(f"  {'PASS' if ok else 'MISS':5} {name}: {value:.3f}")
    return ok


def main() -> None:
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=root / "build" / "release")
    parser.add_argument("--old", type=Path, help="an older build whose game plays beside the new one")
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--levels", default="1,5,9", help="levels (1 to 10) the pairs take in turn")
    parser.add_argument("--blank-frames", type=int, default=3000)
    args = parser.parse_args()
    if args.pairs < 1:
        sys.exit("--pairs must be at least 1")
    levels = [int(level) for level in args.levels.split(",")]
    if any(level < 1 or level > 10 for level in levels):
        sys.exit(f"--levels {args.levels}: each level is 1 to 10")

    rows = []
    with tempfile.TemporaryDirectory() as work:
        bench = Bench(Path(work), args.blank_frames)
        for pair in range(args.pairs):
            level = levels[pair % len(levels)]
            # The blank window and the game drawing nothing run back to back in either order:
            # their ratio is the noisiest, and a machine's load changes less between neighbours.
            runs = [("blank", lambda: bench.blank(args.build)),
                    ("nothing", lambda: bench.game(args.build, level, True)),
                    ("play", lambda: bench.game(args.build, level, False))]
            if args.old:
                runs.append(("old", lambda: bench.game(args.old, level, False)))
            if pair % 2 == 1:
                runs.reverse()
            row = {"level": level}
            for name, run in runs:
                row[name] = run()
            rows.append(row)
            print(f"pair {pair + 1}, level {level}: blank {row['blank']['fps']:.0f} fps, "
                  f"play {row['play']['fps']:.1f} fps, nothing drawn {row['nothing']['fps'] or 0:.0f} fps"
                  + (f", old build {row['old']['fps']:.1f} fps" if args.old else ""), flush=True)

    def ratio(a, b):
        return None if a is None or b is None or b == 0 else a / b

    # The median frames are judged: one long frame (the level's start waiting for its navigation
    # mesh) or a moment of load weighs on a short run's mean but is not the frame the game keeps.
    nothing = [ratio(r["nothing"]["median"], r["blank"]["median"]) for r in rows]
    nothing_mean = [ratio(r["blank"]["fps"], r["nothing"]["fps"]) for r in rows]
    play = [ratio(r["play"]["fps"], r["blank"]["fps"]) for r in rows]
    fps = [r["play"]["fps"] for r in rows]
    first = [ratio(r["play"]["first"], r["blank"]["first"]) for r in rows]
    memory = [ratio(r["play"]["memory"], r["blank"]["memory"]) for r in rows]
    print(f"\n{args.pairs} pairs, levels {args.levels}; {'min':>9} {'median':>9} {'max':>9}")
    print(f"blank window fps             {spread([r['blank']['fps'] for r in rows])}")
    print(f"play fps                     {spread(fps)}")
    for level in levels:
        print(f"  level {level:<2} play fps          {spread([r['play']['fps'] for r in rows if r['level'] == level])}")
    print(f"longest play frame           {spread([r['play']['longest'] for r in rows], 'ms')}")
    print(f"nothing-drawn frame / blank  {spread(nothing)}  (median frames)")
    print(f"  by mean frame (fps)        {spread(nothing_mean)}")
    print(f"  nothing-drawn median frame {spread([r['nothing']['median'] for r in rows], 'ms')}")
    print(f"  blank median frame         {spread([r['blank']['median'] for r in rows], 'ms')}")
    print(f"play fps / blank fps         {spread(play)}")
    print(f"first frame / blank          {spread(first)}")
    print(f"  game first frame           {spread([r['play']['first'] for r in rows], 's')}")
    print(f"  blank first frame          {spread([r['blank']['first'] for r in rows], 's')}")
    print(f"peak memory / blank          {spread(memory)}")
    print(f"  game peak memory           {spread([r['play']['memory'] for r in rows], 'KB')}")
    print(f"  blank peak memory          {spread([r['blank']['memory'] for r in rows], 'KB')}")
    if args.old:
        print(f"old build play fps           {spread([r['old']['fps'] for r in rows])}")
        print(f"new / old play fps           {spread([ratio(r['play']['fps'], r['old']['fps']) for r in rows])}")
        print(f"new / old first frame        {spread([ratio(r['play']['first'], r['old']['first']) for r in rows])}")
        print(f"new / old peak memory        {spread([ratio(r['play']['memory'], r['old']['memory']) for r in rows])}")

    def median(values):
        values = [v for v in values if v is not None]
        return statistics.median(values) if values else None

    print("\naims (medians; the frame rate by its minimum):")
    judge("nothing-drawn median frame <= 1.5x blank", median(nothing), lambda v: v <= 1.5)
    judge("play >= 0.3x blank frame rate", median(play), lambda v: v >= 0.3)
    judge("play never below 60 fps", min(fps), lambda v: v >= 60.0)
    judge("first frame <= 1.5x blank", median(first), lambda v: v <= 1.5)
    judge("peak memory <= 1.5x blank", median(memory), lambda v: v <= 1.5)
    if args.old:
        judge("play >= 0.85x the old build's frame rate",
              median([ratio(r["play"]["fps"], r["old"]["fps"]) for r in rows]), lambda v: v >= 0.85)


if __name__ == "__main__":
    main()
