/*
 * Rebuilds the caption text every frame from the voices the audio system reports. Each voice must
 * be loud enough and have a caption; positional ones get a direction from placed(), and repeats
 * are merged before the last few lines are joined.
 */
#include "game/atmosphere/SoundCaptions.h"

#include <cmath>
#include <vector>

#include "engine/assets/sound/SoundLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/support/SettingsKeys.h"

namespace game {

namespace {
constexpr float kStorey = 2.2f;  // higher or lower than this is another floor of the house
constexpr float kNear = 1.0f;    // closer than this on the level it is all round the player
}  // namespace

std::string SoundCaptions::placed(const std::string& caption, hex::Vector3 d) {
    // Builds the place from height, then side. For "[a door slams]" at (3, 3, -4), y is above 2.2
    // and |z| = 4 beats |x| = 3 with z negative, so the result is "[a door slams upstairs,
    // behind]".
    std::string where;
    if (d.y > kStorey) where = "upstairs";
    if (d.y < -kStorey) where = "downstairs";
    // Only level distance counts here, so a sound straight overhead gets a floor but no side.
    if (std::hypot(d.x, d.z) >= kNear) {
        const char* side = std::abs(d.z) >= std::abs(d.x) ? (d.z > 0 ? "ahead" : "behind")
                                                           : (d.x > 0 ? "to the right" : "to the left");
        where += where.empty() ? side : std::string(", ") + side;
    }
    // The place goes in before the closing bracket, so a caption without one is returned
    // unchanged.
    if (where.empty() || caption.size() < 2 || caption.back() != ']') return caption;
    return caption.substr(0, caption.size() - 1) + " " + where + "]";
}

void SoundCaptions::update() {
    auto* text = captionText.get();
    if (!text) return;
    // Stays empty when captions are off or there is no audio system, which clears any text left on
    // screen.
    std::vector<std::string> lines;
    auto* audio = engine().system<hex::AudioSystem>();
    if (audio && engine().prefs().getInt(settings::kCaptions, 0) == 1) {
        for (const auto& v : audio->heardVoices()) {
            if (v.gain < audibleGain) continue;
            const std::string& caption = hex::soundClipCaption(v.clip);
            if (caption.empty()) continue;
            std::string line = v.positional ? placed(caption, v.direction) : caption;
            // Compares finished lines, so the same sound from two directions keeps both.
            bool seen = false;
            for (const auto& l : lines) seen |= l == line;
            if (!seen) lines.push_back(std::move(line));
        }
    }
    // The newest at the bottom, the oldest dropped first.
    const size_t from = lines.size() > static_cast<size_t>(std::max(maxLines, 0)) ? lines.size() - maxLines : 0;
    std::string shown;
    // With five lines and maxLines at 3, from is 2 and the first two are left out.
    for (size_t i = from; i < lines.size(); ++i) shown += (shown.empty() ? "" : "\n") + lines[i];
    // Written only on a change, so a steady caption does not touch the text each frame.
    if (text->text != shown) text->text = shown;
}

HEX_REGISTER(SoundCaptions, Behaviour)

}  // namespace game
