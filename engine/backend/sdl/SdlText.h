#pragma once

#include "engine/render/DrawList2D.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {

/// Text through SDL_ttf: fonts opened per size, a fallback font for characters the main one lacks,
/// and finished lines kept as white textures (tinted when drawn) while they are in use.
class SdlText {
public:
    SdlText(SDL_Renderer* renderer, std::vector<std::filesystem::path> fonts);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    [[nodiscard]] bool HasFont() const { return !_fontFiles.empty(); }
    /// Draws into the current target, whose height is `targetHeight` pixels (to turn y up into y down).
    void Draw(const DrawList2D::Text& text, int targetHeight);
    [[nodiscard]] Vector2 Measure(const std::string& utf8, float fontSize, bool bold, float wrapWidth);
    /// The width of one line as Draw would draw it, without drawing (0 without a font).
    [[nodiscard]] float LineWidth(const std::string& utf8, float fontSize, bool bold);
    /// The height Draw gives one line at `fontSize` (0 without a font).
    [[nodiscard]] float LineHeight(float fontSize, bool bold);
    void EndFrame();
    /// The main font file's regular face at `pixelSize`, owned by this object; null without a font.
    [[nodiscard]] TTF_Font* UiFont(int pixelSize);

private:
    struct FontFile {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool, int>;

    TTF_Font* Font(size_t file, int size, bool bold);
    /// The font file to draw `utf8` with: the first that has all its characters, else the main one.
    size_t ChooseFile(const std::string& utf8, int size, bool bold);
    Rendered* Render(const std::string& utf8, int size, bool bold, int wrapWidth);

    SDL_Renderer* _renderer;
    std::vector<FontFile> _fontFiles;
    std::map<std::tuple<size_t, int, bool>, TTF_Font*> _fonts;
    std::map<Key, Rendered> _cache;
    uint64_t _frame = 0;
    bool _ttf = false;
};

} // namespace Engine
