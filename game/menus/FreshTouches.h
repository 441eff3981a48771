#pragma once
// The touches a whole-screen panel answers: every one on the screen, held or not, except the fingers
// that were already down when the panel came up. The tap that opened a panel is still on the screen
// in the frame the panel appears, and would otherwise close it (or leave the game) at once.
#include <vector>

namespace hex {
class Input;
}

namespace game {

class FreshTouches {
public:
    /// The panel came up: the fingers down now are not for it.
    void panelShown(const hex::Input& input);
    /// The touches of this frame that the panel answers.
    int count(const hex::Input& input);

private:
    std::vector<int> opening_;  // finger ids
};

}  // namespace game
