/*
 * Registers the light's fields under their outside names and turns the type text into a LightType
 * on each call, so a changed name takes effect at the next one.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace hex {

void Light::reflect(TypeBuilder<Light>& t) {
    t.field("lightType", &Light::type)
        .oneOf({"spot", "point", "directional"})
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("spotSoftness", &Light::spotSoftness)
        .field("shadows", &Light::shadows);
}
HEX_REGISTER(Light, Component)

LightType Light::kind() const {
    if (type == "spot") return LightType::Spot;
    if (type == "point") return LightType::Point;
    if (type == "directional") return LightType::Directional;
    // Remembers just the last unknown name, so a steady one warns once, while "a", then "b", then
    // "a" again warns three times.
    if (warnedType_ != type) {
        warnedType_ = type;
        engine().log().warn("Light on '" + object().path() + "': unknown type '" + type +
                            "' (spot, point or directional); lit as a point light");
    }
    return LightType::Point;
}

}  // namespace hex
