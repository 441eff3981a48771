#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"

namespace hex {

void AnimationSystem::add(Animation& a) {
    if (a.systemIndex_ >= 0) return;
    a.systemIndex_ = static_cast<int>(list_.size());
    list_.push_back(&a);
}

void AnimationSystem::remove(Animation& a) {
    const int i = a.systemIndex_;
    if (i < 0 || i >= static_cast<int>(list_.size()) || list_[i] != &a) return;
    list_[i] = list_.back();
    list_[i]->systemIndex_ = i;
    list_.pop_back();
    a.systemIndex_ = -1;
}

void AnimationSystem::afterUpdate(float dt) {
    // Components are freed only after the frame's destroys, so the copied pointers stay valid here; one
    // switched off during the pass has left the list and is skipped.
    snapshot_.assign(list_.begin(), list_.end());
    for (Animation* a : snapshot_)
        if (a->systemIndex_ >= 0) a->advance(dt);
}

}  // namespace hex

HEX_REGISTER_SYSTEM(hex::AnimationSystem)
