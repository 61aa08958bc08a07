#pragma once

#include <map>
#include <string>

namespace UI::Floating {

/// One cell of the 10 x 10 glyph grid: the column from the left and the row from the bottom
/// (9 is the top row), each a digit.
struct SymbolCell {
    int x = 0;
    int y = 0;

    bool operator==(const SymbolCell&) const = default;
};

/// The characters of the particle text's glyph grid, in cell order: row by row from the top
/// left, ten to a row. Letters are looked up in lower case, so both cases share a cell; the first
/// cell of a character wins. Characters are bytes: the grid holds ASCII only.
class SymbolsTextureData {
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 10;

    /// The cell of `character`, or (0, 0) for one the grid does not hold.
    [[nodiscard]] SymbolCell GetTextureCoordinates(char character) const;
    /// The character a cell shows; ' ' for a cell past the list.
    [[nodiscard]] char CharacterAt(SymbolCell cell) const;
    /// Builds the character table; GetTextureCoordinates builds it on first use.
    void Initialize() const;

    [[nodiscard]] const std::string& Chars() const { return _chars; }
    void SetChars(std::string chars) {
        _chars = std::move(chars);
        _charsDict.clear();
    }

    template <class V>
    void Fields(V& v) {
        v("_chars", _chars);
    }

private:
    std::string _chars;
    mutable std::map<char, SymbolCell> _charsDict;
};

/// The glyph grid of the particle texts (assets/config/symbols/<name>.json); its glyphs are drawn
/// from the UI font's glyph atlas.
class SymbolsData {
public:
    [[nodiscard]] const SymbolsTextureData& SymbolsTexture() const { return _symbolsTextureData; }
    [[nodiscard]] SymbolsTextureData& SymbolsTexture() { return _symbolsTextureData; }

    template <class V>
    void Fields(V& v) {
        v("_symbolsTextureData", _symbolsTextureData);
    }

private:
    SymbolsTextureData _symbolsTextureData;
};

} // namespace UI::Floating
