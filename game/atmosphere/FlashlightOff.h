#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/support/SoundPlay.h"

namespace hex {
class Light;
}

namespace game {

/// An outage the player walks into: they are held still, the light stutters and dies, and when it
/// comes back a ghost's face hangs in front of them for three seconds. Fires once, then removes itself.
class FlashlightOff : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};
    HEX_FIELD(float, r) = 0;
    HEX_FIELD(float, g) = 0;
    HEX_FIELD(float, b) = 0;
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopMovement);
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, face);
    HEX_FIELD(hex::Ref<hex::SceneObject>, directionalLight);
    /// The player's own light: out in the dark and back with the light, or the outage would leave it
    /// burning through the black.
    HEX_FIELD(hex::Ref<hex::Light>, flashlight);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine flickerLight();
    hex::Routine LightOn();
    void ambient(float red, float green, float blue);
    void dim();
    void bright();
    /// A parameterless operation of the sound bank on soundHolder; nothing when it or the bank is absent.
    void bank(const std::string& operation);
    void setActive(const hex::Ref<hex::SceneObject>& o, bool on);
    void setWalking(bool on);

    bool fired_ = false;
    bool reduced_ = false;
    hex::Color normal_{0.74f, 0.87f, 1.0f, 1};  // the ambient as the player walked in
    sound::BankCall sounds_;
};

}  // namespace game
