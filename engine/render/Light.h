#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;

enum class LightType { Spot, Point, Directional };

/// A light of the forward renderer. A spot or directional light shines along its object's forward.
class Light : public Component {
public:
    std::string type = "point";  // "spot", "point" or "directional"
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;            // metres; spot and point fade to nothing there
    float spotAngle = 30;        // full cone angle, degrees
    float spotSoftness = 0.35f;  // share of the cone's half-angle given to the soft edge
    bool shadows = false;        // a spot light whose light objects block (one per scene is drawn so)

    /// The kind named by `type`; an unknown name reads as a point light, logged once.
    LightType kind() const;

    static void reflect(TypeBuilder<Light>& t);

private:
    mutable std::string warnedType_;
};

}  // namespace hex
