#!/usr/bin/env python3
"""Writes the figures' prefabs (scenes/prefabs/Hexmorra.json, Stalker.json, ThornelMan.json,
BabyMonster.json, Bigbaby.json): their jointed parts (meshes of engine/assets/FigureMeshes.cpp), eye
points, colliders and clips. Run from the repo root after changing a pose or a clip:
    python3 tools/figures.py
Clips are written as keys; every clip of a figure sets each joint it moves at its first and last key so
that a cross-fade between two clips never leaves a joint behind. Weight comes from the keys: a move is
preceded by a small move the other way (anticipation) and runs past its end before it settles
(overshoot)."""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes", "prefabs")


def r(v):
    return [round(x, 4) for x in v] if isinstance(v, (list, tuple)) else round(v, 4)


def track(path, prop, keys, ease="smooth"):
    return {"path": path, "property": prop, "ease": ease, "keys": [[r(t), r(v)] for t, v in keys]}


def clip(name, length, wrap, tracks, events=()):
    c = {"name": name, "length": length, "wrap": wrap, "tracks": tracks}
    if events:
        c["events"] = [{"time": t, "function": f} for t, f in events]
    return c


def part(name, position, mesh=None, children=(), components=(), texture="fabric", euler=None, tag=None, scale=None,
         emission=None):
    o = {"name": name, "position": r(list(position))}
    if euler:
        o["euler"] = r(list(euler))
    if scale:
        o["scale"] = r(list(scale))
    if tag:
        o["tag"] = tag
    comps = list(components)
    if mesh:
        renderer = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture}
        if emission:
            renderer["emission"] = r(list(emission)) + [1]
        comps.insert(0, renderer)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = list(children)
    return o


def marker(name, position):
    """An empty point: an eye for the sight tests, the point the view is pulled to."""
    return {"name": name, "position": r(list(position))}


def glow(name, position, colour):
    """A small eye that gives back the flashlight: a bead drawn with its own light."""
    return {"name": name, "position": r(list(position)), "scale": [0.032, 0.026, 0.02],
            "components": [{"type": "MeshRenderer", "mesh": "sphere:8", "mainTexture": "white",
                            "color": [0.1, 0.1, 0.08, 1], "emission": colour + [1]}]}


def sway(period, amp, phase=0.0, base=0.0, overshoot=0.0):
    """Keys of a slow swing about `base` over one loop: out, back past the middle by `overshoot`, the
    other way, home."""
    q = period / 4
    return [(0, base + amp * phase), (q, base + amp), (2 * q, base - overshoot), (3 * q, base - amp), (period, base + amp * phase)]


def e(x=0.0, y=0.0, z=0.0):
    return [x, y, z]


def write(name, comment, prefab):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w") as f:
        f.write("// " + comment + " Made by tools/figures.py: edit that and run it again.\n")
        json.dump(prefab, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------------
# Hexmorra: 1.42 m, floating 6 cm over the floor, too still; an idle sway and a slow glide.
HEX_FLOAT = 0.06
HEX_NECK = (0, 1.25, 0.01)
HEX_SHOULDER = 0.14
# She is a ghost: skin and dress give back a faint cold light of their own, so she shows as a pale shape
# beyond the flashlight and in the dark of a room; her hair has none and stays black.
HEX_GLOW = (0.075, 0.085, 0.095)


def hexmorra():
    body = "Figure"
    idle = clip("idle", 6.0, "loop", [
        # Hangs in the air, rising and sinking a little; almost no sway at all.
        track(body, "position", [(0, e(0, HEX_FLOAT)), (3, e(0, HEX_FLOAT + 0.025)), (6, e(0, HEX_FLOAT))]),
        track(body, "euler", [(0, e(0, 0, 0)), (2, e(0.6, 0, 1.2)), (4, e(-0.3, 0, -1.0)), (6, e(0, 0, 0))]),
        # The head: still, a slow tilt, then a sudden jerk to the side that overshoots and settles.
        track(body + "/Head", "euler", [(0, e(8, 0, 0)), (2.9, e(8, 0, 3)), (3.05, e(7, 0, 1.5)),
                                         (3.25, e(11, 4, 19)), (3.45, e(10, 3, 14)), (4.9, e(10, 2, 13)),
                                         (5.6, e(8, 0, 1)), (6, e(8, 0, 0))]),
        track(body + "/ArmL", "euler", [(0, e(0, 0, -11)), (3, e(2, 0, -12.5)), (6, e(0, 0, -11))]),
        track(body + "/ArmR", "euler", [(0, e(0, 0, 11)), (3.4, e(-2, 0, 12.5)), (6, e(0, 0, 11))]),
    ])
    # The glide: no steps, she leans into it and drifts, bobbing once a pass; arms trail behind.
    walk = clip("walk", 2.4, "loop", [
        track(body, "position", [(0, e(0, HEX_FLOAT)), (0.6, e(0, HEX_FLOAT + 0.035)), (1.2, e(0, HEX_FLOAT - 0.005)),
                                 (1.8, e(0, HEX_FLOAT + 0.03)), (2.4, e(0, HEX_FLOAT))]),
        track(body, "euler", [(0, e(7, 0, 1.5)), (1.2, e(8.5, 0, -1.5)), (2.4, e(7, 0, 1.5))]),
        track(body + "/Head", "euler", [(0, e(14, 0, 4)), (0.7, e(16, -3, 2)), (1.2, e(13, 0, -2)),
                                         (1.9, e(16, 3, 1)), (2.4, e(14, 0, 4))]),
        track(body + "/ArmL", "euler", [(0, e(-12, 0, -12)), (1.2, e(-17, 0, -13)), (2.4, e(-12, 0, -12))]),
        track(body + "/ArmR", "euler", [(0, e(-16, 0, 13)), (1.2, e(-11, 0, 12)), (2.4, e(-16, 0, 13))]),
    ])
    head_y = 0.07 + 0.012
    head = part("Head", HEX_NECK, "hexmorra_head", euler=e(8, 0, 0), emission=HEX_GLOW, children=[
        part("Hair", (0, 0, 0), "hexmorra_hair"),
        marker("EyeRight", (0.033, head_y, 0.1)),
        marker("EyeLeft", (-0.033, head_y, 0.1)),
        marker("LookAt", (0, 0.06, 0.06)),
    ])
    arms = [part("ArmL", (-HEX_SHOULDER, 1.08, 0.0), "hexmorra_arm", euler=e(0, 0, -11), emission=HEX_GLOW),
            part("ArmR", (HEX_SHOULDER, 1.08, 0.0), "hexmorra_arm", euler=e(0, 0, 11), emission=HEX_GLOW)]
    return {
        "name": "Hexmorra", "tag": "hexmorra",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.22, "height": 1.45, "center": [0, 0.76, 0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [idle, walk]},
        ],
        "children": [part(body, (0, HEX_FLOAT, 0), "hexmorra_body", children=[head] + arms, emission=HEX_GLOW)],
    }


# ---------------------------------------------------------------------------------------------------
# The second stalker: a gaunt man, 1.95 m; stands stiff, walks with long slow steps.
def stalker():
    body = "Figure"
    hip, shoulder, neck = 0.98, 1.55, (0, 1.72, 0.025)
    idle = clip("idle", 5.0, "loop", [
        track(body, "position", [(0, e()), (2.5, e(0, -0.008)), (5, e())]),
        track(body, "euler", [(0, e(2, 0, 0)), (2.5, e(3, 0, 0.8)), (5, e(2, 0, 0))]),
        # A slow turn of the head that goes too far and comes back.
        track(body + "/Head", "euler", [(0, e(6, 0, 0)), (1.6, e(6, 0, 0)), (1.8, e(5, -3, 0)),
                                         (2.5, e(8, 24, 6)), (2.8, e(7, 19, 5)), (4.2, e(7, 18, 5)),
                                         (4.8, e(6, -2, 0)), (5, e(6, 0, 0))]),
        track(body + "/ArmL", "euler", [(0, e(0, 0, -2)), (2.5, e(2, 0, -3)), (5, e(0, 0, -2))]),
        track(body + "/ArmR", "euler", [(0, e(0, 0, 2)), (2.5, e(2, 0, 3)), (5, e(0, 0, 2))]),
        track(body + "/LegL", "euler", [(0, e()), (5, e())]),
        track(body + "/LegR", "euler", [(0, e()), (5, e())]),
    ])
    T = 1.6  # one stride of two steps; the body drops at each heel strike
    walk = clip("walk", T, "loop", [
        track(body, "position", [(0, e(0, -0.025)), (T * 0.25, e(0, 0.01)), (T * 0.5, e(0, -0.025)),
                                 (T * 0.75, e(0, 0.01)), (T, e(0, -0.025))]),
        track(body, "euler", [(0, e(5, 2, 0)), (T * 0.5, e(5, -2, 0)), (T, e(5, 2, 0))]),
        track(body + "/Head", "euler", [(0, e(10, -1, 0)), (T * 0.1, e(12, -1, 0)), (T * 0.5, e(10, 1, 0)),
                                         (T * 0.6, e(12, 1, 0)), (T, e(10, -1, 0))]),
        track(body + "/LegL", "euler", [(0, e(-26)), (T * 0.5, e(22)), (T * 0.58, e(24)), (T, e(-26))]),
        track(body + "/LegR", "euler", [(0, e(22)), (T * 0.08, e(24)), (T * 0.5, e(-26)), (T, e(22))]),
        track(body + "/ArmL", "euler", [(0, e(12, 0, -3)), (T * 0.5, e(-10, 0, -3)), (T, e(12, 0, -3))]),
        track(body + "/ArmR", "euler", [(0, e(-10, 0, 3)), (T * 0.5, e(12, 0, 3)), (T, e(-10, 0, 3))]),
    ], events=[(0.0, "step"), (T * 0.5, "step")])
    head = part("Head", neck, "stalker_head", euler=e(6, 0, 0), children=[
        marker("EyeRight", (0.034, 0.13, 0.1)), marker("EyeLeft", (-0.034, 0.13, 0.1)),
        marker("Face", (0, 0.1, 0.09))])
    parts = [head,
             part("ArmL", (-0.2, shoulder, 0.02), "stalker_arm", euler=e(0, 0, -2)),
             part("ArmR", (0.2, shoulder, 0.02), "stalker_arm", euler=e(0, 0, 2)),
             part("LegL", (-0.09, hip, 0), "stalker_leg"),
             part("LegR", (0.09, hip, 0), "stalker_leg")]
    return {
        "name": "Stalker",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.25, "height": 1.95, "center": [0, 0.975, 0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [idle, walk]},
        ],
        "children": [part(body, (0, 0, 0), "stalker_body", texture="fabric", children=parts)],
    }


# ---------------------------------------------------------------------------------------------------
# ThornelMan: rags with no feet, floating 0.45 m over its shadow.
TH_FLOAT = 0.45


def thornel_man():
    body = "Figure"
    idle = clip("idle", 4.0, "loop", [
        track(body, "position", [(0, e(0, TH_FLOAT)), (2, e(0, TH_FLOAT + 0.08)), (4, e(0, TH_FLOAT))]),
        track(body, "euler", [(0, e(3, 0, -1.5)), (2, e(4, 0, 1.5)), (4, e(3, 0, -1.5))]),
        track(body + "/Head", "euler", [(0, e(12, 0, 0)), (1.4, e(12, 0, 0)), (1.55, e(10, -4, -2)),
                                         (1.8, e(16, 30, 10)), (2.0, e(15, 24, 8)), (3.4, e(14, 22, 8)),
                                         (4, e(12, 0, 0))]),
        # Arms hang forward and drift like weed in water, each on its own time.
        track(body + "/ArmL", "euler", [(0, e(-8, 0, -6)), (1.3, e(-14, 0, -9)), (2.9, e(-6, 0, -4)), (4, e(-8, 0, -6))]),
        track(body + "/ArmR", "euler", [(0, e(-10, 0, 6)), (1.9, e(-4, 0, 3)), (3.1, e(-15, 0, 9)), (4, e(-10, 0, 6))]),
        track("thornelSkugga", "scale", [(0, e(1, 1, 1)), (2, e(0.86, 1, 0.86)), (4, e(1, 1, 1))]),
    ])
    # Drifting toward the player: leans far in, arms reach forward and the rags stream behind.
    glide = clip("float", 3.0, "loop", [
        track(body, "position", [(0, e(0, TH_FLOAT + 0.04)), (1.5, e(0, TH_FLOAT + 0.1)), (3, e(0, TH_FLOAT + 0.04))]),
        track(body, "euler", [(0, e(14, 0, 2)), (1.5, e(17, 0, -2)), (3, e(14, 0, 2))]),
        track(body + "/Head", "euler", [(0, e(-6, 0, 0)), (1.5, e(-9, 0, 3)), (3, e(-6, 0, 0))]),
        track(body + "/ArmL", "euler", [(0, e(-48, 0, -4)), (1.2, e(-58, 0, -6)), (1.5, e(-55, 0, -6)), (3, e(-48, 0, -4))]),
        track(body + "/ArmR", "euler", [(0, e(-56, 0, 4)), (1.6, e(-46, 0, 4)), (3, e(-56, 0, 4))]),
        track("thornelSkugga", "scale", [(0, e(1.1, 1, 1.1)), (1.5, e(0.95, 1, 0.95)), (3, e(1.1, 1, 1.1))]),
    ])
    head = part("Head", (0, 1.78, 0.02), "thornel_head", euler=e(12, 0, 0), children=[
        part("Hood", (0, 0, 0), "thornel_hood"),
        marker("EyeRight", (0.028, 0.12, 0.12)), marker("EyeLeft", (-0.028, 0.12, 0.12)),
        marker("Face", (0, 0.1, 0.12))])
    arms = [part("ArmL", (-0.24, 1.62, 0.02), "thornel_arm", euler=e(-8, 0, -6)),
            part("ArmR", (0.24, 1.62, 0.02), "thornel_arm", euler=e(-10, 0, 6))]
    # Its shadow on the floor, a soft dark blot that breathes with the hover.
    shadow = {"name": "thornelSkugga", "position": [0, 0.01, 0], "children": [
        {"name": "Blot", "scale": [0.75, 0.004, 0.55], "components": [
            {"type": "MeshRenderer", "mesh": "sphere:16", "mainTexture": "white", "color": [0.0, 0.0, 0.0, 0.55],
             "transparent": True}]}]}
    return {
        "name": "ThornelMan",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.9, "center": [0, TH_FLOAT + 1.0, 0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [idle, glide]},
        ],
        "children": [part(body, (0, TH_FLOAT, 0), "thornel_body", children=[head] + arms), shadow],
    }


# ---------------------------------------------------------------------------------------------------
# The baby monster: on all fours; the walk limps (the left side lands late), the crawl scuttles.
def baby_clips(body):
    A, L = body + "/Arm", body + "/Leg"

    def gait(name, T, lift, amp, low, lag):
        # Diagonal pairs: left hand with right foot, then right hand with left foot. The second pair
        # lands `lag` late, the wrong rhythm of a thing that was not made to crawl.
        half = T * (0.5 + lag)
        return clip(name, T, "loop", [
            track(body, "position", [(0, e(0, low)), (T * 0.2, e(0, low + lift)), (half, e(0, low)),
                                     (half + (T - half) * 0.4, e(0, low + lift)), (T, e(0, low))]),
            track(body, "euler", [(0, e(2, 0, 4)), (half, e(2, 0, -4)), (T, e(2, 0, 4))]),
            track(body + "/Head", "euler", [(0, e(-6, 4, 3)), (T * 0.12, e(-10, 4, 3)), (half, e(-5, -4, -3)),
                                             (half + T * 0.12, e(-9, -4, -3)), (T, e(-6, 4, 3))]),
            track(A + "L", "euler", [(0, e(amp)), (half * 0.7, e(-amp * 1.1)), (half, e(-amp)), (T, e(amp))]),
            track(A + "R", "euler", [(0, e(-amp)), (half, e(amp)), (half + (T - half) * 0.7, e(-amp * 1.1)), (T, e(-amp))]),
            track(L + "L", "euler", [(0, e(-amp * 0.8)), (half, e(amp * 0.8)), (T, e(-amp * 0.8))]),
            track(L + "R", "euler", [(0, e(amp * 0.8)), (half * 0.7, e(-amp * 0.9)), (half, e(-amp * 0.8)), (T, e(amp * 0.8))]),
        ], events=[(0.0, "step"), (round(half, 3), "step")])

    walk = gait("walk", 1.2, 0.025, 18, 0.0, 0.08)
    crawl = gait("crawl", 0.62, 0.035, 26, -0.05, 0.05)
    rest = [track(A + "L", "euler", [(0, e()), (3.5, e())]), track(A + "R", "euler", [(0, e()), (3.5, e())]),
            track(L + "L", "euler", [(0, e()), (3.5, e())]), track(L + "R", "euler", [(0, e()), (3.5, e())])]
    idle = clip("idle", 3.5, "loop", [
        track(body, "position", [(0, e()), (1.6, e(0, 0.012)), (3.5, e())]),
        track(body, "euler", [(0, e()), (1.75, e(1.5, 0, 0)), (3.5, e())]),
        # Sniffs, then snaps its head round to one side, past it, and back.
        track(body + "/Head", "euler", [(0, e()), (1.1, e(-8, 0, 0)), (1.6, e(0, 0, 0)), (2.2, e(2, 6, -4)),
                                         (2.35, e(-4, -32, -18)), (2.5, e(-3, -26, -14)), (3.1, e(-2, -20, -10)),
                                         (3.5, e())]),
    ] + rest)
    # The bite: rears back (anticipation), lunges past the mark, the jaws land, then it settles back.
    attack = clip("attack", 1.3, "once", [
        track(body, "position", [(0, e()), (0.35, e(0, 0.06, -0.14)), (0.5, e(0, 0.02, 0.3)), (0.62, e(0, -0.02, 0.26)),
                                 (1.0, e(0, 0, 0.05)), (1.3, e())]),
        track(body, "euler", [(0, e()), (0.35, e(-18, 0, 0)), (0.5, e(12, 0, 0)), (0.62, e(8, 0, 0)), (1.3, e())]),
        track(body + "/Head", "euler", [(0, e()), (0.35, e(-22, 0, 0)), (0.52, e(20, 0, 3)), (0.6, e(14, 0, 2)),
                                         (1.3, e())]),
        track(A + "L", "euler", [(0, e()), (0.35, e(20)), (0.5, e(-45)), (0.65, e(-35)), (1.3, e())]),
        track(A + "R", "euler", [(0, e()), (0.35, e(18)), (0.52, e(-40)), (0.66, e(-32)), (1.3, e())]),
        track(L + "L", "euler", [(0, e()), (0.35, e(-20)), (0.5, e(25)), (1.3, e())]),
        track(L + "R", "euler", [(0, e()), (0.35, e(-20)), (0.5, e(25)), (1.3, e())]),
    ], events=[(0.55, "attackHit")])
    # Death: it jerks up, rolls onto its side past the rest, rocks back and lies still.
    death = clip("death", 2.0, "once", [
        track(body, "position", [(0, e()), (0.25, e(0, 0.12, -0.05)), (0.7, e(0.12, -0.02, -0.05)), (0.85, e(0.12, 0.02, -0.05)),
                                 (1.1, e(0.12, -0.01, -0.05)), (2.0, e(0.12, 0, -0.05))]),
        track(body, "euler", [(0, e()), (0.25, e(-14, 0, 0)), (0.7, e(-6, 0, 96)), (0.85, e(-6, 0, 86)),
                              (1.1, e(-6, 0, 90)), (2.0, e(-6, 0, 90))]),
        track(body + "/Head", "euler", [(0, e()), (0.25, e(-30, 0, 0)), (0.75, e(20, 10, 25)), (0.95, e(14, 8, 18)),
                                         (2.0, e(16, 8, 20))]),
        track(A + "L", "euler", [(0, e()), (0.25, e(30)), (0.8, e(-20, 0, 15)), (2.0, e(-15, 0, 10))]),
        track(A + "R", "euler", [(0, e()), (0.25, e(30)), (0.8, e(40, 0, -20)), (2.0, e(35, 0, -15))]),
        track(L + "L", "euler", [(0, e()), (0.7, e(25)), (2.0, e(20))]),
        track(L + "R", "euler", [(0, e()), (0.7, e(-15)), (2.0, e(-10))]),
    ])
    return [walk, crawl, idle, attack, death]


EYE_GLOW = [0.55, 0.5, 0.32]  # dull amber: the flashlight caught in wet eyes


def baby_hand(name, tag):
    """The flat of a hand at the end of its arm, where the attack's lunge throws it into a door: the left
    one is what wardrobes feel, the right one what room doors feel."""
    return part(name, (0.05, -0.33, 0.33), tag=tag, components=[
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.07, "navigationStatic": False}])


def baby_monster():
    body = "Figure"
    neck = (0, 0.36, 0.18)
    head = part("Head", neck, "baby_head", children=[
        {"name": "Eye", "position": [0, 0.07, 0.37], "children": [
            glow("GlowL", (-0.075, 0, 0), EYE_GLOW), glow("GlowR", (0.075, 0, 0), EYE_GLOW)]}])
    parts = [head,
             part("ArmL", (-0.15, 0.36, 0.1), "baby_arm", scale=[-1, 1, 1], children=[baby_hand("HandL", "monsterHand")]),
             part("ArmR", (0.15, 0.36, 0.1), "baby_arm", children=[baby_hand("HandR", "monsterHandDoor")]),
             part("LegL", (-0.15, 0.26, -0.34), "baby_leg", scale=[-1, 1, 1]),
             part("LegR", (0.15, 0.26, -0.34), "baby_leg")]
    return {
        "name": "BabyMonster", "tag": "Enemy",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.25, "direction": 2, "center": [0, 0.32, 0.0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": baby_clips(body)},
        ],
        "children": [part(body, (0, 0, 0), "baby_body", children=parts)],
    }


# ---------------------------------------------------------------------------------------------------
# The tall one (the level's "Bigbaby"): 2.1 m even stooped, the right arm reaching past its knee. Its hand
# and head carry clip animations of their own ("MonsterHitDoor", "MonsterHeadLook"), on nodes below the
# joints the body's clips move, so the two never fight over one joint.
def bigbaby():
    body = "Figure"
    hip, shoulder = 1.15, 1.86
    T = 1.5
    idle = clip("idle", 4.0, "loop", [
        track(body, "position", [(0, e()), (2, e(0, -0.015)), (4, e())]),
        track(body, "euler", [(0, e(6, 0, 0)), (2, e(7.5, 0, 1)), (4, e(6, 0, 0))]),
        track(body + "/ArmL", "euler", [(0, e(-4, 0, -4)), (2, e(-2, 0, -5)), (4, e(-4, 0, -4))]),
        track(body + "/ArmR", "euler", [(0, e(-2, 0, 6)), (2.3, e(2, 0, 8)), (4, e(-2, 0, 6))]),
        track(body + "/LegL", "euler", [(0, e()), (4, e())]),
        track(body + "/LegR", "euler", [(0, e()), (4, e())]),
    ])
    walk = clip("walk", T, "loop", [
        track(body, "position", [(0, e(0, -0.04)), (T * 0.25, e(0, 0.015)), (T * 0.5, e(0, -0.04)),
                                 (T * 0.75, e(0, 0.015)), (T, e(0, -0.04))]),
        track(body, "euler", [(0, e(9, 4, -3)), (T * 0.5, e(9, -4, 3)), (T, e(9, 4, -3))]),
        track(body + "/LegL", "euler", [(0, e(-28)), (T * 0.5, e(24)), (T * 0.58, e(27)), (T, e(-28))]),
        track(body + "/LegR", "euler", [(0, e(24)), (T * 0.08, e(27)), (T * 0.5, e(-28)), (T, e(24))]),
        track(body + "/ArmL", "euler", [(0, e(14, 0, -4)), (T * 0.5, e(-12, 0, -4)), (T, e(14, 0, -4))]),
        # The long arm drags: it swings late and wide.
        track(body + "/ArmR", "euler", [(0, e(-4, 0, 8)), (T * 0.3, e(-10, 0, 9)), (T * 0.8, e(10, 0, 6)), (T, e(-4, 0, 8))]),
    ], events=[(0.0, "step"), (T * 0.5, "step")])
    # It swings on for as long as it stands over the player: its chaser starts a swing only once.
    attack = clip("attack", 1.4, "loop", [
        track(body, "euler", [(0, e(6)), (0.4, e(-4, 12, 0)), (0.6, e(22, -14, 0)), (0.75, e(18, -10, 0)), (1.4, e(6))]),
        track(body + "/ArmR", "euler", [(0, e(-2, 0, 6)), (0.4, e(60, 0, 30)), (0.6, e(-95, 0, -10)),
                                         (0.75, e(-80, 0, -6)), (1.4, e(-2, 0, 6))]),
        track(body + "/ArmL", "euler", [(0, e(-4, 0, -4)), (0.4, e(10, 0, -8)), (0.6, e(-30, 0, -4)), (1.4, e(-4, 0, -4))]),
        track(body + "/LegL", "euler", [(0, e()), (0.4, e(8)), (0.6, e(-20)), (1.4, e())]),
        track(body + "/LegR", "euler", [(0, e()), (0.6, e(12)), (1.4, e())]),
    ], events=[(0.62, "attackHit")])
    death = clip("death", 2.2, "once", [
        track(body, "position", [(0, e()), (0.3, e(0, 0.05)), (1.0, e(0, -0.7, 0.4)), (1.6, e(0, -0.95, 0.9)),
                                 (1.75, e(0, -0.9, 0.95)), (2.2, e(0, -0.95, 1.0))]),
        track(body, "euler", [(0, e(6)), (0.3, e(-8)), (1.0, e(40)), (1.6, e(84)), (1.75, e(78)), (2.2, e(82))]),
        track(body + "/LegL", "euler", [(0, e()), (1.0, e(-70)), (2.2, e(-80))]),
        track(body + "/LegR", "euler", [(0, e()), (1.0, e(-60)), (2.2, e(-75))]),
        track(body + "/ArmL", "euler", [(0, e(-4, 0, -4)), (0.3, e(20, 0, -20)), (1.6, e(-150, 0, -10)), (2.2, e(-140, 0, -12))]),
        track(body + "/ArmR", "euler", [(0, e(-2, 0, 6)), (0.3, e(20, 0, 25)), (1.6, e(-160, 0, 20)), (2.2, e(-150, 0, 18))]),
    ])
    # The door blow: pulls the long arm back, hammers it down and forward, rebounds off the wood.
    hit_door = clip("MonsterHitDoor", 1.1, "once", [
        track("", "euler", [(0, e()), (0.35, e(70, 0, 10)), (0.5, e(-100, 0, -5)), (0.56, e(-85, 0, -3)),
                            (0.62, e(-92, 0, -4)), (1.1, e())]),
    ])
    head_look = clip("MonsterHeadLook", 3.0, "once", [
        track("", "euler", [(0, e()), (0.5, e(0, -5, 0)), (0.9, e(-6, 48, 8)), (1.05, e(-5, 42, 7)), (1.5, e(-5, 42, 7)),
                            (1.9, e(-4, -44, -8)), (2.05, e(-4, -38, -7)), (2.6, e(0, -36, -6)), (3.0, e())]),
    ])
    head = part("Head", (0, 1.92, 0.15), children=[part("HeadLook", (0, 0, 0), "tall_head", components=[
        {"type": "Animation", "clip": "MonsterHeadLook", "playAutomatically": False, "clips": [head_look]}], children=[
        {"name": "Eye", "position": [0, 0.13, 0.2], "children": [
            glow("GlowL", (-0.04, 0, -0.02), EYE_GLOW), glow("GlowR", (0.04, 0, -0.02), EYE_GLOW)]}])])
    hand_at = -1.35
    arm_r = part("ArmR", (0.24, shoulder, 0.06), euler=e(-2, 0, 6), children=[
        part("HandDoor", (0, 0, 0), "tall_arm_long", components=[
            {"type": "Animation", "clip": "MonsterHitDoor", "playAutomatically": False, "clips": [hit_door]}], children=[
            part("MonsterHand", (0, hand_at, 0.04), tag="monsterHandDoor", components=[
                {"type": "BoxCollider", "isTrigger": True, "size": [0.12, 0.3, 0.16], "navigationStatic": False}])])])
    parts = [head, part("ArmL", (-0.24, shoulder, 0.06), "tall_arm", euler=e(-4, 0, -4)), arm_r,
             part("LegL", (-0.1, hip, 0), "tall_leg"), part("LegR", (0.1, hip, 0), "tall_leg")]
    return {
        "name": "Bigbaby", "tag": "Enemy",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.3, "height": 2.3, "center": [0, 1.15, 0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [idle, walk, attack, death]},
        ],
        "children": [part(body, (0, 0, 0), "tall_body", euler=e(6, 0, 0), children=parts)],
    }


# ---------------------------------------------------------------------------------------------------
# The family of the end: the girl's mother, tall in her grey gown with the black hair down, and her
# father, a gaunt man standing with his head bowed. Both give back the same faint cold light as the
# girl, so they read as pale ghosts in the dark of the family room.
FAMILY_GLOW = (0.07, 0.078, 0.09)


def hexmorra_mom():
    body = "Figure"
    idle = clip("idle", 7.0, "loop", [
        # She floats a hand's breadth over the floor and sways as if underwater.
        track(body, "position", [(0, e(0, 0.04)), (3.5, e(0, 0.065)), (7, e(0, 0.04))]),
        track(body, "euler", [(0, e(0, 0, -1.2)), (3.5, e(1.5, 0, 1.4)), (7, e(0, 0, -1.2))]),
    ])
    return {
        "name": "HexmorraMom",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.24, "height": 1.8, "center": [0, 0.9, 0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [idle]},
        ],
        "children": [part(body, (0, 0.04, 0), "mother", emission=FAMILY_GLOW)],
    }


def hexmorra_dad():
    body = "Figure"
    hip, shoulder, neck = 0.98, 1.55, (0, 1.72, 0.025)
    idle = clip("idle", 6.0, "loop", [
        # Stands as he was found: head hung, shoulders forward, the hands open at his sides; now and
        # then the head comes up a little, and sinks again.
        track(body, "euler", [(0, e(4, 0, 0)), (3, e(5, 0, 0.6)), (6, e(4, 0, 0))]),
        track(body + "/Head", "euler", [(0, e(28, 0, 0)), (2.6, e(28, 0, 0)), (3.1, e(14, 4, 2)),
                                         (4.4, e(15, 3, 2)), (5.2, e(29, 0, 0)), (6, e(28, 0, 0))]),
        track(body + "/ArmL", "euler", [(0, e(6, 0, -3)), (3, e(7, 0, -4)), (6, e(6, 0, -3))]),
        track(body + "/ArmR", "euler", [(0, e(6, 0, 3)), (3, e(7, 0, 4)), (6, e(6, 0, 3))]),
    ])
    head = part("Head", neck, "stalker_head", euler=e(28, 0, 0), emission=FAMILY_GLOW)
    parts = [head,
             part("ArmL", (-0.2, shoulder, 0.02), "stalker_arm", euler=e(6, 0, -3), emission=FAMILY_GLOW),
             part("ArmR", (0.2, shoulder, 0.02), "stalker_arm", euler=e(6, 0, 3), emission=FAMILY_GLOW),
             part("LegL", (-0.09, hip, 0), "stalker_leg", emission=FAMILY_GLOW),
             part("LegR", (0.09, hip, 0), "stalker_leg", emission=FAMILY_GLOW)]
    return {
        "name": "HexmorraDad",
        "components": [
            {"type": "CapsuleCollider", "radius": 0.25, "height": 1.9, "center": [0, 0.95, 0]},
            {"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [idle]},
        ],
        "children": [part(body, (0, 0, 0), "stalker_body", emission=FAMILY_GLOW, children=parts)],
    }


def ghost_family():
    """The three of them together, turned to whoever stands 2 m in front: father on the left, mother
    on the right, the girl between them a step ahead."""
    girl_idle = clip("idle", 6.0, "loop", [
        track("Girl", "position", [(0, e(0, 0.06, 0.35)), (3, e(0, 0.085, 0.35)), (6, e(0, 0.06, 0.35))])])
    return {
        "name": "GhostFamily",
        "components": [{"type": "Animation", "clip": "idle", "playAutomatically": True, "clips": [girl_idle]}],
        "children": [
            {"prefab": "HexmorraDad", "name": "Father", "position": [-0.6, 0, 0], "euler": [0, 8, 0]},
            {"prefab": "HexmorraMom", "name": "Mother", "position": [0.6, 0, 0.05], "euler": [0, -8, 0]},
            part("Girl", (0, 0.06, 0.35), "ghost_girl", emission=HEX_GLOW),
        ],
    }


def main():
    write("Hexmorra", "The ghost girl: stands on its origin, faces +z, hangs above the floor.", hexmorra())
    write("Stalker", "The second stalker, a gaunt man: stands on its origin, faces +z.", stalker())
    write("ThornelMan", "The floating stalker: its shadow on the origin, the figure above it, faces +z.", thornel_man())
    write("BabyMonster", "The crawling baby monster: on its origin, faces +z.", baby_monster())
    write("Bigbaby", "The tall variant with the overlong arm: stands on its origin, faces +z.", bigbaby())
    write("HexmorraMom", "The girl's mother: floats over its origin, faces +z.", hexmorra_mom())
    write("HexmorraDad", "The girl's father, head bowed: stands on its origin, faces +z.", hexmorra_dad())
    write("GhostFamily", "The family of the end, together: on its origin, faces +z.", ghost_family())


if __name__ == "__main__":
    main()
