#!/usr/bin/python3
"""Contact sheet of the house: every room seen from its doorway with the flashlight on, in one PNG.

Run from the repository root after a build:
    /usr/bin/python3 tools/contact_sheet.py build/hexhouse docs/house-after.png
    /usr/bin/python3 tools/contact_sheet.py --before OLD/build/hexhouse docs/house-before.png
(--before: the doorways of the house before it was rebuilt to a family house's size, commit 5522e6e,
for a build of that tree). It writes a harness script that walks the player to each doorway in turn and takes a screenshot,
runs the game headless on it, and lays the pictures out in a grid with the room's name under each.
Needs Pillow (Debian's python3-pil)."""
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

# Room, where the player stands (feet-level body position) and the way it faces (yaw, degrees; 0 = +z,
# 90 = +x), and the camera's pitch (positive looks down).
VIEWS = [
    ("Hall, from the front door", 52.0, 1.0, 0.6, 0, 4),
    ("Living room", 51.2, 1.0, 3.0, -90, 8),
    ("Dining room", 51.2, 1.0, 8.3, -90, 8),
    ("Kitchen", 52.8, 1.0, 3.0, 90, 8),
    ("Hall, toward the stairs", 51.5, 1.0, 7.0, 0, 0),
    ("Bathroom", 52.8, 1.0, 7.5, 90, 12),
    ("Back room", 51.3, 1.0, 13.6, -90, 8),
    ("Shut-up room, behind the stairs", 52.7, 1.0, 13.9, 90, 8),
    ("Cellar, from the stairs", 57.0, -1.6, 10.3, -120, 8),
    ("Cellar cell", 54.6, -1.6, 10.4, 0, 12),
    ("Upper landing, from the stairs", 52.5, 3.85, 14.3, 200, 4),
    ("Nursery", 51.2, 3.85, 2.3, -90, 8),
    ("Bedroom", 52.8, 3.85, 2.7, 90, 8),
    ("Study", 51.2, 3.85, 7.4, -90, 8),
    ("Attic room", 53.6, 3.85, 13.9, 150, 8),
    ("Shut-up room upstairs", 51.3, 3.85, 13.9, -90, 8),
    ("Family room (the end scene)", 131.9, 1.0, 82.3, 135, 4),
]

# The same rooms in the house as it was: 12 m rooms, 3.3 m storeys.
BEFORE_VIEWS = [
    ("Hall, from the front door", 52.0, 1.0, 0.8, 0, 4),
    ("Living room", 49.0, 1.0, 5.0, -90, 6),
    ("Dining room", 49.0, 1.0, 18.0, -90, 6),
    ("Kitchen", 55.0, 1.0, 5.0, 90, 6),
    ("Back corridor", 51.0, 1.0, 12.8, 0, 4),
    ("Bathroom", 62.0, 1.0, 19.0, 180, 8),
    ("Back room", 53.0, 1.0, 21.0, 90, 6),
    ("Cellar, from the stairs", 66.6, -2.0, 10.8, -90, 8),
    ("Cellar cell", 58.5, -2.0, 13.0, 0, 8),
    ("Upper landing", 51.0, 4.3, 13.0, 180, 4),
    ("Nursery", 49.0, 4.3, 5.0, -90, 6),
    ("Bedroom", 55.0, 4.3, 5.0, 90, 6),
    ("Study", 50.5, 4.3, 20.0, -90, 6),
    ("Attic room", 53.0, 4.3, 21.0, 90, 6),
    ("Family room (the end scene)", 131.0, 1.0, 80.0, 90, 4),
]

TILE = (480, 270)
COLUMNS = 4


def harness_script(views, folder):
    # The joystick is hidden: the sheet is about the rooms.
    lines = ["# args: --scene Scen", "wait 3", "set HUD/Joystick.active false"]
    for i, (_, x, y, z, yaw, pitch) in enumerate(views):
        lines += [f"teleport Player {x} {y} {z}",
                  f"set Player.euler 0 {yaw} 0",
                  f'set "Main Camera".euler {pitch} 0 0',
                  "wait 0.5",
                  f"screenshot {os.path.join(folder, f'room{i:02d}.png')}"]
    return "\n".join(lines) + "\n"


def main():
    args = sys.argv[1:]
    views = VIEWS
    if args[:1] == ["--before"]:
        views, args = BEFORE_VIEWS, args[1:]
    if len(args) != 2:
        sys.exit("usage: contact_sheet.py [--before] HEXHOUSE OUT.png")
    game, out = args
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "views.script")
        with open(script, "w") as f:
            f.write(harness_script(views, folder))
        subprocess.run([game, "--scene", "Scen", "--headless", "--seed", "1", "--size", f"{TILE[0]}x{TILE[1]}",
                        "--prefs", os.path.join(folder, "prefs.json"), "--script", script],
                       check=True, stdout=subprocess.DEVNULL)
        label_h = 22
        rows = (len(views) + COLUMNS - 1) // COLUMNS
        sheet = Image.new("RGB", (COLUMNS * TILE[0], rows * (TILE[1] + label_h)), (12, 12, 12))
        draw = ImageDraw.Draw(sheet)
        try:
            font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 15)
        except OSError:
            font = ImageFont.load_default()
        for i, (name, *_rest) in enumerate(views):
            shot = Image.open(os.path.join(folder, f"room{i:02d}.png")).convert("RGB").resize(TILE)
            x, y = (i % COLUMNS) * TILE[0], (i // COLUMNS) * (TILE[1] + label_h)
            sheet.paste(shot, (x, y))
            draw.text((x + 6, y + TILE[1] + 2), name, fill=(215, 205, 190), font=font)
    # A palette of 256 colours keeps the file small; the pictures are dark and have few colours anyway.
    sheet.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(out, optimize=True)
    print(f"wrote {out}: {len(views)} rooms, {os.path.getsize(out) // 1024} KiB")


if __name__ == "__main__":
    main()
