#pragma once
// The game's sound clips, made by our own code on first use and found by name through the asset
// library ("AudioClip" kind). An unknown name logs one line and gets a short, quiet beep.
//
// Steps (four takes each, so repeats do not sound mechanical):
//   footstep_wood_1..4      heel and toe on old floorboards, hollow knock with a little give
//   footstep_concrete_1..4  hard, short scuff on the cellar floor
//   footstep_sand_1..4      grainy crunch, no ring
//   monster_crawl_1..4      a heavy palm slapping the boards, a knee dragged after it
// Doors and furniture:
//   door_creak_1            slow hinge creak as a door swings open
//   door_creak_2            longer, wavering creak (doors closing, doors opened by the house)
//   door_slam               heavy door slammed shut, with rattle and room tail
//   door_locked             handle rattled against a lock that holds
//   door_unlock             key turns and the latch gives
//   drawer_open             wooden drawer slides out and knocks at its stop
//   cabinet_open            small latch click and a short, high hinge creak
//   safe_open               dial ticks, heavy bolt clunk and a low hinge groan
//   wardrobe_open           a wardrobe's catch ticks, its two doors' small hinges creak as they swing out
//   wardrobe_shut           a wardrobe drawn shut from inside: faint hinge, two soft thuds, the catch
//   prison_door_open        an iron barred door: latch clank, a high dry squeal, the bars hitting the wall
//   prison_door_locked      the iron door shaken against its lock: clanks and rattles
//   prison_door_unlock      a heavy key, the bolt clanking back, then the iron door squealing open
//   cellar_door_open        a heavy plank door groaning open, its edge dragging over the sill
//   cellar_door_locked      the heavy door pulled against its bolt: dull thuds, the bolt ticking
//   cellar_door_unlock      a bolt slid back and clunking, then the heavy door groaning open
//   door_unlock_open        a key turns, the latch gives and a door creaks open
//   door_unlock_open_long   the same with a wide door's longer, wavering creak
//   vitrine_open            a display cabinet's glass door: latch, small creak, the panes shivering
//   safe_locked             the safe's handle yanked against its bolts: two heavy steel clunks
//   floor_creak             a board groaning under weight somewhere in the house
// Pickups and the interface:
//   pickup_key              small bunch of keys jingling
//   pickup_item             paper and cloth rustle with a soft knock
//   button_click            dry click of a menu button
// Voices and creatures:
//   whisper_1, whisper_2    breathy, unvoiced whispering
//   scream_girl             a young girl's high scream
//   scream_woman            a woman's scream, lower and longer
//   breath_calm             slow breathing of something near (loops)
//   breath_hunting          fast, growling breath of the hunting monster (loops)
//   cat_yowl                a tomcat's yowl, climbing and falling
//   ghost_steps             three slow, soft steps on old boards, each board groaning after
//   monster_roar            rough, low roar
//   monster_bite            snap of teeth and a wet crunch
//   baby_cry                a baby crying, with gasps between cries
//   baby_laugh              a baby's giggle, slightly too slow
// The house and the light:
//   door_smash              a door battered through: thump, splinters, debris
//   door_bash               one blow on a shut door: a dull boom, the latch rattling, a crack
//   object_fall             something heavy (a painting, a shelf) crashing to the floor
//   painting_fall           a painting scraping off the wall, its frame hitting the floor, the glass breaking
//   cockroach_scuttle       cockroaches running over boards: bursts of tiny dry ticks
//   dust_fall               plaster and grit trickling from the ceiling, a board groaning above
//   bed_thump               something heavy landing on a bed: muffled thump, ringing springs
//   light_switch            a wall switch clicked
//   flicker_buzz            a failing bulb: mains buzz that cuts in and out, with crackles
//   earthquake_rumble       deep rumble with rattling debris (loops)
//   heart_beat              two slow heart beats, lub-dub, deep thump with a muffled valve knock (loops)
//   scare_sting             sudden, harsh hit for a face that jumps out
// A gun (the sound bank of one, for the scene to bind):
//   gun_fire                a burst held down, ten rounds a second (loops)
//   gun_fire_end            the burst's last round, its room ringing on, spent cases falling
//   gun_reload              magazine out and in, the bolt racked
//   gun_click               the trigger pulled on an empty chamber
// Music (loops):
//   music_drone             background: dark, slowly breathing drone
//   music_chase             chase: driving low pulse with a shrill tremolo
//   music_end               end: slow, sad minor chords
//   music_diary             diary: a music box playing a minor tune over a pad
//   scare_swell             the noise that swells while the player looks at a ghost: static and screech,
//                           level, for the game to swell by volume (loops)
#include <memory>
#include <string>
#include <vector>

namespace hex {

class Engine;
struct AudioClip;

/// Every clip name this library knows, in the order above.
const std::vector<std::string>& soundClipNames();
/// Made to loop (marked "loops" above): its last sample runs straight on into its first.
bool soundClipLoops(const std::string& name);
/// Makes the named clip (not cached here; the asset library keeps it). nullptr for an unknown name.
std::shared_ptr<AudioClip> makeSoundClip(const std::string& name);
/// What the clip sounds like in a few words for a caption, as "[a door slams]"; "" for an unknown name.
/// Written where it is heard from nowhere in particular; a caption adds the direction itself.
const std::string& soundClipCaption(const std::string& name);
/// The maker the asset library calls: a known clip, or the stand-in with one log line.
std::shared_ptr<void> findSoundClip(Engine& engine, const std::string& name);

}  // namespace hex
