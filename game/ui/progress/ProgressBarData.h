#pragma once

#include <vector>

namespace UI::Progress {

/// The width of the level road's line pieces for a given number of levels.
struct ProgressBarData {
    struct ElementsSize {
        int _elementsCount = 0;
        float _size = 0.0f;
        template <class V>
        void Fields(V& v) {
            v("_elementsCount", _elementsCount);
            v("_size", _size);
        }
    };

    std::vector<ElementsSize> _elementsSizes;
    float _defaultLineSize = 100.0f;

    /// The size of the first entry for `count` levels, else the default.
    [[nodiscard]] float GetSize(int count) const {
        for (const ElementsSize& entry : _elementsSizes) {
            if (entry._elementsCount == count) {
                return entry._size;
            }
        }
        return _defaultLineSize;
    }

    template <class V>
    void Fields(V& v) {
        v("_elementsSizes", _elementsSizes);
        v("_defaultLineSize", _defaultLineSize);
    }
};

} // namespace UI::Progress
