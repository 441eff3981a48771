#!/usr/bin/env python3
"""Writes the furniture prefabs under scenes/prefabs/ (every one but House.json). The shapes are the
furniture meshes of engine/assets/FurnitureMeshes.cpp, one per piece and material; a prefab here puts
them together and gives each its texture and collider. Whatever will open or turn later (drawers, doors,
the fan's blades) is its own child, pivoted where it moves: drawers at their front, doors on their hinge
edge; "drawer:WxHxD", "cabinet_door_cream:WxHxS" and "glass_door:WxHxS" are made to the sizes named.
Everything stands on its origin and faces +z unless its file says otherwise.
Run: python3 tools/furniture.py (from the repo root)."""
import json
import os

WOOD = "aged_wood"


def r(v):
    return [round(x, 4) for x in v]


def part(name, pos, size, texture=WOOD, color=None, mesh="box", euler=None, emission=None, transparent=False,
         tile=None, children=None):
    mr = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture}
    if color:
        mr["color"] = color
    if tile:
        mr["textureScale"] = tile
    if emission:
        mr["emission"] = emission
    if transparent:
        mr["transparent"] = True
    o = {"name": name, "position": r(pos)}
    if euler:
        o["euler"] = euler
    o["scale"] = r(size)
    o["components"] = [mr]
    if children:
        o["children"] = children
    return o


def renderer(mesh, texture, color=None):
    mr = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture}
    if color:
        mr["color"] = color
    return mr


def piece(name, mesh, texture, pos=(0, 0, 0), color=None, children=None):
    """An unscaled part drawn by one of the furniture meshes, which are built in the piece's own metres."""
    o = {"name": name, "position": r(pos), "components": [renderer(mesh, texture, color)]}
    if children:
        o["children"] = children
    return o


def group(name, pos, children, collider=None, euler=None, draw=None):
    """An unscaled pivot: what moves together (a drawer, a door) with its own collider."""
    o = {"name": name, "position": r(pos)}
    if euler:
        o["euler"] = euler
    if collider:
        size, centre = collider
        o["components"] = [{"type": "BoxCollider", "size": r(size), "center": r(centre),
                            "navigationStatic": False}]
    if draw:
        o.setdefault("components", []).insert(0, renderer(*draw))
    if children:
        o["children"] = children
    return o


def opens(o, tag, clips, watcher):
    """Makes a part something a tap opens: its tag, its clips on its own Animation, and the watcher
    that takes the tag away once it has opened."""
    o["tag"] = tag
    o.setdefault("components", []).append({"type": "Animation", "playAutomatically": False, "clips": clips})
    o["components"].append({"type": watcher})
    return o


def slide_clip(name, pos, distance, length=0.8):
    """A drawer pulled out along +z: it sticks for a moment, then runs out and stops against its catch."""
    x, y, z = pos
    keys = [[0, r([x, y, z])], [round(length * 0.15, 3), r([x, y, z + 0.015])], [round(length * 0.25, 3), r([x, y, z + 0.02])],
            [round(length * 0.85, 3), r([x, y, z + distance + 0.008])], [length, r([x, y, z + distance])]]
    return {"name": name, "length": length, "tracks": [{"property": "position", "ease": "smooth", "keys": keys}]}


def swing_clip(name, angle, length=0.9, path=None):
    """A cupboard door on its hinge: the catch gives, it swings and settles."""
    sign = 1 if angle > 0 else -1
    keys = [[0, [0, 0, 0]], [round(length * 0.18, 3), [0, 4 * sign, 0]], [round(length * 0.8, 3), [0, angle + 4 * sign, 0]],
            [length, [0, angle, 0]]]
    track = {"property": "euler", "ease": "smooth", "keys": keys}
    if path:
        track["path"] = path
    return {"name": name, "length": length, "tracks": [track]}


def root(name, size, centre, children, draw=None):
    comps = [{"type": "BoxCollider", "size": r(size), "center": r(centre)}]
    if draw:
        comps.insert(0, renderer(*draw))
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    return o


def mm(v):
    return f"{v:.4f}".rstrip("0").rstrip(".")


def drawer_mesh(w, h, depth):
    return "drawer:" + "x".join(mm(v) for v in (w, h, depth))


def television():
    cab_w, cab_d = 1.4, 0.45
    kids = [piece("Set", "crt_television", "aged_wood"),
            # Switched off: dark curved glass with a faint grey sheen the flashlight picks up; a picture
            # set as its texture shows the right way round.
            part("TelevisionScreen", [-0.085, 0.79, 0.213], [0.5, 0.42, 0.02], "screen_dark",
                 mesh="screen_glass", emission=[0.018, 0.022, 0.03, 1])]
    return "Television", "stands on its origin, faces +z; a low cabinet with an old set on it, screen off", \
        root("Television", [cab_w, 1.08, cab_d], [0, 0.54, 0], kids, draw=("tv_cabinet", "aged_wood"))


def computer_desk():
    w, d, top = 1.4, 0.7, 0.75
    kids = [piece("Computer", "computer", "enamel"),
            group("Monitor", [-0.05, top, -0.17], [
                piece("Case", "crt_monitor", "enamel"),
                part("ComputerScreen", [0, 0.24, 0.059], [0.32, 0.25, 0.02], "screen_dark",
                     mesh="screen_glass", emission=[0.018, 0.022, 0.03, 1])])]
    return "ComputerDesk", "stands on its origin, faces +z (the user sits on the +z side)", \
        root("ComputerDesk", [w, top, d], [0, top / 2, 0], kids, draw=("computer_desk", "aged_wood"))


def ceiling_fan():
    blades = []
    for i, a in enumerate([0, 90, 180, 270]):
        # Each blade is an arm turned about the hub; the board sits along the arm's +x.
        blades.append(group(f"Blade{i + 1}", [0, 0, 0], [
            part("Board", [0.46, 0, 0], [0.62, 0.012, 0.15], WOOD, [0.55, 0.48, 0.4, 1]),
            part("Iron", [0.12, 0.012, 0], [0.16, 0.012, 0.04], "metal", [0.3, 0.28, 0.25, 1])], euler=[0, a, 0]))
    kids = [part("Mount", [0, -0.02, 0], [0.14, 0.04, 0.14], "metal", [0.3, 0.28, 0.25, 1], mesh="cylinder"),
            part("Rod", [0, -0.18, 0], [0.03, 0.3, 0.03], "metal", [0.3, 0.28, 0.25, 1], mesh="cylinder"),
            part("Hub", [0, -0.38, 0], [0.26, 0.12, 0.26], "metal", [0.35, 0.32, 0.28, 1], mesh="cylinder"),
            group("Blades", [0, -0.43, 0], blades)]
    fan = {"name": "CeilingFan", "children": kids}
    return "CeilingFan", "hangs from its origin (put the origin on the ceiling); Blades turns about y", fan


def chest_of_drawers():
    w, h, d = 1.0, 0.92, 0.5
    fh = (h - 0.08 - 0.04) / 3
    kids = []
    for i in range(3):
        y = h - 0.02 - fh * (i + 0.5)
        dw, dh, dd = w - 0.04, fh - 0.01, d - 0.06
        kids.append(opens(group(f"Drawer{i + 1}", [0, y, d / 2], [], ([dw, dh, dd], [0, 0, -dd / 2]),
                                draw=(drawer_mesh(dw, dh, dd), "aged_wood")),
                          "byroloda", [slide_clip("ByroLodaAnim", [0, y, d / 2], dd * 0.72)], "DrawerOpen"))
    return "ChestOfDrawers", "stands on its origin, faces +z; Drawer1 is the top one, each pulls out along +z", \
        root("ChestOfDrawers", [w, h, d - 0.04], [0, h / 2, -0.02], kids, draw=("chest_of_drawers", "aged_wood"))


def hall_drawer():
    w, d, top = 0.75, 0.4, 0.8
    dw, dh, dd = w - 0.14, 0.1, d - 0.08
    kids = [opens(group("Drawer", [0, top - 0.09, d / 2 - 0.03], [], ([dw, dh, dd], [0, 0, -dd / 2]),
                        draw=(drawer_mesh(dw, dh, dd), "aged_wood")),
                  "halldrawerloda", [slide_clip("HallDrawerLoda", [0, top - 0.09, d / 2 - 0.03], dd * 0.75, 0.7)],
                  "DrawerOpen"),
            # A framed photograph left on top, leaning back.
            part("Photo", [0.16, top + 0.09, -0.08], [0.22, 0.17, 0.015], "family_photo", [0.7, 0.65, 0.58, 1],
                 euler=[-12, -8, 0])]
    # The table's box stops short of the drawer's front, so a tap on the drawer meets the drawer.
    return "HallDrawer", "stands on its origin, faces +z; a side table with one drawer that pulls out along +z", \
        root("HallDrawer", [w, top, d - 0.06], [0, top / 2, -0.03], kids, draw=("hall_table", "aged_wood"))


def cupboard_door(name, hinge_x, y, z_front, w, h, side, kind=None):
    """A cupboard door on its hinge edge; side +1 hangs to the right of the hinge, -1 to the left. With
    `kind` ("kitchen" or "cabinet") it opens to a tap, named for the side its hinge is on as the player
    faces it (+x is their left): hinged on the left (side -1), "kitchendoorL" with its clip
    "KitchenDoorL", and so on."""
    o = group(name, [hinge_x, y, z_front], [], ([w, h, 0.02], [side * w / 2, 0, -0.01]),
              draw=("cabinet_door_cream:" + "x".join([mm(w), mm(h), str(side)]), "enamel"))
    if kind:
        hand = "R" if side > 0 else "L"
        clip = kind.capitalize() + "Door" + hand
        o = opens(o, kind + "door" + hand, [swing_clip(clip, -100 * side)], "DoorOpenClosedSkop")
    return o


def kitchen_cabinets():
    units, uw = 8, 0.6
    w, h, d = units * uw, 0.88, 0.6
    kids = [piece("Worktop", "kitchen_worktop", "aged_wood"), piece("SinkAndHob", "kitchen_fittings", "painted_metal")]
    dh = h - 0.08 - 0.16  # a drawer front sits above each door
    for i in range(units):
        x0 = -w / 2 + i * uw
        left = i % 2 == 0
        kids.append(cupboard_door(f"Door{i + 1}", x0 if left else x0 + uw, 0.08 + dh / 2 + 0.005, d / 2, uw, dh,
                                  1 if left else -1, "kitchen"))
    return "KitchenCabinets", "stands on its origin, faces +z; a counter of 8 units, doors on their hinges", \
        root("KitchenCabinets", [w, h + 0.04, d - 0.04], [0, (h + 0.04) / 2, -0.02], kids,
             draw=("kitchen_units", "enamel"))


LOOSE_CABINET_DOOR = 2


def wall_cabinets():
    units, uw = 8, 0.6
    w, h, d = units * uw, 0.7, 0.34
    kids = []
    for i in range(units):
        x0 = -w / 2 + i * uw
        left = i % 2 == 0
        if i == LOOSE_CABINET_DOOR:
            # Its catch has gone: it swings open at a tap and falls to again, every time.
            door = cupboard_door(f"Door{i + 1}", x0, h / 2, d / 2 + 0.02, uw, h - 0.01, 1)
            door["tag"] = "cabinet"
            door["components"].append({"type": "Animation", "playAutomatically": False, "clips": [
                {"name": "OpenDoorV", "length": 2.6, "tracks": [{"property": "euler", "ease": "smooth", "keys": [
                    [0, [0, 0, 0]], [0.45, [0, -78, 0]], [0.9, [0, -84, 0]], [2.2, [0, -6, 0]], [2.4, [0, -9, 0]],
                    [2.6, [0, 0, 0]]]}]}]})
            kids.append(door)
            continue
        kids.append(cupboard_door(f"Door{i + 1}", x0 if left else x0 + uw, h / 2, d / 2 + 0.02, uw, h - 0.01,
                                  1 if left else -1, "cabinet"))
    wall = root("WallCabinets", [w, h, d], [0, h / 2, 0], kids, draw=("wall_units", "enamel"))
    wall["components"].append({"type": "OpenLocker", "Cabinetljud": "cabinet_open"})
    return "WallCabinets", "hangs with its underside on its origin, back to the wall, faces +z; Door3 hangs loose", wall


def display_cabinet():
    w, h, d = 1.2, 1.9, 0.45
    kids = [piece("China", "display_china", "enamel"),
            part("Doll", [0.3, 0.1, -0.02], [0.5, 0.5, 0.5], "fabric", mesh="doll")]
    gh = h - 0.08 - 0.04
    for name, hinge, side in [("GlassDoorL", -w / 2, 1), ("GlassDoorR", w / 2, -1)]:
        dw = w / 2
        glass = part("Glass", [side * dw / 2, 0, -0.012], [dw - 0.1, gh - 0.12, 0.006], "white",
                     [0.55, 0.62, 0.66, 0.16], transparent=True)
        hand = "R" if side > 0 else "L"  # as the player faces it
        kids.append(opens(group(name, [hinge, 0.1 + gh / 2, d / 2 + 0.0125], [glass], ([dw, gh, 0.025], [side * dw / 2, 0, -0.01]),
                                draw=("glass_door:" + "x".join([mm(dw), mm(gh), str(side)]), "aged_wood")),
                          "vitrindoor" + hand, [swing_clip("VitrinDoor" + hand, -105 * side, 1.2)], "DoorOpenClosedSkop"))
    return "DisplayCabinet", "stands on its origin, faces +z; two glass doors on hinges at the outer edges", \
        root("DisplayCabinet", [w, h, d], [0, h / 2, 0], kids, draw=("display_cabinet", "aged_wood"))


def safe():
    w, h, d, feet = 0.6, 0.7, 0.55, 0.03
    door_h = h - feet
    door = group("SafeDoor", [-w / 2, feet + door_h / 2, d / 2 + 0.06], [], ([w, door_h, 0.06], [w / 2, 0, -0.03]),
                 draw=("safe_door", "painted_metal"))
    door["tag"] = "safedoor"
    body = root("Safe", [w, h, d], [0, h / 2, 0], [door], draw=("safe", "painted_metal"))
    # The heavy door: the bolts draw back, it comes away slowly and swings wide.
    body["components"].append({"type": "Animation", "playAutomatically": False, "clips": [
        {"name": "OpenSafe", "length": 2.4, "tracks": [{"path": "SafeDoor", "property": "euler", "ease": "smooth", "keys": [
            [0, [0, 0, 0]], [0.5, [0, 0, 0]], [0.8, [0, -4, 0]], [2.1, [0, -108, 0]], [2.4, [0, -104, 0]]]}]}]})
    return "Safe", "stands on its origin, faces +z; SafeDoor is hinged on its left edge; \"OpenSafe\" swings it", body


def sofa():
    return "Sofa", "stands on its origin, faces +z", \
        root("Sofa", [2.0, 0.9, 0.88], [0, 0.45, 0], None, draw=("sofa", "fabric"))


def bed():
    kids = [piece("Mattress", "bed_mattress", "mattress"), piece("Linen", "bed_linen", "fabric")]
    return "Bed", "stands on its origin, faces +z, headboard at -z", \
        root("Bed", [1.0, 0.7, 2.0], [0, 0.35, 0], kids, draw=("bed", "aged_wood"))


WARDROBE_OPEN = 92  # degrees each door stands open


def wardrobe_swing(length, keys_h, keys_v):
    """A clip of the wardrobe's body turning both doors; keys are [time, degrees] for DoorH, whose
    angles DoorV mirrors."""
    def track(path, keys, sign):
        return {"path": path, "property": "euler", "ease": "smooth",
                "keys": [[t, [0, sign * a, 0]] for t, a in keys]}
    return {"length": length, "tracks": [track("DoorH", keys_h, -1), track("DoorV", keys_v, 1)]}


def wardrobe():
    """Hollow, to hide in: a volume inside tells the chaser, and brings up the close/open control (a
    screen-space canvas of its own). Both doors hang open as placed and swing to the body's clips."""
    w, d, t, floor = 1.16, 0.8, 0.025, 0.12
    door_w, door_h, front = 0.572, 1.86, 0.405
    x = w / 2
    walls = [group("Back", [0, 0, 0], [], ([w, 2.2, t], [0, 1.1, -d / 2 + t / 2])),
             group("SideL", [0, 0, 0], [], ([t, 2.2, d - 0.02], [-x + t / 2, 1.1, -0.01])),
             group("SideR", [0, 0, 0], [], ([t, 2.2, d - 0.02], [x - t / 2, 1.1, -0.01])),
             group("Plinth", [0, 0, 0], [], ([w, floor, d - 0.02], [0, floor / 2, -0.01]))]
    # No collider over the top: a body stepping up onto the plinth is lifted by its step height first,
    # and would meet the top's front edge.
    for c in walls:
        c["components"][0]["navigationStatic"] = True
    doors = []
    # As seen from the room: DoorV (vänster) on the left, hinged at +x; DoorH (höger) on the right.
    for name, hinge, side, mesh in [("DoorH", -x, 1, "wardrobe_door_right"), ("DoorV", x, -1, "wardrobe_door_left")]:
        leaf = group(name, [hinge, 0.13 + door_h / 2, front], [], ([door_w, door_h, t], [side * (door_w / 2 + 0.002), 0, -t / 2]),
                     euler=[0, -side * WARDROBE_OPEN, 0], draw=(mesh, "aged_wood"))
        leaf["tag"] = "garderob"  # open, as the watcher leaves them
        # Battered down, it hangs on from its hinge, split, at whatever angle it had.
        leaf["children"] = [{"name": "Broken", "active": False, "position": r([0, -door_h / 2, -t / 2]), "components": [
            renderer(f"broken_door:{door_w}x{door_h}x{side}x2", "aged_wood")], "children": [
            {"name": "Wreck", "position": r([0, -0.13, 0]), "components": [renderer(f"door_wreck:{door_w}x{side}x2", "aged_wood")]}]}]
        doors.append(leaf)
    o = WARDROBE_OPEN
    # The catch gives, the doors swing wide and settle; the right one a moment ahead of the left.
    opening = wardrobe_swing(1.3, [[0, 0], [0.12, 3], [0.95, o + 3], [1.25, o]],
                             [[0, 0], [0.05, 0], [0.2, 3], [1.0, o + 3], [1.3, o]])
    opening["name"] = "gardeOpen"
    # Drawn shut from inside one after the other, slowing as each meets the frame.
    closing = wardrobe_swing(1.4, [[0, o], [0.75, 8], [0.95, 1.5], [1.05, 0]],
                             [[0, o], [0.3, o], [1.05, 8], [1.25, 1.5], [1.35, 0]])
    closing["name"] = "gardeClosed"
    inside = {"name": "Inside", "position": [0, 1.0, -0.32], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.05, 1.4, 0.09]},
        {"type": "gardeTriggerScript", "closeGardeDoors": "./CloseControl", "triggerHolder": "."}]}
    control = {"name": "CloseControl", "active": False, "components": [
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "klickGardeCloseButton", "gardeDoors": ".", "label": "./CloseControl/Button/Label"}],
        "children": [{"name": "Button", "components": [
            # Low on the right, under the thumb that looks round, and clear of the gap in the middle.
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [480, 100],
             "anchoredPosition": [-290, 115]},
            {"type": "Image", "sprite": "button", "color": [0.75, 0.72, 0.68, 0.8]},
            {"type": "Button", "onClick": [{"target": "./CloseControl", "component": "klickGardeCloseButton",
                                            "operation": "toggleDoors"}]}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, 0]},
                {"type": "Text", "text": "Pull the doors shut", "fontSize": 34, "bold": True,
                 "color": [0.95, 0.92, 0.86, 0.92], "alignment": "MiddleCenter", "raycastTarget": False}]}]}]}
    # The monster's way in: routes stop short of the front while the doors stand, at arm's length, so
    # its swing meets the wood (and not the one hidden behind it); its hand feels them there.
    stops = [{"name": f"DoorStop{k}", "position": r([sx * w / 4, 1.0, front + 0.1]), "components": [
        {"type": "NavMeshObstacle", "size": [round(w / 2, 3), 2.0, 0.8], "carving": True}]} for k, sx in (("H", 1), ("V", -1))]
    battered = [
        {"name": "Breakable", "layer": 2, "position": r([0, 0.6, front + 0.6]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": r([w + 0.4, 1.2, 1.2]), "navigationStatic": False},
            {"type": "gardeDoorHealth", "doorSmashLjud": "door_smash", "door1": "./DoorH", "door2": "./DoorV",
             "brokenDoor1": "./DoorH/Broken", "brokenDoor2": "./DoorV/Broken", "closeGardeDoors": "./CloseControl",
             "DoorStop1": "./DoorStopH", "DoorStop2": "./DoorStopV", "Trigger": "./HandHit"}]},
        {"name": "HandHit", "layer": 2, "position": r([0, 0.55, front + 0.05]), "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": r([w - 0.04, 0.9, 0.2]), "navigationStatic": False},
            {"type": "monsterHandHitGardeDoor", "doorSmashLjud": "door_bash", "doorHealthHolder": "./Breakable"}]}]
    body = {"name": "Wardrobe", "components": [
        renderer("wardrobe", "aged_wood"),
        {"type": "Animation", "playAutomatically": False, "clips": [opening, closing]},
        {"type": "gardeOpenClosed", "doorH": "./DoorH", "doorV": "./DoorV", "gardeDoorOpen": "wardrobe_open",
         "gardeDoorClosed": "wardrobe_shut"}],
        "children": walls + doors + [inside, control] + stops + battered}
    return "Wardrobe", "stands on its origin, faces +z, 1.16 x 2.2 x 0.8 m, hollow; DoorH and DoorV hang open, " \
        "\"gardeOpen\" and \"gardeClosed\" swing them; Inside is the hiding volume, CloseControl its control", body


def bookshelf():
    return "Bookshelf", "stands on its origin, faces +z", \
        root("Bookshelf", [0.9, 1.8, 0.3], [0, 0.9, 0], [piece("Books", "shelf_books", "fabric")],
             draw=("shelf", "aged_wood"))


def chair():
    return "Chair", "stands on its origin, faces +z, back at -z", \
        root("Chair", [0.45, 0.9, 0.45], [0, 0.45, 0], None, draw=("chair", "aged_wood"))


def table():
    return "Table", "stands on its origin, faces +z", \
        root("Table", [1.2, 0.75, 0.8], [0, 0.375, 0], None, draw=("table", "aged_wood"))


def bathtub():
    return "Bathtub", "stands on its origin, long side along x, faces +z", \
        root("Bathtub", [1.7, 0.55, 0.75], [0, 0.275, 0], None, draw=("bathtub", "enamel"))


def washbasin():
    return "Washbasin", "stands on its origin, back to the wall, faces +z", \
        root("Washbasin", [0.55, 0.86, 0.45], [0, 0.43, 0], None, draw=("washbasin", "enamel"))


def toilet():
    return "Toilet", "stands on its origin, cistern to the wall, faces +z", \
        root("Toilet", [0.4, 0.82, 0.65], [0, 0.41, 0], None, draw=("toilet", "enamel"))


def mirror():
    # Silvering gone black: it shows the flashlight, not the room.
    kids = [part("Glass", [0, 0, 0.004], [0.51, 0.71, 0.004], "noise", [0.1, 0.11, 0.12, 1],
                 emission=[0.01, 0.012, 0.016, 1])]
    m = {"name": "Mirror",
         "components": [renderer("mirror_frame", "aged_wood"),
                        {"type": "BoxCollider", "size": [0.6, 0.8, 0.035], "navigationStatic": False}],
         "children": kids}
    return "Mirror", "hung by its centre, faces +z", m


def painting():
    p = {"name": "Painting",
         "components": [{"type": "MeshRenderer", "mesh": "box", "mainTexture": "painting_portrait",
                         "textureScale": [1, 1]},
                        {"type": "BoxCollider", "size": [1, 1, 1], "navigationStatic": False}],
         "scale": [0.75, 1.0, 0.05],
         "children": [piece("Frame", "picture_frame", "aged_wood")]}
    return "Painting", "a canvas hung by its centre in a frame; scale it and pick the picture with mainTexture", p


def baby_bed():
    return "BabyBed", "stands on its origin, long side along z", \
        root("BabyBed", [0.65, 0.9, 1.2], [0, 0.45, 0], [piece("Bedding", "baby_bed_linen", "fabric")],
             draw=("baby_bed", "aged_wood"))


def crate():
    s = 0.6
    return "Crate", "stands on its origin; 0.6 m a side", \
        root("Crate", [s, s, s], [0, s / 2, 0], None, draw=("crate", "aged_wood"))


def covered_chair():
    return "CoveredChair", "stands on its origin, faces +z; an armchair under a dust sheet", \
        root("CoveredChair", [0.86, 0.95, 0.86], [0, 0.475, 0], None, draw=("covered_chair", "fabric"))


def blood_stain():
    b = {"name": "BloodStain", "components": [
        {"type": "MeshRenderer", "mesh": "plane", "mainTexture": "blood_stain", "color": [0.55, 0.08, 0.06, 0.9],
         "transparent": True}]}
    return "BloodStain", "lies on its origin (lift it a few millimetres off the floor); scale it to size", b


def floor_lamp():
    return "FloorLamp", "stands on its origin", \
        root("FloorLamp", [0.3, 1.75, 0.3], [0, 0.875, 0], None, draw=("floor_lamp", "fabric"))


def rug():
    r = {"name": "Rug", "components": [
        {"type": "MeshRenderer", "mesh": "plane", "mainTexture": "noise", "color": [0.3, 0.1, 0.08, 1],
         "textureScale": [3, 2]}],
         "children": [part("Fringe", [0, -0.0015, 0], [1.04, 0.001, 0.9], "white", [0.35, 0.3, 0.24, 1])]}
    return "Rug", "lies on its origin (lift it a few millimetres off the floor), 1 x 1 m; scale it", r


def doll():
    d = {"name": "Doll",
         "components": [renderer("doll", "fabric"),
                        {"type": "BoxCollider", "size": [0.2, 0.42, 0.28], "center": [0, 0.21, 0.04],
                         "navigationStatic": False}]}
    return "Doll", "sits on its origin, faces +z", d


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "scenes", "prefabs")
    for make in [television, computer_desk, ceiling_fan, chest_of_drawers, hall_drawer, kitchen_cabinets,
                 wall_cabinets, display_cabinet, safe, sofa, bed, wardrobe, bookshelf, chair, table, bathtub, washbasin, toilet, mirror, painting, baby_bed, crate,
                 covered_chair, blood_stain, floor_lamp, rug, doll]:
        name, what, obj = make()
        with open(os.path.join(out, name + ".json"), "w") as f:
            f.write(f"// {name}: {what}. Made by tools/furniture.py: edit that and run it again.\n")
            json.dump(obj, f, indent=1)
            f.write("\n")
        print("wrote", name)


if __name__ == "__main__":
    main()
