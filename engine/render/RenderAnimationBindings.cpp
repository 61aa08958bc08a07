/*
 * Lets animation clips drive float values on a renderer's material. The registered factory looks
 * up the object's renderer and binds a property to the name it is given, and that property then
 * reads and writes the material through the renderer.
 */
#include "engine/render/RenderAnimationBindings.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

class MaterialFloatProperty final : public AnimatedProperty {
public:
    MaterialFloatProperty(Renderer* renderer, std::string name)
        : AnimatedProperty(renderer), _renderer(renderer), _name(std::move(name)) {}

    float Read(int) const override { return _renderer->GetMaterial().GetFloat(_name); }
    void Write(const Values& values, unsigned mask) override {
        // A float has one component, so only bit 0 counts; a mask of 2 leaves the material
        // untouched.
        if (mask & 1u) {
            _renderer->GetMaterial().SetFloat(_name, values[0]);
        }
    }

private:
    Renderer* _renderer;
    std::string _name;
};

} // namespace

void RenderAnimationBindings::Register() {
    AnimationBindings::RegisterFamily(
        "material", [](GameObject& object, const std::string& name) -> std::unique_ptr<AnimatedProperty> {
            auto* renderer = object.GetComponent<Renderer>();
            if (renderer == nullptr) {
                return nullptr;
            }
            return std::make_unique<MaterialFloatProperty>(renderer, name);
        });
}

} // namespace Engine
