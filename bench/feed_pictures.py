#!/usr/bin/env python3
"""The more-games feed with 32 large pictures against a run without any.

    bench/feed_pictures.py [--build DIR] [--pairs N]

Serves 32 links to 2048x2048 PNG pictures from a local HTTP server on
127.0.0.1, and runs the game headless in the main menu long enough for the
feed to fetch and decode them, alternating with a run whose store names no
pictures. The run with pictures goes on until each shown slot's picture is
decoded, as headless frames outrun the local server and the decoding worker.
Reads each run's 'Headless run:' line (peak memory, the longest frame that
opened no scene) and judges: peak memory at most 1.2x the run without
pictures, no main-thread frame over 16.7 ms.
"""

import argparse
import http.server
import os
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import zlib
from pathlib import Path

PICTURES = 32
SIDE = 2048
SHOWN = 4  # the more-games screen's slots: only their pictures are fetched and decoded
LINE = re.compile(r"Headless run: (\d+) frames, longest ([0-9.]+) ms .*peak memory (\d+) KB")


def png(side: int) -> bytes:
    """A side x side RGB picture of soft stripes, small once compressed (the feed takes up to 2 MiB)."""
    rows = b"".join(b"\x00" + bytes((x * 7 + y) % 256 for x in range(side * 3)) for y in range(0, side))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


class Pictures(http.server.BaseHTTPRequestHandler):
    body = b""

    def do_GET(self):  # noqa: N802 (the server's own name)
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(self.body)))
        self.end_headers()
        self.wfile.write(self.body)

    def log_message(self, *args):
        pass


def run(game: Path, work: Path, links: str) -> dict:
    script = work / "feed.hunt"
    lines = ["set pref int firsttime 1"]
    if links:
        lines.append(f'set pref string MoreGameImageLink "{links}"')
    lines.append("wait 40")
    if links:
        lines += [f'wait for log "MoreGame: image {slot} decoded" 500' for slot in range(SHOWN)]
    script.write_text("\n".join(lines + ["quit", ""]))
    store = work / "prefs.sqlite3"
    store.unlink(missing_ok=True)
    env = dict(os.environ, HUNT_FEED_IMAGE_DELAY="10", XDG_CONFIG_HOME=str(work / "config"),
               XDG_DATA_HOME=str(work / "data"), XDG_STATE_HOME=str(work / "state"))
    done = subprocess.run([str(game), "--headless", "--script", str(script), "--prefs", str(store), "--seed", "1",
                           "--log-level", "info"], env=env, capture_output=True, text=True)
    found = LINE.findall(done.stdout + done.stderr)
    if done.returncode != 0 or not found:
        sys.exit(f"{game} ended with {done.returncode} and no 'Headless run:' line:\n{done.stderr[-2000:]}")
    frames, longest, memory = found[-1]
    decoded = (done.stdout + done.stderr).count("ImageURL:")
    return {"longest": float(longest), "memory": float(memory), "links": decoded}


def spread(values: list, digits: int = 3) -> str:
    return " ".join(f"{v:10.{digits}f}" for v in (min(values), statistics.median(values), max(values)))


def main() -> None:
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=root / "build" / "release")
    parser.add_argument("--pairs", type=int, default=5)
    args = parser.parse_args()
    Pictures.body = png(SIDE)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Pictures)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    links = ",".join(f"http://127.0.0.1:{port}/{i}.png" for i in range(PICTURES))
    game = args.build / "src" / "hunt"
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for pair in range(args.pairs):
            order = [("without", ""), ("with", links)]
            if pair % 2:
                order.reverse()
            row = {name: run(game, Path(work), value) for name, value in order}
            rows.append(row)
            print(f"pair {pair + 1}: without {row['without']['memory']:.0f} KB, with {row['with']['memory']:.0f} KB, "
                  f"longest frame {row['with']['longest']:.1f} ms ({row['with']['links']} links named)", flush=True)
    server.shutdown()
    memory = [r["with"]["memory"] / r["without"]["memory"] for r in rows]
    longest = [r["with"]["longest"] for r in rows]
    print(f"\n{args.pairs} pairs; {PICTURES} pictures of {SIDE}x{SIDE}; {'min':>10} {'median':>10} {'max':>10}")
    print(f"peak memory with / without      {spread(memory)}")
    print(f"  with pictures (KB)            {spread([r['with']['memory'] for r in rows], 0)}")
    print(f"  without (KB)                  {spread([r['without']['memory'] for r in rows], 0)}")
    print(f"longest frame with pictures (ms){spread(longest)}")
    print(f"longest frame without (ms)      {spread([r['without']['longest'] for r in rows])}")
    ok_memory = statistics.median(memory) <= 1.2
    ok_frame = max(longest) <= 16.7
    print(f"  {'PASS' if ok_memory else 'MISS'}  peak memory <= 1.2x the run without pictures: {statistics.median(memory):.3f}")
    print(f"  {'PASS' if ok_frame else 'MISS'}  no main-thread frame over 16.7 ms: {max(longest):.1f} ms")


if __name__ == "__main__":
    main()
