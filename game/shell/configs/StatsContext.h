#pragma once

#include "game/shell/configs/PriceTextContextData.h"
#include "game/shell/configs/StatsContextData.h"

#include <vector>

namespace Core::Configs::Meta {

/// The stat texts and icons of one visual setting, and the look of price texts.
class StatsContext {
public:
    [[nodiscard]] const std::vector<Meta::StatsContextData>& StatsContextDataList() const {
        return _statsContextData;
    }
    [[nodiscard]] const Meta::PriceTextContextData& PriceTextContextData() const {
        return _priceTextContextData;
    }

    template <class V>
    void Fields(V& v) {
        v("_statsContextData", _statsContextData);
        v("_priceTextContextData", _priceTextContextData);
    }

private:
    std::vector<Meta::StatsContextData> _statsContextData;
    Meta::PriceTextContextData _priceTextContextData;
};

} // namespace Core::Configs::Meta
