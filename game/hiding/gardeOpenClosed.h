#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace hex {
class Animation;
class Light;
}  // namespace hex

namespace game {

/// On the wardrobe's body, beside the doors' clip animation ("gardeOpen", "gardeClosed"): plays the
/// doors' sounds where the wardrobe stands, and marks the wardrobe's parts "garderob" as the clips run,
/// which is how the variant chaser's ray knows a wardrobe when it sees one.
class gardeOpenClosed : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"garderob"};
    static constexpr const char* kOpenClip = "gardeOpen";
    static constexpr const char* kCloseClip = "gardeClosed";

    /// The opening clip has been seen playing (and the closing one not since).
    HEX_FIELD(bool, doorOpen) = false;
    /// The player is inside.
    HEX_FIELD(bool, triggerAktiverad) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorH);
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorV);
    HEX_FIELD(hex::Asset<hex::AudioClip>, gardeDoorOpen);
    HEX_FIELD(hex::Asset<hex::AudioClip>, gardeDoorClosed);
    /// The player's own light, covered while they sit in here with the doors shut: from inside, the
    /// only light is what comes through the gap between the doors.
    HEX_FIELD(hex::Ref<hex::Light>, flashlight);

    void update() override;
    HEX_OP(void, openDoor)();
    HEX_OP(void, closeDoor)();

    /// Whether a door clip is running now (the doors are on their way).
    bool swinging() const;
    /// The doors have closed all the way (the closing clip was the last to run and has ended).
    bool shut() const;

private:
    hex::Animation* animation() const;
    void watchTags(const hex::Animation& anim);
    void coverLight();

    bool closedLast_ = false;  // of the two clips, the closing one ran last
    bool covered_ = false;     // this wardrobe has switched the flashlight off
};

}  // namespace game
