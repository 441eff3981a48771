#pragma once
// A picture and its words coming up out of the black together: every graphic shown under an object
// when the fade begins, each brought from nothing to the strength the scene gave it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace hex {
class SceneObject;
}

namespace game {

class GraphicsFade {
public:
    /// Takes the graphics under `root` that are showing now and hides them.
    void begin(const hex::SceneObject& root);
    /// Shows them at `level` (0..1) of their own strength.
    void apply(float level);

private:
    struct Shown {
        hex::Ref<hex::Graphic> graphic;
        float alpha;
    };
    std::vector<Shown> shown_;
};

}  // namespace game
