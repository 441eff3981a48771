#!/usr/bin/env python3
"""Writes the prefabs of the house's endings: scenes/prefabs/FamilyRoomEnd.json, the family room as the
endings see it (the two portraits that fall from its wall, the end camera, the table with the secret
paper), and scenes/prefabs/BackExitDoor.json, the tap on the boarded back door.

The family room stands apart from the house (tools/house.py): x 131.4 to 136.4, z 77.4 to 82.8.
The portraits hang on its north wall; the end camera looks at them from the room's middle. A painting
falls as a real one does: it shudders on its nail, drops straight down, lands on its bottom edge and
slaps over onto its face.
Run: python3 tools/endings.py (from the repo root)."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "scenes", "prefabs")
NORTH = 82.64   # the wall's inner face, less the frame's depth
G = 9.81


def r(v):
    return [round(x, 4) for x in v]


def fall_clip(name, x, bottom, delay):
    """Keys of a painting hung with its bottom edge at height `bottom`: pivot on that edge."""
    pos, rot = [], []
    t0 = 0.0
    rest = [x, bottom, NORTH]
    pos.append([0, r(rest)])
    rot.append([0, [0, 180, 0]])
    # The nail gives: a shudder either way, a first small drop.
    for k, (dt, z) in enumerate([(0.1 + delay, 2.5), (0.08, -3.0), (0.09, 1.5), (0.1, -1.0)]):
        t0 += dt
        rot.append([round(t0, 3), [0, 180, z]])
        pos.append([round(t0, 3), r([x, bottom - 0.012 * (k + 1), NORTH])])
    # Free fall to the floor.
    start = bottom - 0.048
    fall_t = math.sqrt(2 * (start - 0.025) / G)
    steps = 6
    for i in range(1, steps + 1):
        t = fall_t * i / steps
        pos.append([round(t0 + t, 3), r([x, start - 0.5 * G * t * t, NORTH - 0.01 * i])])
    t0 += fall_t
    rot.append([round(t0, 3), [2, 180, 0]])
    # Over onto its face, faster and faster, a slap and a small bounce.
    tip = 0.42
    for i in range(1, 6):
        f = (i / 5) ** 2
        rot.append([round(t0 + tip * i / 5, 3), [round(2 + 88 * f, 2), 180, 0]])
    t0 += tip
    pos.append([round(t0, 3), r([x, 0.025, NORTH - 0.08])])
    rot.append([round(t0 + 0.08, 3), [84, 180, 0]])
    rot.append([round(t0 + 0.2, 3), [90, 180, 0]])
    pos.append([round(t0 + 0.2, 3), r([x, 0.025, NORTH - 0.08])])
    return {"name": name, "length": round(t0 + 0.2, 3), "wrap": "once",
            "tracks": [{"property": "position", "keys": pos}, {"property": "euler", "keys": rot}]}


def portrait(name, x, centre_y, w, h, texture, delay):
    bottom = centre_y - h / 2
    return {"name": name, "position": r([x, bottom, NORTH]), "euler": [0, 180, 0],
            "components": [{"type": "Animation", "playAutomatically": False,
                            "clips": [fall_clip(name, x, bottom, delay)]}],
            "children": [{"prefab": "Painting", "position": [0, round(h / 2, 3), 0], "scale": [w, h, 0.04],
                          "overrides": {"": {"MeshRenderer": {"mainTexture": texture}}}}]}


def family_room_end():
    camera = {"name": "EndCamera", "active": False, "position": [133.9, 1.42, 79.7], "euler": [6, 0, 0],
              "components": [
                  {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.05, "farClipPlane": 20,
                   "backgroundColor": [0, 0, 0, 1]},
                  {"type": "AudioListener"}],
              "children": [
                  # A cold light from behind the camera, on the wall and the floor below it.
                  {"name": "Light", "position": [0.3, 0.7, -0.6], "euler": [18, -4, 0], "components": [
                      {"type": "Light", "lightType": "spot", "color": [0.62, 0.7, 0.95, 1], "intensity": 1.6,
                       "range": 6, "spotAngle": 70, "spotSoftness": 0.5, "shadows": True}]}]}
    kids = [
        portrait("HexmorraTavla", 133.1, 1.62, 0.46, 0.6, "portrait_girl", 0.0),
        portrait("HexmorraMomTavla", 134.75, 1.66, 0.6, 0.8, "painting_portrait", 0.18),
        camera,
    ]
    return {"name": "FamilyRoomEnd", "children": kids}


def back_exit_door():
    # Over the boards of the back door, on the inside: the tap's target, tagged for the page ending.
    return {"name": "BackExitDoor", "position": [51.5, 0.0, 14.82],
            "components": [{"type": "ClickExitDoor", "doorCollider": "./Boards", "headDoorLocked": "door_locked"}],
            "children": [
                {"name": "Boards", "tag": "exitdoor", "position": [0, 1.05, 0], "components": [
                    {"type": "BoxCollider", "size": [0.95, 2.0, 0.06], "navigationStatic": False}]}]}


def write(name, comment, prefab):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write("// " + comment + " Made by tools/endings.py: edit that and run it again.\n")
        json.dump(prefab, f, indent=1)
        f.write("\n")


def main():
    write("FamilyRoomEnd", "The family room at the end: the girl's and her mother's portraits, the end camera.",
          family_room_end())
    write("BackExitDoor", "The boarded back door as the page ending's way out.", back_exit_door())


if __name__ == "__main__":
    main()
