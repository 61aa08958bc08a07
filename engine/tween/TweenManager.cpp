/*
 * Keeps root tweens in two lists and moves them once a frame. A new node enters the id map and
 * _pending, the next Update shifts it to _active and steps it, and a killed one is freed once the
 * loop is over. Handles hold ids, so a failed lookup means the tween is gone. Nested tweens are
 * owned by their sequence: they stay in the id map, but not in the lists.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cassert>

namespace Engine {

namespace {
TweenManager* g_current = nullptr;
} // namespace

TweenManager::TweenManager() {
    assert(g_current == nullptr && "one tween manager at a time");
    g_current = this;
}

TweenManager::~TweenManager() {
    // Handles go dead first, so code run by freed callbacks' captures finds no tweens.
    g_current = nullptr;
    // The map holds raw pointers into the two lists, so it is emptied before the nodes are freed.
    _byId.clear();
    _pending.clear();
    _active.clear();
}

TweenManager& TweenManager::Current() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

bool TweenManager::Exists() {
    return g_current != nullptr;
}

// Nested ids go too, at any depth, because a sequence's ForEachChild descends into its children.
void TweenManager::Unregister(detail::TweenNode& node) {
    _byId.erase(node.id);
    node.ForEachChild([this](detail::TweenNode& child) { _byId.erase(child.id); });
}

void TweenManager::Update() {
    const double gameSeconds = Time::DeltaTime();
    const double realSeconds = Time::UnscaledDeltaTime();
    for (auto& node : _pending) {
        // A slot is empty when TakeForNesting moved its node out before this pass.
        if (node) {
            _active.push_back(std::move(node));
        }
    }
    _pending.clear();

    // New tweens go to _pending, so _active keeps its length during the pass; a slot empties when
    // its tween is taken into a sequence.
    for (size_t i = 0; i < _active.size(); ++i) {
        detail::TweenNode* node = _active[i].get();
        if (node == nullptr || node->killed) {
            continue;
        }
        // Tested before the playing flag, so a paused tween also ends when its target dies. The
        // kill is quiet: onKill does not fire.
        if (!node->TargetsAlive()) {
            detail::TweenControl::Kill(*node, true);
            continue;
        }
        if (!node->playing || node->complete) {
            continue;
        }
        double seconds = node->clock == TimeKind::Game ? gameSeconds : realSeconds;
        detail::TweenControl::Guarded(*node, [&] { node->Step(seconds); });
        // A callback may have killed the node during the step, so the flag is read again. Without
        // autoKill a finished tween stays in _active and is skipped until it is moved or killed.
        if (!node->killed && node->complete && node->autoKill) {
            detail::TweenControl::Kill(*node, false);
        }
    }
    // Erasing waits until the loop is over, so a kill made from a callback does not free a node
    // whose Step is still running.
    std::erase_if(_active,
                  [](const std::unique_ptr<detail::TweenNode>& node) { return !node || node->killed; });
}

int TweenManager::KillAll(bool complete) {
    // Ids are gathered first because a kill can run callbacks that add or kill tweens while the
    // lists are being walked. Each id is then looked up again: if ending the first of three also
    // kills the third, the result is 2.
    std::vector<uint64_t> ids;
    for (const auto* list : {&_active, &_pending}) {
        for (const auto& node : *list) {
            if (node && !node->killed) {
                ids.push_back(node->id);
            }
        }
    }
    int killed = 0;
    for (uint64_t id : ids) {
        if (detail::TweenControl::FindRoot(id) != nullptr) {
            detail::TweenControl::Kill(id, complete);
            ++killed;
        }
    }
    return killed;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&_active, &_pending}) {
        for (const auto& node : *list) {
            if (node && !node->killed) {
                ++count;
            }
        }
    }
    return count;
}

// --- The handles' door ---

namespace detail {

// The first id is 1, which leaves 0 free to mean "no tween": Add returns it on failure and Find
// rejects it.
uint64_t TweenControl::NextId() {
    // Process-wide, so a handle kept from an earlier runtime never names a new tween.
    static uint64_t next = 0;
    return ++next;
}

uint64_t TweenControl::Add(std::unique_ptr<TweenNode> node) {
    if (!TweenManager::Exists()) {
        Debug::LogWarning("A tween was created with no engine runtime; it will not run");
        return 0;
    }
    TweenManager& manager = TweenManager::Current();
    // Read now, since the move into _pending leaves node empty.
    uint64_t id = node->id;
    manager._byId[id] = node.get();
    node->ForEachChild([&](TweenNode& child) { manager._byId[child.id] = &child; });
    manager._pending.push_back(std::move(node));
    return id;
}

TweenNode* TweenControl::Find(uint64_t id) {
    if (id == 0 || !TweenManager::Exists()) {
        return nullptr;
    }
    auto& byId = TweenManager::Current()._byId;
    auto it = byId.find(id);
    return it != byId.end() ? it->second : nullptr;
}

// A nested tween is found by Find but refused here, so callers cannot end it apart from its
// sequence.
TweenNode* TweenControl::FindRoot(uint64_t id) {
    TweenNode* node = Find(id);
    return node != nullptr && !node->IsNested() ? node : nullptr;
}

// Hands over ownership of a root that has not started, or returns null. The node keeps its
// address, so its id in the map stays valid; the emptied slot is dropped by a later pass. _active
// is searched too, as a tween paused before its first step waits there.
std::unique_ptr<TweenNode> TweenControl::TakeForNesting(uint64_t id) {
    TweenNode* node = FindRoot(id);
    if (node == nullptr || node->startedUp || node->killed) {
        return nullptr;
    }
    TweenManager& manager = TweenManager::Current();
    for (auto* list : {&manager._pending, &manager._active}) {
        for (auto& slot : *list) {
            if (slot.get() == node) {
                return std::move(slot);
            }
        }
    }
    return nullptr;
}

void TweenControl::Kill(TweenNode& root, bool quietly) {
    if (root.killed) {
        return;
    }
    // Set before onKill fires, so a kill made from that callback returns at once and onKill runs
    // no more than once. The ids are dropped before it as well, so the callback finds the handle
    // dead.
    root.killed = true;
    root.playing = false;
    if (TweenManager::Exists()) {
        TweenManager::Current().Unregister(root);
    }
    if (!quietly && !root.lost) {
        root.Fire(root.onKill);
    }
}

void TweenControl::Guarded(TweenNode& root, const std::function<void()>& move) {
    if (!Engine::Guarded(move, "a tween") || root.lost) {
        Kill(root, true);
    }
}

// Returns a snapshot, so callers may kill while walking it. Only the lists are searched: a tween
// inside a sequence is not found through its own target.
std::vector<uint64_t> TweenControl::RootsOf(const Object* target) {
    std::vector<uint64_t> ids;
    if (target == nullptr || !TweenManager::Exists()) {
        return ids;
    }
    ObjectHandle handle = target->Handle();
    TweenManager& manager = TweenManager::Current();
    for (const auto* list : {&manager._active, &manager._pending}) {
        for (const auto& node : *list) {
            if (node && !node->killed && node->bound && node->target == handle) {
                ids.push_back(node->id);
            }
        }
    }
    return ids;
}

} // namespace detail

} // namespace Engine
