#pragma once

namespace game::settings {

/// The keys the game stores its settings under (names kept from the first releases, so old settings
/// files still read).
inline constexpr char kLookSensitivity[] = "SensSlideData";  // int, degrees a second at full deflection
inline constexpr char kBestScoreLevel2[] = "BestScoreLevel_2";
inline constexpr char kMusicStatus[] = "musicStatus";        // int: 0 music on, 1 music off

}  // namespace game::settings
