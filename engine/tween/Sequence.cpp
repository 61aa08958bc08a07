/*
 * Builds timelines by moving tweens out of the tween system's hands into a sequence node. Each
 * chained call looks the sequence up by id, checks that it can still be built, takes ownership of
 * the child if there is one, and gives the node a time to place it at. A refused call still
 * returns the handle, so the rest of the chain runs.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceNode.h"

namespace Engine {

namespace {
detail::SequenceNode* OpenSequence(uint64_t id) {
    // The cast gives null both for a dead id and for an id that names a plain tween; neither is
    // warned about.
    auto* node = dynamic_cast<detail::SequenceNode*>(detail::TweenControl::Find(id));
    if (node == nullptr) {
        return nullptr;
    }
    if (!node->IsOpen()) {
        Debug::LogWarning("A sequence takes new elements only before it starts and while it is not nested");
        return nullptr;
    }
    return node;
}

std::unique_ptr<detail::TweenNode> TakeChild(uint64_t sequenceId, const Tween& tween) {
    std::unique_ptr<detail::TweenNode> child;
    // A sequence cannot own itself: its own id skips the take and ends in the warning below. Id 0,
    // the empty handle, is ignored without one.
    if (tween.Id() != sequenceId) {
        child = detail::TweenControl::TakeForNesting(tween.Id());
    }
    if (!child && tween.Id() != 0) {
        Debug::LogWarning(
            "Only a tween that has not started and is in no sequence can be added to a sequence");
    }
    return child;
}
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // The sequence is checked before the child is taken. The other way round, a refusal would
    // leave the tween owned by a local pointer and destroy it.
    if (auto* node = OpenSequence(_id)) {
        if (auto child = TakeChild(_id, tween)) {
            node->Insert(node->duration, std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* node = OpenSequence(_id)) {
        if (auto child = TakeChild(_id, tween)) {
            // After an Append at 2 s, this start is also 2 s, whatever the length of that element.
            node->Insert(node->LastStart(), std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* node = OpenSequence(_id)) {
        if (auto child = TakeChild(_id, tween)) {
            node->Insert(atSeconds, std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* node = OpenSequence(_id)) {
        if (auto child = TakeChild(_id, tween)) {
            node->Prepend(std::move(child));
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* node = OpenSequence(_id)) {
        node->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* node = OpenSequence(_id)) {
        node->InsertCallback(node->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* node = OpenSequence(_id)) {
        node->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    if (auto* node = OpenSequence(_id)) {
        node->InsertCallback(node->LastStart(), std::move(callback));
    }
    return *this;
}

} // namespace Engine
