#!/usr/bin/env python3
"""Writes scenes/prefabs/FallingScares.json: the house's falling things, creatures and screens, each with
the trigger volume that sets it off where the player comes in, and scenes/clips/DoorSlam.json, the
bedroom door flung open.

- the upper hall: a bookshelf topples across the hall in front of whoever walks down it from the landing;
- the dining room: the head of the right-hand portrait leans out at whoever comes in, then is gone;
- the back room: a painting flies off the wall facing the door and lands at the player's feet;
- the upper hall: the bedroom door at its end is flung open with a bang as the player walks on;
- the living room: the television flashes a face as the player comes in, then shows snow;
- the study: the computer on the west wall shows the face for a second as the player comes in;
- the kitchen: cockroaches run out of the wall under the window, across it and away in the dark;
- the bathroom: a spider on the far wall runs up into the dark corner;
- the cellar: a shelf on the south wall falls toward whoever walks down the cellar;
- the cellar store and the upstairs shut-up room: a spider mother on the wall facing the door.

Clips are computed here (the falls pivot on their front edge, the runs follow their paths).
Run: python3 tools/falling_scares.py (from the repo root)."""
import json
import math
import os

GROUND, UPPER, CELLAR = 0.0, 2.85, -2.6
BODY = 1.0  # the player's centre over the floor
TRIGGER_LAYER = 2  # taps pass through


def r(v, n=3):
    if isinstance(v, (list, tuple)):
        return [r(x, n) for x in v]
    x = round(float(v), n)
    return 0.0 if x == 0 else x


# Rotations as the engine has them: Euler(x, y, z) turns about z, then x, then y; left-handed.
def rot_x(a, v):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return (v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c)


def rot_y(a, v):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return (v[0] * c + v[2] * s, v[1], -v[0] * s + v[2] * c)


def rot_z(a, v):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c, v[2])


def rotate(euler, v):
    return rot_y(euler[1], rot_x(euler[0], rot_z(euler[2], v)))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def volume(name, centre, size, components):
    return {"name": name, "layer": TRIGGER_LAYER, "position": r(centre), "components":
            [{"type": "BoxCollider", "isTrigger": True, "size": r(size), "navigationStatic": False}] + components}


def track(prop, keys, path=None, ease=None):
    t = {"property": prop, "keys": [[r(k, 3), r(v)] for k, v in keys]}
    if path:
        t = {"path": path, **t}
    if ease:
        t["ease"] = ease
    return t


# Every clip of the scares' bank and of the house's, as the level's own holders have them; a holder
# here plays one of them from where its scare is.
SCARE_BANK = {"seeSound": "whisper_1", "screamSound": "scream_girl", "walkSound": "ghost_steps",
              "flicker": "flicker_buzz", "faceSee": "scare_sting", "lightSwitch": "light_switch",
              "tavlaHead": "scare_sting", "doorSlam": "door_slam", "faceScreen": "scare_sting",
              "standHexmorra": "whisper_2", "scareFace": "scare_sting", "TVscreenscareFace": "scare_sting"}
HOUSE_BANK = {"monsterHeadsSound": "baby_laugh", "endSound": "door_creak_2", "bokhyllaSound": "object_fall",
              "bokhyllaSound2": "object_fall", "babyjumpbed": "bed_thump", "dustFromRoof1": "dust_fall",
              "dustFromRoof2": "dust_fall", "TavlaFlyger": "painting_fall", "BabyHeadEnd": "baby_cry",
              "HexmorraScream": "scream_girl"}


def sounds(name, position, **clips):
    return {"name": name, "position": r(position), "components": [{"type": "PlaySounds", **{**SCARE_BANK, **clips}}]}


def house_bank():
    return {"type": "playSoundEffects", **HOUSE_BANK}


# ---- falling bookshelves ----

SHELF_DEPTH, SHELF_SIZE = 0.3, [0.9, 1.8, 0.3]


def fall_angle(t):
    """Degrees the shelf has tipped at `t`: it rocks, hangs, then goes over faster and faster, hits the
    floor at 1.08 s and bounces once."""
    rocking = {0: 0.0, 0.12: 2.5, 0.28: -0.8, 1.16: 86.0, 1.24: 90.0}
    if t in rocking:
        return rocking[t]
    return 90.0 * max(0.0, (t - 0.42) / 0.66) ** 2


def falling_shelf(name, base, yaw, clip, sound_op):
    """A bookshelf standing on `base` facing `yaw`, whose clip tips it forward over its front edge onto
    the floor, with the crash from where it lands."""
    pivot = (0.0, 0.0, SHELF_DEPTH / 2)
    times = [0, 0.12, 0.28, 0.42] + [round(0.42 + 0.06 * k, 2) for k in range(1, 11)] + [1.08, 1.16, 1.24]
    times = sorted(set(times))
    pos, eul = [], []
    for t in times:
        a = fall_angle(t)
        off = tuple(p - q for p, q in zip(pivot, rot_x(a, pivot)))
        pos.append((t, add(base, rot_y(yaw, off))))
        eul.append((t, [a, yaw, 0]))
    anim = {"type": "Animation", "playAutomatically": False, "clips": [{
        "name": clip, "length": 1.24, "tracks": [
            track("position", pos), track("euler", eul),
            # Flat on its face it is out of the way: what is left of its collider is a chip on the floor,
            # so the walks and the monster's routes past it go on.
            track("BoxCollider.size", [(0, SHELF_SIZE), (1.08, [0.01, 0.01, 0.01])], ease="step"),
            track("BoxCollider.center", [(0, [0, 0.9, 0]), (1.08, [0, 0.9, 0.14])], ease="step")],
        "events": [{"time": 1.08, "function": sound_op}]}]}
    return {"prefab": "Bookshelf", "name": name, "position": r(base), "euler": r([0, yaw, 0]), "overrides": {".": {
        "BoxCollider": {"navigationStatic": False},
        "components": [anim, {"type": "AudioSource", "volume": 1, "playOnAwake": False, "spatialBlend": 1},
                       house_bank()]}}}


# ---- paintings ----

def flying_painting():
    """The back room's landscape: it rattles, tears off the wall facing the door, tumbles across the room
    and lands face up at the feet of whoever opened the door."""
    start, landing = (45.66, 1.75, 14.1), (49.25, 0.03, 13.3)
    keys = [(0, start, [0, 90, 0]), (0.1, (45.665, 1.77, 14.1), [0, 90, -4]), (0.18, (45.66, 1.74, 14.1), [0, 90, 3]),
            (0.26, (45.76, 1.8, 14.08), [-8, 90, 0]), (0.45, (46.7, 2.0, 13.9), [-22, 110, 25]),
            (0.62, (47.6, 1.9, 13.7), [-40, 140, 60]), (0.8, (48.4, 1.45, 13.5), [-62, 175, 80]),
            (0.95, (48.95, 0.7, 13.38), [-80, 210, 40]), (1.06, landing, [-90, 240, 0]),
            (1.13, (49.27, 0.09, 13.29), [-83, 242, 0]), (1.21, (49.28, 0.03, 13.29), [-90, 243, 0])]
    anim = {"type": "Animation", "playAutomatically": False, "clips": [{
        "name": "TavlaFlyger", "length": 1.21,
        "tracks": [track("position", [(t, p) for t, p, _ in keys]), track("euler", [(t, e) for t, _, e in keys])],
        "events": [{"time": 0.22, "function": "tavlaFlyger"}]}]}
    return {"prefab": "Painting", "name": "FlyingPainting", "position": r(start), "euler": [0, 90, 0],
            "scale": [1.0, 0.75, 0.05], "overrides": {".": {
                "MeshRenderer": {"mainTexture": "painting_landscape"},
                "components": [anim, {"type": "AudioSource", "volume": 1, "playOnAwake": False, "spatialBlend": 1},
                               house_bank()]}}}


def head_painting():
    """The dining room's second portrait, torn where her head was: the head sits in the hole pressed flat
    as paint, swells out of it, leans at the player, twitches, sinks back, and is gone at 2 s."""
    wall = (45.65, 1.6, 9.75)
    canvas_front = wall[0] + 0.025
    neck = 1.57
    flat = canvas_front + 0.016

    big = 1.3  # too big for the portrait it came out of

    def at(x, euler, depth):
        return (x, (x, neck - 0.06, wall[2]), euler, [big, big, big * depth])
    keys = [(0, at(flat, [0, 90, 0], 0.15)), (0.12, at(flat + 0.02, [0, 90, 2], 0.35)),
            (0.3, at(46.1, [-10, 90, 8], 1)), (0.45, at(46.2, [6, 90, -14], 1)),
            (0.7, at(46.18, [4, 90, -18], 1)), (0.75, at(46.22, [12, 90, 12], 1)),
            (0.85, at(46.2, [6, 90, 8], 1)), (1.3, at(46.3, [8, 90, 4], 1)),
            (1.55, at(46.25, [2, 90, -6], 1)), (1.8, at(canvas_front + 0.05, [0, 90, 0], 0.4)),
            (1.95, at(flat, [0, 90, 0], 0.15))]
    anim = {"type": "Animation", "playAutomatically": False, "clips": [{
        "name": "HeadTavla", "length": 2.0, "tracks": [
            track("position", [(t, k[1]) for t, k in keys], ease="smooth"),
            track("euler", [(t, k[2]) for t, k in keys], ease="smooth"),
            track("scale", [(t, k[3]) for t, k in keys], ease="smooth")]}]}
    # Not her face: a long, bone-pale one with eyeless pits and the jaw hanging, that reads from the
    # door; it gives back a little cold light of its own.
    glow = [0.1, 0.105, 0.11, 1]
    head = {"name": "PaintedHead", "position": r(keys[0][1][1]), "euler": [0, 90, 0], "scale": keys[0][1][3],
            "components": [{"type": "MeshRenderer", "mesh": "thornel_head", "mainTexture": "fabric", "emission": glow},
                           anim]}
    painting = {"prefab": "Painting", "name": "HeadPainting", "position": r(wall), "euler": [0, 90, 0],
                "overrides": {".": {"MeshRenderer": {"mainTexture": "painting_portrait_torn"}}}}
    return painting, head


# ---- screens ----

def television():
    """The living room set's face and snow: what wakes with the face is its sound, a cold flickering glow
    before the glass (it stays on with the snow) and the hiss."""
    screen = (46.075, 0.79, 1.185)
    flicker = [(k * 0.08, v) for k, v in enumerate([1.3, 0.9, 1.5, 1.1, 0.7, 1.4, 1.2, 0.95, 1.6, 1.0, 1.25, 0.85, 1.3])]
    on = {"name": "TelevisionOn", "active": False, "position": r(add(screen, (0.3, 0.05, 0))), "components": [
        {"type": "AudioSource", "clip": "scare_sting", "volume": 1, "playOnAwake": True, "spatialBlend": 1},
        {"type": "Light", "lightType": "point", "color": [0.62, 0.7, 0.86, 1], "intensity": 1.3, "range": 3.2},
        {"type": "Animation", "playAutomatically": True, "clip": "TelevisionFlicker", "clips": [
            {"name": "TelevisionFlicker", "length": flicker[-1][0], "wrap": "loop",
             "tracks": [track("Light.intensity", flicker, ease="step")]}]}],
        "children": [{"name": "Hiss", "components": [
            {"type": "AudioSource", "clip": "scare_swell", "volume": 0.12, "loop": True, "playOnAwake": True,
             "spatialBlend": 1, "maxDistance": 8}]}]}
    trig = volume("TelevisionTrigger", (50.25, GROUND + BODY, 3.0), (0.7, 2.0, 1.0), [
        {"type": "TriggerTVscreen", "Texture": "screen_face", "Texture2": "screen_static",
         "soundHolder": "./TelevisionOn"}])  # the screen is named from the level's line
    return [on, trig]


def computer():
    """The study's computer, on the west wall south of the window so the player coming in through the
    door sees its screen: the screen is its own trigger volume, stretched out to the doorway, and the
    last step takes it away, leaving the dark glass behind it."""
    desk_pos, desk_euler = (45.97, UPPER, 5.75), [0, 90, 0]
    screen_local = (-0.05, 0.75 + 0.24, -0.17 + 0.059)
    screen_scale = (0.32, 0.25, 0.02)
    screen = add(desk_pos, rotate(desk_euler, screen_local))
    door = (50.2, UPPER + BODY, 7.4)
    # The doorway's box in the screen's own frame (its scale divides both).
    back = rot_y(-desk_euler[1], tuple(a - b for a, b in zip(door, screen)))
    centre = [back[i] / screen_scale[i] for i in range(3)]
    world_size = rot_y(-desk_euler[1], (0.8, 2.0, 1.1))
    size = [abs(world_size[i]) / screen_scale[i] for i in range(3)]
    desk = {"prefab": "ComputerDesk", "name": "StudyComputer", "position": r(desk_pos), "euler": desk_euler,
            "overrides": {"Monitor/ComputerScreen": {"layer": TRIGGER_LAYER, "components": [
                {"type": "BoxCollider", "isTrigger": True, "navigationStatic": False, "size": r(size, 2),
                 "center": r(centre, 2)},
                # "./" here is the desk; the bank is this file's, named from its root.
                {"type": "DatorTriggerScript", "soundHolder": "FallingScares/ComputerSounds",
                 "screen": "monitor_face", "black": "screen_dark", "trigger": "./Monitor/ComputerScreen"}]}}}
    glass = {"name": "ComputerGlass", "position": r(add(screen, rotate(desk_euler, (0, 0, -0.0008))), 4),
             "euler": desk_euler, "scale": [0.315, 0.245, 0.018], "components": [
                 {"type": "MeshRenderer", "mesh": "screen_glass", "mainTexture": "screen_dark",
                  "emission": [0.018, 0.022, 0.03, 1]}]}
    chair = {"prefab": "Chair", "name": "StudyComputerChair", "position": [46.85, UPPER, 5.55], "euler": [0, -70, 0]}
    return [desk, glass, chair, sounds("ComputerSounds", screen, faceScreen="scare_sting")]


# ---- creatures ----

def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(v):
    n = math.sqrt(sum(x * x for x in v))
    return tuple(x / n for x in v)


def euler_of(up, forward):
    """Euler angles (degrees, the engine's order) of a body whose +y is `up` and +z is `forward`."""
    up, forward = norm(up), norm(forward)
    right = cross(up, forward)
    m = [[right[i], up[i], forward[i]] for i in range(3)]  # columns: the body's axes in the world
    ax = math.degrees(math.asin(max(-1.0, min(1.0, -m[1][2]))))
    ay = math.degrees(math.atan2(m[0][2], m[2][2]))
    az = math.degrees(math.atan2(m[1][0], m[1][1]))
    return [ax, ay, az]


KITCHEN_WALL = 58.36  # the tiles of the kitchen's east wall, under its window


def roach_keys(points, speed, start, seed):
    """Keys of a run over `points`, each (x, y, z) on the kitchen's east wall (x == KITCHEN_WALL) or the
    floor: the position, and the body turned to run along its way, belly to the surface it is on, with
    a twitch of the heading at every point."""
    pos, eul = [], []
    t, rng = start, seed
    for i, p in enumerate(points):
        on_wall = p[0] > KITCHEN_WALL - 0.02  # on the tiles, or still inside the wall
        up = (-1, 0, 0) if on_wall else (0, 1, 0)
        q = points[min(i + 1, len(points) - 1)] if i + 1 < len(points) else p
        ahead = tuple(b - a for a, b in zip(p, q)) if i + 1 < len(points) else tuple(
            b - a for a, b in zip(points[i - 1], p))
        # Along the surface it is on: the wall's foot or edge turns it over the corner.
        ahead = tuple(a - u * sum(x * y for x, y in zip(ahead, up)) for a, u in zip(ahead, up))
        if sum(x * x for x in ahead) < 1e-8:
            ahead = (0, -1, 0) if on_wall else (-1, 0, 0)
        rng = (rng * 1103515245 + 12345) % 2147483648
        twitch = math.radians(((rng / 2147483648.0) - 0.5) * 40)
        side = cross(up, norm(ahead))
        ahead = tuple(math.cos(twitch) * a + math.sin(twitch) * s for a, s in zip(norm(ahead), side))
        pos.append((t, p))
        eul.append((t, euler_of(up, ahead)))
        if i + 1 < len(points):
            t += math.dist(p, points[i + 1]) / speed
    return pos, eul


W = KITCHEN_WALL
ROACH_RUNS = [
    # Out of the wall behind the curtain's hem, right across the lit tiles under the window, down the
    # wall's foot and away over the floor in the dark: three under the table, one to the cellar stairs.
    ("Kackerlacka1", "KackerlackaAnim", 0.0, 1.3,
     [(W + 0.09, 0.75, 3.66), (W, 0.72, 3.6), (W, 0.55, 3.0), (W, 0.62, 2.3), (W, 0.4, 1.7), (W, 0.15, 1.35),
      (W, 0.03, 1.2), (58.25, 0.001, 1.1), (57.4, 0.001, 1.25), (56.6, 0.001, 1.5)]),
    ("Kackerlacka2", "KackerlackaAnim2", 0.18, 1.2,
     [(W + 0.09, 0.52, 3.72), (W, 0.5, 3.66), (W, 0.35, 2.9), (W, 0.45, 2.1), (W, 0.2, 1.7), (W, 0.03, 1.6),
      (58.25, 0.001, 1.58), (57.3, 0.001, 2.0), (56.7, 0.001, 1.85)]),
    ("Kackerlacka3", "KackerlackaAnim3", 0.35, 1.4,
     [(W + 0.09, 0.8, 3.62), (W, 0.78, 3.58), (W, 0.7, 2.8), (W, 0.5, 2.0), (W, 0.6, 1.4), (W, 0.3, 0.9),
      (W, 0.03, 0.7), (58.25, 0.001, 0.66), (57.5, 0.001, 0.8), (56.9, 0.001, 1.2)]),
    ("Kackerlacka4", "KackerlackaAnim4", 0.08, 1.35,
     [(W + 0.09, 0.3, 3.78), (W, 0.3, 3.72), (W, 0.2, 3.1), (W, 0.25, 2.5), (W, 0.03, 2.2), (58.25, 0.001, 2.3),
      (57.7, 0.001, 2.9), (57.75, 0.001, 4.4), (57.8, 0.001, 5.6), (57.8, -0.25, 6.1)]),
]


def cockroaches():
    out = []
    for k, (name, clip, start, speed, points) in enumerate(ROACH_RUNS):
        pos, eul = roach_keys(points, speed, start, 17 + k)
        # Waiting inside the wall until the clip starts.
        pos.insert(0, (0, points[0]))
        eul.insert(0, (0, eul[0][1]))
        out.append({"name": name, "position": r(points[0]), "euler": r(eul[0][1]), "scale": [1.2, 1.2, 1.2],
                    "components": [
                        {"type": "MeshRenderer", "mesh": "cockroach", "mainTexture": "white"},
                        {"type": "Animation", "playAutomatically": False, "clips": [
                            {"name": clip, "length": r(pos[-1][0]), "tracks": [track("position", pos),
                                                                              track("euler", eul)]}]}]})
    names = [n for n, *_ in ROACH_RUNS]
    gone = {"name": "CockroachesGone", "active": False, "components": [
        {"type": "KAckerlackorDestroy", **{n: "./" + n for n in names}}]}
    fields = {"kackerlacka%d" % (i + 1): "./" + n for i, n in enumerate(names)}
    fields.update({"destroyHolder": "./CockroachesGone", "kackerlackaLjud": "cockroach_scuttle",
                   "trigger1": "./KitchenRoachTrigger", "trigger2": "./CellarRoachTrigger"})
    out.append(gone)
    # Whichever way the player comes into the kitchen first: from the hall, or up the cellar stairs.
    out.append(volume("KitchenRoachTrigger", (54.6, GROUND + BODY, 3.0), (0.7, 2.0, 1.0),
                      [{"type": "KackerlackaTrigger", **fields}]))
    out.append(volume("CellarRoachTrigger", (57.8, GROUND + BODY, 5.05), (1.0, 2.0, 0.5),
                      [{"type": "KackerlackaTrigger", **fields}]))
    return out


def spider_legs_clip(name, length, cycles, stride, rest_twitch=False):
    """The legs of a spider model made of body and two leg sets: `cycles` steps of `stride` degrees."""
    step = length / max(1, cycles) if cycles else length
    a, b, body = [], [], []
    for k in range(cycles + 1):
        t = k * step
        a.append((t, [0, stride, 0] if k % 2 == 0 else [-stride * 0.6, -stride, 0]))
        b.append((t, [-stride * 0.6, -stride, 0] if k % 2 == 0 else [0, stride, 0]))
        body.append((t, [0, 0.004 if k % 2 else 0, 0]))
    tracks = [track("euler", a, "LegsA", "smooth"), track("euler", b, "LegsB", "smooth"),
              track("position", body, "Body", "smooth")]
    return {"name": name, "length": r(length), "tracks": tracks}


def spider_model(name, legs_clip=None, auto=False):
    model = {"name": name, "children": [
        {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "spider_body", "mainTexture": "white"}]},
        {"name": "LegsA", "components": [{"type": "MeshRenderer", "mesh": "spider_legs_a", "mainTexture": "white"}]},
        {"name": "LegsB", "components": [{"type": "MeshRenderer", "mesh": "spider_legs_b", "mainTexture": "white"}]}]}
    if legs_clip:
        model["components"] = [{"type": "Animation", "playAutomatically": auto, "clip": legs_clip["name"],
                                "clips": [legs_clip]}]
    return model


def bath_spider():
    """A big house spider on the bathroom's far wall, in the light of whoever opens the door; it runs up
    into the dark corner by the tub, and is gone 3 s later."""
    wall_x = 56.965
    # The wall's frame: its floor is the wall, local x up the wall, local z along it (world z).
    start, corner_low, corner = (1.45, 7.9), (2.0, 8.8), (2.42, 9.55)
    keys = [(0, start, 31), (0.14, start, 33), (0.2, (1.5, 7.98), 31), (0.55, corner_low, 27), (0.85, corner, 12),
            (1.2, (2.45, 9.95), 2), (3.0, (2.45, 9.95), 2)]
    run = {"name": "SpiderWalk2", "length": 3.0, "tracks": [
        track("position", [(t, [a, 0, b]) for t, (a, b), _ in keys]),
        track("euler", [(t, [0, yaw, 0]) for t, _, yaw in keys])]}
    legs = dict(spider_legs_clip("walk", 0.24, 2, 11), wrap="loop")
    carrier = {"name": "BathSpider", "position": r([start[0], 0, start[1]]), "euler": [0, 31, 0],
               "scale": [1.7, 1.7, 1.7], "components": [
                   {"type": "Animation", "playAutomatically": False, "clips": [run]}, {"type": "DestroySpider"}],
               "children": [spider_model("Spider", legs)]}
    frame = {"name": "BathSpiderWall", "position": [wall_x, 0, 0], "euler": [0, 0, 90], "children": [carrier]}
    trig = volume("BathSpiderTrigger", (53.7, GROUND + BODY, 7.5), (0.7, 2.0, 0.9), [
        {"type": "SpiderRunAway", "spiderAnim": "./BathSpiderWall/BathSpider",
         "spiderAnim2": "./BathSpiderWall/BathSpider/Spider"}])
    return [frame, trig]


def spider_mother(name, frame_pos, frame_euler, yaw, descent):
    """The spider mother, as wide as a man's arms, on the wall facing a door: switched on, she creeps
    `descent` m down the wall toward the door, stops, and twitches now and then."""
    creep = [(0, [descent, 0, 0]), (2.8, [0, 0, 0])]
    legs = spider_legs_clip("creep", 2.8, 7, 9)
    # Then she holds, a leg twitching at 4.1 s and 5.6 s.
    for t, (pa, pb) in [(4.1, ([-4, 14, 0], [-5, -9, 0])), (4.3, ([0, 9, 0], [-5, -9, 0])),
                        (5.6, ([0, 9, 0], [-9, -14, 0])), (5.8, ([0, 9, 0], [-5, -9, 0]))]:
        legs["tracks"][0]["keys"].append([t, pa])
        legs["tracks"][1]["keys"].append([t, pb])
    legs["length"] = 6.0
    tracks = [track("position", creep, ease="smooth")] + [dict(t, path="Spider/" + t["path"]) for t in legs["tracks"]]
    mother = {"name": "Mother", "position": [descent, 0, 0], "euler": [0, yaw, 0], "scale": [3.2, 3.2, 3.2],
              "components": [{"type": "Animation", "playAutomatically": True, "clip": "creep",
                              "clips": [{"name": "creep", "length": 6.0, "tracks": tracks}]}],
              "children": [spider_model("Spider")]}
    return {"name": name, "active": False, "position": r(frame_pos), "euler": frame_euler, "children": [mother]}


def spiders():
    store = spider_mother("StoreSpiderMom", (57.55, CELLAR + 1.1, 14.86), [-90, 0, 0], 180, 0.0)
    # In the store her frame's local x runs along the wall, so she creeps down it along local z instead.
    store["children"][0]["components"][0]["clips"][0]["tracks"][0] = track(
        "position", [(0, [0, 0, 0.55]), (2.8, [0, 0, 0])], ease="smooth")
    store["children"][0]["position"] = [0, 0, 0.55]
    # On the west wall the frame's local x runs down the wall: she starts half a metre up.
    shut = spider_mother("ShutRoomSpiderMom", (45.64, UPPER + 1.45, 14.0), [0, 0, -90], 90, -0.5)
    return [store, shut,
            volume("StoreSpiderTrigger", (57.8, CELLAR + BODY, 12.25), (1.0, 2.0, 0.7),
                   [{"type": "TriggerSpiderMom", "spiderMom": "./StoreSpiderMom"}]),
            volume("ShutRoomSpiderTrigger", (50.25, UPPER + BODY, 13.9), (0.7, 2.0, 1.0),
                   [{"type": "SpiderMomScript", "spiderMom": "./ShutRoomSpiderMom"}])]


def door_slam_clip():
    """The bedroom door (hinged on the left, shut at 0) flung open from inside: a rattle at the latch,
    the swing, the bang against the wall and a bounce back off it."""
    return {"name": "DoorSlam", "length": 0.56, "wrap": "once", "tracks": [track("euler", [
        (0, [0, 0, 0]), (0.06, [0, -3, 0]), (0.22, [0, -92, 0]), (0.3, [0, -80, 0]), (0.42, [0, -92, 0]),
        (0.5, [0, -89, 0]), (0.56, [0, -92, 0])], ease="smooth")]}


def build():
    objs = []
    objs.append(falling_shelf("HallShelf", (51.02, UPPER, 3.35), 90, "BokhyllaFalls", "bokhyllaFalls"))
    objs.append(volume("HallShelfTrigger", (51.9, UPPER + BODY, 5.3), (2.0, 2.0, 0.6),
                       [{"type": "TriggerBokhylla", "bokhylla": "./HallShelf"}]))
    objs.append(falling_shelf("CellarShelf", (55.3, CELLAR, 0.22), 0, "BokhyllaFalls2", "bokhyllaFalls2"))
    objs.append(volume("CellarShelfTrigger", (55.5, CELLAR + BODY, 4.6), (3.0, 2.0, 0.6),
                       [{"type": "TriggerBokhyllaFallerEnd", "bokhyllaAnim": "./CellarShelf"}]))
    painting, head = head_painting()
    objs += [painting, head, sounds("HeadPaintingSounds", (45.8, 1.7, 9.75), tavlaHead="scare_sting"),
             volume("HeadPaintingTrigger", (49.45, GROUND + BODY, 8.3), (0.7, 2.0, 1.1),
                    [{"type": "HeadTavlaTrigger", "animationHolder": "./PaintedHead",
                      "soundHolder": "./HeadPaintingSounds"}])]
    objs += [flying_painting(),
             volume("FlyingPaintingTrigger", (50.25, GROUND + BODY, 13.6), (0.7, 2.0, 0.9),
                    [{"type": "TriggerTavlaFalls", "bokhyllaAnim": "./FlyingPainting"}])]
    objs += [sounds("DoorSlamSounds", (53.2, UPPER + 1.05, 2.7), doorSlam="door_slam"),
             volume("DoorSlamTrigger", (52.0, UPPER + BODY, 7.9), (2.2, 2.0, 0.6),
                    # The door is named from the level's line (it is not in this file).
                    [{"type": "TriggerDoorSlam", "soundHolder": "./DoorSlamSounds"}])]
    objs += television() + computer() + cockroaches() + bath_spider() + spiders()
    return {"name": "FallingScares", "children": objs}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(root, "scenes/prefabs/FallingScares.json"), "w") as f:
        f.write("// The falling things, creatures and screens, each with the volume that sets it off. "
                "Made by tools/falling_scares.py: edit that and run it again.\n")
        json.dump(build(), f, indent=1)
        f.write("\n")
    with open(os.path.join(root, "scenes/clips/DoorSlam.json"), "w") as f:
        f.write("// Made by tools/falling_scares.py: edit that and run it again.\n")
        json.dump(door_slam_clip(), f, indent=1)
        f.write("\n")
    print("wrote FallingScares and DoorSlam")


if __name__ == "__main__":
    main()
