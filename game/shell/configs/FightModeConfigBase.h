#pragma once

#include "game/shell/configs/BossContext.h"
#include "game/shell/configs/UpdateDataConfigBase.h"

namespace Core::Configs::Modes {

/// The base of every fight configuration: how the opponent is presented.
class FightModeConfigBase {
public:
    virtual ~FightModeConfigBase() = default;

    [[nodiscard]] const BossContext& FightModeContext() const { return _fightModeContext; }

    /// Copies what a generated configuration takes from `source` and `data`; the base copies the
    /// context, whatever their kinds.
    virtual void UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase* data);

    template <class V>
    void Fields(V& v) {
        v("_fightModeContext", _fightModeContext);
    }

protected:
    BossContext _fightModeContext;
};

} // namespace Core::Configs::Modes
