#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Core::Ads {

/// Waits for interstitials on behalf of others. One copy lives for the whole run: the first one
/// made is kept across scene loads, and any later copy destroys its own object when it wakes.
class InterstitialRunner : public Engine::Component {
public:
    /// The surviving copy, or null.
    [[nodiscard]] static InterstitialRunner* Instance();
    /// Forgets the surviving copy (tests).
    static void ResetInstance();

    /// True when the SDK has an interstitial for `id` now.
    [[nodiscard]] bool IsInterstitialAvailable(const std::string& id) const;
    /// Checks every 0.25 s of game time, the first check 0.25 s from now, until the SDK has an
    /// interstitial for `id`, then runs `callback` once. It never gives up and shows nothing
    /// itself; the wait ends quietly with the runner.
    void RequestInterstitial(const std::string& id, std::function<void()> callback);

protected:
    void Awake() override;

private:
    static Engine::Task<void> WaitForInterstitial(Engine::Ref<InterstitialRunner> self, std::string id,
                                                  std::function<void()> callback,
                                                  Engine::CancellationToken token);
    static Engine::Ref<InterstitialRunner>& Remembered();
};

} // namespace Core::Ads
