#!/usr/bin/env python3
"""Writes tests/scenes/interaction/tap_table.script: the dispatcher's table played on the real house.

For each tag of the table one object of the level that carries it: the player is put 4 m from it (the
tap must not reach) and then 3 m (it must), looking at the middle of its face; locked doors, the safe
and the exit door are tapped first without what they need and then with it. The aim point is where the
object's collider faces the player, worked out from the scene and prefab files, so the script follows
the house when it moves: run this again after moving a door or a piece of furniture.
Run: python3 tools/tap_table_script.py (from the repo root)."""
import json
import math
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EYE = 1.561      # the camera above the floor while standing (the mover rests 6 cm below the spawn height)
BODY = 0.941     # the player's position above the floor, at rest
FLOORS = (-2.6, 0.0, 2.85)


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def turn(yaw, v):
    """Rotation about y by `yaw` degrees: positive turns +z towards +x."""
    a = math.radians(yaw)
    return (v[0] * math.cos(a) + v[2] * math.sin(a), v[1], -v[0] * math.sin(a) + v[2] * math.cos(a))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def child(obj, name):
    for c in obj.get("children", []):
        if c.get("name") == name:
            return c
    raise KeyError(name)


def instance(scene, path):
    """The prefab instance (or object) at a path of the scene, by names."""
    parts = path.split("/")
    objs = scene["objects"]
    for i, p in enumerate(parts):
        found = [o for o in objs if o.get("name", o.get("prefab")) == p]
        if not found:
            raise KeyError(path)
        o = found[0]
        if i + 1 < len(parts):
            objs = o.get("children", [])
    return o


# tag, object path in the level, the prefab instance it sits in and the path inside it, what it needs
# (None, "key", "safe", "diary"), the clip it plays, the sound heard when it opens and when it refuses,
# which side of its face the player stands on (+1 along the object's +z), and a turn of that side in
# degrees so the player stands where the room has space.
TARGETS = [
    ("dooropenR", "Doors/BackRoomDoor/Leaf", None, "HouseDoorAnimR", "door_creak_1", None, 1, -30),
    ("dooropenL", "Doors/BathroomDoor/Leaf", None, "HouseDoorAnimL", "door_creak_1", None, -1, 55),
    ("dooropenLWide", "Doors/DiningRoomDoor/Leaf", None, "HouseDoorAnimLWide", "door_creak_2", None, -1, 55),
    ("dooropenRLocked", "Doors/ShutRoomDoor/Leaf", "key", "HouseDoorAnimR", "door_unlock_open", "door_locked", -1, -55),
    ("dooropenRWide", "Doors/AtticRoomDoor/Leaf", None, "HouseDoorAnimRWide", "door_creak_2", None, -1, -55),
    ("dooropenRWideLocked", "Doors/StudyDoor/Leaf", "key", "HouseDoorAnimRWide", "door_unlock_open_long", "door_locked", -1, 55),
    ("dooropenLLocked", "Doors/UpperShutRoomDoor/Leaf", "key", "HouseDoorAnimL", "door_unlock_open", "door_locked", 1, 0),
    ("prisondoorLocked", "Doors/CellDoor/Leaf", "key", "PrisonDoor", "prison_door_unlock", "prison_door_locked", -1, 0),
    ("prisondoor2", "Doors/SecondCellDoor/Leaf", None, "PrisonDoor2", "prison_door_open", None, -1, 0),
    ("cellardoorLocked", "Doors/StoreDoor/Leaf", "key", "CellarDoorWoodAnim", "cellar_door_unlock", "cellar_door_locked", -1, 0),
    ("halldrawerloda", "HallFurniture/HallDrawer/Drawer", None, "HallDrawerLoda", "drawer_open", None, 1, 70),
    ("byroloda", "Bedroom/ChestOfDrawers/Drawer1", None, "ByroLodaAnim", "drawer_open", None, 1, 0),
    ("kitchendoorL", "Kitchen/KitchenCabinets/Door4", None, "KitchenDoorL", "cabinet_open", None, 1, 0),
    ("kitchendoorR", "Kitchen/KitchenCabinets/Door5", None, "KitchenDoorR", "cabinet_open", None, 1, 0),
    ("cabinetdoorL", "Kitchen/WallCabinets/Door4", None, "CabinetDoorL", "cabinet_open", None, 1, 0),
    ("cabinetdoorR", "Kitchen/WallCabinets/Door5", None, "CabinetDoorR", "cabinet_open", None, 1, 0),
    ("vitrindoorL", "DiningRoom/DisplayCabinet/GlassDoorR", None, "VitrinDoorL", "vitrine_open", None, 1, 0),
    ("vitrindoorR", "DiningRoom/DisplayCabinet/GlassDoorL", None, "VitrinDoorR", "vitrine_open", None, 1, 0),
    ("safedoor", "Study/Safe/SafeDoor", "safe", "OpenSafe", "safe_open", "safe_locked", 1, 0),
    ("ExitDoor", "Doors/FrontDoor/Leaf", "diary", None, None, None, 1, 0),
]


def placed(scene, path):
    """World position and yaw of an object, its collider's centre and size, and its floor."""
    parts = path.split("/")
    # Up to the prefab instance in the scene, then into the prefab.
    for split in range(len(parts), 0, -1):
        try:
            inst = instance(scene, "/".join(parts[:split]))
        except KeyError:
            continue
        break
    chain = [inst]
    node = load("scenes/prefabs/%s.json" % inst["prefab"]) if "prefab" in inst else inst
    rest = parts[split:]
    for p in rest:
        node = child(node, p)
        chain.append(node)
    pos, yaw, scale = (0.0, 0.0, 0.0), 0.0, (1.0, 1.0, 1.0)
    for o in chain:
        local = tuple(o.get("position", [0, 0, 0]))
        local = tuple(l * s for l, s in zip(local, scale))
        pos = add(pos, turn(yaw, local))
        yaw += o.get("euler", [0, 0, 0])[1]
        scale = tuple(s * k for s, k in zip(scale, o.get("scale", [1, 1, 1])))
    box = next(c for c in node["components"] if c["type"] == "BoxCollider")
    centre = tuple(c * s for c, s in zip(box.get("center", [0, 0, 0]), scale))
    size = tuple(c * s for c, s in zip(box.get("size", [1, 1, 1]), scale))
    floor = max(f for f in FLOORS if f <= pos[1] + 0.01)
    return pos, yaw, centre, size, floor


def fmt(v):
    return " ".join("%.3f" % x for x in v)


def main():
    scene = load("scenes/Scen.json")
    out = ["# args: --scene Scen --seed 1",
           "# Made by tools/tap_table_script.py from the house's files; run it again when the house moves.",
           "# Every tag of the tap table on an object of the real house: 4 m away a tap does nothing, 3 m",
           "# away it does what its row says, with and without the key, the safe key or the diary; the dot",
           "# at the screen's centre shows only where the tap reaches.",
           "wait 1"]
    for tag, path, needs, clip, opens, refuses, side, lateral in TARGETS:
        pos, yaw, centre, size, floor = placed(scene, path)
        face = list(centre)
        face[2] += side * size[2] / 2
        aim = add(pos, turn(yaw, face))
        outward = turn(yaw + lateral, (0, 0, side))
        out += ["", "# %s: %s" % (tag, path)]
        for distance in (4.0, 3.0):
            drop = floor + EYE - aim[1]
            across = math.sqrt(max(distance ** 2 - drop ** 2, 0.0))
            eye = (aim[0] + outward[0] * across, floor + EYE, aim[2] + outward[2] * across)
            out += ["teleport Player %s" % fmt((eye[0], floor + BODY, eye[2])),
                    "teleport OpenDoor %s" % fmt(aim),
                    "face OpenDoor",
                    "frames 2",
                    "expect FindsHud/TapHint.active == %s" % ("true" if distance < 3.5 else "false")]
            if distance > 3.5:
                out += ["tap 640 360", "frames 1", 'expect %s.tag == "%s"' % (path, tag),
                        "expect OpenDoor.AudioSource.oneShots == []"]
        if needs:
            notice = {"key": "LockedDoor", "safe": "SafeLocked", "diary": "FindOutWhatIsInTheSafe"}[needs]
            out += ["tap 640 360", "frames 1", 'expect %s.tag == "%s"' % (path, tag),
                    "expect FindsHud/Notices/%s.active == true" % notice]
            if refuses:
                out.append('expect OpenDoor.AudioSource.oneShots == ["%s"]' % refuses)
            out += ["wait 3.2", "expect FindsHud/Notices/%s.active == false" % notice]
            out.append({"key": "call FindsHud/KeyCount.CountKey.countUpkeys",
                        "safe": "call FindsHud/KeyPlate.CountKeyPieces.test",
                        "diary": "set OpenDoor.OpenDoor.HaveTheDiary true"}[needs])
        out += ["tap 640 360", "frames 1"]
        if needs == "diary":
            out += ["expect OpenDoor.OpenDoor.exitDoorOpen == true", 'expect %s.tag == "%s"' % (path, tag),
                    "tap 640 360", "frames 1"]
            continue
        out += ['expect %s.tag == "Untagged"' % path,
                'expect OpenDoor.AudioSource.oneShots == ["%s"]' % opens,
                'expect %s.Animation.playing == ["%s"]' % ("Study/Safe" if needs == "safe" else path, clip)]
        if needs == "key":
            out += ["expect FindsHud/KeyCount.CountKey.keys == 0",
                    'expect FindsHud/KeyCount/Number.Text.text == "0"',
                    "expect FindsHud/Notices/KeyUsed.active == true"]
        if needs == "safe":
            out.append("expect FindsHud/KeyPlate.active == false")
        # Handled: a second tap is heard no more.
        out += ["tap 640 360", "frames 1", 'expect OpenDoor.AudioSource.oneShots == ["%s"]' % opens, "wait 3.2"]
    out.append("expect OpenDoor.OpenDoor.exitDoorOpen == true")
    with open(os.path.join(ROOT, "tests/scenes/interaction/tap_table.script"), "w") as f:
        f.write("\n".join(out) + "\n")

    # The dot as the player sees it, before the bathroom door; gone once the door is handled.
    tag, path = "dooropenL", "Doors/BathroomDoor/Leaf"
    side, lateral = next((t[6], t[7]) for t in TARGETS if t[1] == path)
    pos, yaw, centre, size, floor = placed(scene, path)
    face = list(centre)
    face[2] += side * size[2] / 2
    aim = add(pos, turn(yaw, face))
    outward = turn(yaw + lateral, (0, 0, side))
    across = math.sqrt(2.5 ** 2 - (floor + EYE - aim[1]) ** 2)
    stand = (aim[0] + outward[0] * across, floor + BODY, aim[2] + outward[2] * across)
    shot = ["# args: --scene Scen --seed 1",
            "# Made by tools/tap_table_script.py. The quiet dot at the screen's centre while the player looks at",
            "# a door within reach (tap_hint.png), and no dot once it is opened or with the setting off.",
            "wait 2",
            "teleport Player %s" % fmt(stand), "teleport OpenDoor %s" % fmt(aim), "face OpenDoor", "frames 3",
            "expect FindsHud/TapHint.active == true", "screenshot tap_hint.png",
            "set prefs.TapHint 0", "frames 1", "expect FindsHud/TapHint.active == false",
            "set prefs.TapHint 1", "frames 1", "expect FindsHud/TapHint.active == true",
            "tap 640 360", "frames 2", 'expect %s.tag == "Untagged"' % path,
            "expect FindsHud/TapHint.active == false"]
    with open(os.path.join(ROOT, "tests/scenes/interaction/tap_hint.script"), "w") as f:
        f.write("\n".join(shot) + "\n")


if __name__ == "__main__":
    main()
