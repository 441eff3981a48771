/*
 * Keeps the component on the audio system's listener list while enabled; disabling and destroying
 * both take it off, and the cleared pointer makes a second removal a no-op.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace hex {

void AudioListener::onEnable() {
    system_ = engine().system<AudioSystem>();
    if (system_) system_->addListener(this);
}

void AudioListener::onDisable() {
    if (system_) system_->removeListener(this);
    system_ = nullptr;
}

void AudioListener::onDestroy() {
    if (system_) system_->removeListener(this);
    system_ = nullptr;
}

HEX_REGISTER(AudioListener, Component)

}  // namespace hex
