#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace hex {

class Log;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
/// "UpperLeft" ... "LowerRight"; false for anything else.
bool parseTextAnchor(const std::string& name, TextAnchor& out);
/// 0 left, 1 centre, 2 right / 0 top, 1 middle, 2 bottom.
int horizontalOf(TextAnchor a);
int verticalOf(TextAnchor a);

/// Turns strings into textures with SDL2_ttf. Fonts are opened once per size; a missing font file is
/// logged once, and its texts are drawn in the other weight or, with neither, as a box per character.
class TextRenderer {
public:
    explicit TextRenderer(Log& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// White glyphs on transparent, rows bottom-up; lines break at '\n' and at `wrapWidth` pixels
    /// (0 = only at '\n'); `hAlign` 0/1/2 lines them up left/centre/right. Null for empty text.
    std::shared_ptr<Texture> render(const std::string& text, int pixelSize, bool bold, int wrapWidth, int hAlign);

    /// Other font files (tests use a missing one).
    void setFontFiles(std::string regular, std::string bold);
    static const char* kRegularFont;
    static const char* kBoldFont;

private:
    TTF_Font* font(int pixelSize, bool bold);
    static std::shared_ptr<Texture> standInText(const std::string& text, int pixelSize, int hAlign);
    Log& log_;
    std::string regular_, bold_;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
    std::map<std::string, bool> missingLogged_;
    std::map<std::tuple<bool, int>, TTF_Font*> fonts_;
};

}  // namespace hex
