#pragma once
// Look of an immediate-mode control, set in scene files as
//   {"color": [r,g,b,a], "background": "TextureName", "textColor": [...], "fontSize": 18,
//    "bold": false, "alignment": "MiddleCenter", "fixedWidth": 0, "fixedHeight": 0}
// Every key is optional.
#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"

namespace hex {

struct GuiStyle {
    Color color{1, 1, 1, 1};        // tint of the background (plain colour without a texture)
    Asset<Texture> background;
    Color textColor{1, 1, 1, 1};
    int fontSize = 14;
    bool bold = false;
    std::string alignment = "MiddleCenter";
    float fixedWidth = 0;           // > 0: a slider thumb's width in pixels (else the bar's height)
    float fixedHeight = 0;
};

template <>
struct FieldTraits<GuiStyle> {
    static const char* kind() { return "GuiStyle"; }
    static Json toJson(const GuiStyle& s);
    static void fromJson(const Json& j, GuiStyle& s, const FieldContext& ctx);
};

}  // namespace hex
