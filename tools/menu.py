#!/usr/bin/env python3
"""Writes scenes/prefabs/MenuStage.json: the menu's room of the house at night, its painted signs, the
camera and its four moves, and the screens over it (the privacy question, the menu's buttons, the
help, the about card, the question whether to leave).

The room: x across (-2.7 .. 2.7), z into it (-4.2 .. 2.1), the door to the hall in the far wall.
The camera's views: the room (from the near end), the door (play: the difficulty is chosen there), the
writing table by the left wall (help). Each sign is tagged as its button; the back signs are only seen
in their own view (they fade in as the camera arrives there).
Run: python3 tools/menu.py (from the repo root)."""
import json
import math
import os

ROOM_VIEW = ([0.15, 1.6, -2.75], [5, -6, 0])
DOOR_VIEW = ([-0.95, 1.62, -0.25], [10, -8, 0])
TABLE_VIEW = ([-0.72, 1.42, -1.72], [26, -30, 0])
FAR = 1.2  # the far wall's face
DOOR_OPEN = 22  # degrees the hall door stands open
MOVE = 1.6  # seconds of a camera move


def r(v):
    return [round(x, 4) for x in v]


def obj(name, pos=None, euler=None, scale=None, components=None, children=None, tag=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = r(pos)
    if euler is not None:
        o["euler"] = r(euler)
    if scale is not None:
        o["scale"] = r(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mr(mesh, texture, color=None, tile=None, emission=None, transparent=False):
    m = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture}
    if color:
        m["color"] = color
    if tile:
        m["textureScale"] = r(tile)
    if emission:
        m["emission"] = emission
    if transparent:
        m["transparent"] = True
    return m


def box(name, centre, size, texture, tile=None, color=None, solid=True):
    comps = [mr("box", texture, color=color, tile=tile if tile else [max(size[0], size[2]) / 2, size[1] / 2])]
    if solid:
        comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    return obj(name, centre, scale=size, components=comps)


def light(name, pos, color, intensity, rng, kind="point", euler=None, angle=None):
    l = {"type": "Light", "color": color, "intensity": intensity, "range": rng}
    if kind != "point":
        l["lightType"] = kind
    if angle:
        l["spotAngle"] = angle
    return obj(name, pos, euler=euler, components=[l])


# ---------------------------------------------------------------- the room

def room():
    parts = []
    W, Z0, Z1, H = 2.5, -3.6, FAR, 2.6
    parts.append(box("Floor", [0, -0.1, (Z0 + Z1) / 2], [2 * W + 0.4, 0.2, Z1 - Z0 + 0.4], "wood_floor",
                     tile=[(Z1 - Z0) / 2, W]))
    parts.append(box("Ceiling", [0, H + 0.1, (Z0 + Z1) / 2], [2 * W + 0.4, 0.2, Z1 - Z0 + 0.4], "plaster_ceiling",
                     tile=[(Z1 - Z0) / 2, W], solid=False))
    # The far wall, with the doorway to the hall (0.9 wide, 2.05 high) left of the middle.
    dx0, dx1, dh = -1.55, -0.65, 2.05
    wz = Z1 + 0.1
    paper = "wallpaper"
    parts.append(box("WallFar", [(-W + dx0) / 2, H / 2, wz], [dx0 + W, H, 0.2], paper))
    parts.append(box("WallFar", [(dx1 + W) / 2, H / 2, wz], [W - dx1, H, 0.2], paper))
    parts.append(box("WallFar", [(dx0 + dx1) / 2, (dh + H) / 2, wz], [dx1 - dx0, H - dh, 0.2], paper))
    parts.append(box("WallLeft", [-W - 0.1, H / 2, (Z0 + Z1) / 2], [0.2, H, Z1 - Z0], paper))
    # The right wall has the window.
    wz0, wz1, wy0, wy1 = -1.7, -0.5, 0.85, 2.05
    parts.append(box("WallRight", [W + 0.1, H / 2, (Z0 + wz0) / 2], [0.2, H, wz0 - Z0], paper))
    parts.append(box("WallRight", [W + 0.1, H / 2, (wz1 + Z1) / 2], [0.2, H, Z1 - wz1], paper))
    parts.append(box("WallRight", [W + 0.1, wy0 / 2, (wz0 + wz1) / 2], [0.2, wy0, wz1 - wz0], paper))
    parts.append(box("WallRight", [W + 0.1, (wy1 + H) / 2, (wz0 + wz1) / 2], [0.2, H - wy1, wz1 - wz0], paper))
    parts.append(box("WallNear", [0, H / 2, Z0 - 0.1], [2 * W, H, 0.2], paper))
    parts.append(obj("WindowPane", [W + 0.02, (wy0 + wy1) / 2, (wz0 + wz1) / 2], [0, 90, 0],
                     [wz1 - wz0, wy1 - wy0, 1],
                     [mr("quad", "window_night_1", emission=[0.05, 0.06, 0.09, 1])]))
    for i, (a, b, c, d) in enumerate([(wz0, wz1, wy0 - 0.04, 0.08), (wz0, wz1, wy1 + 0.04, 0.08)]):
        parts.append(box("WindowFrame", [W - 0.04, c, (a + b) / 2], [0.12, d, b - a + 0.16], "painted_wood",
                         color=[0.78, 0.76, 0.7, 1], solid=False))
    for zz in (wz0 - 0.04, (wz0 + wz1) / 2, wz1 + 0.04):
        parts.append(box("WindowFrame", [W - 0.04, (wy0 + wy1) / 2, zz], [0.12, wy1 - wy0, 0.07], "painted_wood",
                         color=[0.78, 0.76, 0.7, 1], solid=False))
    parts.append(box("WindowSill", [W - 0.08, wy0 - 0.09, (wz0 + wz1) / 2], [0.22, 0.04, wz1 - wz0 + 0.3],
                     "painted_wood", color=[0.78, 0.76, 0.7, 1], solid=False))
    # Skirting all round, and the door's frame.
    sk = "painted_wood"
    skc = [0.7, 0.66, 0.58, 1]
    parts.append(box("Skirting", [(-W + dx0) / 2, 0.06, wz - 0.11], [dx0 + W, 0.12, 0.02], sk, color=skc, solid=False))
    parts.append(box("Skirting", [(dx1 + W) / 2, 0.06, wz - 0.11], [W - dx1, 0.12, 0.02], sk, color=skc, solid=False))
    parts.append(box("Skirting", [-W + 0.01, 0.06, (Z0 + Z1) / 2], [0.02, 0.12, Z1 - Z0], sk, color=skc, solid=False))
    parts.append(box("Skirting", [W - 0.01, 0.06, (Z0 + Z1) / 2], [0.02, 0.12, Z1 - Z0], sk, color=skc, solid=False))
    for x in (dx0 - 0.04, dx1 + 0.04):
        parts.append(box("DoorFrame", [x, dh / 2, wz - 0.1], [0.08, dh + 0.08, 0.04], sk, color=skc, solid=False))
    parts.append(box("DoorFrame", [(dx0 + dx1) / 2, dh + 0.04, wz - 0.1], [dx1 - dx0 + 0.16, 0.08, 0.04], sk,
                     color=skc, solid=False))
    # The hall beyond the door: dark, a cold strip of moon on its floor.
    parts.append(box("HallFloor", [(dx0 + dx1) / 2, -0.1, Z1 + 1.6], [2.4, 0.2, 3.2], "wood_floor", solid=False))
    parts.append(box("HallWall", [(dx0 + dx1) / 2, H / 2, Z1 + 3.3], [2.4, H, 0.2], "wallpaper_stripe", solid=False))
    parts.append(box("HallWall", [dx0 - 0.45, H / 2, Z1 + 1.8], [0.2, H, 2.8], "wallpaper_stripe", solid=False))
    parts.append(box("HallWall", [dx1 + 0.45, H / 2, Z1 + 1.8], [0.2, H, 2.8], "wallpaper_stripe", solid=False))
    parts.append(light("HallMoon", [(dx0 + dx1) / 2 + 0.5, 2.3, Z1 + 2.6], [0.5, 0.58, 0.8, 1], 0.5, 2.8))
    # The door, open a hand's breadth into the dark.
    parts.append(obj("HallDoor", [dx0 + 0.015, 0.008, wz], [0, -DOOR_OPEN, 0], components=[
        mr("room_door:0.87x2.04x1x4", "enamel", color=[0.5, 0.48, 0.42, 1])]))
    return parts


def furniture():
    f = []
    f.append({"prefab": "Rug", "position": [0.2, 0.004, -0.9], "scale": [2.2, 1, 1.6]})
    f.append({"prefab": "CoveredChair", "position": [1.75, 0, -1.9], "euler": [0, -120, 0]})
    f.append({"prefab": "FloorLamp", "position": [2.05, 0, FAR - 0.3]})
    f.append(obj("Chest", [1.15, 0, FAR - 0.24], components=[mr("chest_of_drawers", "aged_wood"),
                                                   {"type": "BoxCollider", "size": [1.0, 0.92, 0.46],
                                                    "center": [0, 0.46, -0.02]}]))
    # The writing table by the left wall, where the house's rules are written down.
    f.append(obj("WritingTable", [-1.8, 0, -0.5], [0, 90, 0], components=[
        mr("table", "aged_wood"), {"type": "BoxCollider", "size": [1.2, 0.75, 0.8], "center": [0, 0.375, 0]}]))
    f.append({"prefab": "Chair", "position": [-1.2, 0, -0.25], "euler": [0, -80, 0]})
    f.append(obj("Notebook", [-1.78, 0.762, -0.62], [0, 100, 0], [0.3, 0.012, 0.22], components=[
        mr("box", "book_page")]))
    f.append(obj("NotebookCover", [-1.78, 0.755, -0.62], [0, 100, 0], [0.32, 0.01, 0.235], components=[
        mr("box", "leather")]))
    f.append(obj("Candle", [-2.15, 0.84, -0.05], scale=[0.04, 0.09, 0.04], components=[
        mr("cylinder", "white", color=[0.86, 0.82, 0.7, 1])]))
    f.append(obj("CandleFlame", [-2.15, 0.95, -0.05], scale=[0.012, 0.03, 0.012], components=[
        mr("sphere", "white", color=[1, 0.8, 0.45, 1], emission=[1, 0.75, 0.4, 1])]))
    f.append({"prefab": "Painting", "position": [1.15, 1.42, FAR - 0.03], "scale": [0.62, 0.62, 0.04],
              "overrides": {".": {"MeshRenderer": {"mainTexture": "score_sheet", "textureScale": [1, 1]}}}})
    return f


def lights():
    return [
        light("LampLight", [2.0, 1.55, FAR - 0.4], [1, 0.72, 0.45, 1], 1.1, 4.2),
        light("CandleLight", [-1.75, 1.15, -0.75], [1, 0.7, 0.42, 1], 1.3, 2.6),
        light("Moonlight", [3.2, 2.4, -1.1], [0.45, 0.55, 0.82, 1], 0.9, 7, kind="spot", euler=[35, -90, 0],
              angle=75),
        light("SignLight", [-0.6, 1.75, 0.45], [0.95, 0.7, 0.5, 1], 0.75, 2.2),
        light("BackLight", [-1.9, 1.5, 0.5], [0.95, 0.72, 0.52, 1], 0.6, 1.4),
    ]


# ---------------------------------------------------------------- the signs

def sign(name, tag, texture, pos, euler, behaviour, size=(0.62, 0.194), faded=False):
    comps = [mr("box", texture, transparent=faded, color=[1, 1, 1, 0] if faded else None),
             {"type": "BoxCollider", "size": [1, 1, 1]}, behaviour]
    return obj(name, pos, euler, [size[0], size[1], 0.03], comps, tag=tag)


def door_point(along, height):
    """A point on the room side of the hall door's leaf, `along` metres from its hinge."""
    a = math.radians(DOOR_OPEN)
    return [-1.55 + 0.015 + along * math.cos(a) + 0.035 * math.sin(a), height,
            FAR + 0.1 + along * math.sin(a) - 0.035 * math.cos(a)]


def signs():
    room_signs = {"quitButton": "./MenuScreens/MenuButtons/QuitButton", "helpButton": "./HelpSign",
                  "playButton": "./PlaySign", "highscoreKnapp": "./ScoresSign"}
    back = dict(room_signs, cameraAnimation=".")
    back = {k: v for k, v in back.items()}
    return [
        sign("PlaySign", "play", "sign_play", door_point(0.45, 1.42), [0, -DOOR_OPEN, -2],
             {"type": "PressPlay", "cameraAnimation": ".", "quitButton": room_signs["quitButton"],
              "helpButton": "./HelpSign", "backButton1": "./BackSignDoor", "highscoreKnapp": "./ScoresSign"}),
        sign("HelpSign", "help", "sign_help", [-2.05, 0.95, -0.42], [-14, -43, 2],
             {"type": "PressHelp", "cameraAnimation": ".", "quitButton": room_signs["quitButton"],
              "playButton": "./PlaySign", "backButton2": "./BackSignTable", "highscoreKnapp": "./ScoresSign"},
             size=(0.5, 0.156)),
        sign("ScoresSign", "highscore", "sign_scores", [1.15, 1.88, FAR - 0.04], [0, 0, 1.5],
             {"type": "PressHighscore", "quitButton": room_signs["quitButton"], "playButton": "./PlaySign",
              "helpButton": "./HelpSign", "highscoreTavla": "./ScoreBoard", "soundHolder": "."},
             size=(0.66, 0.206)),
        sign("BackSignDoor", "back1", "sign_back", [-2.28, 1.1, FAR - 0.04], [0, 0, 2],
             dict({"type": "PressBack1", "enabled": False}, **back), size=(0.4, 0.125), faded=True),
        sign("BackSignTable", "back2", "sign_back", [-1.5, 0.8, -0.95], [62, -30, 0],
             dict({"type": "PressBack2", "enabled": False}, **back), size=(0.3, 0.094), faded=True),
        # The title, brushed on the far wall over the chest.
        obj("Title", [-0.45, 2.34, FAR - 0.01], scale=[2.0, 0.5, 1], components=[
            mr("quad", "menu_title", transparent=True, emission=[0.16, 0.02, 0.015, 1])]),
        score_board(),
    ]


def score_board():
    """The sheet of the best escapes, held up close to the camera, the room darkened behind it."""
    return obj("ScoreBoard", [0.066, 1.56, -1.955], [0, -6, 0], active=False, children=[
        obj("Dim", [0, 0, 0.05], scale=[3, 2, 1], components=[
            mr("quad", "white", color=[0, 0, 0, 0.62], transparent=True)]),
        obj("Sheet", [0, 0.04, 0], [0, 0, -1.5], [0.36, 0.45, 0.004], components=[mr("box", "score_sheet")]),
        obj("SheetLight", [0.15, 0.2, -0.4], components=[
            {"type": "Light", "color": [1, 0.86, 0.68, 1], "intensity": 1.4, "range": 1.3}]),
        sign("OkSign", "ok", "sign_ok", [0.0, -0.27, -0.01], [0, 0, 2],
             {"type": "PressHighscoreOk", "quitButton": "./MenuScreens/MenuButtons/QuitButton",
              "playButton": "./PlaySign", "helpButton": "./HelpSign", "highscoreTavla": "./ScoreBoard",
              "highscoreKnapp": "./ScoresSign", "soundHolder": "."}, size=(0.16, 0.05)),
    ])


# ---------------------------------------------------------------- the camera and its moves

def key(t, v):
    return [round(t, 3), r(v)]


def move(name, a, b, events=(), fades=()):
    tracks = [
        {"path": "Main Camera", "property": "position", "ease": "smooth",
         "keys": [key(0, a[0]), key(MOVE * 0.5, [(p + q) / 2 + (0.06 if i == 1 else 0) for i, (p, q) in
                                                  enumerate(zip(a[0], b[0]))]), key(MOVE, b[0])]},
        {"path": "Main Camera", "property": "euler", "ease": "smooth", "keys": [key(0, a[1]), key(MOVE, b[1])]},
    ]
    for path, start, end, t0, t1 in fades:
        tracks.append({"path": path, "property": "MeshRenderer.color.a", "ease": "smooth",
                       "keys": [[t0, start], [t1, end]]})
    clip = {"name": name, "length": MOVE, "wrap": "once", "tracks": tracks}
    if events:
        clip["events"] = [{"time": t, "function": f} for t, f in events]
    return clip


def camera_rig():
    clips = [
        move("MenuCamera", ROOM_VIEW, DOOR_VIEW, events=[(MOVE, "clickPlay")],
             fades=[("BackSignDoor", 0, 1, MOVE * 0.6, MOVE)]),
        move("MenuCameraBack", DOOR_VIEW, ROOM_VIEW, events=[(0, "clickBack")],
             fades=[("BackSignDoor", 1, 0, 0, MOVE * 0.3)]),
        move("MenuCameraHelp", ROOM_VIEW, TABLE_VIEW, events=[(MOVE, "clickHelp")],
             fades=[("BackSignTable", 0, 1, MOVE * 0.6, MOVE)]),
        move("MenuCameraHelpBack", TABLE_VIEW, ROOM_VIEW, events=[(0, "closeHelp")],
             fades=[("BackSignTable", 1, 0, 0, MOVE * 0.3)]),
    ]
    # The rig: the camera moves, the press sound, and the screens each view brings up and takes away.
    return [
        {"type": "Animation", "playAutomatically": False, "clips": clips},
        {"type": "AudioSource", "clip": "button_click", "volume": 0.8, "playOnAwake": False, "spatialBlend": 0},
        {"type": "SoundHolder", "KnappLjud": "button_click", "KnappExit": "button_click"},
        {"type": "ClickPlayButton", "Menu": "./MenuScreens/MenuButtons"},
        {"type": "ClickBackButton3", "Menu": "./MenuScreens/MenuButtons"},
        {"type": "ClickHelpButton", "helpMenu": "./MenuScreens/HelpPanel", "menuButtons": "./MenuScreens/MenuButtons"},
        {"type": "ClickBackButton", "helpsceneMenu": "./MenuScreens/HelpPanel",
         "MenuButtons": "./MenuScreens/MenuButtons"},
    ]


def camera():
    return obj("Main Camera", ROOM_VIEW[0], ROOM_VIEW[1], tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 60, "backgroundColor": [0, 0, 0, 1]},
        {"type": "AudioListener"}])


# ---------------------------------------------------------------- the screens

TEXT = [0.93, 0.9, 0.84, 1]
DIM = [0.72, 0.69, 0.63, 1]


def rect(amin, amax, size=(0, 0), at=(0, 0), pivot=None):
    rt = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size),
          "anchoredPosition": list(at)}
    if pivot:
        rt["pivot"] = list(pivot)
    return rt


def text(name, t, size, rt, bold=False, color=TEXT, align="MiddleCenter"):
    return obj(name, components=[rt, {"type": "Text", "text": t, "fontSize": size, "bold": bold, "color": color,
                                      "alignment": align, "raycastTarget": False}])


def button(name, label, rt, target, component, operation, extra=(), size=26):
    comps = [rt, {"type": "Image", "sprite": "button", "color": [0.62, 0.6, 0.56, 0.78]},
             {"type": "Button", "onClick": [{"target": target, "component": component, "operation": operation}]}]
    comps += list(extra)
    return obj(name, components=comps, children=[
        text("Label", label, size, rect((0, 0), (1, 1), (-16, 0)), bold=True)])


def backing(name="Backing", color=(0.02, 0.018, 0.016, 0.86), raycast=True):
    return obj(name, components=[rect((0, 0), (1, 1)), {"type": "Image", "sprite": "white", "color": list(color),
                                                         "raycastTarget": raycast}])


CONSENT = ("hexhouse is free to play. Now and then, when you come back from the house, it shows an "
           "advertisement. Our advertising partner can choose advertisements that suit you, using an "
           "identifier of this device, if you agree.\n\nYou can change your answer at any time with "
           "Privacy in the menu.")

HELP = [
    ("Move", "Hold the stick at the lower left of the screen and push it the way you want to go."),
    ("Look", "Drag a finger anywhere on the right half of the screen."),
    ("Open", "Tap a door, a drawer or a cupboard right in front of you. A locked door takes one key."),
    ("Hide", "When the crawling thing hunts you, get into a wardrobe and keep still until it gives up."),
    ("Her gaze", "Do not look at the girl in white. For as long as you look at her, your life drains away; "
                 "look away and it stops."),
    ("The safe", "Eight pieces make the safe's key. The safe holds the diary, and with the diary the front "
                 "door lets you out."),
]


def screens():
    consent = obj("ConsentPanel", active=False, components=[rect((0, 0), (1, 1))], children=[
        backing("Dim", (0, 0, 0, 0.55)),
        obj("Card", components=[rect((0.5, 0.5), (0.5, 0.5), (760, 470)),
                                {"type": "Image", "sprite": "white", "color": [0.05, 0.045, 0.04, 0.94]}],
            children=[
                text("Heading", "Before you go in", 38, rect((0, 1), (1, 1), (0, 60), (0, -52)), bold=True),
                text("Body", CONSENT, 23, rect((0, 0), (1, 1), (-80, -210), (0, 22)), align="UpperLeft",
                     color=DIM),
                button("AcceptButton", "Yes, that's fine", rect((0.5, 0), (0.5, 0), (300, 70), (-165, 62)),
                       ".", "CheckingGDPR", "AcceptGdprButton"),
                button("RejectButton", "No, thank you", rect((0.5, 0), (0.5, 0), (300, 70), (165, 62)),
                       ".", "CheckingGDPR", "RejectGdprButton"),
                button("ReadMoreButton", "How we use it", rect((0.5, 0), (0.5, 0), (220, 44), (0, 150)),
                       "./MenuScreens/ConsentPanel/Card/ReadMoreButton", "clickMoreInfo", "openHemsida",
                       extra=[{"type": "clickMoreInfo"}], size=18),
            ]),
    ])
    bar_y = 44
    bar = obj("MenuButtons", components=[rect((0, 0), (1, 0), (0, 90), (0, 0), pivot=(0.5, 0))], children=[
        button("PrivacyButton", "Privacy", rect((0, 0), (0, 0), (150, 56), (95, bar_y)),
               "./MenuScreens/MenuButtons/PrivacyButton", "clickPrivacyOption", "openGDPRMenu",
               extra=[{"type": "clickPrivacyOption", "GDPRmenu": "./MenuScreens/ConsentPanel", "menuButtons": "./MenuScreens/MenuButtons"}],
               size=22),
        button("AboutButton", "About", rect((0, 0), (0, 0), (150, 56), (255, bar_y)),
               "./MenuScreens/MenuButtons/AboutButton", "ClickHelpButton", "clickHelp",
               extra=[{"type": "ClickHelpButton", "helpMenu": "./MenuScreens/AboutCard", "menuButtons": "./MenuScreens/MenuButtons"}],
               size=22),
        button("MoreGamesButton", "More games", rect((0, 0), (0, 0), (180, 56), (430, bar_y)),
               "./MenuScreens/MenuButtons/MoreGamesButton", "MoreGamesLink", "clickMoreGames",
               extra=[{"type": "MoreGamesLink"}], size=22),
        button("QuitButton", "Quit", rect((1, 0), (1, 0), (130, 56), (-180, bar_y)),
               "./MenuScreens/MenuButtons/QuitButton", "PressQuit", "clickQuit", extra=[{"type": "PressQuit"}], size=22),
    ])
    help_rows = []
    y = -100
    for head, body in HELP:
        lines = -(-len(body) // 50)  # the panel holds about 50 characters a line
        help_rows.append(text("Heading", head, 21, rect((0, 1), (1, 1), (-60, 26), (0, y), pivot=(0.5, 1)),
                              bold=True, align="UpperLeft"))
        help_rows.append(text("Line", body, 18, rect((0, 1), (1, 1), (-60, 23 * lines), (0, y - 28), pivot=(0.5, 1)),
                              color=DIM, align="UpperLeft"))
        y -= 26 + 23 * lines + 14
    help_panel = obj("HelpPanel", active=False, components=[
        rect((0.56, 0.04), (0.98, 0.96)), {"type": "Image", "sprite": "white", "color": [0.03, 0.028, 0.025, 0.82],
                                           "raycastTarget": False}],
        children=[text("Title", "How to get out", 32, rect((0, 1), (1, 1), (-60, 44), (0, -56)), bold=True,
                       align="UpperLeft")] + help_rows + [
            text("Back", "The sign on the table takes you back.", 17, rect((0, 0), (1, 0), (-60, 26), (0, 24)),
                 color=[0.62, 0.58, 0.52, 1], align="LowerLeft")])
    about = obj("AboutCard", active=False, components=[rect((0, 0), (1, 1))], children=[
        backing(),
        text("Name", "hexhouse", 64, rect((0, 0.5), (1, 0.5), (0, 90), (0, 150)), bold=True,
             color=[0.62, 0.12, 0.09, 1]),
        text("Line", "One night in a house that wants you to stay.", 26, rect((0, 0.5), (1, 0.5), (0, 40), (0, 80))),
        text("Made", "Every room, figure and sound in it is made by our own code.\n"
                     "Play it with the lights off and the sound up.", 22,
             rect((0.5, 0.5), (0.5, 0.5), (900, 90), (0, -10)), color=DIM),
        text("Close", "Tap anywhere to go back", 20, rect((0, 0), (1, 0), (0, 40), (0, 60)),
             color=[0.6, 0.56, 0.5, 1]),
    ])
    about["components"].append({"type": "ClickBackButton2", "helpMenu": "./MenuScreens/AboutCard",
                                "menuButtons": "./MenuScreens/MenuButtons"})
    quit_screen = obj("QuitScreen", active=False, components=[rect((0, 0), (1, 1)), {"type": "QuitApplication"}],
                      children=[
                          backing(color=(0, 0, 0, 0.9)),
                          text("Ask", "Leave the house?", 48, rect((0, 0.5), (1, 0.5), (0, 80), (0, 40)), bold=True),
                          text("How", "Tap anywhere to close the game. Press back again to stay.", 24,
                               rect((0, 0.5), (1, 0.5), (0, 40), (0, -30)), color=DIM),
                      ])
    # Pages that any touch opens, for a card that wants one (nothing in this menu shows them: a tap that
    # leaves the game for the store is a button's job here).
    links = [obj("StorePageLink", active=False, components=[{"type": "WebLink"}]),
             obj("NewGamePageLink", active=False, components=[{"type": "NewGameLink"}])]
    return obj("MenuScreens", components=[
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 5},
        rect((0, 0), (1, 1))], children=[bar, help_panel, about, consent, quit_screen] + links)


def stage():
    comps = camera_rig() + [
        {"type": "CheckingGDPR", "GDPRmenu": "./MenuScreens/ConsentPanel", "menuButtons": "./MenuScreens/MenuButtons"},
        {"type": "MenuBackKey", "quitScreen": "./MenuScreens/QuitScreen", "privacy": ".",
         "card": "./MenuScreens/AboutCard", "highscoreOk": "./ScoreBoard/OkSign", "backButton1": "./BackSignDoor",
         "backButton2": "./BackSignTable", "playButton": "./PlaySign"},
    ]
    return obj("MenuStage", components=comps,
               children=[camera()] + [obj("Room", children=room() + furniture())] + lights() + signs() + [screens()])


def main():
    out = os.path.join("scenes", "prefabs", "MenuStage.json")
    with open(out, "w") as f:
        f.write("// MenuStage: the menu's room at night, its signs, the camera's moves and the menu's screens.\n"
                "// Made by tools/menu.py: edit that and run it again.\n")
        json.dump(stage(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
