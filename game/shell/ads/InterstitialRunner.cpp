/*
 * Keeps one runner alive across scenes and lets callers wait on it for an interstitial. Awake
 * settles which copy is remembered, and each request then runs its own polling coroutine, tied to
 * the runner by a reference and its destroy token.
 */
#include "game/shell/ads/InterstitialRunner.h"

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"

namespace Core::Ads {

namespace {
constexpr float CheckIntervalSeconds = 0.25f;
}

Engine::Ref<InterstitialRunner>& InterstitialRunner::Remembered() {
    static Engine::Ref<InterstitialRunner> instance;
    return instance;
}

InterstitialRunner* InterstitialRunner::Instance() {
    return Remembered().Get();
}

void InterstitialRunner::ResetInstance() {
    Remembered() = {};
}

void InterstitialRunner::Awake() {
    InterstitialRunner* existing = Remembered().Get();
    // A remembered runner that has since been destroyed reads as null here, so a later copy can
    // take its place.
    if (existing != nullptr && existing != this) {
        Engine::Object::Destroy(GetGameObject());
        return;
    }
    Remembered() = this;
    Engine::GameObject* object = GetGameObject();
    // Only an object without a parent is marked to persist; a child shares the lifetime of its
    // parent.
    if (object->Parent() == nullptr) {
        Engine::SceneManager::Get().DontDestroyOnLoad(object);
    }
}

bool InterstitialRunner::IsInterstitialAvailable(const std::string& id) const {
    return Engine::PublisherSdk::IsInterstitialAvailable(id);
}

void InterstitialRunner::RequestInterstitial(const std::string& id, std::function<void()> callback) {
    // The coroutine takes the id and callback by value, since it goes on after this call returns
    // and the caller's string may be gone by then.
    WaitForInterstitial(Engine::Ref<InterstitialRunner>(this), id, std::move(callback),
                        GetCancellationTokenOnDestroy())
        .Forget();
}

Engine::Task<void> InterstitialRunner::WaitForInterstitial(Engine::Ref<InterstitialRunner> self,
                                                           std::string id, std::function<void()> callback,
                                                           Engine::CancellationToken token) {
    while (true) {
        co_await Engine::Async::DelaySeconds(CheckIntervalSeconds, Engine::TimeKind::Game, token);
        // The runner may have been destroyed during the delay, in which case the callback is
        // dropped without being run.
        if (self.Get() == nullptr) {
            co_return;
        }
        if (Engine::PublisherSdk::IsInterstitialAvailable(id)) {
            if (callback) {
                callback();
            }
            co_return;
        }
    }
}

} // namespace Core::Ads
