#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

/// Settings shared by a UI object and everything below it: alpha multiplies down the tree,
/// interactable and blocks-raycasts are ANDed down it. A group that ignores parent groups starts
/// the chain afresh. A disabled group has no effect.
///
/// A non-interactable group still blocks raycasts; only selectables below it ignore presses.
class CanvasGroup final : public Component {
public:
    /// What the chain of groups above (and on) an object amounts to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    [[nodiscard]] float Alpha() const { return _alpha; }
    /// Clamped to [0, 1]; not a number counts as 0.
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    /// Combines this group into the state inherited from above.
    [[nodiscard]] State Combine(State parent) const;
    /// The effective state at `object`, from every enabled group on it and above it.
    [[nodiscard]] static State Evaluate(const GameObject* object);

protected:
    void Awake() override;
    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }
    void OnDestroy() override;

private:
    void NotifySelectables();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
