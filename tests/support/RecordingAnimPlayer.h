#pragma once

#include "framework/ui/animation/UiBaseAnimUtil.h"

#include <vector>

namespace Orvelle::Testing {

/// An animation player that records the kinds it is asked for. It ends each request at once,
/// unless holding is switched on: then it keeps them until EndHeld.
class RecordingAnimPlayer : public Core::Ui::UiBaseAnimUtil {
public:
    std::vector<Core::Ui::AnimType> played;
    bool hold = false;

    void EndHeld() {
        auto held = std::move(_held);
        _held.clear();
        for (auto& request : held) {
            OnPlayEnded(request);
        }
    }
    [[nodiscard]] size_t HeldCount() const { return _held.size(); }

    void Stop() override {}
    void StopByIndex(int) override {}
    void Restart() override {}

protected:
    void OnPlayByType(Core::Ui::AnimType type, Core::Ui::PlayRequestPtr request) override {
        played.push_back(type);
        if (hold) {
            _held.push_back(std::move(request));
        } else {
            OnPlayEnded(request);
        }
    }
    void OnPlay(Core::Ui::PlayRequestPtr request) override { OnPlayEnded(request); }
    void OnPlayByIndex(int, Core::Ui::PlayRequestPtr request) override { OnPlayEnded(request); }
    void OnPlayRandom(Core::Ui::PlayRequestPtr request) override { OnPlayEnded(request); }
    void OnPlayRandomRange(int, int, Core::Ui::PlayRequestPtr request) override { OnPlayEnded(request); }
    void OnPlayQueue(Core::Ui::PlayRequestPtr request) override { OnPlayEnded(request); }

private:
    std::vector<Core::Ui::PlayRequestPtr> _held;
};

} // namespace Orvelle::Testing
