/*
 * Kinds of bar, whose values also index the names in GameBars::DefaultTemplate.
 */
#pragma once

namespace UI::Bars {

enum class GameBarType {
    Player = 0,
    Boss = 1,
    Bonus = 2,
};

} // namespace UI::Bars
