/*
 * Logs the ids of the current touches on one line every frame, such as "fingers: 0 1", but only
 * while one to three are present.
 */
#include "game/player/TestFingerTouches.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"

namespace game {

void TestFingerTouches::update() {
    const hex::Input& input = engine().input();
    const int n = input.touchCount();
    if (n < 1 || n > 3) return;
    std::string line = "fingers:";
    for (int i = 0; i < n; ++i) line += " " + std::to_string(input.touch(i).fingerId);
    log(line);
}

HEX_REGISTER(TestFingerTouches, Behaviour)

}  // namespace game
