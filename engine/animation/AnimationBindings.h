#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The properties clips can animate, registered by name. A track names a property and, for
/// vectors and colours, one channel: "localPosition.x", "color.a". The transform's
/// "localPosition", "localEulerAngles" (degrees) and "localScale" are always there; other engine
/// parts add theirs with RegisterProperty, or a family of named numbers with RegisterFamily
/// ("material._Alpha").
class AnimationBindings {
public:
    /// Finds the property on an object; nullptr when the object lacks what it needs.
    using Binder = std::function<std::unique_ptr<AnimatedProperty>(GameObject&)>;
    /// Finds the number called `name` of a family on an object; nullptr when it cannot.
    using FamilyBinder =
        std::function<std::unique_ptr<AnimatedProperty>(GameObject&, const std::string& name)>;

    /// Registers (or replaces) `name`, whose channels are called `channels` (none for one number).
    static void Register(std::string name, std::vector<std::string> channels, Binder binder);
    /// Registers (or replaces) the family `prefix`: a track "<prefix>.<name>" animates one number.
    static void RegisterFamily(std::string prefix, FamilyBinder binder);

    /// Registers a property of the first TComponent on the object, read and written through members.
    /// TValue is float, Vector2, Vector3 or Color.
    template <class TComponent, class TValue>
    static void RegisterProperty(std::string name, TValue (TComponent::*getter)() const,
                                 void (TComponent::*setter)(TValue));

    struct Channel {
        Binder binder;        ///< empty when the property is unknown
        std::string property; ///< the registered name
        int index = 0;
    };
    /// Splits a track's property ("localScale.y") into its registered property and channel.
    [[nodiscard]] static Channel Resolve(std::string_view trackProperty);
    /// How many channels the registered property (as Resolve names it) has: 1 for a single number.
    [[nodiscard]] static int ChannelCount(std::string_view property);
};

namespace detail {

template <class T>
struct AnimationChannels;

template <>
struct AnimationChannels<float> {
    static std::vector<std::string> Names() { return {}; }
    static float Get(float v, int) { return v; }
    static void Set(float& v, int, float x) { v = x; }
};
template <>
struct AnimationChannels<Vector2> {
    static std::vector<std::string> Names() { return {"x", "y"}; }
    static float Get(Vector2 v, int i) { return i == 0 ? v.x : v.y; }
    static void Set(Vector2& v, int i, float x) { (i == 0 ? v.x : v.y) = x; }
};
template <>
struct AnimationChannels<Vector3> {
    static std::vector<std::string> Names() { return {"x", "y", "z"}; }
    static float Get(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
    static void Set(Vector3& v, int i, float x) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = x; }
};
template <>
struct AnimationChannels<Color> {
    static std::vector<std::string> Names() { return {"r", "g", "b", "a"}; }
    static float Get(Color c, int i) { return i == 0 ? c.r : (i == 1 ? c.g : (i == 2 ? c.b : c.a)); }
    static void Set(Color& c, int i, float x) { (i == 0 ? c.r : (i == 1 ? c.g : (i == 2 ? c.b : c.a))) = x; }
};

template <class TComponent, class TValue>
class MemberProperty final : public AnimatedProperty {
public:
    MemberProperty(TComponent* component, TValue (TComponent::*getter)() const,
                   void (TComponent::*setter)(TValue))
        : AnimatedProperty(component), _component(component), _getter(getter), _setter(setter) {}

    float Read(int channel) const override {
        return AnimationChannels<TValue>::Get((_component->*_getter)(), channel);
    }
    void Write(const Values& values, unsigned mask) override {
        TValue value = (_component->*_getter)();
        for (int i = 0; i < MaxChannels; ++i) {
            if (mask & (1u << i)) {
                AnimationChannels<TValue>::Set(value, i, values[i]);
            }
        }
        (_component->*_setter)(value);
    }

private:
    TComponent* _component;
    TValue (TComponent::*_getter)() const;
    void (TComponent::*_setter)(TValue);
};

} // namespace detail

template <class TComponent, class TValue>
void AnimationBindings::RegisterProperty(std::string name, TValue (TComponent::*getter)() const,
                                         void (TComponent::*setter)(TValue)) {
    Register(std::move(name), detail::AnimationChannels<TValue>::Names(),
             [getter, setter](GameObject& object) -> std::unique_ptr<AnimatedProperty> {
                 auto* component = object.GetComponent<TComponent>();
                 if (component == nullptr) {
                     return nullptr;
                 }
                 return std::make_unique<detail::MemberProperty<TComponent, TValue>>(component, getter,
                                                                                     setter);
             });
}

} // namespace Engine
