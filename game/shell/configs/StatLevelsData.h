#pragma once

namespace Core::Configs::Meta {

/// One meta stat's level table: what the first level costs and adds, and how both grow. It is
/// authored in the upgrade assets and also stored inside each stat of the player file.
struct StatLevelsData {
    /// What level index 0 adds to the stat (minimum 0).
    float StartValue = 0.0f;
    /// What level index 0 costs (minimum 0).
    int StartPrice = 0;
    /// Added to a level's increment at every IncreaseValueStep-th level (minimum 0).
    float IncreaseValue = 0.0f;
    /// Added to a level's price at every IncreasePriceStep-th level (minimum 0).
    int IncreasePrice = 0;
    /// Minimum 1 when authored; a stored 0 never adds.
    int IncreaseValueStep = 0;
    int IncreasePriceStep = 0;

    bool operator==(const StatLevelsData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("StartValue", StartValue);
        v("StartPrice", StartPrice);
        v("IncreaseValue", IncreaseValue);
        v("IncreasePrice", IncreasePrice);
        v("IncreaseValueStep", IncreaseValueStep);
        v("IncreasePriceStep", IncreasePriceStep);
    }
};

} // namespace Core::Configs::Meta
