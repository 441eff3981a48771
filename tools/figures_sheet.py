#!/usr/bin/env python3
"""Contact sheet of the figures as a player meets them: each one stands in the level's ground-floor hall,
facing the player at the front door with the flashlight on, at 3 m and at 10 m, in its idle clip and
again mid-walk; the shots are tiled into one compressed PNG, a row per figure. A 3 m tile is the middle
half of the frame at half size; a 10 m tile is the middle of the frame at full size, as the screen
shows it. The figures are added to a copy of the level in a copy of the scenes folder, parked out of
sight until their turn. Run from the repo root:
    python3 tools/figures_sheet.py build/hexhouse docs/figures.png
Needs nothing beyond Python's standard library."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from furniture_sheet import read_png, write_png  # noqa: E402

# figure object and the second clip shown (caught mid-stride)
FIGURES = [("Hexmorra", "walk"), ("Stalker", "walk"), ("ThornelMan", "float"), ("BabyMonster", "crawl"),
           ("Bigbaby", "walk")]
FRAME = (1280, 720)
TILE = (320, 360)
# The player at the front door looking down the hall; the figures stand in its left half, clear of
# the stairs.
PLAYER = (51.45, 1.0, 1.6)
PARKED = (0, -60, 0)


def shown(name):
    return "Shown" + name


def level_with_figures(root, data):
    """The level, with every figure of FIGURES parked under the house, each under a name of its own (the
    level's stalkers carry the figures' names)."""
    shutil.copytree(os.path.join(root, "scenes"), data)
    path = os.path.join(data, "Scen.json")
    text = open(path).read()
    end = text.rstrip().rfind("]")
    parked = "".join(f',\n  {{"prefab": "{name}", "name": "{shown(name)}", '
                     f'"position": [{PARKED[0]}, {PARKED[1] - 3 * i}, {PARKED[2]}]}}'
                     for i, (name, _) in enumerate(FIGURES))
    open(path, "w").write(text[:end].rstrip() + parked + "\n" + text[end:])


def harness_script(tmp):
    lines = ["wait 3", "set HUD/Joystick.active false", f"teleport Player {PLAYER[0]} {PLAYER[1]} {PLAYER[2]}",
             "set Player.euler 0 0 0", 'set "Main Camera".euler 0 0 0', "wait 0.3"]
    shots = []
    for figure, second in FIGURES:
        name = shown(figure)
        for dist in (3, 10):
            for clip in ("idle", second):
                lines += [f"teleport {name} {PLAYER[0]} 0 {PLAYER[2] + dist}", f"set {name}.euler 0 180 0",
                          f"call {name}.Animation.playClip {clip}", "wait 0.7"]
                shot = os.path.join(tmp, f"{figure}-{dist}-{clip}.png")
                lines.append(f"screenshot {shot}")
                shots.append((shot, dist))
        lines.append(f"teleport {name} {PARKED[0]} {PARKED[1]} {PARKED[2]}")
    return lines, shots


def tile(shot, dist):
    """The tile of one shot: rows of TILE[0] pixels, TILE[1] of them."""
    w, h, rows = read_png(shot)
    step = 2 if dist < 5 else 1  # near: half size, so the whole figure fits; far: as the screen shows it
    x0, y0 = (w - TILE[0] * step) // 2, (h - TILE[1] * step) // 2
    out = []
    for ty in range(TILE[1]):
        line = bytearray(TILE[0] * 3)
        for tx in range(TILE[0]):
            for ch in range(3):
                v = sum(rows[y0 + ty * step + dy][(x0 + tx * step + dx) * 3 + ch]
                        for dy in range(step) for dx in range(step)) // (step * step)
                line[tx * 3 + ch] = (v & 0xFC) | (v >> 6)  # six bits a channel: a smaller file, no visible loss
        out.append(line)
    return out


def main():
    exe, out = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    tmp = tempfile.mkdtemp(prefix="figures-sheet-")
    data = os.path.join(tmp, "scenes")
    level_with_figures(root, data)
    lines, shots = harness_script(tmp)
    script = os.path.join(tmp, "sheet.script")
    open(script, "w").write("\n".join(lines) + "\n")
    subprocess.run([exe, "--headless", "--scene", "Scen", "--seed", "1", "--size", f"{FRAME[0]}x{FRAME[1]}",
                    "--prefs", os.path.join(tmp, "prefs.json"), "--script", script], check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, HEXHOUSE_DATA=data))
    cols = 4  # a row per figure: idle and moving at 3 m, then the same at 10 m
    rows_n = (len(shots) + cols - 1) // cols
    W, H = cols * TILE[0], rows_n * TILE[1]
    sheet = [bytearray(W * 3) for _ in range(H)]
    for k, (shot, dist) in enumerate(shots):
        ox, oy = (k % cols) * TILE[0], (k // cols) * TILE[1]
        for ty, line in enumerate(tile(shot, dist)):
            sheet[oy + ty][ox * 3:(ox + TILE[0]) * 3] = line
    write_png(out, W, H, [bytes(r) for r in sheet])
    print(out, W, "x", H, "; the shots are in", tmp)


if __name__ == "__main__":
    main()
