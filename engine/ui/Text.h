#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRenderer.h"

namespace hex {

/// A string drawn in DejaVu Sans inside the element's rectangle. The glyphs are rendered once into a
/// texture at the screen's pixel size and reused until the text, size, style or wrap width changes.
/// Text wider than the rectangle wraps; taller text runs over its edge.
class Text : public Graphic {
public:
    HEX_FIELD(std::string, text);
    HEX_FIELD(int, fontSize) = 14;  // UI units
    HEX_FIELD(bool, bold) = false;
    /// "UpperLeft", "UpperCenter" ... "LowerRight".
    HEX_FIELD(std::string, alignment) = "UpperLeft";

    void draw(UiDrawContext& ctx) override;
    /// The texture drawn last (tests look at it); null before the first draw or for empty text.
    const std::shared_ptr<Texture>& texture() const { return cached_; }
    int renderCount() const { return renders_; }

private:
    std::shared_ptr<Texture> cached_;
    // What the cached texture was made from.
    std::string cachedText_;
    int cachedPx_ = -1, cachedWrap_ = -1, cachedAlign_ = -1;
    bool cachedBold_ = false;
    int renders_ = 0;
    bool warnedAlignment_ = false;
};

}  // namespace hex
