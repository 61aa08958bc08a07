#pragma once

namespace Tools {

/// A serialisable key and value (a hero model maps body parts to anchors with a list of them).
template <class TKey, class TValue>
struct KeyValuePair {
    TKey Key{};
    TValue Value{};

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

} // namespace Tools
