#!/usr/bin/env python3
"""Writes the composed furniture prefabs under scenes/prefabs/ (television, computer desk, ceiling fan,
chest of drawers, hall drawer, kitchen cabinets, wall cabinets, display cabinet, safe, sofa, bathroom
fittings, crates, a sheeted chair, a blood stain, a lamp, a rug, a doll). Each is
built from box and cylinder parts; whatever will open or turn later (drawers, doors, the fan's blades)
is its own child, pivoted where it moves: drawers at their front, doors on their hinge edge.
Everything stands on its origin and faces +z unless its file says otherwise.
Run: python3 tools/furniture.py (from the repo root)."""
import json
import os

WOOD = "dark_wood"
WOOD_TINT = [0.8, 0.72, 0.62, 1]
PALE_WOOD = [0.62, 0.55, 0.46, 1]
BLACK = [0.05, 0.05, 0.055, 1]
# Kitchen units: old cream paint over wood, grimy.
PAINT = "plaster"
CREAM = [0.52, 0.49, 0.4, 1]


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


def knob(name, pos, color=None):
    return part(name, pos, [0.1, 0.025, 0.025], "metal", color or [0.55, 0.5, 0.42, 1])


def drawer(name, y, z_front, w, h, depth, color=WOOD_TINT):
    """A drawer pivoted on the middle of its front: pulling it means moving it along +z."""
    kids = [part("Front", [0, 0, -0.01], [w, h, 0.02], WOOD, color),
            knob("Knob", [0, 0, 0.012]),
            # The tray behind the front, seen only when the drawer is pulled out.
            part("Bottom", [0, -h / 2 + 0.03, -depth / 2], [w - 0.06, 0.01, depth - 0.02], WOOD, color),
            part("SideL", [-w / 2 + 0.035, -0.01, -depth / 2], [0.01, h - 0.06, depth - 0.02], WOOD, color),
            part("SideR", [w / 2 - 0.035, -0.01, -depth / 2], [0.01, h - 0.06, depth - 0.02], WOOD, color),
            part("Back", [0, -0.01, -depth + 0.02], [w - 0.06, h - 0.06, 0.01], WOOD, color)]
    return group(name, [0, y, z_front], kids, ([w, h, depth], [0, 0, -depth / 2]))


def door(name, hinge_x, y, z_front, w, h, side, color=WOOD_TINT, texture=WOOD, handle=True):
    """A cabinet door on its hinge edge; side +1 hangs to the right of the hinge, -1 to the left."""
    kids = [part("Panel", [side * w / 2, 0, -0.01], [w - 0.008, h, 0.02], texture, color)]
    if handle:
        kids.append(part("Handle", [side * (w - 0.05), 0, 0.01], [0.02, min(0.14, h * 0.5), 0.02], "metal",
                         [0.55, 0.5, 0.42, 1]))
    return group(name, [hinge_x, y, z_front], kids, ([w, h, 0.02], [side * w / 2, 0, -0.01]))


def carcass(w, h, d, y0=0.0, color=WOOD_TINT, t=0.02, texture=WOOD):
    """An open-fronted box of boards (so an opened door shows a hollow, not a solid block)."""
    return [part("Top", [0, y0 + h - t / 2, 0], [w, t, d], texture, color),
            part("Bottom", [0, y0 + t / 2, 0], [w, t, d], texture, color),
            part("SideL", [-w / 2 + t / 2, y0 + h / 2, 0], [t, h, d], texture, color),
            part("SideR", [w / 2 - t / 2, y0 + h / 2, 0], [t, h, d], texture, color),
            part("Back", [0, y0 + h / 2, -d / 2 + t / 2], [w, h, t], texture, color)]


def television():
    cab_w, cab_h, cab_d = 1.4, 0.5, 0.45
    kids = [part("Cabinet", [0, 0.06 + (cab_h - 0.06) / 2, 0], [cab_w, cab_h - 0.06, cab_d], WOOD, WOOD_TINT),
            part("Plinth", [0, 0.03, -0.02], [cab_w - 0.06, 0.06, cab_d - 0.06], WOOD, [0.4, 0.36, 0.3, 1]),
            knob("KnobL", [-0.12, 0.3, cab_d / 2 + 0.012]),
            knob("KnobR", [0.12, 0.3, cab_d / 2 + 0.012]),
            part("Stand", [0, cab_h + 0.02, -0.05], [0.3, 0.04, 0.2], "metal", BLACK),
            part("Neck", [0, cab_h + 0.09, -0.08], [0.06, 0.12, 0.04], "metal", BLACK),
            part("Body", [0, cab_h + 0.45, -0.08], [1.0, 0.6, 0.07], "metal", [0.07, 0.07, 0.075, 1]),
            # Switched off: black glass with a faint grey sheen the flashlight picks up.
            part("TelevisionScreen", [0, cab_h + 0.46, -0.044], [0.94, 0.53, 0.005], "white",
                 [0.06, 0.065, 0.075, 1], emission=[0.018, 0.022, 0.03, 1])]
    return "Television", "stands on its origin, faces +z; a low cabinet with the set on it, screen off", \
        root("Television", [cab_w, 1.08, cab_d], [0, 0.54, 0], kids)


def computer_desk():
    w, d, top = 1.4, 0.7, 0.75
    kids = [part("Top", [0, top - 0.02, 0], [w, 0.04, d], WOOD, PALE_WOOD),
            part("SideL", [-w / 2 + 0.02, (top - 0.04) / 2, 0], [0.04, top - 0.04, d - 0.02], WOOD, PALE_WOOD),
            part("SideR", [w / 2 - 0.02, (top - 0.04) / 2, 0], [0.04, top - 0.04, d - 0.02], WOOD, PALE_WOOD),
            part("Modesty", [0, 0.45, -d / 2 + 0.03], [w - 0.08, 0.5, 0.02], WOOD, PALE_WOOD),
            part("Tower", [0.45, 0.23, -0.05], [0.2, 0.44, 0.45], "metal", [0.16, 0.16, 0.17, 1],
                 children=[part("PowerLight", [0, 0.4, 0.51], [0.1, 0.02, 0.02], "white", [0.3, 0.05, 0.04, 1],
                                emission=[0.25, 0.03, 0.02, 1])]),
            part("Keyboard", [-0.05, top + 0.012, 0.12], [0.46, 0.024, 0.15], "metal", [0.14, 0.14, 0.15, 1]),
            part("Mouse", [0.32, top + 0.012, 0.14], [0.06, 0.024, 0.1], "metal", [0.14, 0.14, 0.15, 1]),
            group("Monitor", [-0.05, top, -0.17], [
                part("Base", [0, 0.01, 0], [0.24, 0.02, 0.18], "metal", BLACK),
                part("Neck", [0, 0.12, -0.03], [0.05, 0.2, 0.04], "metal", BLACK),
                part("Case", [0, 0.38, 0], [0.6, 0.38, 0.05], "metal", [0.09, 0.09, 0.095, 1]),
                part("ComputerScreen", [0, 0.39, 0.027], [0.55, 0.32, 0.005], "white", [0.06, 0.065, 0.075, 1],
                     emission=[0.018, 0.022, 0.03, 1])])]
    return "ComputerDesk", "stands on its origin, faces +z (the user sits on the +z side)", \
        root("ComputerDesk", [w, top, d], [0, top / 2, 0], kids)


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
        kids.append(group(f"Drawer{i + 1}", [0, y, d / 2], [], ([dw, dh, dd], [0, 0, -dd / 2]),
                          draw=(drawer_mesh(dw, dh, dd), "aged_wood")))
    return "ChestOfDrawers", "stands on its origin, faces +z; Drawer1 is the top one, each pulls out along +z", \
        root("ChestOfDrawers", [w, h, d - 0.04], [0, h / 2, -0.02], kids, draw=("chest_of_drawers", "aged_wood"))


def hall_drawer():
    w, d, top = 0.75, 0.4, 0.8
    kids = [part("Top", [0, top - 0.015, 0], [w, 0.03, d], WOOD, WOOD_TINT),
            part("Apron", [0, top - 0.09, -0.01], [w - 0.06, 0.12, d - 0.04], WOOD, WOOD_TINT)]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        kids.append(part(f"Leg{i + 1}", [sx * (w / 2 - 0.03), (top - 0.03) / 2, sz * (d / 2 - 0.03)],
                         [0.04, top - 0.03, 0.04], WOOD, WOOD_TINT))
    kids.append(drawer("Drawer", top - 0.09, d / 2 - 0.01, w - 0.14, 0.1, d - 0.08))
    # A framed photograph left on top, leaning back.
    kids.append(part("Photo", [0.16, top + 0.09, -0.08], [0.22, 0.17, 0.015], "family_photo", [0.7, 0.65, 0.58, 1],
                     euler=[-12, -8, 0]))
    return "HallDrawer", "stands on its origin, faces +z; a side table with one drawer that pulls out along +z", \
        root("HallDrawer", [w, top, d], [0, top / 2, 0], kids)


def kitchen_cabinets():
    units, uw = 8, 0.6
    w, h, d = units * uw, 0.88, 0.6
    kids = [part("Body", [0, 0.08 + (h - 0.08) / 2, -0.02], [w, h - 0.08, d - 0.04], PAINT, CREAM),
            part("Plinth", [0, 0.04, -0.06], [w, 0.08, d - 0.12], WOOD, [0.3, 0.28, 0.25, 1]),
            part("Worktop", [0, h + 0.02, 0], [w + 0.02, 0.04, d + 0.02], "concrete", [0.5, 0.48, 0.45, 1],
                 tile=[2.4, 0.3]),
            # The sink over the second unit, the hob over the sixth.
            part("Sink", [-w / 2 + uw * 1.5, h + 0.041, -0.02], [0.5, 0.004, 0.4], "metal", [0.35, 0.35, 0.36, 1]),
            part("Tap", [-w / 2 + uw * 1.5, h + 0.16, -0.25], [0.03, 0.24, 0.03], "metal", [0.45, 0.45, 0.46, 1],
                 mesh="cylinder"),
            part("Spout", [-w / 2 + uw * 1.5, h + 0.27, -0.18], [0.025, 0.025, 0.16], "metal",
                 [0.45, 0.45, 0.46, 1]),
            part("Hob", [-w / 2 + uw * 5.5, h + 0.042, -0.01], [0.56, 0.006, 0.5], "metal", [0.08, 0.08, 0.085, 1])]
    for i, (bx, bz) in enumerate([(-0.13, -0.12), (0.13, -0.12), (-0.13, 0.12), (0.13, 0.12)]):
        kids.append(part(f"Burner{i + 1}", [-w / 2 + uw * 5.5 + bx, h + 0.048, bz - 0.01], [0.16, 0.008, 0.16],
                         "metal", [0.03, 0.03, 0.03, 1], mesh="cylinder"))
    dh = h - 0.08 - 0.16  # a drawer-line strip sits above each door
    for i in range(units):
        x0 = -w / 2 + i * uw
        kids.append(part(f"FalseFront{i + 1}", [x0 + uw / 2, h - 0.08, d / 2 - 0.01], [uw - 0.008, 0.14, 0.02], PAINT,
                         CREAM, children=[part("Pull", [0, 0, 0.7], [0.2, 0.1, 0.6], "metal",
                                                   [0.55, 0.5, 0.42, 1])]))
        left = i % 2 == 0
        hinge = x0 if left else x0 + uw
        kids.append(door(f"Door{i + 1}", hinge, 0.08 + dh / 2 + 0.005, d / 2, uw, dh, 1 if left else -1, CREAM, PAINT))
    return "KitchenCabinets", "stands on its origin, faces +z; a counter of 8 units, doors on their hinges", \
        root("KitchenCabinets", [w, h + 0.04, d - 0.04], [0, (h + 0.04) / 2, -0.02], kids)


def wall_cabinets():
    units, uw = 8, 0.6
    w, h, d = units * uw, 0.7, 0.34
    kids = carcass(w, h, d, color=CREAM, texture=PAINT)
    for i in range(units):
        x0 = -w / 2 + i * uw
        left = i % 2 == 0
        kids.append(door(f"Door{i + 1}", x0 if left else x0 + uw, h / 2, d / 2 + 0.02, uw, h - 0.01,
                         1 if left else -1, CREAM, PAINT))
    return "WallCabinets", "hangs with its underside on its origin, back to the wall, faces +z", \
        root("WallCabinets", [w, h, d], [0, h / 2, 0], kids)


def display_cabinet():
    w, h, d = 1.2, 1.9, 0.45
    kids = carcass(w, h - 0.08, d, y0=0.08)
    kids.append(part("Plinth", [0, 0.04, -0.02], [w - 0.04, 0.08, d - 0.04], WOOD, [0.4, 0.36, 0.3, 1]))
    kids.append(part("Cornice", [0, h + 0.02, 0.01], [w + 0.06, 0.04, d + 0.04], WOOD, WOOD_TINT))
    for i, y in enumerate([0.65, 1.2]):
        kids.append(part(f"Shelf{i + 1}", [0, y, 0], [w - 0.04, 0.02, d - 0.04], WOOD, WOOD_TINT))
    # Good china nobody uses any more, and one doll.
    china = [part(f"Plate{i + 1}", [-0.4 + i * 0.27, 1.21 + 0.11, -0.14], [0.22, 0.22, 0.015], "white",
                  [0.62, 0.6, 0.55, 1], mesh="cylinder", euler=[90, 0, 0]) for i in range(4)]
    china += [part(f"Cup{i + 1}", [-0.35 + i * 0.35, 0.66 + 0.045, 0.02], [0.08, 0.09, 0.08], "white",
                   [0.6, 0.58, 0.54, 1], mesh="cylinder") for i in range(3)]
    china.append(part("Doll", [0.3, 0.1 + 0.12, -0.02], [0.14, 0.1, 0.1], "white", [0.5, 0.45, 0.42, 1],
                      mesh="capsule", children=[part("Head", [0, 1.45, 0], [0.75, 1.0, 1.0], "white",
                                                     [0.62, 0.58, 0.54, 1], mesh="sphere")]))
    kids += china
    gh = h - 0.08 - 0.04
    for name, hinge, side in [("GlassDoorL", -w / 2, 1), ("GlassDoorR", w / 2, -1)]:
        dw = w / 2
        frame = [part("Rail", [side * dw / 2, gh / 2 - 0.03, -0.01], [dw, 0.06, 0.025], WOOD, WOOD_TINT),
                 part("RailLow", [side * dw / 2, -gh / 2 + 0.03, -0.01], [dw, 0.06, 0.025], WOOD, WOOD_TINT),
                 part("Stile", [side * 0.03, 0, -0.01], [0.06, gh, 0.025], WOOD, WOOD_TINT),
                 part("StileMeet", [side * (dw - 0.03), 0, -0.01], [0.06, gh, 0.025], WOOD, WOOD_TINT),
                 part("Glass", [side * dw / 2, 0, -0.012], [dw - 0.1, gh - 0.1, 0.006], "white",
                      [0.55, 0.62, 0.66, 0.16], transparent=True),
                 part("Handle", [side * (dw - 0.06), 0, 0.012], [0.02, 0.1, 0.02], "metal", [0.55, 0.5, 0.42, 1])]
        g = group(name, [hinge, 0.1 + gh / 2, d / 2 + 0.0125], frame,
                  ([dw, gh, 0.025], [side * dw / 2, 0, -0.01]))
        kids.append(g)
    return "DisplayCabinet", "stands on its origin, faces +z; two glass doors on hinges at the outer edges", \
        root("DisplayCabinet", [w, h, d], [0, h / 2, 0], kids)


def safe():
    w, h, d, feet = 0.6, 0.7, 0.55, 0.03
    door_h = h - feet
    door = group("SafeDoor", [-w / 2, feet + door_h / 2, d / 2 + 0.06], [], ([w, door_h, 0.06], [w / 2, 0, -0.03]),
                 draw=("safe_door", "painted_metal"))
    return "Safe", "stands on its origin, faces +z; SafeDoor is hinged on its left edge", \
        root("Safe", [w, h, d], [0, h / 2, 0], [door], draw=("safe", "painted_metal"))


def sofa():
    return "Sofa", "stands on its origin, faces +z", \
        root("Sofa", [2.0, 0.9, 0.88], [0, 0.45, 0], None, draw=("sofa", "fabric"))


def bed():
    kids = [piece("Mattress", "bed_mattress", "mattress"), piece("Linen", "bed_linen", "fabric")]
    return "Bed", "stands on its origin, faces +z, headboard at -z", \
        root("Bed", [1.0, 0.7, 2.0], [0, 0.35, 0], kids, draw=("bed", "aged_wood"))


def wardrobe():
    return "Wardrobe", "stands on its origin, faces +z", \
        root("Wardrobe", [1.0, 2.0, 0.6], [0, 1.0, 0], None, draw=("wardrobe", "aged_wood"))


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


ENAMEL = [0.55, 0.55, 0.52, 1]


def bathtub():
    w, h, d, t = 1.7, 0.55, 0.75, 0.06
    y0 = 0.12  # on feet
    kids = [part("Bottom", [0, y0 + t / 2, 0], [w, t, d], "plaster", ENAMEL),
            part("SideFront", [0, y0 + (h - y0) / 2, d / 2 - t / 2], [w, h - y0, t], "plaster", ENAMEL),
            part("SideBack", [0, y0 + (h - y0) / 2, -d / 2 + t / 2], [w, h - y0, t], "plaster", ENAMEL),
            part("EndL", [-w / 2 + t / 2, y0 + (h - y0) / 2, 0], [t, h - y0, d - 2 * t], "plaster", ENAMEL),
            part("EndR", [w / 2 - t / 2, y0 + (h - y0) / 2, 0], [t, h - y0, d - 2 * t], "plaster", ENAMEL),
            # Standing water gone brown at the bottom.
            part("Water", [0, y0 + t + 0.04, 0], [w - 2 * t, 0.005, d - 2 * t], "noise", [0.2, 0.13, 0.08, 1]),
            part("Tap", [w / 2 - 0.12, h + 0.08, -d / 2 + 0.1], [0.04, 0.16, 0.04], "metal", [0.45, 0.43, 0.4, 1],
                 mesh="cylinder")]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        kids.append(part(f"Foot{i + 1}", [sx * (w / 2 - 0.15), y0 / 2, sz * (d / 2 - 0.12)], [0.08, y0, 0.08],
                         "metal", [0.3, 0.28, 0.25, 1], mesh="cylinder"))
    return "Bathtub", "stands on its origin, long side along x, faces +z", root("Bathtub", [w, h, d], [0, h / 2, 0], kids)


def washbasin():
    kids = [part("Pedestal", [0, 0.38, -0.05], [0.18, 0.76, 0.18], "plaster", ENAMEL, mesh="cylinder"),
            part("Basin", [0, 0.8, 0], [0.55, 0.12, 0.45], "plaster", ENAMEL),
            part("Bowl", [0, 0.861, 0.02], [0.4, 0.004, 0.3], "noise", [0.25, 0.22, 0.18, 1]),
            part("Tap", [0, 0.92, -0.17], [0.03, 0.12, 0.03], "metal", [0.45, 0.43, 0.4, 1], mesh="cylinder")]
    return "Washbasin", "stands on its origin, back to the wall, faces +z", \
        root("Washbasin", [0.55, 0.86, 0.45], [0, 0.43, 0], kids)


def toilet():
    kids = [part("Base", [0, 0.2, 0.05], [0.24, 0.4, 0.36], "plaster", ENAMEL),
            part("Bowl", [0, 0.36, 0.08], [0.38, 0.1, 0.48], "plaster", ENAMEL, mesh="cylinder"),
            part("Seat", [0, 0.42, 0.08], [0.38, 0.02, 0.46], WOOD, [0.35, 0.3, 0.25, 1], mesh="cylinder"),
            part("Cistern", [0, 0.62, -0.24], [0.4, 0.4, 0.16], "plaster", ENAMEL),
            part("Lever", [-0.14, 0.78, -0.155], [0.06, 0.02, 0.02], "metal", [0.45, 0.43, 0.4, 1])]
    return "Toilet", "stands on its origin, cistern to the wall, faces +z", \
        root("Toilet", [0.4, 0.82, 0.65], [0, 0.41, 0], kids)


def mirror():
    kids = [part("Frame", [0, 0, 0], [0.6, 0.8, 0.03], WOOD, WOOD_TINT),
            # Silvering gone black: it shows the flashlight, not the room.
            part("Glass", [0, 0, 0.016], [0.52, 0.72, 0.004], "noise", [0.1, 0.11, 0.12, 1],
                 emission=[0.01, 0.012, 0.016, 1])]
    m = {"name": "Mirror",
         "components": [{"type": "BoxCollider", "size": [0.6, 0.8, 0.035], "navigationStatic": False}],
         "children": kids}
    return "Mirror", "hung by its centre, faces +z", m


def crate():
    s = 0.6
    kids = [part("Box", [0, s / 2, 0], [s, s, s], WOOD, [0.5, 0.42, 0.32, 1])]
    for i, y in enumerate([0.06, s - 0.06]):
        for j, (sx, sz, ex, ez) in enumerate([(0, 1, s + 0.02, 0.03), (0, -1, s + 0.02, 0.03),
                                              (1, 0, 0.03, s + 0.02), (-1, 0, 0.03, s + 0.02)]):
            kids.append(part(f"Slat{i * 4 + j + 1}", [sx * s / 2, y, sz * s / 2], [ex, 0.08, ez], WOOD,
                             [0.38, 0.32, 0.24, 1]))
    return "Crate", "stands on its origin; 0.6 m a side", root("Crate", [s, s, s], [0, s / 2, 0], kids)


def covered_chair():
    cloth = [0.46, 0.45, 0.42, 1]
    kids = [part("Seat", [0, 0.25, 0.05], [0.8, 0.5, 0.75], "plaster", cloth),
            part("Back", [0, 0.6, -0.28], [0.8, 0.7, 0.2], "plaster", cloth),
            part("ArmL", [-0.36, 0.45, 0.05], [0.14, 0.3, 0.75], "plaster", cloth),
            part("ArmR", [0.36, 0.45, 0.05], [0.14, 0.3, 0.75], "plaster", cloth),
            part("Hem", [0, 0.04, 0.02], [0.86, 0.08, 0.84], "plaster", [0.45, 0.44, 0.41, 1])]
    return "CoveredChair", "stands on its origin, faces +z; an armchair under a dust sheet", \
        root("CoveredChair", [0.86, 0.95, 0.86], [0, 0.475, 0], kids)


def blood_stain():
    b = {"name": "BloodStain", "components": [
        {"type": "MeshRenderer", "mesh": "plane", "mainTexture": "blood_stain", "color": [0.55, 0.08, 0.06, 0.9],
         "transparent": True}]}
    return "BloodStain", "lies on its origin (lift it a few millimetres off the floor); scale it to size", b


def floor_lamp():
    brass = [0.4, 0.34, 0.22, 1]
    kids = [part("Base", [0, 0.015, 0], [0.3, 0.03, 0.3], "metal", brass, mesh="cylinder"),
            part("Pole", [0, 0.8, 0], [0.025, 1.55, 0.025], "metal", brass, mesh="cylinder"),
            # The shade's bulb is dead: a cloth cone, nothing lit.
            part("Shade", [0, 1.6, 0], [0.42, 0.3, 0.42], "plaster", [0.5, 0.42, 0.3, 1], mesh="cone")]
    return "FloorLamp", "stands on its origin", root("FloorLamp", [0.3, 1.75, 0.3], [0, 0.875, 0], kids)


def rug():
    r = {"name": "Rug", "components": [
        {"type": "MeshRenderer", "mesh": "plane", "mainTexture": "noise", "color": [0.3, 0.1, 0.08, 1],
         "textureScale": [3, 2]}],
         "children": [part("Fringe", [0, -0.0015, 0], [1.04, 0.001, 0.9], "white", [0.35, 0.3, 0.24, 1])]}
    return "Rug", "lies on its origin (lift it a few millimetres off the floor), 1 x 1 m; scale it", r


def doll():
    dress = [0.55, 0.52, 0.48, 1]
    skin = [0.62, 0.58, 0.54, 1]
    kids = [part("Body", [0, 0.16, 0], [0.16, 0.11, 0.12], "noise", dress, mesh="capsule"),
            part("Head", [0, 0.34, 0.01], [0.15, 0.15, 0.15], "white", skin, mesh="sphere"),
            part("Hair", [0, 0.36, -0.02], [0.16, 0.15, 0.15], "noise", [0.08, 0.06, 0.05, 1], mesh="sphere"),
            part("EyeL", [-0.03, 0.35, 0.083], [0.025, 0.025, 0.01], "white", BLACK),
            part("EyeR", [0.03, 0.35, 0.083], [0.025, 0.025, 0.01], "white", BLACK),
            part("LegL", [-0.04, 0.04, 0.1], [0.06, 0.07, 0.06], "white", skin, mesh="capsule", euler=[90, 0, 0]),
            part("LegR", [0.04, 0.04, 0.1], [0.06, 0.07, 0.06], "white", skin, mesh="capsule", euler=[90, 0, 0])]
    d = {"name": "Doll",
         "components": [{"type": "BoxCollider", "size": [0.2, 0.42, 0.28], "center": [0, 0.21, 0.04],
                         "navigationStatic": False}],
         "children": kids}
    return "Doll", "sits on its origin, faces +z", d


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "scenes", "prefabs")
    for make in [television, computer_desk, ceiling_fan, chest_of_drawers, hall_drawer, kitchen_cabinets,
                 wall_cabinets, display_cabinet, safe, sofa, bed, wardrobe, bookshelf, chair, table, bathtub, washbasin, toilet, mirror, crate,
                 covered_chair, blood_stain, floor_lamp, rug, doll]:
        name, what, obj = make()
        with open(os.path.join(out, name + ".json"), "w") as f:
            f.write(f"// {name}: {what}. Made by tools/furniture.py: edit that and run it again.\n")
            json.dump(obj, f, indent=1)
            f.write("\n")
        print("wrote", name)


if __name__ == "__main__":
    main()
