#!/usr/bin/env python3
"""Writes scenes/prefabs/GhostAppearances.json: the ghost girl's short appearances in the house, each with
the trigger volume that sets it off where the player comes in, and a sound bank of its own where she is.

- the ground hall, coming to the foot of the stairs: she stands at its far end, by the back-room door,
  and is gone;
- the living room, a few steps in: she walks across its far end, past the window;
- the cellar stairs, from the top: an arm reaches round the end of the wall at their foot;
- the cells, coming toward their doors: she stands with her back turned, and turns round;
- the landing, at the top of the stairs: her scream from the dark of the attic room;
- three faces (one is drawn each visit): the kitchen's east wall, the nursery's west wall, the bathroom's;
- three flights (one is drawn each visit): across the upper hall, the dining room, the cellar.

Before its clip is played each figure waits far below the house; a clip's first key brings it in.
Run: python3 tools/ghostshow.py (from the repo root)."""
import json
import math
import os

TRIGGER_LAYER = 2   # taps pass through
AWAY = [0, -40, 0]  # where a figure waits until its clip brings it in
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes", "prefabs", "GhostAppearances.json")


def r(v, n=3):
    if isinstance(v, (list, tuple)):
        return [r(x, n) for x in v]
    return round(v, n)


def volume(name, centre, size, components, active=True):
    o = {"name": name, "layer": TRIGGER_LAYER, "position": r(centre), "components":
         [{"type": "BoxCollider", "isTrigger": True, "size": r(size), "navigationStatic": False}] + components}
    if not active:
        o["active"] = False
    return o


def track(path, prop, keys, ease="smooth"):
    return {"path": path, "property": prop, "ease": ease, "keys": [[r(t), r(v)] for t, v in keys]}


def clip(name, length, tracks):
    return {"name": name, "length": length, "wrap": "once", "tracks": tracks}


# The house's ghost sounds (as the level's own bank has them); each scare's bank changes the one it plays.
GHOST_SOUNDS = {"seeSound": "whisper_1", "screamSound": "scream_girl", "walkSound": "ghost_steps",
                "flicker": "flicker_buzz", "faceSee": "scare_sting", "lightSwitch": "light_switch",
                "tavlaHead": "painting_fall", "doorSlam": "door_slam", "faceScreen": "scare_sting",
                "standHexmorra": "whisper_2", "scareFace": "scare_sting", "TVscreenscareFace": "scare_sting"}


def bank(name, at, **clips):
    """A sound bank standing where she shows."""
    return {"name": name, "position": r(at), "components": [{"type": "PlaySounds", **GHOST_SOUNDS, **clips}]}


def girl(name="Girl", gait="idle"):
    """The ghost girl's figure, without her stalking body's collider and tag (nothing hunts or counts
    these), in the gait given."""
    o = {"prefab": "Hexmorra", "name": name, "position": AWAY,
         "overrides": {".": {"tag": "Untagged", "CapsuleCollider": {"enabled": False}}}}
    if gait != "idle":
        o["overrides"]["."]["Animation"] = {"clip": gait}
    return o


def holder(name, clip_list, children, default=None):
    anim = {"type": "Animation", "playAutomatically": False, "clips": clip_list}
    if default:
        anim["clip"] = default
    return {"name": name, "components": [anim], "children": children}


def heading(dx, dz):
    return math.degrees(math.atan2(dx, dz))


def at_doorway():
    """The far end of the ground hall: she stands at the back-room door, looking down the hall at the
    player, tilts her head and is gone."""
    spot, yaw = [51.15, 0.0, 13.9], 180
    stand = clip("StandInDoor", 1.0, [
        track("Girl", "position", [(0, spot), (1.0, spot)], ease="step"),
        track("Girl", "euler", [(0, [0, yaw, 0]), (0.5, [0, yaw - 4, 0]), (1.0, [0, yaw - 6, 0])]),
    ])
    return [holder("GirlInDoorway", [stand], [girl()], default="StandInDoor"),
            bank("GirlInDoorwaySound", [51.15, 1.3, 13.9], seeSound="whisper_1"),
            volume("GirlInDoorwayTrigger", [52.65, 1.0, 8.0], [1.0, 2.0, 0.5],
                   [{"type": "HexmorraDoor", "animationHolder": "./GirlInDoorway",
                     "soundHolder": "./GirlInDoorwaySound"}])]


def walk_across():
    """The living room: she glides across its far end, from the window's corner toward the double
    doorway, as the player comes in from the hall."""
    a, b = [46.5, 0.0, 1.3], [46.5, 0.0, 5.2]
    walk = clip("HexmorraWalk", 2.0, [
        track("Girl", "position", [(0, a), (2.0, b)], ease="linear"),
        track("Girl", "euler", [(0, [0, 0, 0]), (2.0, [0, 0, 0])]),
    ])
    return [holder("GirlWalking", [walk], [girl(gait="walk")]),
            bank("GirlWalkingSound", [46.5, 1.0, 3.2], walkSound="ghost_steps"),
            volume("GirlWalkingTrigger", [49.5, 1.0, 3.0], [0.5, 2.0, 2.2],
                   [{"type": "HexmorraWalk", "animationHolder": "./GirlWalking",
                     "soundHolder": "./GirlWalkingSound"}])]


def arm_round_wall():
    """The foot of the cellar stairs, a few steps above it: a long pale arm reaches round the end of the
    wall beside them at the height of the player's eyes, its hand curling onto the corner, and draws back."""
    out, back = [56.98, -0.3, 9.47], [56.3, -0.3, 9.6]  # the shoulder, behind the wall's end
    arm = clip("ArmReach", 1.0, [
        track("Arm", "position", [(0, back), (0.22, out), (0.7, out), (0.95, back), (1.0, AWAY)]),
        track("Arm", "euler", [(0, [0, 0, 84]), (0.22, [0, 24, 92]), (0.4, [0, 32, 100]), (0.7, [0, 30, 96]),
                               (1.0, [0, 0, 84])]),
    ])
    limb = {"name": "Arm", "position": AWAY, "scale": [1.3, 1.3, 1.3], "components": [
        {"type": "MeshRenderer", "mesh": "hexmorra_arm", "mainTexture": "fabric", "emission": [0.075, 0.085, 0.095, 1]}]}
    return [holder("ArmAtStairs", [arm], [limb], default="ArmReach"),
            bank("ArmAtStairsSound", out, tavlaHead="whisper_2"),
            volume("ArmAtStairsTrigger", [57.8, -0.8, 7.7], [0.9, 2.0, 0.5],
                   [{"type": "HexmorraArm", "animationHolder": "./ArmAtStairs",
                     "soundHolder": "./ArmAtStairsSound"}])]


def turns_round():
    """The cells: she stands with her back to the player before the second cell's door, and turns."""
    spot = [55.27, -2.6, 11.05]
    turn = clip("turnaround", 0.6, [
        track("Girl", "position", [(0, spot), (0.6, spot)], ease="step"),
        track("Girl", "euler", [(0, [0, 0, 0]), (0.08, [0, -8, 0]), (0.3, [0, -170, 0]), (0.4, [0, -186, 0]),
                                (0.6, [0, -180, 0])]),
    ])
    face = {"name": "Face", "active": False, "position": r([spot[0], -1.3, spot[2] - 0.35]), "euler": [0, 0, 0],
            "scale": [0.5, 0.5, 0.5], "components": [
                {"type": "MeshRenderer", "mesh": "quad", "mainTexture": "ghost_face_cutout", "transparent": True}]}
    # She is there from the start, her back to whoever comes toward the cells.
    figure = dict(girl(), position=spot)
    return [holder("GirlTurning", [turn], [figure]), face,
            bank("GirlTurningSound", [spot[0], -1.3, spot[2]], standHexmorra="whisper_2"),
            volume("GirlTurningTrigger", [54.6, -1.6, 8.7], [2.0, 2.0, 0.5],
                   [{"type": "HexmorraStandScript", "animationHolder": "./GirlTurning",
                     "soundHolder": "./GirlTurningSound", "face": "./Face"}])]


def scream():
    """The landing: her scream from the dark of the attic room's door, once."""
    return [bank("ScreamSound", [53.6, 4.2, 13.9], screamSound="scream_girl"),
            volume("ScreamTrigger", [52.6, 3.85, 12.4], [1.2, 2.0, 0.5],
                   [{"type": "SoundTriggerScream", "soundHolder": "./ScreamSound"}])]


FACES = {  # where the face hangs (the placement's spots), where the player stands when it shows
    "FaceKitchen": ([57.9, 1.5, 2.9], [54.4, 1.0, 3.0]),
    "FaceNursery": ([46.4, 4.2, 3.9], [49.7, 3.85, 2.3]),
    "FaceBathroom": ([56.9, 1.55, 6.6], [54.3, 1.0, 7.5]),
}


def faces():
    objs = []
    for name, (spot, stand) in FACES.items():
        yaw = heading(stand[0] - spot[0], stand[2] - spot[2]) + 180  # a quad shows its face toward -z
        face = {"name": "Face", "active": False, "position": r([spot[0] - stand[0], spot[1] - stand[1], spot[2] - stand[2]]),
                "euler": r([0, yaw, 0]), "scale": [0.7, 0.7, 0.7], "components": [
                    {"type": "MeshRenderer", "mesh": "quad", "mainTexture": "ghost_face_cutout", "transparent": True}]}
        sound = bank("Sound", [spot[0] - stand[0], spot[1] - stand[1], spot[2] - stand[2]])
        trig = volume(name, stand, [0.5, 2.0, 1.0], [{"type": "FaceScareTrigger", "hexmorraFace": "./" + name + "/Face",
                                                      "soundHolder": "./" + name + "/Sound"}], active=False)
        trig["children"] = [face, sound]
        objs.append(trig)
    return objs


FLIGHTS = {  # the path she flies across the player's view, where the player stands
    "FlightUpperHall": ([50.9, 2.85, 3.6], [53.1, 2.85, 4.4], [52.0, 3.85, 7.6]),
    "FlightDiningRoom": ([47.4, 0.0, 6.2], [47.0, 0.0, 10.4], [48.8, 1.0, 8.3]),
    "FlightCellar": ([53.8, -2.6, 4.4], [57.0, -2.6, 3.6], [55.6, -1.6, 8.0]),
}


def flights():
    objs = []
    for name, (a, b, stand) in FLIGHTS.items():
        rel = lambda p: [p[0] - stand[0], p[1] - stand[1], p[2] - stand[2]]
        yaw = heading(b[0] - a[0], b[2] - a[2])
        run = clip("GhostRun2", 1.2, [
            track("Girl", "position", [(0, rel(a)), (1.1, rel(b)), (1.2, AWAY)], ease="linear"),
            track("Girl", "euler", [(0, [14, yaw, 0]), (1.2, [14, yaw, 0])]),
        ])
        ghost = holder("Ghost", [run], [girl(gait="walk")])
        trig = volume(name, stand, [0.4, 2.0, 1.0], [{"type": "GhostRunScript", "ghostObject": "./" + name + "/Ghost",
                                                      "Ghostljud": "whisper_1"}], active=False)
        trig["children"] = [ghost]
        objs.append(trig)
    return objs


def main():
    objs = at_doorway() + walk_across() + arm_round_wall() + turns_round() + scream() + faces() + flights()
    prefab = {"name": "GhostAppearances", "children": objs}
    with open(OUT, "w") as f:
        f.write("// The ghost girl's short appearances in the house, each set off where the player comes in; the\n"
                "// faces and flights are the targets of the random placement's draws. Made by tools/ghostshow.py:\n"
                "// edit that and run it again.\n")
        json.dump(prefab, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
