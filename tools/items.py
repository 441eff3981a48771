#!/usr/bin/env python3
"""Writes the item prefabs under scenes/prefabs/: one per thing the player picks up or searches
(DoorKey, KeyPiece, Syringe, Diary, BookPage, Crowbar, and the hiding places MetalCan, BoxOverKey,
CollapsingShelf), and Items.json, every prepared placement of them in the house with the behaviours
that draw one placement of each kind at level start, plus the holders the face scares, the ghost's
flights and the one-of-three trigger volumes will fill. The meshes are engine/assets/ItemMeshes.cpp.

Every placement lists its spots by room; a spot is a point on a floor or a piece of furniture's top.
Run: python3 tools/items.py (from the repo root)."""
import itertools
import json
import math
import os

# Floors and the tops things lie on (see tools/house.py and the furniture prefabs).
GROUND, UPPER, CELLAR = 0.0, 2.85, -2.6
TABLE, HALL_TABLE, WORKTOP, CHEST, CRATE = 0.75, 0.8, 0.92, 0.92, 0.6

# Spots: name -> (x, y, z, turn about y in degrees). Each name says its room.
SPOTS = {
    # Living room
    "living_rug": (47.2, GROUND, 2.2, 20), "living_window_corner": (49.7, GROUND, 5.2, -40),
    "living_by_sofa": (49.8, GROUND, 2.6, 70), "living_by_lamp": (46.4, GROUND, 5.3, 10),
    "living_table_a": (47.35, TABLE, 3.95, 30), "living_table_b": (47.95, TABLE, 4.3, -60),
    # Hall
    "hall_front": (51.6, GROUND, 4.2, 0), "hall_middle": (51.3, GROUND, 7.8, 35),
    "hall_by_stairs": (51.4, GROUND, 12.5, -20), "hall_back_door": (52.4, GROUND, 14.3, 60),
    "hall_table": (52.85, GROUND + HALL_TABLE, 1.35, 80),
    # Kitchen
    "kitchen_door": (54.0, GROUND, 2.4, 0), "kitchen_window": (57.7, GROUND, 0.6, 45),
    "kitchen_cupboards": (54.2, GROUND, 4.4, -30), "kitchen_cellar_door": (57.8, GROUND, 4.0, 15),
    "kitchen_table_a": (56.45, TABLE, 1.85, -25), "kitchen_table_b": (55.95, TABLE, 1.4, 50),
    "kitchen_worktop_left": (54.1, WORKTOP, 5.5, 0), "kitchen_worktop_right": (56.6, WORKTOP, 5.32, 75),
    "kitchen_front_wall": (55.3, GROUND, 0.6, -70), "kitchen_by_table": (57.6, GROUND, 2.7, 30),
    # Dining room
    "dining_corner": (49.6, GROUND, 10.0, 25), "dining_window": (46.2, GROUND, 6.5, -15),
    "dining_by_door": (49.9, GROUND, 6.6, 40), "dining_west": (46.1, GROUND, 9.2, 70),
    "dining_table_a": (48.55, TABLE, 8.45, 15), "dining_table_b": (47.5, TABLE, 8.1, -40),
    "dining_table_c": (48.0, TABLE, 8.6, 100), "dining_by_painting": (46.3, GROUND, 7.8, 0),
    # Bathroom
    "bath_by_toilet": (54.95, GROUND, 6.35, 20), "bath_by_tub": (54.5, GROUND, 9.3, -35),
    "bath_middle": (56.4, GROUND, 8.2, 60), "bath_by_basin": (55.6, GROUND, 6.9, -10),
    # Back room
    "back_floor": (48.5, GROUND, 13.9, 30), "back_by_wardrobe": (47.3, GROUND, 11.4, -20),
    "back_corner": (50.0, GROUND, 14.5, 55), "back_by_chair": (49.9, GROUND, 12.6, 10),
    "back_crate": (46.75, CRATE, 14.3, 20), "back_middle": (47.0, GROUND, 12.9, 80),
    # The shut-up room downstairs
    "shut_down_middle": (55.0, GROUND, 12.3, 40), "shut_down_window": (57.6, GROUND, 14.3, -25),
    "shut_down_corner": (54.0, GROUND, 10.9, 5), "shut_down_east": (56.5, GROUND, 13.2, 65),
    "shut_down_by_chair": (57.3, GROUND, 12.2, -50),
    # Nursery
    "nursery_door": (49.3, UPPER, 0.9, 30), "nursery_middle": (47.6, UPPER, 2.4, -10),
    "nursery_by_cot": (46.2, UPPER, 1.9, 45),
    # Study
    "study_by_safe": (49.8, UPPER, 9.3, 15), "study_window": (46.2, UPPER, 7.5, -30),
    "study_by_desk": (49.9, UPPER, 5.3, 60), "study_table_a": (48.3, UPPER + TABLE, 7.8, 20),
    "study_table_b": (47.7, UPPER + TABLE, 7.45, -45), "study_east": (49.9, UPPER, 8.6, 80),
    # The shut-up room upstairs
    "shut_up_middle": (48.5, UPPER, 12.5, 20), "shut_up_window": (49.8, UPPER, 14.4, -30),
    "shut_up_corner": (47.3, UPPER, 14.2, 70), "shut_up_crate": (46.2, UPPER + CRATE, 14.45, 10),
    # Upper hall and landing
    "upper_hall_front": (51.5, UPPER, 1.0, 10), "upper_hall_middle": (52.6, UPPER, 6.5, -25),
    "landing_west": (51.0, UPPER, 14.3, 40), "landing_east": (52.7, UPPER, 14.4, -60),
    "upper_hall_bedroom_door": (51.4, UPPER, 4.5, 75),
    # Bedroom
    "bedroom_by_bed": (54.6, UPPER, 4.6, 15), "bedroom_window": (57.2, UPPER, 2.7, -40),
    "bedroom_by_wardrobe": (56.8, UPPER, 0.6, 60), "bedroom_chest": (54.45, UPPER + CHEST, 0.35, -10),
    # Attic room
    "attic_door_side": (54.4, UPPER, 6.5, 25), "attic_middle": (56.6, UPPER, 11.8, -15),
    "attic_west": (54.3, UPPER, 10.5, 50), "attic_window": (57.7, UPPER, 14.3, -70),
    "attic_crate": (57.1, UPPER + CRATE, 10.0, 30), "attic_back": (55.3, UPPER, 12.8, 5),
    "attic_chairs": (56.0, UPPER, 9.3, -35),
    # Cellar
    "cellar_middle": (55.0, CELLAR, 6.0, 20), "cellar_south": (56.5, CELLAR, 2.0, -30),
    "cellar_by_shelves": (54.2, CELLAR, 3.0, 60), "cellar_north": (56.0, CELLAR, 10.6, 10),
    "cellar_corner": (54.2, CELLAR, 0.6, -45), "cellar_crate_north": (54.0, CELLAR + CRATE, 9.9, 25),
    "cellar_crate_south": (57.9, CELLAR + CRATE, 0.6, -20), "cellar_stairs_foot": (56.7, CELLAR, 5.0, 40),
    "cellar_west": (55.2, CELLAR, 8.6, -15),
    # The cell behind the prison door, and the store beside it
    "cell_middle": (54.0, CELLAR, 13.5, 35), "cell_back": (55.4, CELLAR, 14.4, -20),
    "cell_by_door": (53.7, CELLAR, 12.4, 70), "store_middle": (57.2, CELLAR, 13.0, 15),
    "store_back": (58.0, CELLAR, 14.5, -40), "store_corner": (56.5, CELLAR, 14.3, 50),
    "store_by_door": (57.5, CELLAR, 12.2, -10),
}

WHITE = "white"


def r(v):
    return [round(x, 4) for x in v]


def renderer(mesh, texture=WHITE, color=None, emission=None):
    mr = {"type": "MeshRenderer", "mesh": mesh, "mainTexture": texture}
    if color:
        mr["color"] = color
    if emission:
        mr["emission"] = emission
    return mr


def trigger(size, centre):
    """What a tap finds: a trigger volume (the player walks through it), baked into no navigation."""
    return {"type": "BoxCollider", "isTrigger": True, "size": r(size), "center": r(centre), "navigationStatic": False}


# ---- the things themselves ----

def door_key():
    return "DoorKey", "a door key taken by a tap (tag \"doorkey\"; a placement may make it \"key\", taken by walking into it)", {
        "name": "DoorKey", "tag": "doorkey",
        # A little larger than the key, so a tap in the dark still finds it.
        "components": [trigger([0.2, 0.08, 0.1], [0.01, 0.03, 0.005])],
        "children": [{"name": "Mesh", "scale": [1.3, 1.3, 1.3],
                      "components": [renderer("door_key", "metal", [1.6, 1.4, 1.05, 1], [0.1, 0.075, 0.03, 1])]}]}


def key_piece():
    return "KeyPiece", "one of the safe key's eight pieces (tag \"keyPiece\"); its mesh names which band of the key it is", {
        "name": "KeyPiece", "tag": "keyPiece",
        "components": [trigger([0.12, 0.07, 0.14], [0, 0.03, 0])],
        "children": [{"name": "Mesh", "components": [renderer("key_piece:1", "metal", [1.9, 1.7, 1.35, 1], [0.025, 0.02, 0.008, 1])]}]}


def syringe():
    return "Syringe", "a syringe of serum (tag \"spruta\")", {
        "name": "Syringe", "tag": "spruta",
        "components": [trigger([0.22, 0.07, 0.08], [-0.005, 0.025, 0])],
        "children": [{"name": "Mesh", "components": [renderer("syringe", WHITE, None, [0.02, 0.05, 0.015, 1])]}]}


def diary():
    # Its tap volume fills the safe's opening above the shelf and reaches just out of it (the safe's own
    # collider fills the safe), stopping short of the closed door's face, so the door is what a tap finds
    # until it swings open.
    return "Diary", "the diary (tag \"diary\"), lying in the safe", {
        "name": "Diary", "tag": "diary",
        "components": [trigger([0.44, 0.27, 0.52], [0, 0.125, 0.04])],
        "children": [{"name": "Mesh", "euler": [0, 8, 0], "components": [renderer("diary", "leather")]}]}


def book_page():
    return "BookPage", "a loose page of the diary (tag \"bookPage\")", {
        "name": "BookPage", "tag": "bookPage",
        "components": [trigger([0.2, 0.06, 0.25], [0, 0.02, 0])],
        "children": [{"name": "Mesh", "position": [0, 0.002, 0], "components": [renderer("book_page", "book_page", None, [0.016, 0.015, 0.012, 1])]}]}


def crowbar():
    return "Crowbar", "a crowbar lying on the floor", {
        "name": "Crowbar", "components": [renderer("crowbar", "painted_metal", [1.3, 1.2, 1.2, 1])]}


def clip(name, tracks):
    return {"name": name, "tracks": tracks}


def metal_can():
    R, H = 0.055, 0.13
    # The tin tips over its front edge, bounces and settles on its side; the key slides out of it.
    tip = clip("BurkAnim", [{"property": "euler", "ease": "smooth",
                             "keys": [[0, [0, 0, 0]], [0.08, [-6, 0, 0]], [0.3, [96, 0, 0]], [0.38, [84, 0, 3]],
                                      [0.46, [91, 0, -2]], [0.55, [90, 0, 0]]]}])
    can = {"name": "MetalCan", "tag": "MetalCan", "position": [0, 0, R],
           "components": [trigger([0.14, 0.16, 0.14], [0, 0.075, -R]),
                          {"type": "Animation", "playAutomatically": False, "clips": [tip]}],
           "children": [{"name": "Mesh", "position": [0, 0, -R], "euler": [0, 30, 0],
                         "components": [renderer("metal_can", "metal", [1.5, 1.45, 1.35, 1])]}]}
    key = dict(door_key()[2], name="HiddenKey", active=False, position=[0.02, 0, R + H + 0.06], euler=[0, 70, 0])
    return "MetalCan", "the paint tin that hides a key: tap it and it tips over toward +z; the key lies inactive where it rolls out", {
        "name": "MetalCanPlace", "children": [can, key]}


def box_over_key():
    # Lifted, swung aside and set down again: the key it covered lies in the open.
    move = clip("BoxOverKey", [
        {"property": "position", "ease": "smooth",
         "keys": [[0, [0, 0, 0]], [0.15, [0.02, 0.12, 0]], [0.45, [0.3, 0.1, 0.06]], [0.6, [0.42, 0, 0.08]]]},
        {"property": "euler", "ease": "smooth",
         "keys": [[0, [0, 0, 0]], [0.15, [0, 0, -10]], [0.45, [0, 20, -14]], [0.6, [0, 25, 0]]]}])
    box = {"name": "BoxOverKey", "tag": "boxOverKey",
           "components": [trigger([0.36, 0.24, 0.28], [0, 0.12, 0]),
                          {"type": "Animation", "playAutomatically": False, "clips": [move]}],
           "children": [{"name": "Mesh", "components": [renderer("box_over_key", "aged_wood")]}]}
    key = dict(door_key()[2], name="HiddenKey", active=False, position=[0.03, 0, -0.02], euler=[0, -25, 0])
    return "BoxOverKey", "a box turned over a key: tap it and it is moved aside toward +x; the key under it is inactive", {
        "name": "BoxOverKeyPlace", "children": [box, key]}


def collapsing_shelf():
    W, HEIGHT = 0.8, 1.3
    # The right bracket gives: the board swings down on the left one, bounces, and what stood on it
    # slides off to the floor.
    fall = clip("hyllaRasar", [
        {"property": "euler", "ease": "smooth",
         "keys": [[0, [0, 0, 0]], [0.1, [0, 0, -3]], [0.35, [0, 0, -44]], [0.45, [0, 0, -36]], [0.55, [0, 0, -40]]]},
        {"path": "Things", "property": "position", "ease": "linear",
         "keys": [[0, [0, 0, 0]], [0.3, [0.02, -0.02, 0]], [0.55, [0.25, -HEIGHT + 0.13, 0.12]]]},
        {"path": "Things", "property": "euler", "ease": "linear",
         "keys": [[0, [0, 0, 0]], [0.3, [0, 0, -30]], [0.55, [75, 10, -85]]]}])
    board = {"name": "CollapsingShelf", "tag": "hyllaRasar", "position": [0, HEIGHT, 0],
             "components": [trigger([W, 0.2, 0.24], [W / 2, 0.05, 0.12]),
                            {"type": "Animation", "playAutomatically": False, "clips": [fall]}],
             "children": [{"name": "Mesh", "components": [renderer("wall_shelf", "aged_wood")]},
                          {"name": "Things", "components": [renderer("wall_shelf_things", WHITE)]}]}
    brackets = {"name": "Brackets", "position": [0, HEIGHT, 0], "components": [renderer("wall_shelf_brackets", "metal")]}
    key = dict(door_key()[2], name="HiddenKey", active=False, position=[0.62, 0, 0.32], euler=[0, 40, 0])
    return "CollapsingShelf", "a wall shelf that gives way, its back on z = 0 against a wall, its left end at x = 0; the key it drops lies inactive on the floor below", {
        "name": "CollapsingShelfPlace", "children": [brackets, board, key]}


def item_pickup():
    # Rides with the player's head (the level names the camera), so what it plays is heard where the
    # player stands. The level names the counters, notices and holders it reaches.
    return "ItemPickup", "the taps on the items; it follows the camera", {
        "name": "ItemPickup", "components": [
            {"type": "FollowTransform"},
            {"type": "PickUpObject", "pickupMedi": "pickup_item", "pickupKey": "pickup_key",
             "pickupKeyPiece": "pickup_key", "pickUpDiaryljud": "pickup_item", "burkLjud": "object_fall",
             "flyttaBox": "floor_creak", "HyllaRasar": "object_fall", "babyWatchLjud": "baby_cry",
             "pickupPage": "pickup_item"}]}


PREFABS = [door_key, key_piece, syringe, diary, book_page, crowbar, metal_can, box_over_key, collapsing_shelf,
           item_pickup]


# ---- the placements ----

def at(spot):
    x, y, z, turn = SPOTS[spot]
    return {"position": r([x, y, z]), "euler": [0, turn, 0]}


def item(prefab, spot, name=None, **more):
    o = {"prefab": prefab, "name": name or f"{prefab}_{spot}"}
    o.update(at(spot))
    o.update(more)
    return o


def group(name, children, active=False):
    return {"name": name, "active": active, "children": children}


def walk_over_key(spot):
    # Lying in the way: walked into, it is taken, so its volume reaches up to a passing body.
    return item("DoorKey", spot, f"StartKey_{spot}", tag="key", layer=2,
                overrides={"": {"BoxCollider": {"size": [0.7, 1.0, 0.7], "center": [0, 0.5, 0]}}})


def pieces(spots, first):
    """Pieces in the order of the key's bands, starting at band `first`."""
    out = []
    for i, spot in enumerate(spots):
        band = (first + i - 1) % 8 + 1
        out.append(item("KeyPiece", spot, f"KeyPiece{band}_{spot}",
                        overrides={"Mesh": {"MeshRenderer": {"mesh": f"key_piece:{band}"}}}))
    return out


# Hiding places, each in the key placement that uses it.
CAN = {"prefab": "MetalCan", "name": "MetalCanPlace", "position": r([54.1, GROUND + WORKTOP, 5.58]), "euler": [0, 180, 0]}
BOX = {"prefab": "BoxOverKey", "name": "BoxOverKeyPlace", "position": r([54.6, UPPER, 4.55]), "euler": [0, 0, 0]}
# On the back room's south wall (its face at z 10.66), facing into the room.
SHELF = {"prefab": "CollapsingShelf", "name": "CollapsingShelfPlace", "position": r([48.55, GROUND, 10.66]), "euler": [0, 0, 0]}

KEYS = {
    "keyPlace1": [CAN, item("DoorKey", "dining_table_a")],
    "keyPlace2": [BOX, item("DoorKey", "bedroom_chest"), item("DoorKey", "bath_by_toilet"), item("DoorKey", "living_table_a")],
    "keyPlace3": [SHELF, item("DoorKey", "kitchen_table_a"), item("DoorKey", "upper_hall_middle")],
    "singlekeyPlace1_1": [item("DoorKey", "hall_table")],
    "singlekeyPlace1_2": [item("DoorKey", "nursery_door")],
    "singlekeyPlace3_1": [item("DoorKey", "dining_corner")],
}
KEY_PIECES = {
    "keyPiecesPlace1": pieces(["cellar_middle", "shut_down_middle", "attic_crate", "study_table_a", "back_floor"], 1),
    "keyPiecesPlace1_1": pieces(["cell_middle", "shut_up_window", "nursery_middle"], 6),
    "keyPiecesPlace2": pieces(["cellar_by_shelves", "cellar_crate_north", "store_middle", "shut_down_window",
                               "shut_up_middle", "attic_middle", "study_by_safe", "dining_west"], 1),
    "keyPiecesPlace3": pieces(["cellar_south", "cell_back", "shut_down_corner", "shut_up_crate", "attic_door_side",
                               "living_by_lamp"], 1),
    "keyPiecesPlace3_1": pieces(["back_crate", "bedroom_window"], 7),
    "keyPiecesPlace4": pieces(["cellar_north", "cellar_corner", "cell_by_door", "store_back", "shut_up_corner",
                               "attic_west", "hall_by_stairs", "cellar_crate_south"], 1),
}
PAGES = {
    "bookPagePlace1": [item("BookPage", s) for s in ["living_rug", "hall_middle", "kitchen_window", "dining_table_b",
                                                      "bath_by_tub", "back_by_wardrobe", "nursery_by_cot"]],
    "bookPagePlace2": [item("BookPage", s) for s in ["living_window_corner", "hall_back_door", "kitchen_cupboards",
                                                      "dining_table_c", "bath_middle", "shut_down_east", "study_window",
                                                      "upper_hall_front"]],
    "bookPagePlace3": [item("BookPage", s) for s in ["dining_window", "kitchen_table_b", "back_corner", "landing_west",
                                                      "bedroom_by_wardrobe", "study_by_desk", "store_corner"]],
    "bookPagePlace4": [item("BookPage", s) for s in ["dining_by_door", "kitchen_worktop_right", "study_table_b",
                                                      "landing_east", "living_rug", "bath_by_tub", "nursery_by_cot",
                                                      "attic_window"]],
    "singlePagePlace1_1": [item("BookPage", "attic_window")],
    "singlePagePlace3_1": [item("BookPage", "kitchen_cellar_door")],
}
POTIONS = {
    "potionPlace1": [item("Syringe", "living_table_b"), item("Syringe", "upper_hall_bedroom_door")],
    "potionPlace2": [item("Syringe", "kitchen_front_wall"), item("Syringe", "study_east")],
    "potionPlace3": [item("Syringe", "bath_by_basin"), item("Syringe", "back_by_chair"), item("Syringe", "dining_by_painting")],
    "singlepotionPlace1_1": [item("Syringe", "cellar_stairs_foot")],
    "singlepotionPlace2_1": [item("Syringe", "attic_back")],
    "startKey1": [walk_over_key("hall_front")],
    "startKey2": [walk_over_key("kitchen_door")],
    "startKey3": [walk_over_key("living_by_sofa")],
}
CROWBARS = {f"crowBarPlace{i + 1}": [item("Crowbar", s)] for i, s in enumerate(
    ["cellar_west", "shut_down_by_chair", "back_middle", "attic_chairs", "kitchen_by_table", "store_by_door"])}

# Holders for the scares that come later, in the rooms where they will happen: the face at the kitchen
# window, over the nursery cot and in the bathroom mirror; the ghost's flight down the upper hall,
# across the dining room and through the cellar; the live trigger in the hall, the back room or the attic.
FACES = {"face1": (57.9, 1.5, 2.9), "face2": (46.4, 4.2, 3.9), "face3": (56.9, 1.55, 6.6)}
FLIGHTS = {"object1": (52.0, 3.6, 4.0), "object2": (48.0, 1.2, 8.3), "object3": (55.5, -1.8, 6.0)}
TRIGGERS = {"trigger1": (51.4, 1.0, 8.0), "trigger2": (48.0, 1.0, 12.8), "trigger3": (55.5, 3.85, 11.0)}


def holders(names):
    return [{"name": n[0].upper() + n[1:], "position": r(p)} for n, p in names.items()]


def placer(name, behaviour, groups, extra=None, active=False):
    comp = {"type": behaviour}
    kids = []
    for field, children in groups.items():
        node = field[0].upper() + field[1:]
        comp[field] = f"./{name}/{node}"
        kids.append(group(node, children, active))
    if extra:
        comp.update(extra)
    return {"name": name, "components": [comp], "children": kids}


def one_of_three(name, behaviour, spots):
    comp = {"type": behaviour}
    kids = []
    for field, p in spots.items():
        node = field[0].upper() + field[1:]
        comp[field] = f"./{name}/{node}"
        kids.append({"name": node, "position": r(p)})
    return {"name": name, "components": [comp], "children": kids}


def items_prefab():
    safe_x, safe_y, safe_z = 48.5, UPPER, 9.79  # the study's safe, facing -z; its shelf is 0.395 up
    return {"name": "Items", "children": [
        placer("KeyPlaces", "RandomKeyPlace", {**KEY_PIECES, **KEYS}),
        placer("BookPagePlaces", "RandomBookPagePlace", PAGES),
        placer("PotionPlaces", "RandomPotionPlace", POTIONS),
        placer("CrowBarPlaces", "RandomCrowBarPlace", CROWBARS),
        {"name": "HealthPlaces", "components": [{"type": "RandomHealthPlace"}]},
        one_of_three("FaceScares", "RandomFaceScare", FACES),
        one_of_three("HexmorraFlights", "RandomHexmorraFly", FLIGHTS),
        one_of_three("TriggerPlaces", "RandomTriggerPlace", TRIGGERS),
        # Shown when the safe key is complete; the level setup hides it at start.
        {"prefab": "Diary", "name": "Diary", "active": False, "position": r([safe_x, safe_y + 0.395, safe_z]), "euler": [0, 180, 0]},
    ]}


def check_spots():
    """Two spots closer than 0.3 m would put two things in one place on some visit."""
    names = sorted(SPOTS)
    for a, b in itertools.combinations(names, 2):
        pa, pb = SPOTS[a], SPOTS[b]
        if abs(pa[1] - pb[1]) < 1.0 and math.hypot(pa[0] - pb[0], pa[2] - pb[2]) < 0.3:
            raise SystemExit(f"spots {a} and {b} are too close")


def main():
    check_spots()
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "scenes", "prefabs")
    for make in PREFABS:
        name, what, obj = make()
        with open(os.path.join(out, name + ".json"), "w") as f:
            f.write(f"// {name}: {what}. Made by tools/items.py: edit that and run it again.\n")
            json.dump(obj, f, indent=1)
            f.write("\n")
        print("wrote", name)
    with open(os.path.join(out, "Items.json"), "w") as f:
        f.write("// Items: every prepared placement of the keys, key pieces, pages, syringes and crowbar, the\n"
                "// behaviours that choose one of each at level start, the scares' holders and the diary in the\n"
                "// safe. Made by tools/items.py: edit that and run it again.\n")
        json.dump(items_prefab(), f, indent=1)
        f.write("\n")
    print("wrote Items")


if __name__ == "__main__":
    main()
