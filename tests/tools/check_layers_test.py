#!/usr/bin/env python3
"""The layering check passes a clean tree and catches each kind of breach."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

# A tree that keeps every rule: engine folders in one direction, game folders
# including only downwards, the scene including everything.
CLEAN_TREE = {
    "src/engine/object/scene.h": '#include "engine/math/vec.h"\n',
    "src/engine/math/vec.h": "#pragma once\n",
    "src/engine/render/camera.cpp": '#include "engine/object/scene.h"\n#include <vector>\n',
    "src/game/core/log.h": '#include "engine/object/scene.h"\n',
    "src/game/board/board.cpp": '#include "game/core/log.h"\n#include "game/board/board.h"\n',
    "src/game/board/board.h": "#pragma once\n",
    "src/game/weapons/weapon.h": '#include "game/board/board.h"\n',
    "src/game/scene/game_scene.cpp": '#include "game/weapons/weapon.h"\n#include "game/core/log.h"\n',
}


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, out = run_check(CLEAN_TREE)
        self.assertEqual(code, 0, out)

    def test_each_breach_fails_and_names_the_file(self):
        cases = [
            ("engine includes game", "src/engine/render/camera.cpp", '#include "game/core/log.h"\n',
             "src/engine/render/camera.cpp:3: the engine includes game/core"),
            ("engine folder cycle", "src/engine/math/vec.h", '#include "engine/render/camera.h"\n',
             "engine folders form a cycle"),
            ("game folder includes one above it", "src/game/board/board.h", '#include "game/weapons/weapon.h"\n',
             "src/game/board/board.h:2: game/board includes game/weapons, which is above it"),
            ("core includes the scene", "src/game/core/log.h", '  #  include "game/scene/game_scene.h"\n',
             "game/core includes game/scene, which is above it"),
            ("angle-bracket include", "src/game/board/board.cpp", '#include <game/scene/game_scene.h>\n',
             "src/game/board/board.cpp:3: game/board includes game/scene, which is above it"),
            ("folder without a layer", "src/game/gadgets/gizmo.h", '#include "game/core/log.h"\n',
             "src/game/gadgets/gizmo.h:1: src/game folder 'gadgets' has no place in GAME_LAYERS"),
        ]
        for what, path, line, expected in cases:
            with self.subTest(what):
                files = dict(CLEAN_TREE)
                files[path] = files.get(path, "") + line
                code, out = run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
