#!/usr/bin/env python3
"""Contact sheet of the figures as a player meets them: each one stands in a dark room in front of the
player's flashlight, at 3 m and at 10 m, in its idle clip and again mid-walk; the shots are tiled into
one compressed PNG. The viewing room is tests/scenes/Figures.json, played from a copy of the scenes
folder. Run from the repo root:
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
TILE = (320, 180)


def main():
    exe, out = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    tmp = tempfile.mkdtemp(prefix="figures-sheet-")
    data = os.path.join(tmp, "scenes")
    shutil.copytree(os.path.join(root, "scenes"), data)
    shutil.copy(os.path.join(root, "tests", "scenes", "Figures.json"), os.path.join(data, "Figures.json"))
    lines, shots = ["load Figures", "wait 1"], []
    for name, second in FIGURES:
        for dist in (3, 10):
            for clip in ("idle", second):
                lines += [f"teleport {name} 0 0 {dist}", f"call {name}.Animation.playClip {clip}", "wait 0.7"]
                shot = os.path.join(tmp, f"{name}-{dist}-{clip}.png")
                lines.append(f"screenshot {shot}")
                shots.append(shot)
            lines.append(f"teleport {name} 0 0 -40")
    script = os.path.join(tmp, "sheet.script")
    open(script, "w").write("\n".join(lines) + "\n")
    subprocess.run([exe, "--headless", "--scene", "Menu", "--seed", "1", "--size", f"{TILE[0] * 2}x{TILE[1] * 2}",
                    "--script", script], check=True, stdout=subprocess.DEVNULL, env=dict(os.environ, HEXHOUSE_DATA=data))
    cols = 4  # a row per figure: idle and moving at 3 m, then the same at 10 m
    rows_n = (len(shots) + cols - 1) // cols
    W, H = cols * TILE[0], rows_n * TILE[1]
    sheet = [bytearray(W * 3) for _ in range(H)]
    for k, shot in enumerate(shots):
        w, h, rows = read_png(shot)
        ox, oy = (k % cols) * TILE[0], (k // cols) * TILE[1]
        for ty in range(TILE[1]):
            r0, r1 = rows[min(h - 1, ty * 2)], rows[min(h - 1, ty * 2 + 1)]
            dst = sheet[oy + ty]
            for tx in range(TILE[0]):
                i = tx * 6
                for ch in range(3):
                    v = (r0[i + ch] + r0[i + 3 + ch] + r1[i + ch] + r1[i + 3 + ch]) // 4
                    dst[(ox + tx) * 3 + ch] = (v & 0xFC) | (v >> 6)
    write_png(out, W, H, [bytes(r) for r in sheet])
    print(out, W, "x", H, "; the shots are in", tmp)


if __name__ == "__main__":
    main()
