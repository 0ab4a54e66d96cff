#!/usr/bin/env python3
"""Plays the autoplay series the balance notes report: for each seed, a fresh
save and N battles (`pipe-guard --headless --autoplay --levels N --seed S`), and
prints a Markdown table of every battle (one column per seed: level, result,
waves cleared, chest, wall hit points left, game time) and a summary per level.

  tools/balance_table.py [--game build/release/bin/pipe-guard] [--battles 20] [--seeds 7 8 9]
"""
import argparse
import re
import subprocess
import sys
import tempfile
from collections import defaultdict

LINE = re.compile(
    r"battle (\d+): level (\d+) (won|lost), waves (\d+)/(\d+), share (\d+)%, chest (\d+), "
    r"coins (\d+), wall (\d+) hp, (\d+) frames")


def play(game, battles, seed):
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([game, "--headless", "--autoplay", "--levels", str(battles), "--seed", str(seed),
                              "--data-dir", data], capture_output=True, text=True)
    rows = []
    for line in run.stdout.splitlines():
        m = LINE.match(line)
        if m:
            rows.append(m.groups())
        elif not line.startswith("state hash"):
            rows.append(("?", line))
    return run.returncode, rows


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--game", default="build/release/bin/pipe-guard")
    p.add_argument("--battles", type=int, default=20)
    p.add_argument("--seeds", type=int, nargs="+", default=[7, 8, 9])
    a = p.parse_args()

    per_level = defaultdict(lambda: [0, 0, 0.0])  # plays, wins, share sum
    cells = {}  # (battle, seed) -> cell text
    notes = []
    for seed in a.seeds:
        code, rows = play(a.game, a.battles, seed)
        for r in rows:
            if r[0] == "?":
                notes.append(f"seed {seed}: {r[1]}")
                continue
            n, level, result, waves, count, share, chest, coins, wall, frames = r
            cells[(int(n), seed)] = (f"L{level} {result} {waves}/{count}, chest {chest}, wall {wall}, "
                                     f"{int(frames) / 60:.0f} s")
            stats = per_level[int(level)]
            stats[0] += 1
            stats[1] += result == "won"
            stats[2] += int(share)
        if code != 0:
            notes.append(f"seed {seed}: exit code {code}")
    print("| battle | " + " | ".join(f"seed {s}" for s in a.seeds) + " |")
    print("|---|" + "---|" * len(a.seeds))
    for n in range(1, a.battles + 1):
        print(f"| {n} | " + " | ".join(cells.get((n, s), "") for s in a.seeds) + " |")
    for note in notes:
        print(f"\n{note}")
    print()
    print("| level | battles | won | mean share |")
    print("|---|---|---|---|")
    for level in sorted(per_level):
        plays, wins, share = per_level[level]
        print(f"| {level} | {plays} | {wins} | {share / plays:.0f}% |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
