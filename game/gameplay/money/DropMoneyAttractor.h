#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/money/DropMoney.h"
#include "game/gameplay/money/DropMoneyAttractorConfig.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <vector>

namespace Core::Meta {
class Wallet;
}

namespace Core::Environment {

/// Flies dropped coins to a wallet icon and adds their money to the wallet in matching steps.
///
/// One step a frame, at the end of the frame: the share t of the curve at the time gone sends the
/// first t of the coins off (each flies for FlyDuration and goes back to its pool on arrival) and
/// brings the wallet's gain up to t of the money. t never falls back, reads 1 once TotalDuration is
/// over (or at once when TotalDuration is 0 or less), so the wallet gets exactly the money given in
/// all, however the curve is authored. Complete fires once every coin is back (or gone).
///
/// The wallet and the runner must outlive the attraction; StopAttraction (also on Dispose and
/// destruction) ends it where it is, adding nothing more.
class DropMoneyAttractor {
public:
    DropMoneyAttractor(Meta::Wallet& wallet, const DropMoneyAttractorConfig& config,
                       std::vector<Engine::Ref<DropMoney>> droppedMoney, int realMoneyCount,
                       Bootstrap::IRoutineRunner& routineRunner, Engine::Vector3 attractionPosition);
    ~DropMoneyAttractor();
    DropMoneyAttractor(const DropMoneyAttractor&) = delete;
    DropMoneyAttractor& operator=(const DropMoneyAttractor&) = delete;

    /// Starts the attraction on the runner; its first step runs in this call.
    void StartAttraction();
    void StopAttraction();
    void Dispose() { StopAttraction(); }

    /// Fires once every coin has arrived.
    [[nodiscard]] Engine::Event<>& Complete() { return _complete; }
    [[nodiscard]] bool IsComplete() const { return _isComplete; }
    /// The money added to the wallet so far.
    [[nodiscard]] int AddedMoney() const { return _prevMoneyAccrual; }
    /// The coins it was given, in order.
    [[nodiscard]] const std::vector<Engine::Ref<DropMoney>>& DroppedMoney() const { return _droppedMoney; }
    /// The coins sent off so far.
    [[nodiscard]] int SentCoins() const { return _prevDropMoneyIndex; }

private:
    Engine::Task<void> Attraction(Engine::CancellationToken token);
    [[nodiscard]] float Share(float time) const;
    void MoveMoney(float t);
    void AddMoney(float t);

    Engine::Event<> _complete;
    Bootstrap::IRoutineRunner* _routineRunner;
    std::vector<Engine::Ref<DropMoney>> _droppedMoney;
    DropMoneyAttractorConfig _config;
    Meta::Wallet* _wallet;
    Bootstrap::RoutineHandle _attractionRoutine;
    int _realMoneyCount;
    Engine::Vector3 _attractionPosition;
    int _prevMoneyAccrual = 0;
    int _prevDropMoneyIndex = 0;
    bool _isComplete = false;
};

} // namespace Core::Environment
