#pragma once

#include <variant>

namespace Tools {

enum class TypeSide {
    Left = 0,
    Right = 1,
};

/// Wraps a sprite tag in a size tag.
struct EmojiSizeParameter {
    float Size = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Size", Size);
    }
};

/// Puts a space tag before (Left) or after (Right) a sprite tag.
struct EmojiSpaceParameter {
    int Space = 0;
    TypeSide Side = TypeSide::Left;

    template <class V>
    void Fields(V& v) {
        v("Space", Space);
        v("Side", Side);
    }
};

/// One decoration of a sprite tag; these two are the only kinds.
using EmojiGUIParameters = std::variant<EmojiSizeParameter, EmojiSpaceParameter>;

} // namespace Tools
