/*
 * Turns UTF-8 strings into RGBA textures. A request looks for a font in the wanted weight, then in
 * the other, and falls back to drawn boxes when neither opens. SDL_ttf starts on the first font
 * request, and opened fonts stay cached by weight and size until the font files change or the
 * renderer is destroyed.
 */
#include "engine/ui/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace hex {

const char* TextRenderer::kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* TextRenderer::kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool parseTextAnchor(const std::string& name, TextAnchor& out) {
    // The order must match TextAnchor, as the index is cast straight to it.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    return false;
}
// The anchors run row by row in threes: MiddleRight is 5, so 5 % 3 = 2 (right) and 5 / 3 = 1
// (middle).
int horizontalOf(TextAnchor a) { return static_cast<int>(a) % 3; }
int verticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }

TextRenderer::TextRenderer(Log& log) : log_(log), regular_(kRegularFont), bold_(kBoldFont) {}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit, which may shut the library down.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();  // counted: other users keep it open
}

void TextRenderer::setFontFiles(std::string regular, std::string bold) {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // The cache key holds no path, so fonts from the old files would otherwise still be returned
    // for the new ones.
    fonts_.clear();
    missingLogged_.clear();
    regular_ = std::move(regular);
    bold_ = std::move(bold);
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) {
    // A failed start is remembered, so it is neither retried nor logged again for later texts.
    if (ttfFailed_) return nullptr;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            ttfFailed_ = true;
            log_.error(std::string("UI: text rendering unavailable (") + TTF_GetError() + "); texts are not drawn");
            return nullptr;
        }
        ttfReady_ = true;
    }
    const auto key = std::make_tuple(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold ? bold_ : regular_;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    // Logged per path, not per size: a missing file asked for at ten sizes gives one line.
    if (!f && !missingLogged_[path]) {
        missingLogged_[path] = true;
        log_.error("UI: font '" + path + "' cannot be opened; its texts are drawn in the other weight, or as boxes");
    }
    fonts_[key] = f;  // a missing font stays null, so it is tried only once
    return f;
}

std::shared_ptr<Texture> TextRenderer::render(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                              int hAlign) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    TTF_Font* f = font(pixelSize, bold);
    if (!f) f = font(pixelSize, !bold);
    if (!f) return standInText(text, pixelSize, hAlign);
    // The alignment is state on the cached font, shared by every text of this weight and size, so
    // it is set before each render.
    TTF_SetFontWrappedAlign(f, hAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                           : (hAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT));
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!s) return nullptr;  // nothing drawable (e.g. only newlines)
    // A fixed byte order lets the rows below be copied without touching single pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture>();
    tex->name = "text";
    tex->width = rgba->w;
    tex->height = rgba->h;
    tex->repeat = false;
    tex->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    // Copies w * 4 bytes per row but steps the source by pitch, which may include padding. In a
    // surface 3 rows high, source row 0 goes to texture row 2.
    for (int y = 0; y < rgba->h; ++y)  // surfaces run top-down, textures bottom-up
        std::memcpy(&tex->pixels[static_cast<size_t>(rgba->h - 1 - y) * row], src + static_cast<size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

// One hollow box per character, so a missing font shows where its text goes and how long it is.
std::shared_ptr<Texture> TextRenderer::standInText(const std::string& text, int pixelSize, int hAlign) {
    // Starts with one line, so text without a newline still has somewhere to go, and a trailing
    // newline adds an empty line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    auto glyphs = [](const std::string& line) {  // code points, not bytes
        int n = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter
        // such as é once.
        for (unsigned char c : line) n += (c & 0xC0) != 0x80;
        return n;
    };
    // All sizes derive from pixelSize in whole numbers, with minimums that keep tiny text visible.
    // Size 20 gives advance 12, line height 24, a box of 9 by 14 and a border of 1.
    const int advance = std::max(2, pixelSize * 6 / 10), lineHeight = std::max(2, pixelSize * 12 / 10);
    const int boxW = std::max(1, advance * 3 / 4), boxH = std::max(1, pixelSize * 7 / 10);
    const int border = std::max(1, pixelSize / 12);
    int widest = 1;
    for (auto& l : lines) widest = std::max(widest, glyphs(l) * advance);
    auto tex = std::make_shared<Texture>();
    tex->name = "text stand-in";
    tex->width = widest;
    tex->height = int(lines.size()) * lineHeight;
    tex->repeat = false;
    tex->pixels.assign(size_t(tex->width) * size_t(tex->height) * 4, 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        const int width = glyphs(lines[li]) * advance;
        const int x0 = hAlign == 1 ? (widest - width) / 2 : (hAlign == 2 ? widest - width : 0);
        // top is exclusive. A single line at size 20 is 24 rows high, so top = 24 - 0 - 5 = 19 and
        // the box fills rows 5 to 18.
        const int top = tex->height - int(li) * lineHeight - (lineHeight - boxH) / 2;  // rows run bottom-up
        int k = 0;
        for (size_t i = 0; i < lines[li].size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(lines[li][i]);
            if ((c & 0xC0) == 0x80) continue;
            // k advances before blanks are skipped, so a space leaves a gap one character wide.
            const int bx = x0 + k++ * advance;
            if (c == ' ' || c == '\t') continue;
            for (int y = top - boxH; y < top; ++y)
                for (int x = bx; x < bx + boxW; ++x) {
                    const bool edge = x < bx + border || x >= bx + boxW - border || y < top - boxH + border ||
                                      y >= top - border;
                    if (!edge || x < 0 || y < 0 || x >= tex->width || y >= tex->height) continue;
                    uint8_t* p = &tex->pixels[(size_t(y) * size_t(tex->width) + size_t(x)) * 4];
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
        }
    }
    return tex;
}

}  // namespace hex
