#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

/// A scene load or unload in progress. It completes in the scene phase of a later frame, never
/// inside the call that asked for it. Await it (`co_await op`) or add a callback.
class SceneOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, std::string sceneName, int requestFrame)
        : _kind(kind), _sceneName(std::move(sceneName)), _requestFrame(requestFrame) {}
    ~SceneOperation();
    SceneOperation(const SceneOperation&) = delete;
    SceneOperation& operator=(const SceneOperation&) = delete;

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] const std::string& SceneName() const { return _sceneName; }
    [[nodiscard]] bool IsDone() const { return _done; }
    [[nodiscard]] bool Succeeded() const { return _done && _error.empty(); }
    /// Why the operation failed (unknown scene, builder threw, nothing to unload); empty on success.
    [[nodiscard]] const std::string& Error() const { return _error; }
    /// The loaded scene while it is loaded; nullptr for unloads, failures and unloaded scenes.
    [[nodiscard]] Scene* GetScene() const;
    [[nodiscard]] int SceneHandle() const { return _sceneHandle; }
    [[nodiscard]] int RequestFrame() const { return _requestFrame; }

    /// Runs `callback` when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void(SceneOperation&)> callback);

    // Awaiting yields the loaded scene (nullptr for unloads and failures).
    [[nodiscard]] bool await_ready() const { return _done; }
    void await_suspend(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }
    Scene* await_resume() const { return GetScene(); }

private:
    friend class SceneManager;
    void Complete(std::string error);

    Kind _kind;
    std::string _sceneName;
    int _requestFrame;
    int _sceneHandle = 0;
    bool _done = false;
    std::string _error;
    std::vector<std::coroutine_handle<>> _waiters;
    std::vector<std::function<void(SceneOperation&)>> _callbacks;
};

using SceneOperationPtr = std::shared_ptr<SceneOperation>;

/// Lets code await a scene operation held by pointer: `co_await SceneManager::Get().LoadSceneAsync(...)`.
struct SceneOperationAwaiter {
    SceneOperationPtr operation;
    [[nodiscard]] bool await_ready() const { return operation->await_ready(); }
    void await_suspend(std::coroutine_handle<> waiter) { operation->await_suspend(waiter); }
    Scene* await_resume() const { return operation->await_resume(); }
};

inline SceneOperationAwaiter operator co_await(SceneOperationPtr operation) {
    return {std::move(operation)};
}

} // namespace Engine
