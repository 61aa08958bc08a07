#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Engine {

class Material;
class Mesh;
class Rig;

/// A frozen copy of a rig that fades out, one piece of a speed-up trail. It draws through the
/// MeshFilter and MeshRenderer on its object, with its own copy of the material, whose "_Alpha"
/// falls by a fixed amount each frame after the capture; at 0 the renderer turns off and Faded is
/// raised, once. The owner then pools or destroys the object; a new Capture starts over, reusing
/// the ghost's mesh.
class RigGhost : public Component {
public:
    RigGhost() = default;

    /// A new object under `parent` (or at the scene's root) with a ghost, a mesh filter and a mesh
    /// renderer, drawing nothing until the first capture.
    static RigGhost* Create(std::string name = "RigGhost", Transform* parent = nullptr);

    /// Bakes `rig` as it stands now, moves this object to the rig root's world position and
    /// rotation (unscaled), and draws the copy with `material`, starting at the material's "_Alpha"
    /// (1 when it has none) and losing `alphaPerFrame` every frame from the next one. A ghost that
    /// starts at 0 or below draws nothing and fades out on the next frame.
    void Capture(const Rig& rig, const Material& material, float alphaPerFrame);

    [[nodiscard]] float Alpha() const { return _alpha; }
    /// True from a capture until the alpha reaches 0.
    [[nodiscard]] bool IsFading() const { return _fading; }

    /// Raised with this ghost when it has faded out.
    Event<RigGhost*> Faded;

protected:
    void Update() override;

private:
    std::shared_ptr<Mesh> _mesh;
    float _alpha = 0.0f;
    float _alphaPerFrame = 0.0f;
    bool _fading = false;
};

} // namespace Engine
