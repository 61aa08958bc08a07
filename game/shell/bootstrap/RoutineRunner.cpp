#include "game/shell/bootstrap/RoutineRunner.h"

#include <utility>
#include <vector>

namespace Core::Bootstrap {

struct RoutineRunner::Entry {
    Engine::CancellationTokenSource source;
    // Kept until the routine ends: a routine written as a lambda coroutine reads its captures
    // from this object.
    Routine routine;
};

struct RoutineRunner::State {
    std::map<uint64_t, std::shared_ptr<Entry>> running;
    uint64_t nextId = 0;
    bool stopped = false;
};

RoutineRunner::RoutineRunner() : _state(std::make_shared<State>()) {}

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
    if (!routine || _state->stopped) {
        return {};
    }
    const uint64_t id = ++_state->nextId;
    auto entry = std::make_shared<Entry>();
    entry->routine = std::move(routine);
    _state->running.emplace(id, entry);

    Engine::Task<void> task = entry->routine(entry->source.Token());
    std::weak_ptr<State> weak = _state;
    task.OnCompleted([weak, id] {
        if (auto state = weak.lock()) {
            state->running.erase(id);
        }
    });
    task.Forget();
    return RoutineHandle(id);
}

void RoutineRunner::StopRoutine(RoutineHandle handle) {
    auto found = _state->running.find(handle.Id());
    if (found != _state->running.end()) {
        // The entry stays until the routine has left its wait, so the routine's captures outlive it.
        found->second->source.Cancel();
    }
}

size_t RoutineRunner::RunningCount() const {
    return _state->running.size();
}

void RoutineRunner::OnDestroy() {
    StopAll();
}

void RoutineRunner::StopAll() {
    _state->stopped = true;
    std::vector<std::shared_ptr<Entry>> entries;
    for (auto& [id, entry] : _state->running) {
        entries.push_back(entry);
    }
    for (auto& entry : entries) {
        entry->source.Cancel();
    }
}

} // namespace Core::Bootstrap
