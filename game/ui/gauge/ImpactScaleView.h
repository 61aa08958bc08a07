#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace ImpactScaleData {

/// What shows a timing gauge: its pointer at a position from -1 (left end) to 1 (right end) and
/// the multiplier it would yield there.
class ImpactScaleView : public Engine::Component {
public:
    virtual void SetPointerValue(float t) = 0;
    virtual void SetMultiplierText(float multiplier) = 0;

    [[nodiscard]] Engine::RectTransform* Pointer() const { return _pointer.Get(); }
    void SetPointer(Engine::RectTransform* pointer) { _pointer = pointer; }

private:
    Engine::Ref<Engine::RectTransform> _pointer;
};

} // namespace ImpactScaleData
