#!/usr/bin/env python3
"""Writes scenes/prefabs/House.json: the shell of the house (floors, walls with doorways and windows,
stairs, ceilings and their lamps, skirting, frames, sills, curtains, switches) and the little family
room far away. Furniture, the player, doors and everything that acts are placed by hand in
scenes/Scen.json. Run: python3 tools/house.py (from the repo root).

A family house of two storeys and a cellar, 13 by 15 m: a hall 2.4 m wide runs from the front door
(z 0) to the back door (z 15) with the stairs up along its east side; the rooms lie either side."""
import json
import math
import os
import random

OUTER, INNER = 0.25, 0.12   # wall thickness
DOOR_W, DOOR_H = 0.9, 2.05  # a doorway; the front door is a little wider
WIDE_W = 1.1                # the wide doorways: dining room, study and attic room
# The solid part of a door lintel starts higher than the one drawn: the walk lifts a body by its step
# height as it tries each move, and a 2.05 m lintel would catch a lifted head.
SOLID_LINTEL = 2.2
WIN_LOW, WIN_HIGH = 0.9, 2.0
CEIL = 2.6                  # floor to ceiling
SLAB = 0.25                 # the floor between storeys

GROUND, UPPER, CELLAR = 0.0, CEIL + SLAB, -2.6
CELLAR_CEIL = GROUND - SLAB - CELLAR

# The plan: west rooms, the hall, east rooms; front at z 0, back at z 15.
W0, H0, H1, E1 = 45.5, 50.8, 53.2, 58.5
Z1 = 15.0

PAINT = [0.62, 0.58, 0.5, 1]        # old gloss on the woodwork, gone yellow
SWITCH = [0.6, 0.57, 0.5, 1]        # bakelite-cream plates
rng = random.Random(1987)


def r4(v):
    return round(v, 4)


def box(name, cx, cy, cz, sx, sy, sz, texture, tag=None, color=None, tile=2.0, nav=True, collide=True,
        offset=None, emission=None, mesh="box"):
    o = {"name": name, "position": [r4(cx), r4(cy), r4(cz)], "scale": [r4(sx), r4(sy), r4(sz)]}
    if tag:
        o["tag"] = tag
    # Tile the texture by the larger face of the box so planks and paper keep their size.
    u = max(sx, sz) / tile
    v = (sy if sy > 0.5 else min(sx, sz)) / tile
    mr = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture,
          "textureScale": [round(max(u, 0.05), 3), round(max(v, 0.05), 3)]}
    if offset:
        mr["textureOffset"] = [round(offset[0], 3), round(offset[1], 3)]
    if color:
        mr["color"] = [round(c, 3) for c in color]
    if emission:
        mr["emission"] = emission
    comps = [mr]
    if collide:
        c = {"type": "BoxCollider", "size": [1, 1, 1]}
        if not nav:
            c["navigationStatic"] = False
        comps.append(c)
    o["components"] = comps
    return o


def trim(name, cx, cy, cz, sx, sy, sz, texture="painted_wood", color=PAINT, tile=1.0):
    """Woodwork and fittings: drawn, not solid (the walls they sit on already stop a body)."""
    return box(name, cx, cy, cz, sx, sy, sz, texture, color=color, tile=tile, collide=False)


def tint(seed_base, spread=0.06):
    """A slight per-wall shift of tone, so two walls of the same paper are never quite the same."""
    k = 1.0 - spread + 2 * spread * rng.random()
    warm = (rng.random() - 0.5) * 0.04
    return [k + warm, k, k - warm, 1]


EARTH = [0.45, 0.34, 0.24, 1]  # "dirt" is concrete stained brown


def floor(name, x0, z0, x1, z1, top, surface, texture, thickness=SLAB, terrain=True, tile=2.0):
    color = None
    if texture == "dirt":
        texture, color = "concrete", EARTH
    if color is None and texture == "wood_floor":
        color = tint(0, 0.1)  # each room's boards their own age
    return box(surface, (x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2, x1 - x0, thickness, z1 - z0,
               texture, tag="Terrain" if terrain else None, color=color, tile=tile,
               offset=(rng.random(), rng.random()))


def ceiling(x0, z0, x1, z1, height, texture="plaster_ceiling", lamp=True, bulb=False):
    """A ceiling skin under the slab above, so no room looks up at the floorboards of the next, and its
    lamp in the middle."""
    out = [box("Ceiling", (x0 + x1) / 2, height - 0.015, (z0 + z1) / 2, x1 - x0, 0.03, z1 - z0, texture,
               tile=2.5, collide=False, offset=(rng.random(), rng.random()), color=tint(0, 0.05))]
    if lamp:
        out.append(ceiling_lamp((x0 + x1) / 2, height, (z0 + z1) / 2, bulb))
    return out


def ceiling_lamp(x, top, z, bare):
    """A rose, a flex and a shade, or just a bulb on its flex in the cellar. Switched off: the power
    is gone."""
    drop = 0.3 if not bare else 0.35
    kids = [trim("Rose", x, top - 0.015, z, 0.12, 0.03, 0.12, color=[0.55, 0.52, 0.45, 1]),
            trim("Flex", x, top - drop / 2, z, 0.012, drop, 0.012, texture="white", color=[0.12, 0.11, 0.1, 1])]
    if bare:
        kids.append(box("Bulb", x, top - drop - 0.05, z, 0.07, 0.1, 0.07, "white", color=[0.5, 0.48, 0.42, 1],
                        collide=False, mesh="sphere"))
    else:
        colour = rng.choice([[0.5, 0.38, 0.26, 1], [0.42, 0.4, 0.3, 1], [0.36, 0.3, 0.28, 1]])
        kids.append(box("Shade", x, top - drop - 0.08, z, 0.36, 0.2, 0.36, "curtain", color=colour,
                        collide=False, mesh="cylinder:16", tile=0.5))
        kids.append(box("Bulb", x, top - drop - 0.13, z, 0.06, 0.08, 0.06, "white", color=[0.45, 0.43, 0.38, 1],
                        collide=False, mesh="sphere"))
    return {"name": "CeilingLamp", "children": kids}


def wall(x0, z0, x1, z1, base, height, faces, openings=(), name="Wall", thick=INNER, trims=True,
         window_view=None, outside=None, skirting=True):
    """An axis-aligned wall from (x0, z0) to (x1, z1) with openings: (centre along the wall measured
    from its start, width, 'door' | 'window'). `faces` are the textures of its two sides, (the side
    toward lower x or z, the side toward higher); the wall box wears the first, a thin lining the
    second where they differ. `outside` names the side ('-' or '+') that faces the night, which gets
    no skirting, switch or curtain."""
    out = []
    along_x = abs(z1 - z0) < 1e-6
    start, end = (x0, x1) if along_x else (z0, z1)
    if start > end:
        start, end = end, start
    fixed = z0 if along_x else x0
    tex_lo, tex_hi = faces if isinstance(faces, (tuple, list)) else (faces, faces)
    tile = 2.0
    # Per-wall variation: where the pattern starts and the tone of this stretch of wall.
    v_off = rng.random()
    colour_lo, colour_hi = tint(0), tint(0)
    inner_sides = [s for s in (-1, 1) if outside != ("-" if s < 0 else "+")]

    def place(a, b, y0, y1, depth, offset_from_wall=0.0, side=0):
        """Centre and size of a box spanning [a, b] along the wall, [y0, y1] up, `depth` thick."""
        mid = (a + b) / 2
        n = fixed + side * offset_from_wall
        if along_x:
            return (mid, (y0 + y1) / 2, n), (b - a, y1 - y0, depth)
        return (n, (y0 + y1) / 2, mid), (depth, y1 - y0, b - a)

    def seg(a, b, y0, y1, suffix="", collide=True):
        if b - a < 0.01 or y1 - y0 < 0.01:
            return
        (cx, cy, cz), (sx, sy, sz) = place(a, b, y0, y1, thick)
        # The paper runs on along the wall: its offset follows the world position of the segment.
        off = ((a - start) / tile, v_off + (y0 - base) / tile)
        out.append(box(name + suffix, cx, cy, cz, sx, sy, sz, tex_lo, color=colour_lo, offset=off, tile=tile,
                       collide=collide))
        if tex_hi != tex_lo:
            (lx, ly, lz), (lsx, lsy, lsz) = place(a, b, y0, y1, 0.006, thick / 2 + 0.003, 1)
            out.append(box("Lining", lx, ly, lz, lsx, lsy, lsz, tex_hi, color=colour_hi, offset=off, tile=tile,
                           collide=False))
        if trims and skirting and y0 <= base + 1e-6 and b - a > 0.05:
            # Skirting along the foot of each room side, and now and then a socket above it.
            for s in inner_sides:
                (tx, ty, tz), (tsx, tsy, tsz) = place(a, b, base, base + 0.12, 0.02, thick / 2 + 0.01, s)
                out.append(trim("Skirting", tx, ty, tz, tsx, tsy, tsz))
                if b - a > 1.6 and rng.random() < 0.45:
                    at = a + 0.4 + (b - a - 0.8) * rng.random()
                    (sx_, sy_, sz_), (ssx, ssy, ssz) = place(at - 0.045, at + 0.045, base + 0.28, base + 0.37, 0.016,
                                                             thick / 2 + 0.008, s)
                    out.append(trim("Socket", sx_, sy_, sz_, ssx, ssy, ssz, texture="white", color=SWITCH))

    def frame(a, b, top, kind):
        """Casing round a doorway, or frame, glazing bars, sill and curtains round a window."""
        if not trims:
            return
        low = base if kind == "door" else base + WIN_LOW
        w = 0.07
        for s in inner_sides:
            for (ja, jb) in ((a - w, a), (b, b + w)):
                (tx, ty, tz), (tsx, tsy, tsz) = place(ja, jb, low, top + (w if kind == "door" else 0), 0.025,
                                                     thick / 2 + 0.012, s)
                out.append(trim("DoorFrame" if kind == "door" else "WindowFrame", tx, ty, tz, tsx, tsy, tsz))
            (tx, ty, tz), (tsx, tsy, tsz) = place(a - w, b + w, top, top + w, 0.025, thick / 2 + 0.012, s)
            out.append(trim("DoorFrame" if kind == "door" else "WindowFrame", tx, ty, tz, tsx, tsy, tsz))
            if kind == "door":
                # The light switch by the latch side, at hand height.
                (sx_, sy_, sz_), (ssx, ssy, ssz) = place(b + 0.16, b + 0.24, base + 1.06, base + 1.18, 0.014,
                                                         thick / 2 + 0.007, s)
                out.append(trim("LightSwitch", sx_, sy_, sz_, ssx, ssy, ssz, texture="white", color=SWITCH))
            else:
                # A sill board standing out into the room, and curtains from a rail above.
                (tx, ty, tz), (tsx, tsy, tsz) = place(a - 0.08, b + 0.08, low - 0.04, low, 0.16, thick / 2 + 0.06, s)
                out.append(trim("Sill", tx, ty, tz, tsx, tsy, tsz))
                out.extend(curtains(a, b, top, s, place))
        if kind == "window":
            # Glazing bars across the middle: four panes in the sash.
            mid = (a + b) / 2
            for (ja, jb, y0, y1) in ((mid - 0.025, mid + 0.025, low, top), (a, b, (low + top) / 2 - 0.025,
                                                                             (low + top) / 2 + 0.025)):
                (tx, ty, tz), (tsx, tsy, tsz) = place(ja, jb, y0, y1, 0.06)
                out.append(trim("WindowFrame", tx, ty, tz, tsx, tsy, tsz))

    def damp(a, b):
        """Now and then damp has come through below the ceiling of an outer wall; more often in the cellar."""
        if b - a < 1.2 or rng.random() > (0.6 if base < GROUND else 0.3):
            return
        w = 0.7 + 0.9 * rng.random()
        h = 0.6 + 0.8 * rng.random()
        at = a + w / 2 + (b - a - w) * rng.random()
        ceil_y = base + min(height, CELL_CEIL if base < GROUND else CEIL)
        # Below the upper floor it comes through from the roof; on the ground and in the cellar it
        # rises from the floor as often (the stain hangs upside down from the skirting).
        rising = base <= GROUND and rng.random() < 0.5
        y0, y1 = (base, base + h * 0.7) if rising else (ceil_y - h, ceil_y)
        for s in inner_sides:
            (dx, dy, dz), _ = place(at - w / 2, at + w / 2, y0, y1, 0, thick / 2 + 0.009 + (0.012 if rising else 0), s)
            yaw = (0 if s < 0 else 180) if along_x else (90 if s < 0 else -90)
            out.append({"name": "DampStain", "position": [r4(dx), r4(dy), r4(dz)], "euler": [0, yaw, 180 if rising else 0],
                        "scale": [r4(w), r4(y1 - y0), 1],
                        "components": [{"type": "MeshRenderer", "mesh": "quad", "mainTexture": "damp_stain",
                                        "transparent": True, "color": [1, 1, 1, 1]}]})

    cursor = start
    for centre, width, kind in sorted(openings):
        a, b = centre - width / 2, centre + width / 2
        if outside:
            damp(cursor, a)
        seg(cursor, a, base, base + height)
        top = base + (DOOR_H if kind == "door" else WIN_HIGH)
        if kind == "door" and height > SOLID_LINTEL:
            seg(a, b, top, base + SOLID_LINTEL, " soffit", collide=False)
            seg(a, b, base + SOLID_LINTEL, base + height, " lintel")
        else:
            seg(a, b, top, base + height, " lintel")
        if kind == "window":
            seg(a, b, base, base + WIN_LOW, " sill")
            view = window_view or "window_night_%d" % rng.randint(1, 4)
            (px, py, pz), (psx, psy, psz) = place(a, b, base + WIN_LOW, base + WIN_HIGH, 0.03)
            # The glass stops a body; from inside it shows the night, from outside a dark room.
            out.append({"name": "Window", "position": [r4(px), r4(py), r4(pz)], "scale": [r4(psx), r4(psy), r4(psz)],
                        "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})
            for s in (-1, 1):
                inside = s in inner_sides
                yaw = (0 if s < 0 else 180) if along_x else (90 if s < 0 else -90)
                (qx, qy, qz), _ = place(a, b, base + WIN_LOW, base + WIN_HIGH, 0, 0.016, s)
                mr = {"type": "MeshRenderer", "mesh": "quad", "mainTexture": view if inside else "white",
                      # Faint glow of the night outside, never brighter than the moonlit garden would be.
                      "emission": [0.05, 0.06, 0.09, 1] if inside else [0, 0, 0, 1]}
                if not inside:
                    mr["color"] = [0.03, 0.035, 0.05, 1]
                out.append({"name": "WindowPane", "position": [r4(qx), r4(qy), r4(qz)], "euler": [0, yaw, 0],
                            "scale": [r4(b - a), r4(WIN_HIGH - WIN_LOW), 1], "components": [mr]})
        frame(a, b, top, kind)
        cursor = b
    if outside:
        damp(cursor, end)
    seg(cursor, end, base, base + height)
    return out


def curtains(a, b, top, side, place):
    """Two heavy curtains, drawn a different way at every window, on a rail above the window."""
    colour = rng.choice([[0.42, 0.22, 0.18, 1], [0.3, 0.33, 0.24, 1], [0.38, 0.32, 0.22, 1],
                         [0.3, 0.26, 0.3, 1]])
    out = []
    (rx, ry, rz), (rsx, rsy, rsz) = place(a - 0.25, b + 0.25, top + 0.12, top + 0.15, 0.03, 0.14, side)
    out.append(trim("CurtainRail", rx, ry, rz, rsx, rsy, rsz, texture="dark_wood", color=[0.7, 0.65, 0.6, 1]))
    bottom = top - (WIN_HIGH - WIN_LOW) - 0.25
    for edge, inward in ((a - 0.2, 1), (b + 0.2, -1)):
        width = 0.3 + 0.35 * rng.random()
        lo, hi = sorted((edge, edge + inward * width))
        (cx, cy, cz), (csx, csy, csz) = place(lo, hi, bottom, top + 0.12, 0.05, 0.11, side)
        out.append(trim("Curtain", cx, cy, cz, csx, csy, csz, texture="curtain", color=colour, tile=0.8))
    return out


def stairs(name, x0, x1, z_bottom, z_top, y_bottom, y_top, steps, surface, texture):
    """A flight along z (up toward z_top): the steps are drawn; a body walks a ramp under their nosings,
    which a capsule climbs smoothly where a tread shorter than its radius would catch it."""
    out = []
    rise = (y_top - y_bottom) / steps
    run = (z_top - z_bottom) / steps
    for i in range(steps):
        top = y_bottom + rise * (i + 1)
        zc = z_bottom + run * (i + 0.5)
        # Each step reaches down to the floor below so there is no gap to see through.
        height = top - y_bottom + 0.05
        out.append(box("Step", (x0 + x1) / 2, top - height / 2, zc, x1 - x0, height, abs(run), texture, tile=1.0,
                       collide=False))
    # The ramp's top runs through the nosings: from a run before the first step at the floor to the
    # last nosing at the floor above, then on to the landing.
    za, ya = z_bottom - run, y_bottom
    zb, yb = z_top - run, y_top
    length = math.hypot(zb - za, yb - ya)
    angle = math.degrees(math.atan2(yb - ya, abs(zb - za)))
    thick = 0.3
    # The top face's middle sits on the nosing line; the box hangs below it.
    nz, ny = -(yb - ya) / length * (1 if zb > za else -1), abs(zb - za) / length
    cz, cy = (za + zb) / 2 - nz * thick / 2, (ya + yb) / 2 - ny * thick / 2
    ramp = {"name": surface, "tag": "Terrain", "position": [r4((x0 + x1) / 2), r4(cy), r4(cz)],
            "euler": [r4(-angle if zb > za else angle), 0, 0], "scale": [r4(x1 - x0), thick, r4(length)],
            "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}
    out.append(ramp)
    return {"name": name, "children": out}


def group(name, children):
    return {"name": name, "children": children}


HALL, LIVING, DINING, BACK, SEALED = "wallpaper_stripe", "wallpaper", "wallpaper_floral", "plaster", "plaster"
KITCHEN, BATH = "tiles_kitchen", "tiles_bathroom"
NURSERY, BEDROOM, STUDY, ATTIC, UPHALL = "wallpaper_nursery", "wallpaper_floral", "wallpaper", "plaster", "wallpaper_stripe"
OUTSIDE = "render"


def run(x0, z0, x1, z1, base, height, pieces, **kw):
    """One straight wall bounding several rooms, built as one piece per room so that each room's side
    wears that room's face: pieces are (where the piece ends, (face toward lower, face toward higher),
    openings)."""
    out = []
    along_x = abs(z1 - z0) < 1e-6
    cursor = x0 if along_x else z0
    for end, faces, openings in pieces:
        if along_x:
            out += wall(cursor, z0, end, z0, base, height, faces, openings, **kw)
        else:
            out += wall(x0, cursor, x0, end, base, height, faces, openings, **kw)
        cursor = end
    return out


def ground_floor():
    h, g = CEIL, GROUND
    kids = []
    kids += [floor("", W0, 0, H0, 5.8, g, "Wood", "wood_floor"),            # living room
             floor("", W0, 5.8, H0, 10.6, g, "Wood", "wood_floor"),         # dining room
             floor("", W0, 10.6, H0, Z1, g, "Wood", "wood_floor"),          # back room
             floor("", H0, 0, H1, Z1, g, "Wood", "wood_floor"),             # hall
             floor("", H1, 0, E1, 5.8, g, "Concrete", "tiles_floor"),       # kitchen (stone tiles: they sound hard)
             floor("", 57.1, 5.8, E1, 6.2, g, "Concrete", "concrete"),      # head of the cellar stairs
             floor("", H1, 5.8, 57.1, 10.2, g, "Concrete", "tiles_floor"),  # bathroom
             floor("", H1, 10.2, E1, Z1, g, "Wood", "wood_floor")]          # the shut-up room
    hh = UPPER  # outer walls run up past the floor between storeys
    o = dict(thick=OUTER)
    kids += run(W0, 0, E1, 0, g, hh, [(H0, (OUTSIDE, LIVING), [(48.1, 1.4, "window")]),
                                      (H1, (OUTSIDE, HALL), [(52.0, 1.0, "door")]),
                                      (E1, (OUTSIDE, KITCHEN), [(55.9, 1.2, "window")])], outside="-", **o)
    kids += run(W0, Z1, E1, Z1, g, hh, [(H0, (BACK, OUTSIDE), [(48.1, 1.2, "window")]),
                                        (H1, (HALL, OUTSIDE), [(51.5, DOOR_W, "door")]),
                                        (E1, (SEALED, OUTSIDE), [(55.9, 1.2, "window")])], outside="+", **o)
    kids += run(W0, 0, W0, Z1, g, hh, [(5.8, (OUTSIDE, LIVING), [(2.9, 1.4, "window")]),
                                       (10.6, (OUTSIDE, DINING), [(8.2, 1.4, "window")]),
                                       (Z1, (OUTSIDE, BACK), [(12.8, 1.2, "window")])], outside="-", **o)
    kids += run(E1, 0, E1, Z1, g, hh, [(5.8, (KITCHEN, OUTSIDE), [(2.9, 1.4, "window")]),
                                       (10.2, ("plaster", OUTSIDE), []),
                                       (Z1, (SEALED, OUTSIDE), [(12.6, 1.0, "window")])], outside="+", **o)
    # Inner walls.
    kids += run(H0, 0, H0, Z1, g, h, [(5.8, (LIVING, HALL), [(3.0, DOOR_W, "door")]),
                                      (10.6, (DINING, HALL), [(8.3, WIDE_W, "door")]),
                                      (Z1, (BACK, HALL), [(13.6, DOOR_W, "door")])])
    kids += run(H1, 0, H1, Z1, g, h, [(5.8, (HALL, KITCHEN), [(3.0, DOOR_W, "door")]),
                                      (10.2, (HALL, BATH), [(7.5, DOOR_W, "door")]),
                                      (Z1, (HALL, SEALED), [(13.9, DOOR_W, "door")])])
    kids += wall(W0, 5.8, H0, 5.8, g, h, (LIVING, DINING), [(48.1, 1.4, "door")])   # double doors, long gone
    kids += wall(W0, 10.6, H0, 10.6, g, h, (DINING, BACK))
    kids += run(H1, 5.8, E1, 5.8, g, h, [(57.1, (KITCHEN, BATH), []),
                                         (E1, (KITCHEN, "plaster"), [(57.8, DOOR_W, "door")])])  # the cellar door
    kids += wall(57.1, 5.8, 57.1, 10.2, g, h, (BATH, "plaster"))
    kids += run(H1, 10.2, E1, 10.2, g, h, [(57.1, (BATH, SEALED), []), (E1, ("plaster", SEALED), [])])
    # Stairs up along the hall's east wall, from z 9 to the landing at the back.
    kids.append(stairs("StairsUp", 52.05, 53.13, 9.0, 12.9, g, UPPER, 15, "Wood", "dark_wood"))
    # A closed string along the flight's open side (nobody climbs on from the side), a handrail on
    # balusters above it.
    kids += wall(52.0, 9.0, 52.0, 12.9, g, 0.9, "dark_wood", name="Banister", trims=False, thick=0.06)
    # A handrail on balusters along the open side of the flight.
    for i in range(8):
        t = (i + 0.5) / 8
        kids.append(trim("Baluster", 52.03, (UPPER * t + 0.9) / 2, 9.0 + 3.9 * t, 0.035, UPPER * t + 0.9, 0.035,
                         texture="dark_wood", color=[1, 1, 1, 1]))
    rail = {"name": "Handrail", "position": [52.03, 0.9 + UPPER / 2, 9.0 + 3.9 / 2],
            "euler": [-36.16, 0, 0], "scale": [0.06, 0.05, 4.85],
            "components": [{"type": "MeshRenderer", "mesh": "box", "mainTexture": "dark_wood",
                            "textureScale": [2, 0.2]}]}
    kids.append(rail)
    # Ceilings and their lamps, room by room.
    for x0, z0, x1, z1 in [(W0, 5.8, H0, 10.6), (W0, 10.6, H0, Z1), (H0, 0, H1, 9.0), (H0, 12.9, H1, Z1),
                           (H1, 0, E1, 5.8), (H1, 5.8, 57.1, 10.2), (57.1, 5.8, E1, 10.2), (H1, 10.2, E1, Z1)]:
        kids += ceiling(x0, z0, x1, z1, g + h, lamp=(x1 - x0) * (z1 - z0) > 4)
    kids += ceiling(W0, 0, H0, 5.8, g + h, lamp=False)  # the living room has its fan
    kids += ceiling(H0, 9.0, 52.05, 12.9, g + h, lamp=False)
    return group("GroundFloor", kids)


def upper_floor():
    h, u = CEIL, UPPER
    kids = []
    kids += [floor("", W0, 0, H0, 4.6, u, "Wood", "wood_floor"),        # nursery
             floor("", W0, 4.6, H0, 10.2, u, "Wood", "wood_floor"),     # study
             floor("", W0, 10.2, H0, Z1, u, "Wood", "wood_floor"),      # the shut-up room upstairs
             floor("", H0, 0, H1, 9.0, u, "Wood", "wood_floor"),        # upper hall
             floor("", H0, 9.0, 52.0, 12.9, u, "Wood", "wood_floor"),   # beside the stairwell
             floor("", H0, 12.9, H1, Z1, u, "Wood", "wood_floor"),      # the landing
             floor("", H1, 0, E1, 5.4, u, "Wood", "wood_floor"),        # bedroom
             floor("", H1, 5.4, E1, Z1, u, "Wood", "wood_floor")]       # attic room
    top = CEIL + 0.3  # up to the roof slab
    o = dict(thick=OUTER)
    kids += run(W0, 0, E1, 0, u, top, [(H0, (OUTSIDE, NURSERY), [(48.1, 1.2, "window")]),
                                       (H1, (OUTSIDE, UPHALL), [(52.0, 0.9, "window")]),
                                       (E1, (OUTSIDE, BEDROOM), [(55.9, 1.2, "window")])], outside="-", **o)
    kids += run(W0, Z1, E1, Z1, u, top, [(H0, (SEALED, OUTSIDE), [(48.1, 1.0, "window")]),
                                         (H1, (UPHALL, OUTSIDE), [(52.0, 0.9, "window")]),
                                         (E1, (ATTIC, OUTSIDE), [(55.9, 1.2, "window")])], outside="+", **o)
    kids += run(W0, 0, W0, Z1, u, top, [(4.6, (OUTSIDE, NURSERY), [(2.3, 1.2, "window")]),
                                        (10.2, (OUTSIDE, STUDY), [(7.4, 1.4, "window")]),
                                        (Z1, (OUTSIDE, SEALED), [(12.6, 1.0, "window")])], outside="-", **o)
    kids += run(E1, 0, E1, Z1, u, top, [(5.4, (BEDROOM, OUTSIDE), [(2.7, 1.4, "window")]),
                                        (Z1, (ATTIC, OUTSIDE), [(8.0, 1.2, "window"), (12.5, 1.2, "window")])],
                outside="+", **o)
    kids += run(H0, 0, H0, Z1, u, h, [(4.6, (NURSERY, UPHALL), [(2.3, DOOR_W, "door")]),
                                      (10.2, (STUDY, UPHALL), [(7.4, WIDE_W, "door")]),
                                      (Z1, (SEALED, UPHALL), [(13.9, DOOR_W, "door")])])
    kids += run(H1, 0, H1, Z1, u, h, [(5.4, (UPHALL, BEDROOM), [(2.7, DOOR_W, "door")]),
                                      (Z1, (UPHALL, ATTIC), [(13.9, WIDE_W, "door")])])
    kids += wall(W0, 4.6, H0, 4.6, u, h, (NURSERY, STUDY))
    kids += wall(W0, 10.2, H0, 10.2, u, h, (STUDY, SEALED))
    kids += wall(H1, 5.4, E1, 5.4, u, h, (BEDROOM, ATTIC))
    # Round the stairwell.
    kids += wall(52.0, 9.0, 52.0, 12.9, u, 0.95, "dark_wood", name="Banister", trims=False, thick=0.08)
    kids += wall(52.0, 9.0, H1, 9.0, u, 0.95, "dark_wood", name="Banister", trims=False, thick=0.08)
    for x0, z0, x1, z1 in [(W0, 0, H0, 4.6), (W0, 4.6, H0, 10.2), (W0, 10.2, H0, Z1), (H0, 0, H1, 9.0),
                           (H0, 12.9, H1, Z1), (H1, 0, E1, 5.4), (H1, 5.4, E1, 10.2), (H1, 10.2, E1, Z1)]:
        kids += ceiling(x0, z0, x1, z1, u + h)
    kids += ceiling(H0, 9.0, H1, 12.9, u + h, lamp=False)
    # The roof.
    kids.append(box("Roof", (W0 + E1) / 2, u + h + 0.15, Z1 / 2, E1 - W0 + 0.4, 0.3, Z1 + 0.4, "concrete",
                    tile=3.0))
    return group("UpperFloor", kids)


CELL_Z = 11.6  # the two cells and the store behind the cellar
CELL_SPLIT = 54.6  # the wall between the two cells
CELL_DOORS = (53.93, 55.27)
CELL_CEIL = CELLAR_CEIL


def cellar():
    h, c = CELLAR_CEIL, CELLAR
    kids = []
    kids += [floor("", H1, 0, E1, CELL_Z, c, "Concrete", "concrete"),
             floor("", H1, CELL_Z, 56.0, Z1, c, "Sand", "dirt"),       # the cell: bare earth
             floor("", 56.0, CELL_Z, E1, Z1, c, "Concrete", "concrete")]
    o = dict(skirting=False)  # bare brick to the floor down here
    kids += wall(H1, 0, E1, 0, c, h + SLAB, "brick", outside="-", thick=OUTER, **o)
    kids += wall(H1, Z1, E1, Z1, c, h + SLAB, "brick", outside="+", thick=OUTER, **o)
    kids += wall(H1, 0, H1, Z1, c, h + SLAB, "brick", outside="-", thick=OUTER, **o)
    kids += wall(E1, 0, E1, Z1, c, h + SLAB, "brick", outside="+", thick=OUTER, **o)
    kids += wall(H1, CELL_Z, E1, CELL_Z, c, h, "brick", [(CELL_DOORS[0], DOOR_W, "door"), (CELL_DOORS[1], DOOR_W, "door"),
                                                        (57.8, DOOR_W, "door")], thick=0.24, **o)
    kids += wall(CELL_SPLIT, CELL_Z, CELL_SPLIT, Z1, c, h, "brick", thick=0.12, **o)
    kids += wall(56.0, CELL_Z, 56.0, Z1, c, h, "brick", thick=0.24, **o)
    # Stairs down from the kitchen: from the cellar door at z 5.8 to the cellar floor at z 9.4, walled on
    # their open side, with room at their foot to turn into the cellar.
    kids.append(stairs("StairsDown", 57.25, 58.37, 9.4, 6.0, c, GROUND, 14, "Concrete", "concrete"))
    kids += wall(57.12, 6.0, 57.12, 9.4, c, h, "brick", thick=0.12, **o)
    for x0, z0, x1, z1 in [(H1, 0, 57.1, CELL_Z), (57.1, 0, E1, 6.2), (57.1, 10.2, E1, CELL_Z), (H1, CELL_Z, CELL_SPLIT, Z1),
                           (CELL_SPLIT, CELL_Z, 56, Z1), (56, CELL_Z, E1, Z1)]:
        kids += ceiling(x0, z0, x1, z1, c + h, texture="cellar_ceiling",
                        lamp=(x1 - x0) * (z1 - z0) > 6, bulb=True)
    return group("Cellar", kids)


GATE_X, GATE_W = 40.0, 1.4  # the garden gate

# The family room of the end scene; its player stands at (133.76, 80.6) looking south-east.
FX0, FZ0, FX1, FZ1 = 131.4, 77.4, 136.4, 82.8


def family_room():
    kids = [floor("", FX0, FZ0, FX1, FZ1, 0.0, "Wood", "wood_floor")]
    kids += wall(FX0, FZ0, FX1, FZ0, 0.0, CEIL, (OUTSIDE, "wallpaper_floral"), [(133.9, 1.4, "window")], thick=OUTER,
                 outside="-")
    kids += wall(FX0, FZ1, FX1, FZ1, 0.0, CEIL, ("wallpaper_floral", OUTSIDE), thick=OUTER, outside="+")
    kids += wall(FX0, FZ0, FX0, FZ1, 0.0, CEIL, (OUTSIDE, "wallpaper_floral"), thick=OUTER, outside="-")
    kids += wall(FX1, FZ0, FX1, FZ1, 0.0, CEIL, ("wallpaper_floral", OUTSIDE), [(80.1, 1.2, "window")], thick=OUTER,
                 outside="+")
    kids += ceiling(FX0, FZ0, FX1, FZ1, CEIL)
    kids.append(box("Roof", (FX0 + FX1) / 2, CEIL + 0.15, (FZ0 + FZ1) / 2, FX1 - FX0 + 0.3, 0.3, FZ1 - FZ0 + 0.3,
                    "concrete", tile=3.0))
    return group("FamilyRoom", kids)


def ground_outside():
    # Earth around the house (not under it: the cellar is there), so windows do not look into a void.
    pieces = [(12, -18, 92, 0), (12, Z1, 92, 42), (12, 0, W0, Z1), (E1, 0, 92, Z1)]
    kids = [floor("", x0, z0, x1, z1, -0.05, "Sand", "dirt", thickness=0.3, tile=3.0) for x0, z0, x1, z1 in pieces]
    # A garden wall all round, too high to climb: whoever leaves by the front door stays in the grounds.
    # and a gate in it, locked, off to the west of the path from the front door.
    for x0, z0, x1, z1, gates in [(12, -18, 92, -18, [(GATE_X, GATE_W, "door")]), (12, 42, 92, 42, []),
                                  (12, -18, 12, 42, []), (92, -18, 92, 42, [])]:
        kids += wall(x0, z0, x1, z1, -0.05, 2.6, "garden_brick", gates, name="GardenWall", thick=0.2, trims=False)
    return group("Garden", kids)


def main():
    house = {"name": "House", "children": [ground_floor(), upper_floor(), cellar(), family_room(), ground_outside()]}
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "scenes", "prefabs", "House.json")
    with open(path, "w") as f:
        f.write("// Made by tools/house.py: edit that and run it again, not this file.\n")
        json.dump(house, f, indent=None, separators=(",", ":"))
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
