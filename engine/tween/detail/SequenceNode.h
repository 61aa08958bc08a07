#pragma once

#include "engine/tween/detail/TweenNode.h"

#include <memory>
#include <vector>

namespace Engine::detail {

/// A timeline of tweens and callbacks. Moving it moves its tweens to the same time; a move that
/// covers several starts, ends or callbacks is cut at each of them, so everything inside happens in
/// time order (ties in the order the elements were added). Callbacks run when the playhead passes
/// them going forward.
class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(uint64_t id);

    [[nodiscard]] bool IsSequence() const override { return true; }
    /// Elements can be added until the sequence first moves, and not once it sits inside another.
    [[nodiscard]] bool IsOpen() const { return !startedUp && parent == nullptr; }
    /// Places `tween` (a root taken from the manager) at `at` seconds.
    void Insert(double at, std::unique_ptr<TweenNode> tween);
    /// Places `tween` at time 0 and moves every other element later by its span.
    void Prepend(std::unique_ptr<TweenNode> tween);
    void InsertCallback(double at, TweenCallback callback);
    /// Makes the sequence `seconds` longer.
    void AppendInterval(double seconds);
    /// Where the last tween or callback was placed (a join goes there).
    [[nodiscard]] double LastStart() const { return _lastStart; }

    [[nodiscard]] bool TargetsAlive() const override;
    void ForEachChild(const std::function<void(TweenNode&)>& visit) override;

protected:
    void Apply(double loopTime, int loop, TweenMove move) override;
    void ResetForRewind() override;

private:
    struct Element {
        double start = 0.0;
        std::unique_ptr<TweenNode> tween; // empty for a callback
        TweenCallback callback;
        bool fired = false;
    };

    /// Element starts, delay ends and ends strictly between `from` and `to`, in the order of travel:
    /// each is stepped to on its own so callbacks fire in time order.
    [[nodiscard]] std::vector<double> MarksOnTheWay(double from, double to) const;
    void Forward(double from, double to, TweenMove move, unsigned serial);
    void Backward(double from, double to, TweenMove move, unsigned serial);
    void ForwardTo(double at, TweenMove move, unsigned serial);
    void BackwardTo(double at, TweenMove move, unsigned serial);
    /// Puts every element back to time 0 without callbacks (a new restart pass).
    void ResetElements();
    [[nodiscard]] bool Stopped(unsigned serial);
    void AddElement(Element element);

    std::vector<Element> _elements; // by start time, then by insertion
    double _lastStart = 0.0;
    double _at = 0.0; // sequence time last applied, inside the current pass
    int _loop = 0;
};

} // namespace Engine::detail
