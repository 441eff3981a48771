#!/usr/bin/env python3
"""Writes scenes/prefabs/Doors.json, the doors of the house in the doorways of tools/house.py, and the
clips they swing by, scenes/clips/NAME.json.

Each door is a group in its doorway's middle, turned so its local +z is the way it swings: a Leaf on
the hinge (tagged for the tap that opens it, its clip on its own Animation, DoorOpenClosed watching it)
and a DoorStop across the doorway, a carving navigation obstacle that closes the doorway to routes
while the door is shut. Hinged on the left (seen from the side it is pushed from) a leaf swings by
-92 degrees, on the right by +92. The doors on the way the self-play walks stand open.

Also here: the garden gate (locked, with the notice that says so), the slam of the cellar door when
the player reaches the foot of its stairs, and the volumes on both stairs.
Run: python3 tools/doors.py (from the repo root)."""
import json
import os

GROUND, UPPER, CELLAR = 0.0, 2.85, -2.6
H0, H1 = 50.8, 53.2
INNER, OUTER, CELL_WALL = 0.12, 0.25, 0.24
OPEN_ANGLE = 92
# The carving stop across a shut doorway, this deep: routes end about 0.85 m from the wood (the depth's
# half and the monster's radius), so the crawler's lunge brings its hand and face just to the door and
# not through it. Two keep a shallow one (the monster's face reaches into their wood): the kitchen
# door, which faces the living room's across the hall, where two deep stops leave the bake's floor in
# pieces a route cannot cross; and the study's, beside the stairwell, where the tall one must come right
# up to the door for its hand to reach it.
STOP_DEPTH = 1.0
SHALLOW_STOP = {"KitchenDoor": 0.6, "StudyDoor": 0.6}
# The hit volume on a leaf, this deep through it: the crawler's hand reaches it only when it lunges.
HIT_DEPTH = 0.12
# The volume either side of a doorway that tells the monster it is at the door: short of the far wall
# of a hall, so two doors facing each other across it never share the monster.
TRIGGER_DEPTH = 1.1
# Wooden doors can be battered down; the iron ones, the front door and the boarded one cannot.
BREAKABLE = {"room": 0, "cellar": 1}
LEAF_H = 2.04

# Old paint, a colour per room, over the yellowed gloss of "painted_wood".
PAINT = {
    "front": [0.36, 0.44, 0.38, 1], "back": [0.34, 0.3, 0.26, 1], "living": [0.96, 0.9, 0.8, 1],
    "dining": [0.58, 0.63, 0.54, 1], "backroom": [0.8, 0.77, 0.7, 1], "kitchen": [0.93, 0.94, 0.9, 1],
    "bath": [0.8, 0.88, 0.9, 1], "shut": [0.6, 0.58, 0.54, 1], "nursery": [0.95, 0.82, 0.8, 1],
    "study": [0.56, 0.43, 0.33, 1], "bedroom": [0.88, 0.84, 0.76, 1], "attic": [0.7, 0.68, 0.62, 1],
    "iron": [0.62, 0.56, 0.5, 1], "cellar": [0.8, 0.74, 0.66, 1],
}

# name, wall ("x": the wall stands at x = fixed and runs along z; "z": at z = fixed, along x), fixed,
# centre along the wall, doorway width, floor, wall thickness, the way it swings (+1 or -1 along the
# wall's normal), hinge ("L" or "R"), kind, tag, clip, paint, stands open at the start.
DOORS = [
    ("FrontDoor", "z", 0.0, 52.0, 1.0, GROUND, OUTER, 1, "R", "front", "ExitDoor", None, "front", False),
    ("BackDoor", "z", 15.0, 51.5, 0.9, GROUND, OUTER, -1, "L", "boarded", None, None, "back", False),
    ("LivingRoomDoor", "x", H0, 3.0, 0.9, GROUND, INNER, -1, "L", "room", "dooropenL", "HouseDoorAnimL", "living", True),
    ("DiningRoomDoor", "x", H0, 8.3, 1.1, GROUND, INNER, -1, "L", "room", "dooropenLWide", "HouseDoorAnimLWide", "dining", False),
    ("BackRoomDoor", "x", H0, 13.6, 0.9, GROUND, INNER, -1, "R", "room", "dooropenR", "HouseDoorAnimR", "backroom", False),
    ("KitchenDoor", "x", H1, 3.0, 0.9, GROUND, INNER, 1, "R", "room", "dooropenR", "HouseDoorAnimR", "kitchen", True),
    ("BathroomDoor", "x", H1, 7.5, 0.9, GROUND, INNER, 1, "L", "room", "dooropenL", "HouseDoorAnimL", "bath", False),
    ("ShutRoomDoor", "x", H1, 13.9, 0.9, GROUND, INNER, 1, "R", "room", "dooropenRLocked", "HouseDoorAnimR", "shut", False),
    ("CellarDoor", "z", 5.8, 57.8, 0.9, GROUND, INNER, -1, "L", "cellar", "cellardoor", "CellarDoorWoodAnim", "cellar", True),
    ("NurseryDoor", "x", H0, 2.3, 0.9, UPPER, INNER, -1, "R", "room", "dooropenR", "HouseDoorAnimR", "nursery", True),
    ("StudyDoor", "x", H0, 7.4, 1.1, UPPER, INNER, -1, "R", "room", "dooropenRWideLocked", "HouseDoorAnimRWide", "study", False),
    ("UpperShutRoomDoor", "x", H0, 13.9, 0.9, UPPER, INNER, -1, "L", "room", "dooropenLLocked", "HouseDoorAnimL", "shut", False),
    ("BedroomDoor", "x", H1, 2.7, 0.9, UPPER, INNER, 1, "L", "room", "dooropenL", "HouseDoorAnimL", "bedroom", False),
    ("AtticRoomDoor", "x", H1, 13.9, 1.1, UPPER, INNER, 1, "R", "room", "dooropenRWide", "HouseDoorAnimRWide", "attic", False),
    ("CellDoor", "z", 11.6, 53.93, 0.9, CELLAR, CELL_WALL, 1, "L", "prison", "prisondoorLocked", "PrisonDoor", "iron", False),
    ("SecondCellDoor", "z", 11.6, 55.27, 0.9, CELLAR, CELL_WALL, 1, "L", "prison", "prisondoor2", "PrisonDoor2", "iron", False),
    ("StoreDoor", "z", 11.6, 57.8, 0.9, CELLAR, CELL_WALL, 1, "L", "cellar", "cellardoorLocked", "CellarDoorWoodAnim", "cellar", False),
]

# How each clip swings: seconds to open, and the sign of the turn (hinged left: +, right: -). A heavy
# door starts slowly, a latch gives first, and it settles past its end before it comes back a little.
CLIPS = {
    "HouseDoorAnimL": (1.4, -1), "HouseDoorAnimR": (1.4, 1), "HouseDoorAnimLWide": (1.9, -1),
    "HouseDoorAnimRWide": (1.9, 1), "PrisonDoor": (2.2, -1), "PrisonDoor2": (2.2, -1),
    "CellarDoorWoodAnim": (1.6, -1),
}


def r(v):
    return [round(x, 4) for x in v]


def swing_clip(name, length, sign):
    a = OPEN_ANGLE * sign
    keys = [[0, [0, 0, 0]], [round(length * 0.12, 3), [0, 3 * sign, 0]], [round(length * 0.2, 3), [0, 4 * sign, 0]],
            [round(length * 0.8, 3), [0, a + 3 * sign, 0]], [length, [0, a, 0]]]
    return {"name": name, "length": length, "wrap": "once",
            "tracks": [{"property": "euler", "ease": "smooth", "keys": keys}]}


def slam_clip():
    """The cellar door thrown shut from open: fast, a bounce off the frame, shut."""
    a = OPEN_ANGLE * CLIPS["CellarDoorWoodAnim"][1]
    keys = [[0, [0, a, 0]], [0.12, [0, a * 0.85, 0]], [0.42, [0, 0, 0]], [0.52, [0, a * 0.06, 0]], [0.66, [0, 0, 0]]]
    return {"name": "DoorCloseCellar", "length": 0.66, "wrap": "once",
            "tracks": [{"property": "euler", "ease": "smooth", "keys": keys}]}


def placement(wall, fixed, along, base, swing):
    """Position and yaw of a doorway's group: local +z points the way the door swings."""
    if wall == "x":
        return [fixed, base, along], (90 if swing > 0 else -90)
    return [along, base, fixed], (0 if swing > 0 else 180)


def leaf_mesh(kind, w, h, side):
    sx = f"{w:.3f}".rstrip("0").rstrip(".")
    if kind == "prison":
        return f"prison_door:{sx}x{h}x{side}", "metal"
    if kind == "cellar":
        return f"cellar_door:{sx}x{h}x{side}", "aged_wood"
    # Old gloss gone to a craze of fine cracks, chipped here and there.
    return f"room_door:{sx}x{h}x{side}x{6 if kind == 'front' else 4}", "enamel"


def door(row):
    name, wall, fixed, along, width, base, thick, swing, hinge, kind, tag, clip, paint, open_ = row
    pos, yaw = placement(wall, fixed, along, base, swing)
    hs = -1 if hinge == "L" else 1   # hinged on the left: the hinge at local -x
    side = -hs                       # the leaf hangs from the hinge toward the latch
    w = round(width - 0.03, 3)
    hinge_x = hs * (width / 2 - 0.025)
    leaf_z = thick / 2 - 0.025
    mesh, texture = leaf_mesh(kind, w, LEAF_H, side)
    angle = (OPEN_ANGLE * CLIPS[clip][1]) if open_ else 0
    comps = [{"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture, "color": PAINT[paint]},
             {"type": "BoxCollider", "size": r([w, LEAF_H, 0.045]), "center": r([side * w / 2, LEAF_H / 2, 0]),
              "navigationStatic": False}]
    if clip:
        shared = [clip] + (["DoorCloseCellar"] if tag == "cellardoor" else [])
        comps.append({"type": "Animation", "playAutomatically": False, "sharedClips": shared})
        watcher = {"type": "DoorOpenClosed", "doorOpen": open_, "doorStop": f"./{name}/DoorStop"}
        if tag == "cellardoor":
            watcher["reopenTag"] = "cellardoor"  # it slams behind the player, who must get out again
        comps.append(watcher)
    leaf = {"name": "Leaf", "position": r([hinge_x, 0.008, leaf_z]), "euler": [0, angle, 0], "components": comps}
    if tag:
        leaf["tag"] = "doorOpen" if open_ else tag
    kids = [leaf,
            {"name": "DoorStop", "position": [0, 0.9, 0], "components": [
                {"type": "NavMeshObstacle", "size": r([width, 2.2, SHALLOW_STOP.get(name, STOP_DEPTH)]), "carving": True}]}]
    if kind in BREAKABLE:
        breakable(name, leaf, kids, kind, w, side, width, texture)
    if kind == "boarded":
        # Nailed shut from inside long ago: three boards across the leaf and the frame.
        for i, (y, tilt) in enumerate([(0.55, 4), (1.15, -3), (1.75, 5)]):
            kids.append({"name": f"Board{i + 1}", "position": r([0, y, leaf_z + 0.045]), "euler": [0, 0, tilt],
                         "scale": [width + 0.22, 0.14, 0.025], "components": [
                             {"type": "MeshRenderer", "mesh": "box", "mainTexture": "aged_wood",
                              "color": [0.66, 0.58, 0.5, 1], "textureScale": [1.2, 0.15]}]})
    return {"name": name, "position": r(pos), "euler": [0, yaw, 0], "children": kids}


def breakable(name, leaf, kids, kind, w, side, width, texture):
    """What the monster batters: the hit volume on the leaf (it swings with it), the health that
    counts the blows, the broken leaf hung from the same hinge with its wreck on the floor, and the
    volume either side of the doorway that tells the monster it is at a door."""
    at = f"./{name}"
    sx = f"{w:.3f}".rstrip("0").rstrip(".")
    paint = leaf["components"][0]["color"]
    leaf["children"] = [
        # The leaf's middle, a hand's depth either side, on the layer taps and eyes do not see.
        {"name": "Breakable", "layer": 2, "position": r([side * w / 2, LEAF_H / 2, 0]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": r([w - 0.04, LEAF_H, HIT_DEPTH]), "navigationStatic": False},
            {"type": "MonsterHandHitDoor", "doorSmashLjud": "door_bash", "doorHealthHolder": f"{at}/Leaf/Breakable"},
            {"type": "DoorHealth", "doorSmashLjud": "door_smash", "door": f"{at}/Leaf", "brokenDoor": f"{at}/Leaf/Broken",
             "DoorStop": f"{at}/DoorStop", "Trigger": f"{at}/BreakTrigger"}]},
        {"name": "Broken", "active": False, "components": [
            {"type": "MeshRenderer", "mesh": f"broken_door:{sx}x{LEAF_H}x{side}x{BREAKABLE[kind]}", "mainTexture": texture,
             "color": paint}],
         "children": [{"name": "Wreck", "position": [0, -0.008, 0], "components": [
             {"type": "MeshRenderer", "mesh": f"door_wreck:{sx}x{side}x{BREAKABLE[kind]}", "mainTexture": texture,
              "color": paint}]}]}]
    kids.append({"name": "BreakTrigger", "layer": 2, "position": [0, 0.6, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": r([width + 0.3, 1.2, TRIGGER_DEPTH]), "navigationStatic": False},
        {"type": "breakDoorTrigger"}]})


def garden_gate():
    """The gate in the garden wall, locked; the wall's doorway is at x 40 in the front wall (z -18)."""
    w = 1.36
    return {"name": "GardenGate", "tag": "Gate", "position": [40.0 + w / 2, -0.04, -18.0], "components": [
        {"type": "MeshRenderer", "mesh": f"prison_door:{w}x2.02x-1", "mainTexture": "metal", "color": [0.5, 0.46, 0.42, 1]},
        {"type": "BoxCollider", "size": [w, 2.02, 0.06], "center": [-w / 2, 1.01, 0]},
        {"type": "DestroyGate"}]}


def trigger(name, pos, size, comps):
    # On the layer taps do not see, so a tap reaches the door behind the volume.
    return {"name": name, "layer": 2, "position": r(pos),
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": r(size)}] + comps}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    scenes = os.path.join(here, "..", "scenes")
    clips_dir = os.path.join(scenes, "clips")
    os.makedirs(clips_dir, exist_ok=True)
    clips = [swing_clip(n, length, sign) for n, (length, sign) in CLIPS.items()] + [slam_clip()]
    for c in clips:
        with open(os.path.join(clips_dir, c["name"] + ".json"), "w") as f:
            f.write("// Made by tools/doors.py: edit that and run it again.\n")
            json.dump(c, f, indent=1)
            f.write("\n")
    doors = [door(d) for d in DOORS]
    notices = {"name": "DoorNotices", "components": [
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [
        {"name": "GateLockedText", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [900, 60],
             "anchoredPosition": [0, 150]},
            {"type": "Text", "text": "The gate is locked. There has to be another way out.", "fontSize": 30,
             "color": [0.85, 0.8, 0.72, 1], "alignment": "MiddleCenter"}]}]}
    extras = [
        garden_gate(),
        # Carried along with the player: it finds the gate as the player walks up to it.
        {"name": "GateSense", "layer": 2, "components": [
            {"type": "SphereCollider", "isTrigger": True, "radius": 1.6},
            # The player is the level's: the instance names it.
            {"type": "FollowTransform"},
            {"type": "GateIsClosedText", "gateIsLockedText": "./DoorNotices/GateLockedText"}]},
        notices,
        # At the foot of the cellar stairs the door above slams shut behind the player, once.
        trigger("CellarDoorSlam", [57.8, -1.7, 10.4], [1.1, 1.8, 0.7], [
            {"type": "DoorCellarClosed", "animationHolder": "./CellarDoor/Leaf", "doorClosedLjud": "door_slam"}]),
        trigger("CellarStairsFoot", [57.8, -1.7, 9.2], [1.1, 1.8, 0.5], [{"type": "DownCellar"}]),
        trigger("CellarStairsHead", [57.8, 0.9, 5.4], [0.9, 1.8, 0.5], [{"type": "UpCellar"}]),
        trigger("StairsFoot", [52.6, 0.9, 8.5], [1.1, 1.8, 0.6], [{"type": "GoDownStairs"}]),
        trigger("StairsHead", [52.6, 3.75, 13.4], [1.1, 1.8, 0.6], [{"type": "GoUpstairs"}]),
    ]
    prefab = {"name": "Doors", "children": doors + extras}
    with open(os.path.join(scenes, "prefabs", "Doors.json"), "w") as f:
        f.write("// Doors: the house's doors, the garden gate and the stair volumes. Made by tools/doors.py: edit that\n"
                "// and run it again.\n")
        json.dump(prefab, f, indent=1)
        f.write("\n")
    print(f"wrote Doors.json ({len(doors)} doors) and {len(clips)} clips")


if __name__ == "__main__":
    main()
