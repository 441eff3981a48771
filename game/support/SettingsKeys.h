#pragma once

namespace game::settings {

/// The keys the game stores its settings under (names kept from the first releases, so old settings
/// files still read).
inline constexpr char kLookSensitivity[] = "SensSlideData";  // int, degrees a second at full deflection
inline constexpr char kBestScoreLevel2[] = "BestScoreLevel_2";
inline constexpr char kMusicStatus[] = "musicStatus";        // int: 0 music on, 1 music off
inline constexpr char kConsentAnswered[] = "GDPRoption";      // int: not 0 = the privacy question was answered
/// int, 1 = the flashlight and the outage never change the light more than three times a second.
inline constexpr char kReducedFlicker[] = "ReducedFlicker";
/// int, 1 = a line at the bottom of the screen says what is heard and from where.
inline constexpr char kCaptions[] = "Captions";
/// int, 0 = no dot at the screen's centre when what the player looks at can be tapped (on unless 0).
inline constexpr char kTapHint[] = "TapHint";
/// int, the sensitivity written when the player confirms the return to the menu; nothing reads it.
inline constexpr char kSlideData[] = "slideData";
/// int, 1 = the camera stays steady while walking (no head bob); the footsteps are heard as ever.
inline constexpr char kNoHeadBob[] = "NoHeadBob";
/// int, 1 = dragging the look pad up looks down.
inline constexpr char kInvertLook[] = "InvertLook";
/// int, display brightness in percent, 60 to 180; 100 (and anything outside the range) = as drawn.
inline constexpr char kBrightness[] = "Brightness";

}  // namespace game::settings
