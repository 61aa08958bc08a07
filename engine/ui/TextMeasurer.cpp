/*
 * Hands out one shared measurer for text layout: the installed one, or a built-in estimate created
 * on first use, so callers always get a valid reference.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/ui/EstimatedTextMeasurer.h"

namespace Engine {

namespace {
std::shared_ptr<ITextMeasurer>& Installed() {
    static std::shared_ptr<ITextMeasurer> installed;
    return installed;
}
EstimatedTextMeasurer& Estimate() {
    static EstimatedTextMeasurer estimate;
    return estimate;
}
} // namespace

ITextMeasurer& TextMeasurer::Current() {
    auto& installed = Installed();
    return installed ? *installed : static_cast<ITextMeasurer&>(Estimate());
}

void TextMeasurer::Set(std::shared_ptr<ITextMeasurer> measurer) {
    Installed() = std::move(measurer);
}

// Comparing pointers keeps a late release by a former measurer from removing its replacement.
void TextMeasurer::Release(const ITextMeasurer* measurer) {
    if (Installed().get() == measurer) {
        Installed().reset();
    }
}

} // namespace Engine
