#!/usr/bin/env python3
"""Writes scenes/prefabs/BabyScares.json: the baby's scares round the house, their figures, clips and
trigger volumes. Run from the repo root after changing a place, a pose or a clip:
    python3 tools/babyscares.py
The figures are put together from the crawling baby's jointed parts (engine/assets/FigureMeshes.cpp),
so every baby in the house is the same pale thing. Where a scare's behaviour slows a clip down (the cot's
clips play at 0.4, the hands' at 0.3), the keys are written for that speed: what must be seen happens
early in the clip.

Where the player comes from decides each place: every trigger is entered facing what it wakes, with the
thing inside the flashlight's cone (a half-angle of 23 degrees) at that moment."""
import json
import math
import os

from figures import EYE_GLOW, clip, e, glow, part, r, track

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes", "prefabs", "BabyScares.json")

UPPER = 2.85  # the upper floor's boards
GROUND = 0.0
CAMERA = "Player/HeadBob/Main Camera"
HOUSE_SOUNDS = "SoundHolders/HouseSounds"
# References out of the prefab into the level are written on the prefab's line in scenes/Scen.json (a
# prefab is checked alone); main() prints that line. path -> {behaviour: {field: object}}.
SCENE_REFS = {}


def from_scene(path, behaviour, **fields):
    SCENE_REFS.setdefault(path, {}).setdefault(behaviour, {}).update(fields)


def yaw_to(frm, to):
    """The turn about y that points +z from `frm` at `to` (x, z)."""
    return math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1]))


def trigger(name, centre, size, behaviour):
    # On "Ignore Raycast", so taps and sight lines pass through the volume.
    return {"name": name, "layer": 2, "position": r(list(centre)), "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": r(list(size))}, behaviour]}


def baby_parts(eyes=True, stump=False):
    """The crawling baby's head, arms and legs on their joints, as the chaser has them."""
    head_kids = []
    if eyes:
        head_kids.append({"name": "Eye", "position": [0, 0.07, 0.37], "children": [
            glow("GlowL", (-0.075, 0, 0), EYE_GLOW), glow("GlowR", (0.075, 0, 0), EYE_GLOW)]})
    if stump:
        head_kids.append(part("Stump", (0, 0, 0), "baby_stump"))
    return [part("Head", (0, 0.36, 0.18), "baby_head", children=head_kids),
            part("ArmL", (-0.15, 0.36, 0.1), "baby_arm", scale=[-1, 1, 1]),
            part("ArmR", (0.15, 0.36, 0.1), "baby_arm"),
            part("LegL", (-0.15, 0.26, -0.34), "baby_leg", scale=[-1, 1, 1]),
            part("LegR", (0.15, 0.26, -0.34), "baby_leg")]


def severed_head(name, position, euler, eyes, scale=1.0, tag=None, collider=False, emission=None):
    comps = []
    if collider:
        comps.append({"type": "SphereCollider", "radius": 0.2, "center": [0, 0.04, 0.2]})
    kids = []
    if eyes:
        kids.append({"name": "Eye", "position": [0, 0.07, 0.37], "children": [
            glow("GlowL", (-0.075, 0, 0), EYE_GLOW), glow("GlowR", (0.075, 0, 0), EYE_GLOW)]})
    kids.append(part("Stump", (0, 0, 0), "baby_stump"))
    return part(name, position, "baby_head", children=kids, components=comps, euler=euler, tag=tag,
                scale=[scale] * 3 if scale != 1.0 else None, emission=emission)


# ---------------------------------------------------------------------------------------------------
# The nursery cot. It stands under the window with its foot to the window and its pillow end toward the
# door, so a player coming in from the upper hall walks straight at the baby's face. The baby lies on its
# belly, the wrong size for a baby and the wrong colour, its feet up behind it.
COT = (46.6, UPPER, 3.0)
BED_BABY_SCALE = 0.8
PRONE_Y = 0.236  # the belly on the mattress (top 0.37 in the cot), at that scale
PRONE = {"Figure": e(0, 0, 0), "Figure/Head": e(8, 35, -15), "Figure/ArmL": e(-30, -25, 0),
         "Figure/ArmR": e(-30, 25, 0), "Figure/LegL": e(105, 0, 0), "Figure/LegR": e(105, 0, 0)}


def cot_clips():
    idle = clip("Idle", 2.4, "loop", [
        # Breathing, slow and shallow; then one hand twitches, as if it dreamt.
        track("Figure", "position", [(0, e(0, PRONE_Y)), (1.2, e(0, PRONE_Y + 0.012)), (2.4, e(0, PRONE_Y))]),
        track("Figure", "euler", [(0, PRONE["Figure"]), (2.4, PRONE["Figure"])]),
        track("Figure/Head", "euler", [(0, PRONE["Figure/Head"]), (1.4, e(9, 37, -14)), (2.4, PRONE["Figure/Head"])]),
        track("Figure/ArmL", "euler", [(0, PRONE["Figure/ArmL"]), (2.4, PRONE["Figure/ArmL"])]),
        track("Figure/ArmR", "euler", [(0, PRONE["Figure/ArmR"]), (1.85, PRONE["Figure/ArmR"]),
                                       (1.9, e(-38, 28, 0)), (1.97, e(-27, 24, 0)), (2.05, PRONE["Figure/ArmR"]),
                                       (2.4, PRONE["Figure/ArmR"])]),
        track("Figure/LegL", "euler", [(0, PRONE["Figure/LegL"]), (1.2, e(100, 0, 0)), (2.4, PRONE["Figure/LegL"])]),
        track("Figure/LegR", "euler", [(0, PRONE["Figure/LegR"]), (2.4, PRONE["Figure/LegR"])]),
    ])
    out = [idle]
    # The leap: the head snaps up at whoever came (anticipation), the body throws itself over the rail at
    # them with its arms out; it lands on all fours on the boards. At 0.4 speed the cot's watcher ends it
    # at 0.2 of clip time, in the air, at its nearest.
    # The side leaps go out over a corner of the foot, toward where a player stands who came in bearing
    # that way: twice as far forward as sideways.
    side, ahead = 1 / math.sqrt(5), 2 / math.sqrt(5)
    turn = math.degrees(math.atan2(side, ahead))
    for name, d, yaw in (("Jumpforward", (0, 1), 0), ("Jumpleft", (-side, ahead), -turn),
                         ("Jumpright", (side, ahead), turn)):
        def at(k, up):
            return e(d[0] * k, PRONE_Y + up, d[1] * k)
        land = e(d[0] * 1.6, 0, d[1] * 1.6)
        out.append(clip(name, 0.6, "once", [
            track("Figure", "position", [(0, at(0, 0)), (0.05, at(-0.06, 0.06)), (0.2, at(0.8, 0.85)),
                                         (0.32, at(1.25, 0.55)), (0.45, e(land[0], -0.03, land[2])), (0.52, land),
                                         (0.6, land)]),
            track("Figure", "euler", [(0, e()), (0.05, e(-22, yaw * 0.4, 0)), (0.2, e(-14, yaw, 0)),
                                      (0.45, e(6, yaw, 0)), (0.6, e(0, yaw, 0))]),
            track("Figure/Head", "euler", [(0, PRONE["Figure/Head"]), (0.04, e(-34, 4, 6)), (0.2, e(-12, 0, 8)),
                                           (0.45, e(6, 0, 0)), (0.6, e())]),
            track("Figure/ArmL", "euler", [(0, PRONE["Figure/ArmL"]), (0.05, e(18, -10, 0)), (0.2, e(-88, -32, 0)),
                                           (0.45, e(-12, 0, 0)), (0.6, e())]),
            track("Figure/ArmR", "euler", [(0, PRONE["Figure/ArmR"]), (0.05, e(18, 10, 0)), (0.2, e(-92, 30, 0)),
                                           (0.45, e(-12, 0, 0)), (0.6, e())]),
            track("Figure/LegL", "euler", [(0, PRONE["Figure/LegL"]), (0.05, e(40, 0, 0)), (0.2, e(125, 0, 0)),
                                           (0.45, e(10, 0, 0)), (0.6, e())]),
            track("Figure/LegR", "euler", [(0, PRONE["Figure/LegR"]), (0.05, e(40, 0, 0)), (0.2, e(120, 0, 0)),
                                           (0.45, e(10, 0, 0)), (0.6, e())]),
        ]))
    return out


def nursery():
    cx, cy, cz = COT
    baby = {"name": "BabyInBed", "position": r(list(COT)), "euler": [0, 90, 0], "components": [
        {"type": "Animation", "clip": "Idle", "playAutomatically": False, "clips": cot_clips()},
        {"type": "DestroyBabyBed", "babyInBed": "./Cot/BabyInBed"}],
        "children": [part("Figure", (0, PRONE_Y, 0), "baby_body", children=baby_parts(), scale=[BED_BABY_SCALE] * 3,
                          euler=None)]}
    # Its pose at rest, so the first frame before the watcher starts the sleep is already the sleep.
    for kid in baby["children"][0]["children"]:
        kid["euler"] = PRONE["Figure/" + kid["name"]]
    # The cot fills x 46.0-47.2, z 2.675-3.325. A player comes in at the door, from the east: walking
    # straight at the cot they step into the middle volume at its foot; bearing north or south of it,
    # into one beside that, and the baby leaps over its foot and that side, at them.
    sides = {
        "BedForward": ((47.8, cy + 1.0, cz), (1.0, 2.0, 0.9)),
        "BedLeft": ((47.8, cy + 1.0, 3.95), (1.0, 2.0, 1.0)),
        "BedRight": ((47.8, cy + 1.0, 2.05), (1.0, 2.0, 1.0)),
    }
    here = "./Cot/"
    common = {"babyInBed": here + "BabyInBed"}
    for name, kind in (("BedForward", "TriggerBabyBedForward"), ("BedLeft", "triggerBabyBedLeft"),
                       ("BedRight", "TriggerBabyBedRight")):
        from_scene("Cot/" + name, kind, soundHolder=HOUSE_SOUNDS)
    kids = [
        {"prefab": "BabyBed", "position": r(list(COT)), "euler": [0, -90, 0],
         "overrides": {"Bedding": {"MeshRenderer": {"mesh": "baby_bed_bedding"}}}},
        baby,
        trigger("BedForward", *sides["BedForward"], dict(common, type="TriggerBabyBedForward",
                triggerLeft=here + "BedLeft", triggerRight=here + "BedRight")),
        trigger("BedLeft", *sides["BedLeft"], dict(common, type="triggerBabyBedLeft",
                triggerForward=here + "BedForward", triggerRight=here + "BedRight")),
        trigger("BedRight", *sides["BedRight"], dict(common, type="TriggerBabyBedRight",
                triggerLeft=here + "BedLeft", triggerForward=here + "BedForward")),
    ]
    return {"name": "Cot", "children": kids}


# ---------------------------------------------------------------------------------------------------
# The shut-up room upstairs: heads lying on the boards at its far end. A laugh from in there as the player
# reaches the top of the stairs; stepping in through its door, every head is suddenly upright on its torn
# neck, staring at the door with lit eyes, laughing, and two seconds later the floor is bare.
SHUT_DOOR = (50.1, 13.9)
SHUT_STEP_IN = 49.3
HEAD_SPOTS = [(47.0, 13.75, 0.95), (46.45, 13.1, 1.0), (47.35, 12.65, 0.9), (46.2, 14.2, 1.05),
              (46.75, 12.1, 0.85), (45.95, 12.75, 0.95), (47.7, 14.3, 0.8)]


def lying(i):
    # On its side or its face, each its own way, the neck toward the wall.
    return e(15 + 20 * math.sin(i * 2.1), 120 + 50 * math.sin(i * 1.3), 85 + 10 * (i % 3))


def shut_room():
    heads_lying, heads_up, turn = [], [], []
    for i, (x, z, s) in enumerate(HEAD_SPOTS):
        face = yaw_to((x, z), SHUT_DOOR)
        name = "Head%d" % (i + 1)
        lie_at = e(x, UPPER + 0.19 * s, z)
        heads_lying.append(severed_head(name, lie_at, lying(i), eyes=False, scale=s))
        up_at = e(x, UPPER + 0.05 * s, z)
        heads_up.append(severed_head(name, up_at, e(-12, face, 0), eyes=True, scale=s))
        # Each snaps up from where it lay, past upright, and settles; one after another, quickly.
        t0 = 0.04 * i
        turn.append(track(name, "euler", [(0, lying(i)), (t0 + 0.02, lying(i)), (t0 + 0.16, e(-22, face, 8)),
                                         (t0 + 0.24, e(-9, face, -3)), (t0 + 0.3, e(-12, face, 0)),
                                         (1.2, e(-14, face, 4 if i % 2 else -4)), (2.0, e(-12, face, 0))]))
        turn.append(track(name, "position", [(0, lie_at), (t0 + 0.02, lie_at), (t0 + 0.16, e(x, UPPER + 0.08 * s, z)),
                                            (t0 + 0.3, up_at), (2.0, up_at)]))
    here = "./ShutRoomHeads/"
    from_scene("ShutRoomHeads/HeadsFloor", "TriggerBabyFloor", soundEffectsHolder=HOUSE_SOUNDS)
    return {"name": "ShutRoomHeads", "children": [
        {"name": "LyingHeads", "children": heads_lying},
        {"name": "StaringHeads", "active": False, "components": [
            {"type": "Animation", "clip": "HeadsTurn", "playAutomatically": True,
             "clips": [clip("HeadsTurn", 2.0, "once", turn)]},
            {"type": "DestroyMonsterHeads"}], "children": heads_up},
        # From inside the shut room, heard at the top of the stairs.
        {"name": "Laugh", "active": False, "position": [47.6, UPPER + 0.3, 13.2], "components": [
            {"type": "AudioSource", "clip": "baby_laugh", "volume": 1, "playOnAwake": True, "spatialBlend": 1,
             "minDistance": 2}]},
        trigger("LaughOnLanding", (52.6, UPPER + 1.0, 13.5), (1.2, 2.0, 1.2),
                {"type": "TriggerBabyLaugh", "soundHolder": here + "Laugh"}),
        # A step further in than the spider at the door, so the two come one after the other.
        trigger("HeadsFloor", (SHUT_STEP_IN, UPPER + 1.0, SHUT_DOOR[1]), (0.8, 2.0, 1.4),
                {"type": "TriggerBabyFloor", "Heads2": here + "LyingHeads", "Heads1": here + "StaringHeads",
                 "trigger2": here + "LaughOnLanding"}),
    ]}


# ---------------------------------------------------------------------------------------------------
# The bedroom: coming in at its door, the player looks straight at the far window, and a baby's head
# rises over its sill and looks in, its hands on the sill beside it. Upstairs. The head goes after four
# seconds; the hands stay, giggle, and slowly slide back down out of sight.
PEEK = (58.32, UPPER, 2.7)  # the window's sill, its middle; the window's bottom is 0.9 over the boards


def bedroom():
    s = 1.0
    rise = clip("PeekUp", 1.4, "once", [
        track("", "position", [(0, e(0, 0.6, 0)), (0.5, e(0, 0.6, 0)), (1.0, e(0, 1.02, 0)), (1.15, e(0, 0.99, 0)),
                               (1.4, e(0, 1.0, 0))]),
        track("", "euler", [(0, e(10, 0, 0)), (0.9, e(4, 0, -6)), (1.1, e(-4, 6, 24)), (1.25, e(-3, 5, 19)),
                            (1.4, e(-3, 5, 20))]),
    ])
    hands = clip("BabyHands", 3.0, "once", [
        # Up over the mattress's edge (two seconds at 0.3), a creep forward, then slowly back down.
        track("ArmL", "euler", [(0, e(40, -8, 0)), (0.6, e(-72, -8, 0)), (0.66, e(-66, -8, 0)), (1.2, e(-65, -10, 0)),
                                (2.0, e(-63, -10, 0)), (3.0, e(45, -8, 0))]),
        track("ArmR", "euler", [(0, e(40, 8, 0)), (0.15, e(40, 8, 0)), (0.75, e(-70, 8, 0)), (0.8, e(-64, 8, 0)),
                                (1.3, e(-66, 10, 0)), (2.2, e(-63, 10, 0)), (3.0, e(45, 8, 0))]),
    ], events=[(0.62, "startLaugh")])
    here = "./BabyPeek/"
    return {"name": "BabyPeek", "active": False, "position": r(list(PEEK)), "euler": [0, -90, 0], "components": [
        {"type": "DestroyHead", "head": here + "Head"},
        {"type": "PlayHandAnimationSlower", "animationHolder": here + "Hands"}],
        "children": [
            {"name": "Head", "position": [0, 0.6, 0], "scale": [s, s, s], "components": [
                {"type": "Animation", "clip": "PeekUp", "playAutomatically": True, "clips": [rise]}],
             "children": [part("Skull", (0, 0, 0), "baby_head", children=[
                 {"name": "Eye", "position": [0, 0.07, 0.37], "children": [
                     glow("GlowL", (-0.075, 0, 0), EYE_GLOW), glow("GlowR", (0.075, 0, 0), EYE_GLOW)]}])]},
            {"name": "Hands", "position": [0, 0.4, -0.2], "scale": [s, s, s], "components": [
                {"type": "Animation", "clip": "BabyHands", "playAutomatically": False, "clips": [hands]},
                {"type": "AudioSource", "clip": "baby_laugh", "volume": 0.9, "playOnAwake": False, "spatialBlend": 1,
                 "minDistance": 2},
                {"type": "StartLaughingBaby"}],
             "children": [part("ArmL", (-0.2, 0.45, 0.1), "baby_arm", scale=[-1, 1, 1], euler=e(40, -8, 0)),
                          part("ArmR", (0.2, 0.45, 0.1), "baby_arm", euler=e(40, 8, 0))]},
        ]}


def bedroom_trigger():
    return trigger("LookInBedroom", (53.9, UPPER + 1.0, 2.7), (0.8, 2.0, 1.0),
                   {"type": "TriggerBabyLook", "triggerParent": "./BabyPeek"})


# ---------------------------------------------------------------------------------------------------
# The dining room: a baby's head on the table, set there like a dish, its torn neck in a smear of blood,
# the first thing the flashlight finds through the door. A player who taps it from near enough has it
# gone, and that face is in theirs for two seconds, inside a black-red border.
TABLE = 0.75
ON_TABLE = (48.7, 7.9)  # clear of the rays to the things laid on the table
def dining_room():
    here = "./TappedHead/"
    from_scene("TappedHead/HeadFace", "FollowTransform", targetTransform=CAMERA)
    face = clip("FaceLunge", 2.0, "once", [
        # The neck is the head's joint: the face is 0.4 nearer the camera than the point written here.
        track("Face", "position", [(0, e(0, -0.04, 1.2)), (0.07, e(0, -0.07, 0.76)), (0.1, e(0, -0.065, 0.8)),
                                   (1.0, e(0.01, -0.07, 0.79)), (1.1, e(-0.01, -0.06, 0.78)), (2.0, e(0, -0.07, 0.8))]),
        track("Face", "euler", [(0, e(-10, 180, 0)), (0.1, e(-4, 184, 14)), (0.4, e(-6, 182, 10)),
                                (1.2, e(-8, 179, 18)), (2.0, e(-6, 181, 12))]),
    ])
    return {"name": "TappedHead", "components": [
        {"type": "TapHead", "headFloor": here + "HeadOnTable", "headFace": here + "HeadFace",
         "ScreenBorder": "./HeadScreen/ScreenBorder"}],
        "children": [
            {"prefab": "BloodStain", "position": [ON_TABLE[0] + 0.05, TABLE + 0.004, ON_TABLE[1]], "euler": [0, 70, 0],
             "scale": [0.45, 1, 0.35]},
            severed_head("HeadOnTable", e(ON_TABLE[0], TABLE + 0.045, ON_TABLE[1]),
                         e(-8, yaw_to(ON_TABLE, (50.8, 8.3)) - 15, 6), eyes=False, tag="Head", collider=True),
            {"name": "HeadFace", "active": False, "components": [
                {"type": "FollowTransform", "faceForward": True},
                {"type": "AudioSource", "clip": "scare_sting", "volume": 0.9, "playOnAwake": True},
                {"type": "Animation", "clip": "FaceLunge", "playAutomatically": True, "clips": [face]}],
                          # So close, the flashlight's cone is narrower than the face: a cold light from under the chin
             # shows the rest of it.
             "children": [severed_head("Face", e(0, -0.07, 0.8), e(-6, 181, 12), eyes=True),
                          {"name": "UnderLight", "position": [0, -0.32, 0.3], "components": [
                              {"type": "Light", "lightType": "point", "color": [0.7, 0.78, 0.85, 1], "intensity": 1.6,
                               "range": 0.9}]}]},
        ]}


def head_screen():
    # The border round the face: the bite's dark rim, deeper, over everything but the captions.
    return {"name": "HeadScreen", "components": [
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 5},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "ScreenBorder", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "sprite": "blood_overlay", "color": [0.55, 0.3, 0.3, 1], "raycastTarget": False}]}]}


# ---------------------------------------------------------------------------------------------------
# The back room, the far end of the house: walking in, the player finds the baby up on its haunches in
# the moonlight between the crates, staring back; it cries, the player's legs go heavy, and after four
# seconds it is not there.
BACK_BABY = (46.85, GROUND, 13.4)


def back_room():
    s = 1.15
    body_up = e(-48, 0, 0)
    stare = clip("Stare", 4.0, "once", [
        track("Figure", "position", [(0, e(0, 0.18, 0)), (0.4, e(0, 0.2, 0.02)), (4.0, e(0, 0.2, 0.02))]),
        track("Figure", "euler", [(0, body_up), (0.4, e(-52, 0, 0)), (0.55, e(-47, 0, 0)), (4.0, e(-48, 0, 2))]),
        # The head tips slowly to one side, too far, the way no neck should.
        track("Figure/Head", "euler", [(0, e(40, 0, 0)), (0.6, e(42, 0, 0)), (2.2, e(40, 6, 34)), (2.35, e(41, 5, 30)),
                                       (4.0, e(40, 6, 38))]),
        track("Figure/ArmL", "euler", [(0, e(60, 0, -6)), (4.0, e(62, 0, -8))]),
        track("Figure/ArmR", "euler", [(0, e(60, 0, 6)), (1.6, e(58, 0, 6)), (1.7, e(40, 0, 10)), (1.85, e(50, 0, 8)),
                                       (4.0, e(55, 0, 8))]),
        track("Figure/LegL", "euler", [(0, e(40, 0, 0)), (4.0, e(40, 0, 0))]),
        track("Figure/LegR", "euler", [(0, e(40, 0, 0)), (4.0, e(40, 0, 0))]),
    ])
    return {"name": "BackRoomBaby", "active": False, "position": r(list(BACK_BABY)), "euler": [0, 90, 0],
            "components": [
                {"type": "Animation", "clip": "Stare", "playAutomatically": True, "clips": [stare]},
                {"type": "DestroyHead", "head": "./BackRoomBaby"}],
            "children": [part("Figure", (0, 0.18, 0), "baby_body", children=baby_parts(), scale=[s, s, s],
                              euler=body_up)]}


def back_room_trigger():
    from_scene("BackRoomStepIn", "TriggerBabyHeadEnd", Player="Player", soundHolder=HOUSE_SOUNDS,
               gameController="IntroCamera")
    # A step in past the flying painting's volume at the door: the painting first, then the baby.
    return trigger("BackRoomStepIn", (49.3, GROUND + 1.0, 13.6), (0.8, 2.0, 1.6),
                   {"type": "TriggerBabyHeadEnd", "babyHead": "./BackRoomBaby"})


def main():
    prefab = {"name": "BabyScares", "children": [
        nursery(), shut_room(), bedroom(), bedroom_trigger(), dining_room(), head_screen(), back_room(),
        back_room_trigger()]}
    with open(OUT, "w") as f:
        f.write("// The baby's scares round the house: the cot in the nursery, the heads in the shut-up room\n"
                "// upstairs, the face over the parents' bed, the head on the dining-room floor, the baby in the\n"
                "// back room. Made by tools/babyscares.py: edit that and run it again.\n")
        json.dump(prefab, f, indent=1)
        f.write("\n")
    line = {"prefab": "BabyScares", "overrides": SCENE_REFS}
    print("The line for scenes/Scen.json:\n  " + json.dumps(line, separators=(", ", ": ")) + ",")


if __name__ == "__main__":
    main()
