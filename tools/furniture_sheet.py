#!/usr/bin/env python3
"""Contact sheet of the furniture as a player sees it: stands the player in front of the first piece of
each kind in the level (read from scenes/Scen.json, so it follows the house when pieces move), turns to
it with the flashlight on, takes a screenshot, and tiles the shots into one compressed PNG.
Run from the repo root:  python3 tools/furniture_sheet.py BUILD/hexhouse docs/furniture-after.png [SCENES]
SCENES (default scenes) is the folder of scene files to play, for a sheet of an older tree: the
docs/furniture-before.png is `git archive 5522e6e scenes | tar x -C /tmp/old`, that commit built, and
`python3 tools/furniture_sheet.py OLD/build/hexhouse docs/furniture-before.png /tmp/old/scenes` with
this file as of commit b495b34 (its views suit the house as it was then; the bearings below suit the
house as it is now).
Needs nothing beyond Python's standard library (the PNGs are read and written with zlib)."""
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

# object (a name, or Group/name for one in a group) -> (distance, height looked at, angle of the view off
# the piece's front; a fifth number turns the view to come from that bearing instead)
VIEWS = [
    ("Safe", 1.4, 0.35, 25), ("Sofa", 2.2, 0.45, 25), ("Bed", 2.6, 0.5, 30), ("Wardrobe1", 2.4, 1.0, 20),
    ("ChestOfDrawers", 1.7, 0.5, 25), ("Bookshelf", 1.9, 0.9, 25), ("KitchenCabinets", 2.4, 0.9, 35),
    ("WallCabinets", 2.4, 0.3, 35), ("Bathtub", 1.7, 0.35, 0, 200), ("Toilet", 1.4, 0.4, 30),
    ("Washbasin", 1.4, 0.6, 30), ("Mirror", 1.4, 0.0, 20), ("Television", 2.0, 0.6, 25),
    ("ComputerDesk", 1.9, 0.8, 30), ("BabyBed", 1.6, 0.45, 0, 110), ("Chair", 1.4, 0.45, 30),
    ("Table", 2.0, 0.5, 30), ("DiningRoom/Painting", 1.8, 0.0, 15), ("Nursery/Doll", 1.4, 0.3, 15), ("Crate", 1.6, 0.5, 0, 150),
    ("DisplayCabinet", 2.2, 0.95, 25), ("HallDrawer", 1.6, 0.55, 30), ("CoveredChair", 1.5, 0.45, 0, 300),
    ("FloorLamp", 1.8, 1.0, 0, 135),
]
EYE = 1.62      # the player's eye over the floor
CENTRE = 1.0    # the player's origin over the floor
TILE = (320, 180)
COLUMNS = 6


def load_scene(path):
    text = open(path).read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    text = re.sub(r"(?<=[\]\}\",0-9])\s*//[^\n]*", "", text)
    return json.loads(text)


# Pieces that stand on a floor: their heights are the storeys' floors.
STANDING = {"Chair", "Table", "Bookshelf", "Crate", "Bed", "Safe", "Sofa", "CoveredChair"}


def instances(objs, out, parent="", floors=None):
    for o in objs:
        name = o.get("name", o.get("prefab"))
        if floors is not None and o.get("prefab") in STANDING and "position" in o:
            floors.add(o["position"][1])
        if name and "position" in o:
            for key in (name, parent + "/" + name):
                out.setdefault(key, (o["position"], o.get("euler", [0, 0, 0])[1]))
        instances(o.get("children", []), out, name or "", floors)
    return out


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, _, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[x * bpp:x * bpp + 3]) for x in range(w))
        rows[-1] = b"".join(rows[-1])
        prev = line
    return w, h, rows


def write_png(path, w, h, rows):
    # Each row as its difference from the row above (filter "up"): dark photos compress far better.
    prev, parts = bytes(w * 3), []
    for row in rows:
        parts.append(b"\x02" + bytes((a - b) & 255 for a, b in zip(row, prev)))
        prev = row
    raw = b"".join(parts)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    exe, out = sys.argv[1], sys.argv[2]
    scenes = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else "scenes")
    floors = set()
    found = instances(load_scene(os.path.join(scenes, "Scen.json"))["objects"], {}, "", floors)
    tmp = tempfile.mkdtemp(prefix="furniture-sheet-")
    lines, shots = ["wait 3"], []
    for name, dist, look_at, side, *bearing in VIEWS:
        if name not in found:
            continue
        (x, y, z), yaw = found[name]
        floor = max(f for f in floors if f <= y + 0.01)  # the storey it stands or hangs in
        a = math.radians(bearing[0] if bearing else yaw + side)
        px, pz = x + dist * math.sin(a), z + dist * math.cos(a)
        target = (y if look_at == 0.0 else floor + look_at) - (floor + EYE)
        pitch = math.degrees(math.atan2(target, dist))
        shot = os.path.join(tmp, name.replace("/", "-") + ".png")
        lines += [f"teleport Player {px:.3f} {floor + CENTRE:.3f} {pz:.3f}", (f'face "{name}"' if " " in name else f"face {name}"),
                  f"set @CameraFollowExample.CameraFollowExample.rotationx {pitch:.2f}", "frames 2",
                  f"screenshot {shot}"]
        shots.append((name, shot))
    script = os.path.join(tmp, "sheet.script")
    open(script, "w").write("\n".join(lines) + "\n")
    size = f"{TILE[0] * 2}x{TILE[1] * 2}"
    subprocess.run([exe, "--headless", "--scene", "Scen", "--seed", "1", "--size", size, "--script", script],
                   check=True, stdout=subprocess.DEVNULL, env=dict(os.environ, HEXHOUSE_DATA=scenes))
    cols = min(COLUMNS, len(shots))
    rows_n = (len(shots) + cols - 1) // cols
    W, H = cols * TILE[0], rows_n * TILE[1]
    sheet = [bytearray(W * 3) for _ in range(H)]
    for k, (name, shot) in enumerate(shots):
        w, h, rows = read_png(shot)
        ox, oy = (k % cols) * TILE[0], (k // cols) * TILE[1]
        for ty in range(TILE[1]):  # halve by averaging 2 x 2 blocks
            r0, r1 = rows[min(h - 1, ty * 2)], rows[min(h - 1, ty * 2 + 1)]
            dst = sheet[oy + ty]
            for tx in range(TILE[0]):
                i = tx * 6
                for ch in range(3):
                    v = (r0[i + ch] + r0[i + 3 + ch] + r1[i + ch] + r1[i + 3 + ch]) // 4
                    dst[(ox + tx) * 3 + ch] = (v & 0xFC) | (v >> 6)  # 64 levels a channel: half the file
    write_png(out, W, H, [bytes(r) for r in sheet])
    print(out, W, "x", H, ":", ", ".join(n for n, _ in shots), "; the shots are in", tmp)


if __name__ == "__main__":
    main()
