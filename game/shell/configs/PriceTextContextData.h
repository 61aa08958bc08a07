#pragma once

namespace Core::Configs::Meta {

/// Spacing and size of the currency icon in price texts.
struct PriceTextContextData {
    int Space = 0;
    float Size = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Space", Space);
        v("Size", Size);
    }
};

} // namespace Core::Configs::Meta
