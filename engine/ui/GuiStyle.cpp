/*
 * Converts a GuiStyle to and from JSON. Reading fills a fresh style, so keys left out take the
 * defaults rather than the target's old values, and the target is assigned at the very end, so a
 * bad key throws and leaves it untouched.
 */
#include "engine/ui/GuiStyle.h"

#include "engine/ui/TextRenderer.h"

namespace hex {

Json FieldTraits<GuiStyle>::toJson(const GuiStyle& s) {
    return Json{{"color", FieldTraits<Color>::toJson(s.color)},
                {"background", FieldTraits<Asset<Texture>>::toJson(s.background)},
                {"textColor", FieldTraits<Color>::toJson(s.textColor)},
                {"fontSize", s.fontSize},
                {"bold", s.bold},
                {"alignment", s.alignment},
                {"fixedWidth", s.fixedWidth},
                {"fixedHeight", s.fixedHeight}};
}

void FieldTraits<GuiStyle>::fromJson(const Json& j, GuiStyle& s, const FieldContext& ctx) {
    if (!j.is_object()) throw FieldError("expected a style object");
    GuiStyle out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        try {
            if (k == "color") out.color = jsonToColor(v);
            else if (k == "background") FieldTraits<Asset<Texture>>::fromJson(v, out.background, ctx);
            else if (k == "textColor") out.textColor = jsonToColor(v);
            else if (k == "fontSize") out.fontSize = jsonToInt(v);
            else if (k == "bold") out.bold = jsonToBool(v);
            else if (k == "fixedWidth") out.fixedWidth = jsonToFloat(v);
            else if (k == "fixedHeight") out.fixedHeight = jsonToFloat(v);
            else if (k == "alignment") {
                TextAnchor a;
                // The style keeps the alignment as text, so parsing here serves to reject a bad
                // name at load; drawText parses it again when it draws.
                if (!v.is_string() || !parseTextAnchor(v.get<std::string>(), a))
                    throw FieldError("expected UpperLeft ... LowerRight");
                out.alignment = v.get<std::string>();
            } else
                throw FieldError("unknown key");
        } catch (const FieldError& e) {
            // Errors from the converters and the two thrown above all pass through here, so each
            // names its key, as in "style key 'foo': unknown key".
            throw FieldError("style key '" + k + "': " + e.what());
        }
    }
    s = std::move(out);
}

}  // namespace hex
