#!/usr/bin/env python3
"""Writes tests/scenes/items/whole_puzzle.script: the whole puzzle played on the real level at one seed.

The game itself is asked which placement each placer drew at the seed (a short headless run that prints
the placers' numbers), and the walk takes what lies there: the keys and what lies in the open first,
then each locked door with what lies behind it, the safe once the eight pieces are in hand, the diary and
the front door. The player is put next to each thing, on the side of the room's middle, looks at it and
taps it. Run: python3 tools/puzzle_script.py [path/to/hexhouse [seed]] (from the repo root; build
first; the landed script is seed 1)."""
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tap_table_script import BODY, EYE, ROOT, TARGETS, add, child, fmt, load, placed, turn  # noqa: E402

REACH = 1.1      # how far from a pickup the player stands, towards the middle of its room
MARGIN = 0.45    # kept from the room's walls
DOOR_REACH = 3.0

# The hiding places that give up a key a moment after a tap: what is tapped, the clip it plays, and
# whether to aim at its collider's middle (the shelf's origin is its end, against the wall).
HIDING = {"MetalCanPlace": ("MetalCan", "BurkAnim", "The paint tin tips over and gives up its key.", False),
          "BoxOverKeyPlace": ("BoxOverKey", "BoxOverKey", "The box moved aside shows a key.", False),
          "CollapsingShelfPlace": ("CollapsingShelf", "hyllaRasar", "The wall shelf gives way and drops a key.",
                                   True)}

# The locked doors, and a point inside the room each shuts.
LOCKED_ROOMS = [
    ("Doors/ShutRoomDoor/Leaf", (55.8, 0.0, 12.6)),
    ("Doors/StudyDoor/Leaf", (48.2, 2.85, 7.4)),
    ("Doors/UpperShutRoomDoor/Leaf", (48.2, 2.85, 12.6)),
    ("Doors/CellDoor/Leaf", (54.6, -2.6, 13.3)),
    ("Doors/StoreDoor/Leaf", (57.2, -2.6, 13.3)),
]

# What each placer switches on for each number it draws (as the placers' start() do).
KEY_PLACES = {1: ["KeyPlace1", "SinglekeyPlace1_1", "SinglekeyPlace1_2"], 2: ["KeyPlace2"],
              3: ["KeyPlace3", "SinglekeyPlace3_1"]}
PIECE_PLACES = {1: ["KeyPiecesPlace1", "KeyPiecesPlace1_1"], 2: ["KeyPiecesPlace2"],
                3: ["KeyPiecesPlace3", "KeyPiecesPlace3_1"], 4: ["KeyPiecesPlace4"]}
PAGE_PLACES = {1: ["BookPagePlace1", "SinglePagePlace1_1"], 2: ["BookPagePlace2"],
               3: ["BookPagePlace3", "SinglePagePlace3_1"], 4: ["BookPagePlace4"]}


def ask_game(binary, seed):
    """The placers' draws at the seed, read from the level as it starts."""
    query = ["frames 2", "get Items/KeyPlaces.RandomKeyPlace.number",
             "get Items/KeyPlaces.RandomKeyPlace.numberkeyPiece",
             "get Items/BookPagePlaces.RandomBookPagePlace.number",
             "get Items/PotionPlaces.RandomPotionPlace.number"]
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "query.script")
        with open(path, "w") as f:
            f.write("\n".join(query) + "\n")
        run = subprocess.run([binary, "--headless", "--scene", "Scen", "--seed", str(seed), "--prefs",
                              os.path.join(tmp, "prefs.json"), "--script", path],
                             capture_output=True, text=True, check=True)
    got = {}
    for line in run.stdout.splitlines():
        if line.startswith("[script] t=") and " = " in line:
            name, value = line.split(" ", 2)[2].split(" = ")
            got[name] = int(value)
    return (got["Items/KeyPlaces.RandomKeyPlace.number"], got["Items/KeyPlaces.RandomKeyPlace.numberkeyPiece"],
            got["Items/BookPagePlaces.RandomBookPagePlace.number"], got["Items/PotionPlaces.RandomPotionPlace.number"])


def rooms():
    """Every floor of the house as (x0, z0, x1, z1, floor height)."""
    out = []

    def walk(o):
        if o.get("tag") == "Terrain" and "scale" in o and o["scale"][1] <= 0.3:
            (x, y, z), (sx, sy, sz) = o["position"], o["scale"]
            out.append((x - sx / 2, z - sz / 2, x + sx / 2, z + sz / 2, round(y + sy / 2, 2)))
        for c in o.get("children", []):
            walk(c)
    walk(load("scenes/prefabs/House.json"))
    return [r for r in out if r[2] - r[0] < 20]  # not the garden


def room_of(point, floors):
    x, y, z = point
    inside = [r for r in floors if r[0] <= x <= r[2] and r[1] <= z <= r[3] and abs(r[4] - y) < 1.2]
    return min(inside, key=lambda r: (r[2] - r[0]) * (r[3] - r[1]))


def stand_by(point, floors, toward=None):
    """Where the player stands to reach a pickup: towards the middle of its room (or the door it was
    shut behind, if not too near, as a room may be split inside), off the walls."""
    x0, z0, x1, z1, top = room_of(point, floors)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    if toward and math.hypot(toward[0] - point[0], toward[1] - point[2]) > REACH + 0.3:
        cx, cz = toward
    dx, dz = cx - point[0], cz - point[2]
    d = math.hypot(dx, dz)
    step = REACH / d if d > 1e-6 else 0.0
    x = min(max(point[0] + dx * step, x0 + MARGIN), x1 - MARGIN)
    z = min(max(point[2] + dz * step, z0 + MARGIN), z1 - MARGIN)
    return (x, top + BODY, z), (x0, z0, x1, z1, top)


def pickups(items, placer, places):
    """The objects of the drawn placements: (path, kind, world position)."""
    found = []
    for place in places:
        node = child(child(items, placer), place)
        for o in node.get("children", []):
            path = "Items/%s/%s/%s" % (placer, place, o["name"])
            found.append((path, o["name"], tuple(o.get("position", [0, 0, 0])), o.get("euler", [0, 0, 0])[1]))
    return found


def kind(name):
    for prefix, what in (("KeyPiece", "piece"), ("BookPage", "page"), ("DoorKey", "key"), ("StartKey", "walk"),
                         ("MetalCanPlace", "hiding"), ("BoxOverKeyPlace", "hiding"),
                         ("CollapsingShelfPlace", "hiding")):
        if name.startswith(prefix):
            return what
    raise SystemExit("puzzle_script: no walk yet for %s" % name)


class Walk:
    def __init__(self):
        self.keys = self.pieces = self.pages = 0
        self.out = []

    def tap(self, path, floors, point, note, toward):
        stand, _ = stand_by(point, floors, toward)
        self.out += ["", "# %s" % note, "teleport Player %s" % fmt(stand), "frames 3", "face %s" % path,
                     "frames 2", "tap-object %s" % path, "frames 2"]

    def take(self, path, name, point, floors, toward=None, yaw=0.0):
        what = kind(name)
        if what == "hiding":
            part_name, clip, note, at_collider = HIDING[name]
            cover = "%s/%s" % (path, part_name)
            if at_collider:
                part = child(load("scenes/prefabs/%s.json" % name.replace("Place", "")), part_name)
                box = next(c for c in part["components"] if c["type"] == "BoxCollider")
                aim = add(point, turn(yaw, add(part.get("position", [0, 0, 0]), box.get("center", [0, 0, 0]))))
                stand, _ = stand_by(point, floors, toward)
                self.out += ["", "# %s" % note, "teleport Player %s" % fmt(stand), "frames 3",
                             "teleport OpenDoor %s" % fmt(aim), "face OpenDoor", "frames 2", "tap 640 360", "frames 2"]
            else:
                self.tap(cover, floors, point, note, toward)
            self.out += ['expect %s.tag == "Untagged"' % cover,
                         'expect %s.Animation.playing == ["%s"]' % (cover, clip), "wait 0.6",
                         "expect %s/HiddenKey.active == true" % path]
            path, what = path + "/HiddenKey", "key"
            self.out += ["face %s" % path, "frames 2", "tap-object %s" % path, "frames 2"]
        elif what == "walk":
            # A key on the floor where the player walks is taken by walking into it.
            self.out += ["", "# %s, walked into" % name, "teleport Player %s" % fmt((point[0], point[1] + BODY, point[2])),
                         "frames 3"]
            what = "key"
        else:
            self.tap(path, floors, point, name, toward)
        if what == "key":
            self.keys += 1
            self.out += ["expect FindsHud/KeyCount.CountKey.keys == %d" % self.keys,
                         'expect FindsHud/KeyCount/Number.Text.text == "%d"' % self.keys]
        elif what == "piece":
            self.pieces += 1
            self.out += ["expect FindsHud/KeyPlate.CountKeyPieces.keyPieces == %d" % self.pieces,
                         "expect FindsHud/KeyPlate.CountKeyPieces.allKeyPiecesFound == %s"
                         % ("true" if self.pieces == 8 else "false"),
                         "expect Items/Diary.active == %s" % ("true" if self.pieces == 8 else "false")]
        else:
            self.pages += 1
            self.out.append("expect FindsHud/BookPages.countBookPages.bookPages == %d" % self.pages)

    def door(self, scene, path, needs):
        """Stand 3 m before a door's face, as the tap table does, and tap the middle of the screen."""
        target = next(t for t in TARGETS if t[1] == path)
        tag, clip, opens, side, lateral = target[0], target[3], target[4], target[6], target[7]
        pos, yaw, centre, size, floor = placed(scene, path)
        face = list(centre)
        face[2] += side * size[2] / 2
        aim = add(pos, turn(yaw, face))
        outward = turn(yaw + lateral, (0, 0, side))
        across = math.sqrt(max(DOOR_REACH ** 2 - (floor + EYE - aim[1]) ** 2, 0.0))
        stand = (aim[0] + outward[0] * across, floor + BODY, aim[2] + outward[2] * across)
        self.out += ["", "# %s: %s" % (tag, path), "teleport Player %s" % fmt(stand), "frames 3",
                     # The dispatcher rides with the camera: put it on the aim point just to look there.
                     "teleport OpenDoor %s" % fmt(aim), "face OpenDoor", "frames 2",
                     'expect %s.tag == "%s"' % (path, tag), "tap 640 360", "frames 1"]
        return tag, clip, opens

    def unlock(self, scene, path):
        tag, clip, opens = self.door(scene, path, "key")
        self.keys -= 1
        self.out += ['expect %s.tag == "Untagged"' % path, 'expect %s.Animation.playing == ["%s"]' % (path, clip),
                     'expect OpenDoor.AudioSource.oneShots == ["%s"]' % opens,
                     "expect FindsHud/KeyCount.CountKey.keys == %d" % self.keys,
                     'expect FindsHud/KeyCount/Number.Text.text == "%d"' % self.keys, "wait 3.2"]
        return placed(scene, path)[0][0], placed(scene, path)[0][2]


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "hexhouse")
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    key_no, piece_no, page_no, potion_no = ask_game(binary, seed)
    scene = load("scenes/Scen.json")
    items = load("scenes/prefabs/Items.json")
    floors = rooms()
    found = (pickups(items, "KeyPlaces", KEY_PLACES[key_no]) + pickups(items, "KeyPlaces", PIECE_PLACES[piece_no])
             + pickups(items, "BookPagePlaces", PAGE_PLACES[page_no])
             + pickups(items, "PotionPlaces", ["StartKey%d" % potion_no]))
    locked = {path: room_of(inside, floors) for path, inside in LOCKED_ROOMS}
    behind = {path: [] for path, _ in LOCKED_ROOMS}
    free = []
    for f in found:
        room = room_of(f[2], floors)
        door = next((p for p, r in locked.items() if r == room), None)
        (behind[door] if door else free).append(f)
    # Keys first, so the count shows them all before the first door.
    free.sort(key=lambda f: kind(f[1]) not in ("key", "hiding", "walk"))

    w = Walk()
    w.out = ["# args: --scene Scen --seed %d" % seed,
             "# Made by tools/puzzle_script.py from what the placers drew at this seed; run it again when the",
             "# house or the placements move. The whole puzzle: every key, every locked door, the eight pieces",
             "# of the safe key and the pages wherever they lie, the safe, the diary, out by the front door and on",
             "# to the menu.",
             "wait 1", "expect FindsHud/KeyCount.CountKey.keys == 0",
             "expect FindsHud/KeyPlate.CountKeyPieces.keyPieces == 0", "expect Items/Diary.active == false"]
    for path, name, point, yaw in free:
        w.take(path, name, point, floors, yaw=yaw)
    for door, _ in LOCKED_ROOMS:
        if w.keys == 0:
            raise SystemExit("puzzle_script: no key left for %s" % door)
        way_in = w.unlock(scene, door)
        for path, name, point, yaw in behind[door]:
            w.take(path, name, point, floors, way_in, yaw)
    if w.pieces != 8:
        raise SystemExit("puzzle_script: %d pieces found, not 8" % w.pieces)

    # The safe in the study, its key whole: the plate shows the eight pieces until it opens.
    w.out += ["", "screenshot whole_puzzle.png"]
    w.door(scene, "Study/Safe/SafeDoor", "safe")
    w.out += ['expect Study/Safe/SafeDoor.tag == "Untagged"', 'expect Study/Safe.Animation.playing == ["OpenSafe"]',
              'expect OpenDoor.AudioSource.oneShots == ["safe_open"]', "expect FindsHud/KeyPlate.active == false",
              "wait 2", "face Items/Diary", "frames 2", "expect OpenDoor.OpenDoor.HaveTheDiary == false",
              "tap-object Items/Diary", "frames 2", "expect OpenDoor.OpenDoor.HaveTheDiary == true",
              "expect FindsHud/Notices/LetsGetOut.active == true"]
    # Out: the front door reaches the endings, once.
    w.door(scene, "Doors/FrontDoor/Leaf", "diary")
    w.out += ["expect OpenDoor.OpenDoor.exitDoorOpen == true", 'expect Doors/FrontDoor/Leaf.tag == "ExitDoor"',
              "tap 640 360", "frames 1", "expect OpenDoor.OpenDoor.exitDoorOpen == true",
              'expect Doors/FrontDoor/Leaf.tag == "ExitDoor"', "expect OpenDoor.OpenDoor.HaveTheDiary == true",
              "expect FindsHud/KeyCount.CountKey.keys == %d" % w.keys,
              "expect FindsHud/KeyPlate.CountKeyPieces.keyPieces == 8",
              "expect FindsHud/BookPages.countBookPages.bookPages == %d" % w.pages]
    # The diary's last page, read until the cross, the road with its advertisement, and the menu; then
    # a second play, which starts as the first did.
    w.out += ["", "# The diary page, its cross, the road and the menu.", "wait 5.1",
              "expect DiaryPage/Page.active == true", "wait 3", "expect DiaryPage/Page/Cross.active == true",
              "press DiaryPage/Page/Cross", "frames 2", "expect DiaryPage/Page.active == false", "wait 3.1",
              "expect GameController/BlackScreen.active == true", "wait 2.1", "expect ads.showing == true",
              "wait 3.2", "key Escape", "frames 1", 'expect scene.name == "Menu"', "expect time.timeScale == 1",
              "expect audio.paused == false", "", "# Again from the start: nothing of the last ending is left.",
              "load Scen", "wait 1", 'expect scene.name == "Scen"', "expect OpenDoor.OpenDoor.exitDoorOpen == false",
              "expect OpenDoor.OpenDoor.HaveTheDiary == false", "expect DiaryPage/Page.active == false",
              "expect EndScreens/Black.active == false", "expect Player.PlayerHealth.enabled == true",
              "expect PauseScreens.PressBackButton.enabled == true", "expect time.timeScale == 1"]
    with open(os.path.join(ROOT, "tests/scenes/items/whole_puzzle.script"), "w") as f:
        f.write("\n".join(w.out) + "\n")
    print("seed %d: keys %d, pieces %d, pages %d, potion/start key %d" % (seed, key_no, piece_no, page_no, potion_no))
    print("route:", ", ".join(f[0].split("/")[-1] for f in free),
          *["| %s: %s" % (d.split("/")[1], ", ".join(f[0].split("/")[-1] for f in behind[d])) for d, _ in LOCKED_ROOMS])


if __name__ == "__main__":
    main()
