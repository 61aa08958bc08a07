/*
 * Draws and measures text by rendering each string once into a white texture and reusing it while
 * it stays in use. Draw and Measure share that cache through Render, so measuring a string also
 * prepares it for drawing; LineWidth and LineHeight ask the font alone. Fonts are opened on first
 * need for each file, size and weight. EndFrame advances the frame count that ages the cache, so
 * it has to be called once per frame.
 */
#include "engine/backend/sdl/SdlText.h"

#include "engine/core/Debug.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr uint64_t UnusedFramesBeforeFree = 300;

// Looks for the bold face next to the regular one by name. NotoSansCJK-Regular.ttc leads to
// NotoSansCJK-Bold.ttc, and DejaVuSans.ttf, having no "-Regular", gets "-Bold" before its
// extension. Returning the regular path itself tells Font that no bold file exists.
std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
    std::string name = regular.filename().string();
    for (const char* from : {"-Regular", ""}) {
        std::string key = from;
        size_t at = key.empty() ? name.rfind('.') : name.find(key);
        if (at == std::string::npos) {
            continue;
        }
        std::string bold = name.substr(0, at) + "-Bold" + name.substr(at + key.size());
        std::filesystem::path candidate = regular.parent_path() / bold;
        if (std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
    return regular;
}
} // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::vector<std::filesystem::path> fonts) : _renderer(renderer) {
    if (TTF_Init() != 0) {
        Debug::LogWarning(std::string("Text cannot be drawn, the font library did not start: ") +
                          TTF_GetError());
        // The font list stays empty, which makes the other methods return null or zero before they
        // touch SDL_ttf.
        return;
    }
    _ttf = true;
    if (fonts.empty()) {
        fonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
    }
    for (const auto& path : fonts) {
        std::error_code ignored;
        // With the error_code, a path that cannot be checked counts as missing instead of
        // throwing. The order of the list is kept, as it decides which font is tried first.
        if (std::filesystem::exists(path, ignored)) {
            _fontFiles.push_back({path, BoldSibling(path)});
        }
    }
    if (_fontFiles.empty()) {
        Debug::LogWarning("Text cannot be drawn, no font found (install fonts-dejavu-core)");
    }
}

// Must run while the renderer still exists, because the textures belong to it. Fonts are closed
// before TTF_Quit shuts the library down.
SdlText::~SdlText() {
    for (auto& [key, rendered] : _cache) {
        SDL_DestroyTexture(rendered.texture);
    }
    for (auto& [key, font] : _fonts) {
        TTF_CloseFont(font);
    }
    if (_ttf) {
        TTF_Quit();
    }
}

// `file` must be a valid index, so callers first make sure the font list is not empty.
TTF_Font* SdlText::Font(size_t file, int size, bool bold) {
    auto key = std::make_tuple(file, size, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    const FontFile& f = _fontFiles[file];
    TTF_Font* font = TTF_OpenFont((bold ? f.bold : f.regular).string().c_str(), size);
    // Without a bold file, SDL_ttf thickens the regular face instead.
    if (font != nullptr && bold && f.bold == f.regular) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A null result is stored too, so a file that failed to open is not tried again at that size
    // and weight.
    _fonts[key] = font;
    return font;
}

TTF_Font* SdlText::UiFont(int pixelSize) {
    return _fontFiles.empty() ? nullptr : Font(0, pixelSize, false);
}

size_t SdlText::ChooseFile(const std::string& utf8, int size, bool bold) {
    for (size_t file = 0; file < _fontFiles.size(); ++file) {
        TTF_Font* font = Font(file, size, bold);
        if (font == nullptr) {
            continue;
        }
        bool all = true;
        for (size_t i = 0; i < utf8.size() && all;) {
            uint32_t cp = Utf8::Next(utf8, i);
            // A line break has no glyph of its own and must not rule a font out.
            all = cp == '\n' || TTF_GlyphIsProvided32(font, cp) != 0;
        }
        if (all) {
            return file;
        }
    }
    return 0;
}

// The returned pointer stays valid while other strings are added, since map entries do not move,
// but EndFrame may erase the entry, so it must not be kept across frames.
SdlText::Rendered* SdlText::Render(const std::string& utf8, int size, bool bold, int wrapWidth) {
    if (_fontFiles.empty() || utf8.empty()) {
        return nullptr;
    }
    // Colour is not part of the key, so one texture serves the same text in every colour.
    Key key{utf8, size, bold, wrapWidth};
    if (auto it = _cache.find(key); it != _cache.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = Font(ChooseFile(utf8, size, bold), size, bold);
    if (font == nullptr) {
        return nullptr;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white,
                                                                          static_cast<Uint32>(wrapWidth))
                                         : TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    if (surface == nullptr) {
        return nullptr;
    }
    Rendered rendered;
    rendered.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    rendered.lastUsed = _frame;
    SDL_FreeSurface(surface);
    if (rendered.texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return &(_cache[key] = rendered);
}

void SdlText::Draw(const DrawList2D::Text& text, int targetHeight) {
    int size = std::max(1, static_cast<int>(std::lround(text.fontSize)));
    // Size and wrap are rounded just as in Measure, so both find the same cache entry: size 17.6
    // becomes 18 and width 200.9 becomes 200. At least 1 is kept because 0 means no wrapping.
    int wrap = text.wrap ? std::max(1, static_cast<int>(text.rect.width)) : 0;
    Rendered* r = Render(text.utf8, size, text.bold, wrap);
    if (r == nullptr) {
        return;
    }
    float x = text.rect.x;
    if (text.horizontal == DrawList2D::HAlign::Center) {
        // In a rectangle at x 100 and 200 wide, a text 60 wide starts at 170. Wider text gives a
        // negative offset and sticks out equally on both sides.
        x += (text.rect.width - static_cast<float>(r->width)) * 0.5f;
    } else if (text.horizontal == DrawList2D::HAlign::Right) {
        x += text.rect.width - static_cast<float>(r->width);
    }
    // The rectangle's top in y-down pixels.
    float top = static_cast<float>(targetHeight) - text.rect.YMax();
    float y = top;
    if (text.vertical == DrawList2D::VAlign::Middle) {
        // y already points down here, so the spare height is added: top 100, height 40 and a text
        // 20 high give 110.
        y += (text.rect.height - static_cast<float>(r->height)) * 0.5f;
    } else if (text.vertical == DrawList2D::VAlign::Bottom) {
        y += text.rect.height - static_cast<float>(r->height);
    }
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // The texture is shared between draws, so its tint and alpha are set every time. White
    // multiplied by the tint gives exactly the wanted colour.
    SDL_SetTextureColorMod(r->texture, byte(text.color.r), byte(text.color.g), byte(text.color.b));
    SDL_SetTextureAlphaMod(r->texture, byte(text.color.a));
    // Whole-pixel positions keep the glyphs sharp, as a half-pixel offset could blur them.
    SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(r->width), static_cast<float>(r->height)};
    SDL_RenderCopyF(_renderer, r->texture, nullptr, &dst);
}

Vector2 SdlText::Measure(const std::string& utf8, float fontSize, bool bold, float wrapWidth) {
    int size = std::max(1, static_cast<int>(std::lround(fontSize)));
    int wrap = wrapWidth > 0.0f ? std::max(1, static_cast<int>(wrapWidth)) : 0;
    Rendered* r = Render(utf8, size, bold, wrap);
    return r != nullptr ? Vector2{static_cast<float>(r->width), static_cast<float>(r->height)} : Vector2{};
}

float SdlText::LineWidth(const std::string& utf8, float fontSize, bool bold) {
    if (_fontFiles.empty() || utf8.empty()) {
        return 0.0f;
    }
    int size = std::max(1, static_cast<int>(std::lround(fontSize)));
    // Picks the font the same way as Render, so the width matches a single drawn line, but creates
    // no texture.
    TTF_Font* font = Font(ChooseFile(utf8, size, bold), size, bold);
    int w = 0;
    int h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) {
        return 0.0f;
    }
    return static_cast<float>(w);
}

float SdlText::LineHeight(float fontSize, bool bold) {
    if (_fontFiles.empty()) {
        return 0.0f;
    }
    int size = std::max(1, static_cast<int>(std::lround(fontSize)));
    // No string is known here, so the main font stands for the line.
    TTF_Font* font = Font(0, size, bold);
    return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : 0.0f;
}

void SdlText::EndFrame() {
    ++_frame;
    for (auto it = _cache.begin(); it != _cache.end();) {
        // A text last used in frame 10 survives until the count reaches 311, when the difference
        // is 301. Drawing or measuring it before then restarts the wait.
        if (_frame - it->second.lastUsed > UnusedFramesBeforeFree) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, which keeps the loop valid after the removal.
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
