#!/usr/bin/env python3
"""Writes scenes/prefabs/House.json: the shell of the house (floors, walls with doorways and windows,
stairs, ceilings) and the little family room far away. Furniture, the player, doors and everything
that acts are placed by hand in scenes/Scen.json. Run: python3 tools/house.py (from the repo root)."""
import json
import os

WALL = 0.2          # wall thickness
DOOR_H = 2.2        # doorway height
WIN_LOW, WIN_HIGH = 1.0, 2.1
STOREY = 3.3        # floor to floor

# Storey heights: top of the floor slab and the height of its walls.
GROUND, UPPER, CELLAR = 0.0, STOREY, -3.0


def box(name, cx, cy, cz, sx, sy, sz, texture, tag=None, color=None, tile=2.0, layer=None, nav=True,
        collide=True):
    o = {"name": name, "position": [round(cx, 4), round(cy, 4), round(cz, 4)],
         "scale": [round(sx, 4), round(sy, 4), round(sz, 4)]}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    # Tile the texture by the larger face of the box so planks and paper keep their size.
    u = max(sx, sz) / tile
    v = (sy if sy > 0.5 else min(sx, sz)) / tile
    mr = {"type": "MeshRenderer", "mesh": "box", "mainTexture": texture,
          "textureScale": [round(max(u, 0.25), 3), round(max(v, 0.25), 3)]}
    if color:
        mr["color"] = color
    comps = [mr]
    if collide:
        c = {"type": "BoxCollider", "size": [1, 1, 1]}
        if not nav:
            c["navigationStatic"] = False
        comps.append(c)
    o["components"] = comps
    return o


EARTH = [0.45, 0.34, 0.24, 1]  # "dirt" is concrete stained brown


def floor(name, x0, z0, x1, z1, top, surface, texture, thickness=0.2, terrain=True):
    color = None
    if texture == "dirt":
        texture, color = "concrete", EARTH
    return box(surface, (x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2, x1 - x0, thickness, z1 - z0,
               texture, tag="Terrain" if terrain else None, color=color, tile=2.0)


def wall(x0, z0, x1, z1, base, height, texture, openings=(), name="Wall"):
    """An axis-aligned wall from (x0, z0) to (x1, z1) with openings: (centre along the wall measured
    from its start, width, 'door' | 'window')."""
    out = []
    along_x = abs(z1 - z0) < 1e-6
    start, end = (x0, x1) if along_x else (z0, z1)
    if start > end:
        start, end = end, start
    fixed = z0 if along_x else x0

    def seg(a, b, y0, y1, suffix=""):
        if b - a < 0.01 or y1 - y0 < 0.01:
            return
        mid = (a + b) / 2
        if along_x:
            out.append(box(name + suffix, mid, (y0 + y1) / 2, fixed, b - a, y1 - y0, WALL, texture))
        else:
            out.append(box(name + suffix, fixed, (y0 + y1) / 2, mid, WALL, y1 - y0, b - a, texture))

    cursor = start
    for centre, width, kind in sorted(openings):
        a, b = start + centre - width / 2, start + centre + width / 2
        seg(cursor, a, base, base + height)
        top = base + (DOOR_H if kind == "door" else WIN_HIGH)
        seg(a, b, top, base + height, " lintel")
        if kind == "window":
            seg(a, b, base, base + WIN_LOW, " sill")
            # The pane: dark glass that moonlight seems to come through.
            if along_x:
                pane = box("Window", (a + b) / 2, base + (WIN_LOW + WIN_HIGH) / 2, fixed, b - a, WIN_HIGH - WIN_LOW,
                           0.04, "night_sky", tile=1.0)
            else:
                pane = box("Window", fixed, base + (WIN_LOW + WIN_HIGH) / 2, (a + b) / 2, 0.04, WIN_HIGH - WIN_LOW,
                           b - a, "night_sky", tile=1.0)
            pane["components"][0]["textureScale"] = [1, 1]
            pane["components"][0]["emission"] = [0.10, 0.13, 0.22, 1]
            out.append(pane)
        cursor = b
    seg(cursor, end, base, base + height)
    return out


def stairs(name, x0, x1, z_bottom, z_top, y_bottom, y_top, steps, surface, texture):
    """A flight along z (up toward z_top), as step boxes a mover can climb."""
    out = []
    rise = (y_top - y_bottom) / steps
    run = (z_top - z_bottom) / steps
    for i in range(steps):
        top = y_bottom + rise * (i + 1)
        zc = z_bottom + run * (i + 0.5)
        # Each step reaches down to the floor below so there is no gap to see through.
        height = top - y_bottom + 0.2
        out.append(box(surface, (x0 + x1) / 2, top - height / 2, zc, x1 - x0, height, abs(run), texture,
                       tag="Terrain", tile=1.0))
    return {"name": name, "children": out}


def group(name, children):
    return {"name": name, "children": children}


def ground_floor():
    h = UPPER - 0.2 - GROUND  # up to the underside of the upper slab
    w = "wallpaper"
    kids = []
    # Floors: hall and corridor wood, kitchen tiles (named Concrete: it sounds hard), living wood.
    kids += [floor("", 36, 0, 48, 12, GROUND, "Wood", "wood_floor"),          # living room
             floor("", 48, 0, 56, 12, GROUND, "Wood", "wood_floor"),          # hall
             floor("", 48, 12, 54, 24, GROUND, "Wood", "wood_floor"),         # corridor
             floor("", 56, 0, 66, 12, GROUND, "Concrete", "tiles_kitchen"),   # kitchen (stairwell cut out)
             floor("", 66, 0, 68, 4, GROUND, "Concrete", "tiles_kitchen"),
             floor("", 66, 10, 68, 12, GROUND, "Concrete", "tiles_kitchen"),
             floor("", 36, 12, 48, 24, GROUND, "Wood", "wood_floor"),         # dining room
             floor("", 54, 12, 57, 18, GROUND, "Wood", "wood_floor"),         # the sealed room
             floor("", 57, 12, 68, 18, GROUND, "Concrete", "tiles_bathroom"),     # bathroom
             floor("", 54, 18, 68, 24, GROUND, "Wood", "wood_floor")]         # back room
    # Outer walls.
    kids += wall(36, 0, 68, 0, GROUND, h, "plaster",
                 [(6, 1.4, "window"), (16, 1.6, "door"), (26, 1.4, "window")])
    kids += wall(36, 24, 68, 24, GROUND, h, "plaster", [(6, 1.4, "window"), (25, 1.0, "door")])
    kids += wall(36, 0, 36, 24, GROUND, h, "plaster", [(6, 1.4, "window"), (18, 1.4, "window")])
    kids += wall(68, 0, 68, 24, GROUND, h, "plaster", [(7, 1.4, "window"), (15, 0.8, "window")])
    # Inner walls.
    kids += wall(48, 0, 48, 12, GROUND, h, w, [(5, 1.0, "door")])            # hall | living room
    kids += wall(56, 0, 56, 12, GROUND, h, w, [(5, 1.6, "door")])            # hall | kitchen (wide)
    kids += wall(36, 12, 48, 12, GROUND, h, w, [(6, 1.0, "door")])           # living | dining
    kids += wall(48, 12, 48, 24, GROUND, h, w, [(6, 1.0, "door")])           # corridor | dining
    kids += wall(54, 12, 54, 24, GROUND, h, w, [(9, 1.0, "door")])           # corridor | sealed, back room
    kids += wall(54, 12, 68, 12, GROUND, h, "tiles_kitchen")                 # kitchen | sealed, bathroom
    kids += wall(57, 12, 57, 18, GROUND, h, "tiles_bathroom")                    # sealed | bathroom
    kids += wall(54, 18, 68, 18, GROUND, h, w, [(8, 1.0, "door")])           # sealed, bath | back room
    # The cellar stairwell in the kitchen: walled on the kitchen side, the cellar door at its head.
    kids += wall(66, 3.5, 66, 12, GROUND, h, "tiles_kitchen")
    kids += wall(66, 3.5, 68, 3.5, GROUND, h, "tiles_kitchen", [(1.0, 1.4, "door")])
    # Stairs up from the corridor.
    kids.append(stairs("StairsUp", 52.2, 53.8, 12, 18, GROUND, UPPER, 17, "Wood", "dark_wood"))
    kids += wall(52, 12, 52, 18, GROUND, 1.0, "dark_wood", name="Banister")
    return group("GroundFloor", kids)


def upper_floor():
    h = 3.1
    w = "wallpaper"
    kids = []
    kids += [floor("", 36, 0, 48, 12, UPPER, "Wood", "wood_floor"),   # nursery
             floor("", 48, 0, 56, 12, UPPER, "Wood", "wood_floor"),   # upper hall and cross hall
             floor("", 56, 0, 68, 12, UPPER, "Wood", "wood_floor"),   # bedroom
             floor("", 36, 12, 49.5, 24, UPPER, "Wood", "wood_floor"),  # study and sealed room
             floor("", 49.5, 12, 52, 24, UPPER, "Wood", "wood_floor"),  # corridor beside the stairwell
             floor("", 52, 18, 54, 24, UPPER, "Wood", "wood_floor"),    # head of the stairs
             floor("", 54, 12, 68, 24, UPPER, "Wood", "wood_floor")]    # attic room
    kids += wall(36, 0, 68, 0, UPPER, h, "plaster", [(6, 1.4, "window"), (16, 1.4, "window"), (26, 1.4, "window")])
    kids += wall(36, 24, 68, 24, UPPER, h, "plaster", [(6, 1.4, "window"), (25, 1.4, "window")])
    kids += wall(36, 0, 36, 24, UPPER, h, "plaster", [(6, 1.4, "window"), (18, 1.4, "window")])
    kids += wall(68, 0, 68, 24, UPPER, h, "plaster", [(6, 1.4, "window"), (18, 1.4, "window")])
    kids += wall(48, 0, 48, 10, UPPER, h, w, [(5, 1.0, "door")])            # upper hall | nursery
    kids += wall(56, 0, 56, 10, UPPER, h, w, [(5, 1.0, "door")])            # upper hall | bedroom
    kids += wall(48, 10, 48, 12, UPPER, h, w)
    kids += wall(56, 10, 56, 12, UPPER, h, w)
    kids += wall(36, 12, 49.5, 12, UPPER, h, w)                             # nursery | study, sealed
    kids += wall(54, 12, 68, 12, UPPER, h, w)                               # bedroom | attic
    kids += wall(49.5, 12, 49.5, 24, UPPER, h, w, [(8, 1.6, "door")])       # corridor | study (wide)
    kids += wall(54, 12, 54, 24, UPPER, h, w, [(9, 1.0, "door")])           # corridor | attic
    kids += wall(46, 12, 46, 16, UPPER, h, w)                               # the sealed room upstairs
    kids += wall(46, 16, 49.5, 16, UPPER, h, w)
    kids += wall(52, 12, 52, 18, UPPER, 1.0, "dark_wood", name="Banister")  # round the stairwell
    kids += wall(52, 12, 54, 12, UPPER, 1.0, "dark_wood", name="Banister")
    # Roof slab (the ceiling of the upper floor).
    kids.append(box("Ceiling", 52, UPPER + h + 0.1, 12, 32.4, 0.2, 24.4, "plaster", tile=3.0))
    return group("UpperFloor", kids)


def cellar():
    h = GROUND - 0.2 - CELLAR
    kids = []
    kids += [floor("", 56, 0, 68, 14, CELLAR, "Concrete", "concrete"),
             floor("", 56, 14, 61, 20, CELLAR, "Sand", "dirt"),       # the cell: bare earth
             floor("", 56, 20, 61, 24, CELLAR, "Concrete", "concrete"),
             floor("", 61, 14, 68, 24, CELLAR, "Concrete", "concrete")]
    kids += wall(56, 0, 68, 0, CELLAR, h, "brick")
    kids += wall(56, 24, 68, 24, CELLAR, h, "brick")
    kids += wall(56, 0, 56, 24, CELLAR, h, "brick")
    kids += wall(68, 0, 68, 24, CELLAR, h, "brick")
    kids += wall(56, 14, 68, 14, CELLAR, h, "brick", [(2.5, 1.0, "door"), (8.5, 1.6, "door")])  # cell door, gate
    kids += wall(61, 14, 61, 24, CELLAR, h, "brick", [(8, 1.0, "door")])
    kids += wall(56, 20, 61, 20, CELLAR, h, "brick")
    # Stairs down from the kitchen: from the door at z 3.5 to the cellar floor at z 10.
    flight = stairs("StairsDown", 66.2, 67.8, 10.2, 4.0, CELLAR, GROUND, 15, "Concrete", "concrete")
    kids.append(flight)
    return group("Cellar", kids)


def family_room():
    kids = [floor("", 130, 76, 138, 84, 0.0, "Wood", "wood_floor")]
    kids += wall(130, 76, 138, 76, 0.0, 3.0, "wallpaper", [(4, 1.4, "window")])
    kids += wall(130, 84, 138, 84, 0.0, 3.0, "wallpaper")
    kids += wall(130, 76, 130, 84, 0.0, 3.0, "wallpaper")
    kids += wall(138, 76, 138, 84, 0.0, 3.0, "wallpaper")
    kids.append(box("Ceiling", 134, 3.1, 80, 8.4, 0.2, 8.4, "plaster"))
    return group("FamilyRoom", kids)


def ground_outside():
    # Earth around the house (not under it: the cellar is there), so windows do not look into a void.
    pieces = [(12, -18, 92, 0), (12, 24, 92, 42), (12, 0, 36, 24), (68, 0, 92, 24)]
    kids = [floor("", x0, z0, x1, z1, -0.05, "Sand", "dirt", thickness=0.3) for x0, z0, x1, z1 in pieces]
    # A garden wall all round, too high to climb: whoever leaves by the front door stays in the grounds.
    for x0, z0, x1, z1 in [(12, -18, 92, -18), (12, 42, 92, 42), (12, -18, 12, 42), (92, -18, 92, 42)]:
        kids += wall(x0, z0, x1, z1, -0.05, 2.6, "brick", name="GardenWall")
    return group("Garden", kids)


def main():
    house = {"name": "House", "children": [ground_floor(), upper_floor(), cellar(), family_room(), ground_outside()]}
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "scenes", "prefabs", "House.json")
    with open(path, "w") as f:
        f.write("// Made by tools/house.py: edit that and run it again, not this file.\n")
        json.dump(house, f, indent=1)
        f.write("\n")
    count = 0

    def walk(o):
        nonlocal count
        count += 1
        for c in o.get("children", []):
            walk(c)
    walk(house)
    print(f"wrote {path}: {count} objects")


if __name__ == "__main__":
    main()
