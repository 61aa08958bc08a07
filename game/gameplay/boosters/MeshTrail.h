#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/rig/RigGhost.h"

#include <vector>

namespace Core::Boosters {

/// The speed-up's trail: every _meshRefreshRate seconds while it plays and the buyer has moved, a
/// baked copy of each rig the buyer shows now is left behind and fades out. Ghosts come from a
/// pool of this trail's own and go back to it once faded; each ghost reuses its mesh.
class MeshTrail : public Engine::Component {
public:
    static constexpr float DefaultMeshRefreshRate = 0.1f;
    static constexpr float DefaultAlphaChange = 0.015f;

    /// Plays the trail for `time` seconds of game time, starting over when it already plays.
    void PlayEffect(float time);
    /// Where the buyer is measured from (its own transform when not set).
    void Init(Engine::Transform* positionSpawn) { positionToSpawn = positionSpawn; }
    void SetMaterial(const Engine::Material& material) { mat = material; }

    [[nodiscard]] bool IsTrailActive() const { return isTrailActive; }
    /// Ghosts still fading.
    [[nodiscard]] size_t FadingCount() const { return _listCachedPool.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bake();
    Engine::RigGhost* TakeGhost();
    void Release(Engine::RigGhost* ghost);
    [[nodiscard]] Engine::Vector3 CurrentPosition() const;

    float _meshRefreshRate = DefaultMeshRefreshRate;
    Engine::Material mat{"MeshTrail", Engine::Color(0.55f, 0.85f, 1.0f, 0.6f)};
    const char* _shaderVarRef = "_Alpha";
    float _alphaChange = DefaultAlphaChange;
    bool isTrailActive = false;
    std::vector<Engine::Ref<Engine::RigGhost>> _listCachedPool;
    std::vector<Engine::Ref<Engine::RigGhost>> _pool;
    Engine::Ref<Engine::Transform> positionToSpawn;
    float _activeTime = 0.0f;
    float _untilNextBake = 0.0f;
    Engine::Vector3 _cachedPosition;
    bool _hasCachedPosition = false;
};

} // namespace Core::Boosters
