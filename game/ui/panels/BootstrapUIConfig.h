#pragma once

#include <string>

namespace UI::Panels {

/// The loading screen's look.
struct BootstrapUIConfig {
    int SortingOrder = 0;
    /// The canvas is laid out for this screen size and scaled to the real one.
    float ReferenceWidth = 1080.0f;
    float ReferenceHeight = 1920.0f;
    /// Colours as "#RRGGBB" or "#RRGGBBAA".
    std::string BackgroundColor = "#000000";
    std::string Title;
    float TitleSize = 0.0f;
    std::string TitleColor = "#FFFFFF";
    /// The bar: its full width, its height, its distance above the bottom edge.
    float BarWidth = 0.0f;
    float BarHeight = 0.0f;
    float BarBottom = 0.0f;
    std::string BarBackColor = "#000000";
    std::string BarFillColor = "#FFFFFF";
    /// The fill's width at progress 0.
    float MinSize = 75.0f;
    std::string SupportLabel;

    template <class V>
    void Fields(V& v) {
        v("SortingOrder", SortingOrder);
        v("ReferenceWidth", ReferenceWidth);
        v("ReferenceHeight", ReferenceHeight);
        v("BackgroundColor", BackgroundColor);
        v("Title", Title);
        v("TitleSize", TitleSize);
        v("TitleColor", TitleColor);
        v("BarWidth", BarWidth);
        v("BarHeight", BarHeight);
        v("BarBottom", BarBottom);
        v("BarBackColor", BarBackColor);
        v("BarFillColor", BarFillColor);
        v("MinSize", MinSize);
        v("SupportLabel", SupportLabel);
    }
};

} // namespace UI::Panels
