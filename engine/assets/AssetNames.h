#pragma once
// Every texture and mesh our code makes, by the name a scene or a behaviour asks for
// (`Asset<Texture>` / `Asset<Mesh>` fields, `engine.assets().find<Texture>("wood_floor")`).
// Everything is generated on first use, from fixed seeds: the same name gives the same data on
// every run. An unknown name logs one line and gives a stand-in (magenta-black checker, small box).

namespace hex::assets {

// Rows fill this struct by position, so the order of the fields is part of each row below. The two
// ints stand side by side, and so do the two bools: swapping either pair, here or in a row, still
// compiles. The button row, 256, 64, false, true, would then mean a plate 64 wide and 256 high, or
// a tiling texture with no transparency. A field added after the last one leaves the rows valid
// and is zero in each until written; one put in between shifts the values behind it.
struct TextureName {
    // Points at a string literal, so it lives as long as the program and nobody frees it. Compare
    // it by its text (strcmp or a string_view): == on two const char pointers compares addresses,
    // and equal literals in different places need not share one. The digit after the colon in the
    // keyplate names is part of the name, and each of those names has a row of its own, so a
    // search for the whole text finds them.
    const char* name;
    // Pixels, width first. The proportions matter to whatever shows the picture: painting_portrait
    // is 192 by 256, a ratio of 0.75, so a canvas 0.6 m wide shows it undistorted at 0.8 m high.
    // The seamless rows are square with a power of two for a side, which suits OpenGL ES 2:
    // without an extension, other sizes cannot repeat or have mipmaps there. Sizes such as 192,
    // 384 and 96 stand only in clamped rows. Doubling both sides takes four times the memory: at
    // four bytes a pixel, 256 by 256 is 256 KiB and 512 by 512 is 1 MiB.
    int width, height;
    // Decides what texture coordinates outside 0..1 show. At a metre to the tile, a wall 4 m long
    // runs u from 0 to 4: a repeating texture starts again at 1, 2 and 3, while a clamped one
    // shows its picture once and then drags its last column of pixels over the other 3 m. Setting
    // this to true for a picture whose edges do not match gives a line at each repeat, and with
    // filtering lets the opposite edge bleed in at the border, which is why sprites stay clamped.
    bool seamless;  // tiles without a seam (repeat on); false = clamped sprite or picture
    // Tells a picture that needs blending or an alpha test from one that can be drawn as solid.
    // Blended surfaces depend on drawing order, since what lies behind must be drawn first, so an
    // opaque texture marked true gives up cheap depth sorting for nothing; a soft-edged sprite
    // treated as solid shows its whole rectangle. ghost_face and ghost_face_cutout are the same
    // face in both forms, so choose by whether the surroundings must show through. No row sets
    // this together with seamless.
    bool alpha;     // has transparent parts
    // A description for people, not a key: what a picture shows can be reworded here without
    // touching a scene, while a change to the name cannot. As the last field it may be left out of
    // a row without a compile error and is then null, so keep it filled in if anything prints it.
    const char* what;
};

// The length comes from the rows themselves, so there is no count to keep in step; go through it
// with a range-based for or std::size. Being inline, it is one array for the whole program however
// many files include it. The compiler does not notice a name entered twice, and a search from the
// top would stop at the first. The keyplate rows run from 0 to 8 because they show how many pieces
// are found, none included; the key_piece meshes run from 1 to 8 because they number the piece
// itself. With only piece 5 found, the plate is keyplate:1 and the mesh is key_piece:5.
inline constexpr TextureName kTextureNames[] = {
    // Surfaces of the house, seamless, repeat on.
    {"wood_floor", 256, 256, true, false, "worn floor planks, dark gaps, scuffs and old stains"},
    {"wallpaper", 256, 256, true, false, "faded olive damask wallpaper, yellowed, water stains and mould"},
    {"wallpaper_stripe", 256, 256, true, false, "nicotine-yellow striped wallpaper of the halls, damp and scuffed"},
    {"wallpaper_floral", 256, 256, true, false, "dusty pink sprig wallpaper of the bedrooms, faded and stained"},
    {"wallpaper_nursery", 256, 256, true, false, "pale blue diamond-print nursery paper, foxed and water-marked"},
    {"plaster", 256, 256, true, false, "old ivory plaster, blotchy, dirty, hairline cracks"},
    {"plaster_ceiling", 256, 256, true, false, "smoke-yellowed ceiling plaster with brown water rings"},
    {"render", 128, 128, true, false, "grey outside render, speckled and streaked by rain"},
    {"cellar_ceiling", 128, 128, true, false, "cellar ceiling concrete with rust-brown leaks"},
    {"concrete", 256, 256, true, false, "cellar concrete, speckled, damp patches and pits"},
    {"tiles_bathroom", 256, 256, true, false, "small grey-green tiles, black mould in the grout, a few cracked"},
    {"tiles_kitchen", 256, 256, true, false, "cream wall tiles gone yellow, grease-brown grout"},
    {"tiles_floor", 256, 256, true, false, "big worn brown-grey quarry tiles, grime in the joints"},
    {"brick", 256, 256, true, false, "cellar brick under flaking limewash, grey-brown, soot near the floor"},
    {"garden_brick", 128, 128, true, false, "weathered brown garden-wall brick, rain-dark and mossy"},
    {"dark_wood", 256, 256, true, false, "dark varnished furniture wood with fine grain"},
    {"painted_wood", 128, 128, true, false, "old yellowed gloss paint on woodwork, chipped to the wood"},
    {"curtain", 128, 128, true, false, "heavy cloth in vertical folds, pale, to be tinted per window"},
    {"metal", 256, 256, true, false, "brushed dark metal with rust blooms"},
    {"noise", 128, 128, true, false, "grey value noise, for dust, flicker and masks"},
    {"damp_stain", 128, 128, false, true, "wall decal: brown damp spreading down from the top, tide line, drips"},
    // Furniture materials, a metre to the tile, mid-toned for the meshes' vertex colours to tint.
    {"aged_wood", 256, 256, true, false, "old furniture wood: grain, knots, worn varnish, scratches, cup rings"},
    {"fabric", 256, 256, true, false, "upholstery weave, rubbed pale, lint, brown stains"},
    {"mattress", 256, 256, true, false, "striped ticking, quilted buttons, yellow tide marks, dark spots"},
    {"painted_metal", 256, 256, true, false, "painted steel, chipped to rust, rust runs, scratches"},
    {"enamel", 256, 256, true, false, "yellowed enamel, crazed glaze, brown drip runs, black chips"},
    // The night seen through the windows, one view per window.
    {"window_night_1", 128, 128, false, false, "night through a window: moon low over the trees, the garden wall"},
    {"window_night_2", 128, 128, false, false, "night through a window: overcast, rain on the glass, a bare tree close"},
    {"window_night_3", 128, 128, false, false, "night through a window: veiled moon high, a tree at the edge"},
    {"window_night_4", 128, 128, false, false, "night through a window: no moon, heavy cloud and rain, the wall"},
    // Faces and pictures.
    {"ghost_face", 256, 256, false, false, "the ghost's face: pale, hollow black eyes, hair over the brow"},
    {"ghost_face_cutout", 256, 256, false, true, "the ghost's face and hair alone, with alpha: to hang in the dark"},
    {"night_sky", 256, 256, false, false, "night sky: deep blue to black, stars, a veiled moon"},
    {"painting_portrait", 192, 256, false, false, "old oil portrait of a pale woman with black eyes, gilt frame"},
    {"painting_landscape", 256, 192, false, false, "dark landscape: the house on a hill, dead tree, one lit window"},
    {"family_photo", 256, 192, false, false, "sepia family photo, the girl's face scratched out"},
    {"painting_portrait_torn", 192, 256, false, false, "the portrait with a torn dark hollow where her head was"},
    {"screen_face", 256, 192, false, false, "a television's picture: a bald pale face with black eye holes, scan lines, snow"},
    {"screen_static", 256, 192, false, false, "a television's snow, the face still faintly in it"},
    {"monitor_face", 256, 192, false, false, "a computer screen's picture: the pale face in cold blue, torn lines"},
    {"screen_dark", 128, 96, false, false, "a picture tube switched off: near-black glass, a faint sheen"},
    // Screen overlays and interface sprites, clamped, with alpha.
    {"blood_overlay", 512, 512, false, true, "full-screen blood: a dark red vignette closing in from the edges, veined, clear middle"},
    {"bite_overlay", 512, 512, false, true, "full-screen bite: a jaw's punctures and three claw gashes at the right, a dark rim"},
    {"keyplate:0", 256, 128, false, true, "key-piece plate, 0 of 8 pieces found (keyplate:0 .. keyplate:8)"},
    {"keyplate:1", 256, 128, false, true, "key-piece plate, 1 of 8"},
    {"keyplate:2", 256, 128, false, true, "key-piece plate, 2 of 8"},
    {"keyplate:3", 256, 128, false, true, "key-piece plate, 3 of 8"},
    {"keyplate:4", 256, 128, false, true, "key-piece plate, 4 of 8"},
    {"keyplate:5", 256, 128, false, true, "key-piece plate, 5 of 8"},
    {"keyplate:6", 256, 128, false, true, "key-piece plate, 6 of 8"},
    {"keyplate:7", 256, 128, false, true, "key-piece plate, 7 of 8"},
    {"keyplate:8", 256, 128, false, true, "key-piece plate, the whole safe key"},
    {"speaker_on", 128, 128, false, true, "speaker icon with sound waves (music on)"},
    {"speaker_off", 128, 128, false, true, "speaker icon crossed out (music off)"},
    {"joystick_ring", 256, 256, false, true, "movement joystick's outer ring, soft edges"},
    {"joystick_knob", 128, 128, false, true, "movement joystick's knob, soft edges"},
    {"button", 256, 64, false, true, "button background: dark worn plate with a bevel"},
    {"button_pressed", 256, 64, false, true, "button background, pressed: darker, blood-red rim"},
    {"skip_cross", 128, 128, false, true, "skip cross (kryss) for the intro"},
    {"key_icon", 128, 64, false, true, "a door key in brass on a soft dark halo, for the key count"},
    {"tap_hint", 64, 64, false, true, "small soft ring with a dot: what the player looks at can be tapped"},
    {"notice_backing", 512, 96, false, true, "dark band fading out at its ends, behind a notice's text"},
    {"blood_stain", 128, 128, false, true, "blood splat decal for floors and walls"},
    {"options_icon", 128, 128, false, true, "the level's pause and options button: two bars on a soft dark disc"},
    {"brightness_figure", 128, 256, false, true, "the ghost girl's shape in white, for the brightness reference"},
    // Items (TexturesItems.cpp).
    {"book_page", 192, 256, false, false, "a diary page: yellowed ruled paper, hurried handwriting, a torn edge, a stain"},
    {"diary_sheet", 384, 512, false, false, "the same paper with nothing written on it, for the diary read on screen"},
    {"leather", 128, 128, true, false, "dark worn leather: fine grain, creases, rubbed pale patches"},
    {"white", 1, 1, true, false, "one white pixel: plain quads, fades, tinted images"},
};

// Filled by position like TextureName, but with no size: the measures are in the description and
// in the names that carry numbers. The table lists families as well as single meshes, so a name
// with no row of its own can still be valid. Look for the whole text first, then for the part
// before the colon: key_piece:3 has its own row and there is no plain key_piece, while cylinder:48
// is covered only by the cylinder row.
struct MeshName {
    // Written without parameters for the shapes that take them, so the plain name stands for the
    // default: sphere means the same as sphere:24, with 24 segments around and 12 rings. The
    // numbers after the colon are part of the text that is asked for, so code that puts such a
    // name together must keep within the ranges given below.
    const char* name;
    // True when the triangles enclose a volume. With the winding given below, the sum of dot(a,
    // cross(c, b)) / 6 over the triangles is then that volume, and comes out negative if the mesh
    // is inside out. An open sheet has no inside to test against: for plane, lying on y = 0, the
    // sum is 0 whichever way it faces. Check a sheet by one triangle instead: a = (0,0,0), b =
    // (1,0,0), c = (0,0,1) gives cross(c - a, b - a) = (0,1,0), facing up. The open rows are
    // plane, quad and screen_glass.
    bool closed;  // a closed surface: normals can be checked against the inside
    // Besides the look, this records where the origin lies, which anyone placing or turning the
    // mesh relies on. A box is centred, so one scaled to 2.4 m high must sit at y = 1.2 to stand
    // on the floor, while a wardrobe goes at y = 0. The capsule is 2 high where the cylinder is 1,
    // so a height of 1.8 m needs a y scale of 0.9 for the one and 1.8 for the other. Doors and
    // limbs have their hinge or joint at the origin, so turning the object swings them; moving
    // that point in the mesh would shift each scene and clip that uses it.
    const char* what;
};

// Primitives are unit sized and centred unless said otherwise; y is up, +z is the front.
// Parameterised names: "cylinder:N", "cone:N", "capsule:N" (N sides, 3..128, default 24),
// "sphere:N" (N segments around, N/2 rings, 4..128, default 24), "stairs:N" (N steps, 1..64, default 8).
// Figures and furniture stand on y = 0, face +z, and carry vertex colours (Mesh::colors).
// Winding: counter-clockwise seen from outside. Our axes are left-handed, so for a triangle a, b, c
// the outward normal is normalize(cross(c - a, b - a)).
inline constexpr MeshName kMeshNames[] = {
    {"box", true, "unit cube, -0.5..0.5"},
    {"plane", false, "1 x 1 floor square in x-z, facing up"},
    {"quad", false, "1 x 1 square in x-y, facing -z (toward a camera looking along +z)"},
    {"cylinder", true, "radius 0.5, height 1 (y -0.5..0.5), capped"},
    {"sphere", true, "radius 0.5"},
    {"capsule", true, "radius 0.5, height 2 (y -1..1)"},
    {"cone", true, "base radius 0.5 at y -0.5, tip at y 0.5"},
    {"stairs", true, "a flight of N steps filling x -0.5..0.5, y 0..1, z 0..1, rising toward +z"},
    {"door", true, "door leaf 0.9 x 2.0 x 0.05, hinge edge on x = 0, bottom on y = 0, with a knob"},
    {"ghost_girl", true, "the ghost girl: white dress, long black hair over her face, arms down, 1.3 m"},
    {"mother", true, "her mother: grey-white gown, long black hair, thin long arms, 1.75 m"},
    {"baby_monster", true, "crawling baby monster on all fours, big head, grey skin, 0.6 m high, 1.2 m long"},
    {"spider", true, "spider, 0.3 m across the legs, eight legs"},
    {"spider_body", true, "a cellar spider's body for its walk clip: banded abdomen with bristles, eight eyes, fangs"},
    {"spider_legs_a", true, "the four spider legs that step together: left front, right second, left third, right back"},
    {"spider_legs_b", true, "the other four spider legs: right front, left second, right third, left back"},
    {"cockroach", true, "cockroach (kackerlacka), 0.1 m long, six legs and feelers"},
    // Jointed figures: one mesh per moving part, each on its joint (see FigureMeshes.cpp).
    {"hexmorra_body", true, "Hexmorra's dress, neck and hanging feet, 1.25 m; her head and arms are apart"},
    {"hexmorra_head", true, "Hexmorra's head from the neck, the skin alone (it carries her faint light)"},
    {"hexmorra_hair", true, "Hexmorra's black hair over the face and down the back, eye and mouth holes; on her head's joint"},
    {"hexmorra_arm", true, "Hexmorra's arm from the shoulder: sleeve, thin bare arm, long fingers"},
    {"stalker_body", true, "the gaunt man's torso in a black suit, grey shirt, dark red tie, neck; on the floor"},
    {"stalker_leg", true, "the gaunt man's leg from the hip: suit trouser and a long black shoe"},
    {"stalker_head", true, "the gaunt man's long waxy head, small pale eyes in black sockets, hair combed back"},
    {"stalker_arm", true, "the gaunt man's overlong arm in a black sleeve, grey hand"},
    {"thornel_body", true, "the floating figure's robe of rags, fraying to strips below 0.5 m"},
    {"thornel_head", true, "the floating figure's face from the neck: long, bone-pale, eyeless pits, jaw hanging open"},
    {"thornel_hood", true, "the floating figure's deep cowl, open round the face; on its head's joint"},
    {"thornel_arm", true, "the floating figure's ragged sleeve, bone-thin forearm, twig fingers"},
    {"baby_body", true, "the baby monster's body on all fours, soiled nappy, ribs"},
    {"baby_head", true, "the baby monster's big head from the neck, hollow eyes, a mouth of teeth"},
    {"baby_arm", true, "the baby monster's arm from the shoulder, reaching to the floor"},
    {"baby_leg", true, "the baby monster's leg from the hip, folded under, foot turned back"},
    {"tall_body", true, "the tall one's hunched grey torso and pelvis; the whole figure stoops to 2.1 m"},
    {"tall_leg", true, "the tall one's long leg from the hip, bare foot"},
    {"tall_head", true, "the tall one's bald head, no nose, a wide mouth of teeth"},
    {"tall_arm", true, "the tall one's left arm, 0.95 m from shoulder to fingertip"},
    {"tall_arm_long", true, "the tall one's right arm, 1.55 m, clawed: it batters doors"},
    {"wardrobe", true, "wardrobe (garderob) body, 1.16 x 2.2 x 0.8 m, hollow: dark boards inside, a rail, hangers"},
    {"wardrobe_door_left", true, "the wardrobe's left door seen from the room (hinge on x = 0, hangs to -x), keyhole"},
    {"wardrobe_door_right", true, "the wardrobe's right door seen from the room (hinge on x = 0, hangs to +x)"},
    {"bed", true, "bed frame, 1.0 x 2.0 m, posts with finials, panelled headboard at -z and footboard"},
    {"bed_mattress", true, "the bed's mattress, for the \"mattress\" texture"},
    {"bed_linen", true, "the bed's sheet, thrown-back blanket and pillow, for the \"fabric\" texture"},
    {"table", true, "table, 1.2 x 0.75 x 0.8 m, turned legs, aprons"},
    {"chair", true, "chair, seat at 0.45 m, a leaning back with three splats at -z"},
    {"shelf", true, "bookshelf (bokhylla), 0.9 x 1.8 x 0.3 m, four shelves, cornice"},
    {"shelf_books", true, "the books on a shelf: spines, a gap with one fallen over, a pile lying flat"},
    {"safe", true, "safe body, 0.6 x 0.7 x 0.55 m, open front, feet, hinge barrels on the left"},
    {"safe_door", true, "safe door in its hinge frame (hinge on x = 0, front on z = 0): dial, handle, keyhole"},
    {"sofa", true, "sofa, 2.0 x 0.9 x 0.88 m, rolled arms, seat and back cushions, turned feet"},
    {"chest_of_drawers", true, "chest of drawers body, 1.0 x 0.92 x 0.5 m, lid, rails, bracket feet"},
    {"baby_bed", true, "a cot with turned posts and bars, 0.65 x 0.9 x 1.2 m (its bedding and baby: baby_bed_linen)"},
    {"baby_bed_linen", true, "the cot's mattress, pillow and blanket, and the baby lying in it"},
    {"baby_bed_bedding", true, "the cot's mattress and pillow, the blanket kicked to the foot, a soiled hollow where the baby lay"},
    {"baby_stump", true, "the torn neck under a severed baby head, on the head's neck joint: skin flaps, meat, spine"},
    {"kitchen_units", true, "a run of 8 kitchen units, 4.8 x 0.88 x 0.6 m, drawer fronts with pulls, kick board"},
    {"kitchen_worktop", true, "the units' worktop with the sink's hole and an upstand"},
    {"kitchen_fittings", true, "the sink with its swan-neck tap, and the hob with four burners"},
    {"wall_units", true, "wall cupboards, 4.8 x 0.7 x 0.34 m, open fronts, a shelf, jars left on it"},
    {"cabinet_door", true, "a panelled cupboard door in its hinge frame, a bar handle (cabinet_door:WxHxS, S = 1 or -1)"},
    {"cabinet_door_cream", true, "the same, painted cream"},
    {"bathtub", true, "roll-top bath on claw feet, 1.7 x 0.57 x 0.75 m, brown water, pillar taps"},
    {"toilet", true, "toilet: oval bowl, seat, lid up, cistern with a lever"},
    {"washbasin", true, "pedestal washbasin with a splash back and two pillar taps"},
    {"tv_cabinet", true, "low cabinet under the television, 1.4 x 0.5 x 0.45 m, two doors"},
    {"crt_television", true, "an old tube television in a wooden case on the cabinet: grille, knobs, rabbit ears"},
    {"computer_desk", true, "desk, 1.4 x 0.75 x 0.7 m, a pedestal of three drawers"},
    {"computer", true, "an old beige computer: tower on the floor, keyboard and mouse on the desk"},
    {"crt_monitor", true, "a beige tube monitor on its foot, the screen's middle at y 0.24"},
    {"screen_glass", false, "a picture tube's face, 1 x 1 in x-y bowed 0.5 toward +z, the picture laid flat over it"},
    {"doll", true, "a porcelain doll sitting, legs forward, one eye fallen in, 0.42 m"},
    {"picture_frame", true, "a moulded frame round a 1 x 1 canvas, for the painting's own scale"},
    {"mirror_frame", true, "frame of the 0.6 x 0.8 m mirror with a crest"},
    {"crate", true, "slatted crate, 0.6 m a side, corner posts, planks with gaps"},
    {"display_cabinet", true, "display cabinet body, 1.2 x 1.9 x 0.45 m, shelves, cornice"},
    {"display_china", true, "plates standing and cups on the display cabinet's shelves"},
    {"glass_door", true, "a glazed door's wooden frame in its hinge frame (glass_door:WxHxS)"},
    {"hall_table", true, "hall side table, 0.75 x 0.8 x 0.4 m, turned legs"},
    {"covered_chair", true, "an armchair under a dust sheet"},
    {"floor_lamp", true, "standard lamp: brass foot and pole, a cloth shade, a dead bulb"},
    {"drawer", true, "a drawer in its pivot frame (front middle on the origin): front, knobs, tray (drawer:WxHxD)"},
    // What the player picks up or searches (ItemMeshes.cpp); loose things lie along x on y = 0.
    {"door_key", true, "an old bit key, 13 cm: ring bow, collar, round shank, a bit with two wards"},
    {"key_piece:1", true, "the first of the safe key's eight pieces (the left of the bow), gold; key_piece:1 .. key_piece:8 cut the plate's key in eight bands"},
    {"key_piece:2", true, "safe key piece 2: the bow's middle, above and below its hole"},
    {"key_piece:3", true, "safe key piece 3: the bow's right and the collar"},
    {"key_piece:4", true, "safe key piece 4: a length of shaft"},
    {"key_piece:5", true, "safe key piece 5: a length of shaft"},
    {"key_piece:6", true, "safe key piece 6: shaft and the first, short tooth"},
    {"key_piece:7", true, "safe key piece 7: shaft and the middle tooth"},
    {"key_piece:8", true, "safe key piece 8: the shaft's end and the long tooth"},
    {"syringe", true, "a syringe, 17 cm: green serum in the barrel, plunger drawn, needle"},
    {"diary", true, "the diary: a fat leather notebook, 15 x 21 cm, rounded spine, strap and brass clasp"},
    {"book_page", true, "a loose diary page, 15 x 21 cm, corners curling; its top is uv 0..1 for book_page"},
    {"crowbar", true, "a crowbar, 60 cm, red paint flaking off, chisel end and claw"},
    {"metal_can", true, "a paint tin (burk), 11 cm across, 13 cm high: label, rims, handle folded down"},
    {"box_over_key", true, "a small crate of rough boards turned upside down, 34 x 22 x 26 cm"},
    {"wall_shelf", true, "a wall shelf's board, 0.8 x 0.22 m, hinged at x = 0, its top on y = 0"},
    {"wall_shelf_things", true, "what stands on the wall shelf: two jars, a tin, a book lying flat"},
    {"wall_shelf_brackets", true, "the wall shelf's two iron brackets, the right one's screws half out"},
};

}  // namespace hex::assets
