#!/usr/bin/env python3
"""Writes scenes/prefabs/IntroCamera.json: the level's opening flight and what it shows on the way.
Run: python3 tools/intro.py (from the repo root).

21 s, in five shots joined by the house's own dark: the front of the house at night, walked up to
with a torch; the hall from just inside the door, a spider running across the runner; up the stairs;
on the landing, a pale shape at the far end of the upper hall that is gone when the camera looks
back; and last the player's own view from the front door, where the controls take over.

Each shot is a few poses (time, eye position, yaw, pitch); between them the eye follows a smooth
curve that starts and ends each shot at rest, sampled densely so the clip's straight segments never
show. The poses keep clear of the walls, banisters and furniture of tools/house.py and Scen.json
(tests/game/menus/IntroFlightTest.cpp holds every sample to that)."""
import json
import os

LENGTH = 21.0
STEP = 1.0 / 12  # seconds between keys of the flight
# The player's eyes at the spawn point: the body's centre once it has settled on the floor, the head-bob
# holder, the camera.
SPAWN_EYE = (52.0, 0.941 + 0.62, 1.6)

# Shots: [(time, (x, y, z), yaw, pitch)], yaw 0 looks along +z (down the hall), positive pitch looks down.
SHOTS = [
    # Outside: the front garden at night, coming up the path to the front door.
    [(0.0, (48.6, 1.95, -8.6), 18, -9),
     (2.4, (50.3, 1.8, -5.6), 12, -6),
     (4.4, (51.7, 1.7, -2.3), 3, -1),
     (5.25, (51.95, 1.68, -1.35), 0, 1)],
    # The hall, from just inside the door: a spider crosses the runner toward the dining room.
    [(5.25, (52.0, 1.62, 0.45), 2, 6),
     (6.6, (51.98, 1.6, 2.0), -6, 19),
     (8.0, (52.05, 1.6, 3.9), -24, 14),
     (9.4, (52.4, 1.62, 6.6), 4, 2),
     (10.4, (52.6, 1.66, 8.2), 0, -6)],
    # Up the stairs, which rise along z from 9.0 to 12.9 (2.85 m).
    [(10.4, (52.6, 1.66, 8.2), 0, -6),
     (11.6, (52.6, 2.05, 9.9), 0, -12),
     (12.8, (52.6, 3.55, 11.8), 0, -10),
     (13.7, (52.55, 4.42, 13.25), -30, -2)],
    # The landing: the turn back toward the front, the shape far down the upper hall, a look down the
    # stairwell at a sound from below, and up again: nobody there.
    [(13.7, (52.55, 4.42, 13.25), -30, -2),
     (14.6, (52.45, 4.45, 13.75), -110, 0),
     (15.4, (51.8, 4.45, 13.65), -178, 2),
     (16.3, (51.7, 4.45, 13.4), -180, 3),
     (16.9, (52.25, 4.43, 13.3), -172, 46),
     (17.5, (52.4, 4.43, 13.25), -170, 48),
     (18.3, (52.1, 4.45, 13.2), -180, 3),
     (19.35, (51.85, 4.45, 13.0), -180, 2)],
    # The player's own eyes, settling.
    [(19.35, (52.0, 1.67, 1.15), 0, 4),
     (LENGTH, SPAWN_EYE, 0, 0)],
]

# The veil between shots: black in, hold, clear (times in seconds, alpha).
VEIL = [(0, 0), (4.55, 0), (5.2, 1), (5.3, 1), (5.95, 0), (18.75, 0), (19.3, 1), (19.4, 1), (20.3, 0), (LENGTH, 0)]

# The rig stands at the foot of the stairs: the creak that turns the camera down the stairwell comes
# from there, and the eye and the shape are placed from it.
RIG_AT = (52.6, 0.2, 8.6)
CREAK_AT = 16.05

# The shape down the upper hall, between the nursery and the bedroom doors, and the moment it goes:
# while the camera looks down the stairwell.
GLIMPSE_AT = (51.55, 2.85, 4.0)
GLIMPSE_GONE = 17.2
GLIMPSE_AWAY = (51.55, -30.0, 4.0)

# The spider waits by the hall's east skirting and runs for the dining room's wide doorway. Its run clip
# plays at 1.5 times (SpiderWalkSpeed) from the level's first frame, so its keys are in clip time.
SPIDER_SPEED = 1.5
SPIDER_RUN = [(0.0, (53.06, 0.0, 4.55), -70), (6.1, (53.06, 0.0, 4.55), -70), (7.0, (52.45, 0.0, 5.1), -55),
              (7.15, (52.45, 0.0, 5.1), -40), (8.2, (51.4, 0.0, 6.9), -30), (8.9, (50.7, 0.0, 8.25), -62)]


def r3(v):
    return round(v, 3)


def from_rig(p):
    return [r3(p[i] - RIG_AT[i]) for i in range(3)]


def hermite(p0, p1, m0, m1, s):
    s2, s3 = s * s, s * s * s
    return ((2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 + (s3 - s2) * m1)


def sample_shot(shot, t):
    """Position, yaw and pitch at time t inside one shot: a cubic through the poses with Catmull-Rom
    tangents (in units per second), at rest at the shot's two ends."""
    times = [p[0] for p in shot]
    values = [list(p[1]) + [p[2], p[3]] for p in shot]
    n = len(shot)

    def tangent(i):
        if i == 0 or i == n - 1:
            return [0.0] * 5
        dt = times[i + 1] - times[i - 1]
        return [(values[i + 1][k] - values[i - 1][k]) / dt for k in range(5)]

    i = 0
    while i < n - 2 and t > times[i + 1]:
        i += 1
    t0, t1 = times[i], times[i + 1]
    s = min(max((t - t0) / (t1 - t0), 0.0), 1.0)
    m0, m1 = tangent(i), tangent(i + 1)
    h = t1 - t0
    return [hermite(values[i][k], values[i + 1][k], m0[k] * h, m1[k] * h, s) for k in range(5)]


def flight():
    """The eye's keys over the whole clip; at a cut, the last pose of one shot and the first of the next
    one key apart (behind the veil)."""
    pos, euler = [], []
    for index, shot in enumerate(SHOTS):
        start, end = shot[0][0], shot[-1][0]
        t = start + (1e-3 if index else 0)
        ticks = []
        while t < end - 1e-6:
            ticks.append(t)
            t += STEP
        ticks.append(end - (1e-3 if index < len(SHOTS) - 1 else 0))
        for t in ticks:
            x, y, z, yaw, pitch = sample_shot(shot, t)
            pos.append([r3(t), from_rig((x, y, z))])
            euler.append([r3(t), [r3(pitch), r3(yaw), 0]])
    return pos, euler


def figure():
    """The ghost girl's shape, on its own: no collider, nothing a trigger or a ghost could mistake for her."""
    glow = [0.075, 0.085, 0.095, 1]

    def part(name, mesh, position, euler=None, children=(), emission=True):
        mr = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": "fabric"}
        if emission:
            mr["emission"] = glow
        o = {"name": name, "position": position, "components": [mr]}
        if euler:
            o["euler"] = euler
        if children:
            o["children"] = list(children)
        return o

    hair = part("Hair", "hexmorra_hair", [0, 0, 0], emission=False)
    head = part("Head", "hexmorra_head", [0, 1.25, 0.01], [14, 0, 4], [hair])
    body = part("Body", "hexmorra_body", [0, 0.07, 0], children=[
        head, part("ArmL", "hexmorra_arm", [-0.14, 1.08, 0.0], [0, 0, -6]),
        part("ArmR", "hexmorra_arm", [0.14, 1.08, 0.0], [0, 0, 6])])
    return {"name": "Glimpse", "position": from_rig(GLIMPSE_AT), "children": [body]}


def spider():
    pos = [[r3(t * SPIDER_SPEED), list(p)] for t, p, _ in SPIDER_RUN]
    rot = [[r3(t * SPIDER_SPEED), [0, yaw, 0]] for t, _, yaw in SPIDER_RUN]
    clip = {"name": "SpiderMove", "length": r3(SPIDER_RUN[-1][0] * SPIDER_SPEED), "wrap": "once", "tracks": [
        {"property": "position", "ease": "smooth", "keys": pos},
        {"property": "euler", "keys": rot}]}
    return {"name": "Spider", "active": False, "position": list(SPIDER_RUN[0][1]), "euler": [0, SPIDER_RUN[0][2], 0],
            "components": [{"type": "Animation", "playAutomatically": False, "clips": [clip]},
                           {"type": "SpiderWalkSpeed"}],
            "children": [{"prefab": "Spider", "scale": [1.6, 1.6, 1.6]}]}


def full_screen(name, color, sort):
    return {"name": name, "components": [
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": sort},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "white", "color": color, "raycastTarget": False}]}


def rig():
    pos, euler = flight()
    clip = {"name": "StartCameraAnim", "length": LENGTH, "wrap": "once", "tracks": [
        {"path": "Eye", "property": "position", "keys": pos},
        {"path": "Eye", "property": "euler", "keys": euler},
        {"path": "Veil", "property": "Image.color.a", "keys": [[t, a] for t, a in VEIL]},
        {"path": "Glimpse", "property": "position", "ease": "step",
         "keys": [[0, from_rig(GLIMPSE_AT)], [GLIMPSE_GONE, from_rig(GLIMPSE_AWAY)]]}],
        "events": [{"time": CREAK_AT, "function": "creakBelow"}]}
    first = pos[0][1]
    eye = {"name": "Eye", "position": first, "euler": euler[0][1], "components": [
        {"type": "Camera", "fieldOfView": 62, "nearClipPlane": 0.05, "farClipPlane": 80, "backgroundColor": [0, 0, 0, 1]},
        {"type": "AudioListener"}],
        # Whoever walks in carries a torch like the player's.
        "children": [{"name": "Torch", "position": [0.12, -0.12, 0.1], "components": [
            {"type": "Light", "lightType": "spot", "color": [1.0, 0.72, 0.48, 1], "intensity": 3, "range": 12,
             "spotAngle": 46, "spotSoftness": 0.2, "shadows": True}]}]}
    veil = full_screen("Veil", [0, 0, 0, 0], 4)
    return {"name": "Rig", "position": list(RIG_AT), "components": [
        {"type": "Animation", "playAutomatically": False, "clips": [clip]},
        {"type": "FlightCues", "creak": "floor_creak"}],
            "children": [eye, veil, figure()]}


def skip_button():
    return {"name": "Overlay", "components": [
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 5},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Skip", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [190, 74],
             "anchoredPosition": [-135, 78]},
            {"type": "Image", "sprite": "button", "color": [0.75, 0.72, 0.68, 0.5]},
            {"type": "Button", "onClick": [{"target": "./Overlay/Skip", "component": "ClickSkipButton",
                                            "operation": "clickSkip"}]},
            {"type": "ClickSkipButton", "gameController": ".", "skipButton": "./Overlay/Skip"}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0]},
                {"type": "Text", "text": "Skip \u203a", "fontSize": 32, "bold": True,
                 "color": [0.95, 0.92, 0.86, 0.9], "alignment": "MiddleCenter", "raycastTarget": False}]}]}]}


def main():
    intro = {"name": "IntroCamera", "components": [
        {"type": "StartCameraAnimation", "cameraAnim": "./Rig", "spider": "./Spider", "skipButton": "./Overlay/Skip"}],
        "children": [rig(), spider(), skip_button()]}
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "scenes", "prefabs", "IntroCamera.json")
    with open(path, "w") as f:
        f.write("// The level's opening flight. Made by tools/intro.py: edit that and run it again, not this file.\n")
        json.dump(intro, f, indent=None, separators=(",", ":"), ensure_ascii=False)
        f.write("\n")
    print("wrote " + path)


if __name__ == "__main__":
    main()
