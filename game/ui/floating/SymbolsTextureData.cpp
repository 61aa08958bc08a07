/*
 * Translates characters to grid cells and back, using a lookup table built from the character list
 * on first use and again after SetChars empties it.
 */
#include "game/ui/floating/SymbolsTextureData.h"

#include <cctype>

namespace UI::Floating {

namespace {

// The cast matters: std::tolower is undefined for negative values other than EOF.
char Lower(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

} // namespace

void SymbolsTextureData::Initialize() const {
    _charsDict.clear();
    const int count = static_cast<int>(_chars.size());
    for (int i = 0; i < count && i < Columns * Rows; ++i) {
        // Index 23 becomes (3, 7): column 23 % 10, row 9 - 2. CharacterAt reverses this.
        _charsDict.try_emplace(Lower(_chars[static_cast<size_t>(i)]),
                               SymbolCell{i % Columns, Rows - 1 - i / Columns});
    }
}

SymbolCell SymbolsTextureData::GetTextureCoordinates(char character) const {
    if (_charsDict.empty()) {
        Initialize();
    }
    auto found = _charsDict.find(Lower(character));
    return found != _charsDict.end() ? found->second : SymbolCell{};
}

char SymbolsTextureData::CharacterAt(SymbolCell cell) const {
    const int index = (Rows - 1 - cell.y) * Columns + cell.x;
    if (cell.x < 0 || cell.x >= Columns || cell.y < 0 || cell.y >= Rows ||
        index >= static_cast<int>(_chars.size())) {
        return ' ';
    }
    return _chars[static_cast<size_t>(index)];
}

} // namespace UI::Floating
