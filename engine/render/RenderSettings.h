#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;

/// The scene's light and air: ambient colour, fog, and the colour behind everything. One per scene;
/// RenderSystem::ambient() reads and writes this one's ambient colour.
class RenderSettings : public Component {
public:
    Color ambientLight{0.05f, 0.05f, 0.07f, 1};
    bool fog = false;
    Color fogColor{0.02f, 0.025f, 0.035f, 1};
    std::string fogMode = "exponential";  // "exponential" or "exp2" (both fogDensity, squared) or "linear" (fogStart..fogEnd)
    float fogDensity = 0.08f;
    float fogStart = 2;
    float fogEnd = 30;
    Color skyColor{0, 0, 0, 1};

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<RenderSettings>& t);
};

}  // namespace hex
