/*
 * Small helpers that draw a placement number and switch the objects belonging to it.
 */
#include "game/items/PlacementDraw.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace game::placement {

// The upper bound of range is left out, hence the + 1: a count of 3 gives 1, 2 or 3.
int draw(hex::Behaviour& placer, int count) { return placer.engine().random().range(1, count + 1); }

void setActive(const hex::Ref<hex::SceneObject>& object, bool on) {
    if (hex::SceneObject* o = object.get()) o->setActive(on);
}

void oneOfThree(int chosen, const hex::Ref<hex::SceneObject>& first, const hex::Ref<hex::SceneObject>& second,
                const hex::Ref<hex::SceneObject>& third) {
    // chosen is not checked before it indexes this array, so it must be 1 to 3.
    const hex::Ref<hex::SceneObject>* all[] = {&first, &second, &third};
    setActive(*all[chosen - 1], true);
    for (int i = 1; i <= 3; ++i)
        if (i != chosen) setActive(*all[i - 1], false);
}

}  // namespace game::placement
