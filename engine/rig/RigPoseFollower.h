#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/rig/Rig.h"

#include <vector>

namespace Engine {

/// Makes the rig on its object take the pose of another rig each frame, after the animators have
/// run: every bone (a transform without a renderer) whose name the source rig also has copies the
/// source bone's turn, and moves by as much as the source bone has moved from where it stood when
/// they were paired, so rigs of other proportions keep their own shape. Lets a figure that has no
/// animator of its own move with an animated one.
class RigPoseFollower : public Component {
public:
    /// Pairs the bones of this object's rig with those of `source`; nothing follows without a
    /// source or a rig here.
    void Follow(Rig* source);
    [[nodiscard]] Rig* Source() const { return _source.Get(); }
    [[nodiscard]] size_t PairedBones() const { return _pairs.size(); }

protected:
    void LateUpdate() override;

private:
    struct Pair {
        Ref<Transform> target;
        Ref<Transform> source;
        Vector3 targetRest;
        Vector3 sourceRest;
    };

    Ref<Rig> _source;
    std::vector<Pair> _pairs;
};

} // namespace Engine
