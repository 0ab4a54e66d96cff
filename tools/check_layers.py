#!/usr/bin/env python3
"""Checks the include layering of src/ and exits 1 on any breach.

Rules:
  1. src/engine includes nothing of src/game: the engine stays game-agnostic.
  2. The folders of src/engine form no include cycle.
  3. The folders of src/game keep GAME_LAYERS: a folder includes only itself and
     the folders below it. A folder missing from the list is a breach too, so a
     new subsystem gets its place on purpose.

Usage: check_layers.py [--root DIR]   (DIR holds src/; default: this repository)
"""
import argparse
import pathlib
import re
import sys

# src/game folders, bottom to top.
GAME_LAYERS = [
    "core",         # framework every subsystem builds on: controller base, start-up, pools, log
    "effects",      # sound, camera, haptics: played on request, they call nobody back
    "content",      # authored data, its readers and registries, the kind enums they name
    "save",         # save sections and settings
    "progression",  # currencies, cards, chests, rarities, upgrade costs
    "ui",           # widgets and panels the screens are made of
    "screens",      # the game's screens
    "vfx",          # pooled battle visuals: floating numbers, health bars, flying coins
    "tutorials",    # the tutorial controller and its tutorials
    "flow",         # the game-flow machine and the game controller's state
    "enemies",      # waves, enemies, the wall
    "board",        # board, pipes, shop and drag input; reads the flow, screens and tutorials
    "weapons",      # weapons and shooters: board pieces with firing
    "scene",        # composition root: builds the scenes, registers every component kind
]

INCLUDE = re.compile(r'^\s*#\s*include\s*["<](engine|game)/([^/">]+)/')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}


def includes(root):
    """(file, line number, including top, including folder, included top, included folder)."""
    src = root / "src"
    for top in ("engine", "game"):
        base = src / top
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            parts = path.relative_to(base).parts
            folder = parts[0] if len(parts) > 1 else ""
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if m:
                    yield path.relative_to(root), number, top, folder, m.group(1), m.group(2)


def find_cycle(edges):
    """One folder cycle as a list [a, b, ..., a], or None."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    state = {}  # 1: on the current path, 2: done
    path = []

    def visit(node):
        state[node] = 1
        path.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root):
    """The breaches, as readable lines."""
    breaches = []
    engine_edges = {}  # (from, to) -> first place it occurs
    rank = {name: i for i, name in enumerate(GAME_LAYERS)}
    unplaced = {}
    for path, number, top, folder, inc_top, inc_folder in includes(root):
        where = f"{path}:{number}"
        if top == "engine":
            if inc_top == "game":
                breaches.append(f"{where}: the engine includes game/{inc_folder}")
            elif folder and inc_folder != folder:
                engine_edges.setdefault((folder, inc_folder), where)
            continue
        if inc_top != "game":
            continue
        for name in (folder, inc_folder):
            if name not in rank:
                unplaced.setdefault(name, where)
        if folder in rank and inc_folder in rank and rank[inc_folder] > rank[folder]:
            breaches.append(f"{where}: game/{folder} includes game/{inc_folder}, which is above it")
    for name, where in sorted(unplaced.items()):
        breaches.append(f"{where}: src/game folder '{name or '(top level)'}' has no place in GAME_LAYERS")
    cycle = find_cycle(engine_edges)
    if cycle:
        steps = ", ".join(f"{a} -> {b} ({engine_edges[(a, b)]})" for a, b in zip(cycle, cycle[1:]))
        breaches.append(f"engine folders form a cycle: {steps}")
    return breaches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    breaches = check(args.root)
    for line in breaches:
        print(line)
    if breaches:
        print(f"{len(breaches)} layering breach(es)")
        return 1
    print("layering ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
