/*
 * Counts key pieces by stepping the plate's picture along a fixed row from zero to seven, and
 * completes the key on the step after seven. The picture is the state that decides; keyPieces only
 * runs alongside. Completion also sets haveSafeKey on the OpenDoor that OpenSafeOK carries, which
 * lets the safe open.
 */
#include "game/interaction/CountKeyPieces.h"

#include <array>

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/interaction/OpenDoor.h"

namespace game {

namespace {
// The same picture: the plate holds a copy of a field's asset, so the name says which it is.
bool shows(const hex::Image& plate, const CountKeyPieces::Picture& picture) {
    // A picture without a name never matches, so two nameless pictures are not taken for the same
    // one.
    return !picture.name.empty() && plate.sprite.name == picture.name;
}
}  // namespace

void CountKeyPieces::start() {
    if (auto* p = plate.get()) p->sprite = zero;
}

void CountKeyPieces::countUpKeyPieces() {
    auto* p = plate.get();
    if (!p) return;
    const std::array<const Picture*, 8> steps{&zero, &one, &two, &tree, &four, &five, &six, &seven};
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        if (shows(*p, *steps[i])) {
            // With two showing, the plate moves on to tree and the return ends the loop, which
            // would otherwise match the new picture and run on to seven.
            p->sprite = *steps[i + 1];
            keyPieces += 1;
            return;
        }
    if (shows(*p, seven)) completeKey();
}

void CountKeyPieces::test() { completeKey(); }

void CountKeyPieces::completeKey() {
    allKeyPiecesFound = true;
    if (auto* p = plate.get()) p->sprite = eight;
    keyPieces += 1;
    if (auto* d = diary.get()) d->setActive(true);
    if (auto* holder = OpenSafeOK.get())
        if (auto* dispatcher = holder->getComponent<OpenDoor>()) dispatcher->haveSafeKey = true;
    if (auto* notice = OkNowFindTheSafeText.get()) notice->setActive(true);
}

HEX_REGISTER(CountKeyPieces, Behaviour)

}  // namespace game
