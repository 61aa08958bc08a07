/*
 * Both update calls walk one shared list and differ only in the flight step they run; each ends
 * with the same clean-up, so Count no longer includes a flight that finished during the frame.
 */
#include "game/gameplay/money/MoneyMoveStorageService.h"

namespace Core::Environment {

void MoneyMoveStorageService::UpdateMoveInStorage() {
    for (const Engine::Ref<CollectableResource>& entry : _moneyMoveList) {
        if (CollectableResource* money = entry.Get()) {
            money->UpdateMovePosition();
        }
    }
    CleanUp();
}

void MoneyMoveStorageService::UpdateMagnetMoveInStorage() {
    for (const Engine::Ref<CollectableResource>& entry : _moneyMoveList) {
        if (CollectableResource* money = entry.Get()) {
            money->UpdateMagnetMovePosition();
        }
    }
    CleanUp();
}

void MoneyMoveStorageService::CleanUp() {
    // Walks from the back so that erasing an entry shifts only entries already checked, and the
    // rest keep their order.
    for (size_t i = _moneyMoveList.size(); i-- > 0;) {
        CollectableResource* money = _moneyMoveList[i].Get();
        if (money == nullptr || !money->IsMoving()) {
            _moneyMoveList.erase(_moneyMoveList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace Core::Environment
