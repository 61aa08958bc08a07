/*
 * Plays tweens and callbacks laid out on one timeline, in either direction. Elements are kept
 * sorted by start; Apply turns loop time into a position and walks there from _at, pausing at each
 * time where a child starts, ends its delay or finishes, so a long frame still meets them in
 * order. Children are moved by their sequence through SeekInParent. A callback may kill or move
 * the root, so each walk carries the root's moveSerial and gives up when it changes.
 */
#include "engine/tween/detail/SequenceNode.h"

#include "engine/core/Mathf.h"

#include <algorithm>

namespace Engine::detail {

SequenceNode::SequenceNode(uint64_t id) : TweenNode(id, 0.0) {
    ease.ease = Ease::Linear;
}

void SequenceNode::AddElement(Element element) {
    // upper_bound places an element after those with an equal start, so elements sharing a time
    // run in the order they were added.
    auto at = std::upper_bound(_elements.begin(), _elements.end(), element.start,
                               [](double start, const Element& e) { return start < e.start; });
    // Follows the element added last, which need not be the one that starts latest.
    _lastStart = element.start;
    _elements.insert(at, std::move(element));
}

void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> tween) {
    at = std::max(at, 0.0);
    tween->parent = this;
    // Inside a sequence an endless tween plays one pass; the sequence itself may loop.
    if (tween->loops < 0) {
        tween->loops = 1;
    }
    // A tween with a span of 1.5 inserted at 1 stretches a 2-second sequence to 2.5; one that fits
    // inside leaves the length alone.
    duration = std::max(duration, at + tween->Span());
    Element element;
    element.start = at;
    element.tween = std::move(tween);
    AddElement(std::move(element));
}

void SequenceNode::Prepend(std::unique_ptr<TweenNode> tween) {
    if (tween->loops < 0) {
        tween->loops = 1;
    }
    // Measured after the loop count is made finite, since every start moves by this span.
    // Prepending 0.5 to a 2-second sequence gives 2.5.
    double shift = tween->Span();
    for (Element& e : _elements) {
        e.start += shift;
    }
    duration += shift;
    // Insert sets _lastStart to 0, so the shifted value is kept here and put back afterwards.
    double lastStart = _lastStart + shift;
    Insert(0.0, std::move(tween));
    _lastStart = lastStart;
}

void SequenceNode::InsertCallback(double at, TweenCallback callback) {
    at = std::max(at, 0.0);
    duration = std::max(duration, at);
    Element element;
    element.start = at;
    element.callback = std::move(callback);
    AddElement(std::move(element));
}

// Adds no element, only length, so an interval at the very end still counts as playing time.
void SequenceNode::AppendInterval(double seconds) {
    duration += std::max(seconds, 0.0);
}

// One dead target anywhere inside makes the whole sequence report false, and the manager then ends
// all of it.
bool SequenceNode::TargetsAlive() const {
    if (!OwnTargetAlive()) {
        return false;
    }
    for (const Element& e : _elements) {
        if (e.tween && !e.tween->TargetsAlive()) {
            return false;
        }
    }
    return true;
}

void SequenceNode::ForEachChild(const std::function<void(TweenNode&)>& visit) {
    for (Element& e : _elements) {
        if (e.tween) {
            visit(*e.tween);
            e.tween->ForEachChild(visit);
        }
    }
}

bool SequenceNode::Stopped(unsigned serial) {
    TweenNode& root = Root();
    return root.killed || root.lost || root.moveSerial != serial;
}

void SequenceNode::Apply(double loopTime, int loop, TweenMove move) {
    const unsigned serial = Root().moveSerial;
    if (loop != _loop) {
        if (loopType == LoopType::Yoyo) {
            // A forward pass begins at time 0: its callbacks may run again.
            if (loop % 2 == 0) {
                for (Element& e : _elements) {
                    e.fired = false;
                }
            }
        } else {
            // Other loop types begin the new pass at time 0, so started children are put back
            // first. That seeks them, which can stop the root, hence the check.
            ResetElements();
            if (Stopped(serial)) {
                return;
            }
        }
        _loop = loop;
    }
    double at = loopTime;
    if (!ease.IsLinear() && duration > 0.0) {
        // Eased progress of 0.25 in a 4-second sequence gives time 1. The clamp keeps an
        // overshooting ease within the timeline.
        at = duration * Mathf::Clamp01(EasedProgress(loopTime));
    }
    // Direction comes from the last position, not the play direction, because an ease may dip and
    // move time back during forward play.
    if (at >= _at) {
        Forward(_at, at, move, serial);
    } else {
        Backward(_at, at, move, serial);
    }
}

void SequenceNode::ResetElements() {
    // Last to first, so when two children drive the same value the earlier one's start is written
    // last and stands.
    for (size_t i = _elements.size(); i-- > 0;) {
        Element& e = _elements[i];
        e.fired = false;
        if (e.tween && e.tween->startedUp) {
            e.tween->SeekInParent(0.0, TweenMove::Jump);
            e.tween->ResetForRewind();
        }
    }
    _at = 0.0;
}

// Unlike ResetElements, this seeks no child before clearing its state.
void SequenceNode::ResetForRewind() {
    TweenNode::ResetForRewind();
    for (Element& e : _elements) {
        e.fired = false;
        if (e.tween) {
            e.tween->ResetForRewind();
        }
    }
    _at = 0.0;
    _loop = 0;
}

// Lists the times strictly between the two ends; the caller handles `to` itself. Going from 0 to
// 1, a child at 0.2 with delay 0.1 and span 0.5 gives 0.2, 0.3 and 0.7.
std::vector<double> SequenceNode::MarksOnTheWay(double from, double to) const {
    const bool forward = to > from;
    std::vector<double> marks;
    auto mark = [&](double t) {
        bool between =
            forward ? t > from && t < to - TweenTimeEpsilon : t < from && t > to + TweenTimeEpsilon;
        if (between) {
            marks.push_back(t);
        }
    };
    for (const Element& e : _elements) {
        mark(e.start);
        if (e.tween) {
            mark(e.start + e.tween->delay);
            mark(e.start + e.tween->Span());
        }
    }
    if (forward) {
        std::sort(marks.begin(), marks.end());
    } else {
        std::sort(marks.begin(), marks.end(), std::greater<>());
    }
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

void SequenceNode::Forward(double from, double to, TweenMove move, unsigned serial) {
    for (double t : MarksOnTheWay(from, to)) {
        ForwardTo(t, move, serial);
        if (Stopped(serial)) {
            return;
        }
    }
    ForwardTo(to, move, serial);
}

void SequenceNode::Backward(double from, double to, TweenMove move, unsigned serial) {
    for (double t : MarksOnTheWay(from, to)) {
        BackwardTo(t, move, serial);
        if (Stopped(serial)) {
            return;
        }
    }
    BackwardTo(to, move, serial);
}

void SequenceNode::ForwardTo(double at, TweenMove move, unsigned serial) {
    _at = at;
    TweenNode& root = Root();
    // Elements are read by index: a callback may not add any (the sequence has started), but it
    // may move this sequence again, which the serial check notices.
    for (size_t i = 0; i < _elements.size(); ++i) {
        Element& e = _elements[i];
        if (e.start > at + TweenTimeEpsilon) {
            break;
        }
        if (!e.tween) {
            if (!e.fired) {
                // Marked before the call, so a callback that moves this sequence again does not
                // run itself twice. A move other than Play marks it without calling.
                e.fired = true;
                if (move == TweenMove::Play) {
                    Invoke(e.callback, root);
                }
            }
        } else {
            TweenNode& tween = *e.tween;
            double local = std::clamp(at - e.start, 0.0, tween.Span());
            // A finished child is left alone, or it would write its end value again on every later
            // move.
            if (tween.startedUp && tween.complete && local >= tween.Span()) {
                continue;
            }
            tween.SeekInParent(local, move);
        }
        if (Stopped(serial)) {
            return;
        }
    }
}

void SequenceNode::BackwardTo(double at, TweenMove move, unsigned serial) {
    _at = at;
    for (size_t i = _elements.size(); i-- > 0;) {
        Element& e = _elements[i];
        if (!e.tween) {
            if (e.fired && e.start > at + TweenTimeEpsilon) {
                // Going back only rearms the callback; it runs when play next passes it forwards.
                e.fired = false;
            }
            continue;
        }
        TweenNode& tween = *e.tween;
        if (!tween.startedUp) {
            continue;
        }
        double local = std::max(at - e.start, 0.0);
        // The delay is taken off to compare with the child's own position: start 1, delay 0.5 and
        // time 2 give local 1 and target 0.5. SeekInParent still gets the time with the delay
        // included.
        double target = std::clamp(local - tween.delay, 0.0, tween.TotalDuration());
        // Only a child that really has to go back is moved; one whose end still lies behind `at`
        // keeps its finished state.
        if (target < tween.position || (tween.complete && target < tween.TotalDuration())) {
            tween.SeekInParent(local, move);
            if (Stopped(serial)) {
                return;
            }
        }
    }
}

} // namespace Engine::detail
