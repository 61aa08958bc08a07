/*
 * Turns the property text of a track into an object that can read and write the value. One
 * process-wide list, seeded with the transform's position, scale and Euler angles, maps names to
 * binders; a second one maps prefixes to families of single numbers. Resolve only splits the text
 * and picks a binder, and no game object is touched until the caller runs that binder. Registering
 * a name or prefix again overwrites its entry, so each stays unique in its list.
 */
#include "engine/animation/AnimationBindings.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

struct Entry {
    std::string name;
    // Empty for a single number, which a track addresses by the bare name without a dot.
    std::vector<std::string> channels;
    AnimationBindings::Binder binder;
};

// Euler angles are not stored: reading them back from the rotation can give another triple for
// the same orientation (and never beyond 360). Channels a clip does not animate are taken from the
// angles it last wrote, as long as nothing else turned the object since.
class LocalEulerProperty final : public AnimatedProperty {
public:
    explicit LocalEulerProperty(Transform* transform) : AnimatedProperty(transform), _transform(transform) {}

    float Read(int channel) const override {
        return detail::AnimationChannels<Vector3>::Get(Current(), channel);
    }
    void Write(const Values& values, unsigned mask) override {
        // Starting from the current angles keeps the axes outside the mask. The triple is
        // remembered as written, so 370 degrees on z reads back as 370 and not as 10.
        Vector3 angles = Current();
        for (int i = 0; i < 3; ++i) {
            if (mask & (1u << i)) {
                detail::AnimationChannels<Vector3>::Set(angles, i, values[i]);
            }
        }
        _transform->SetLocalRotation(Quaternion::Euler(angles));
        _written = angles;
        _hasWritten = true;
    }

private:
    Vector3 Current() const {
        // The dot product of two unit quaternions is 1 or -1 for the same orientation, since q and
        // -q are the same turn, hence the fabs. The margin absorbs rounding and corresponds to
        // about 0.16 degrees; a larger turn by other code makes the transform's own angles count
        // again.
        if (_hasWritten && std::fabs(Quaternion::Dot(_transform->LocalRotation(),
                                                     Quaternion::Euler(_written))) > 1.0f - 1e-6f) {
            return _written;
        }
        return _transform->LocalEulerAngles();
    }

    Transform* _transform;
    Vector3 _written;
    bool _hasWritten = false;
};

std::vector<Entry> MakeDefaults() {
    std::vector<Entry> entries;
    auto vector = [&](std::string name, Vector3 (Transform::*getter)() const,
                      void (Transform::*setter)(Vector3)) {
        entries.push_back(Entry{std::move(name), detail::AnimationChannels<Vector3>::Names(),
                                [getter, setter](GameObject& object) -> std::unique_ptr<AnimatedProperty> {
                                    return std::make_unique<detail::MemberProperty<Transform, Vector3>>(
                                        object.GetTransform(), getter, setter);
                                }});
    };
    vector("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    vector("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    // Needs its own class because a plain getter and setter pair could not remember the angles
    // last written.
    entries.push_back(Entry{"localEulerAngles", detail::AnimationChannels<Vector3>::Names(),
                            [](GameObject& object) -> std::unique_ptr<AnimatedProperty> {
                                return std::make_unique<LocalEulerProperty>(object.GetTransform());
                            }});
    return entries;
}

std::vector<Entry>& Registry() {
    // Built on first use, so code that registers during static initialisation finds the list
    // ready, defaults included.
    static std::vector<Entry> entries = MakeDefaults();
    return entries;
}

struct Family {
    std::string prefix;
    AnimationBindings::FamilyBinder binder;
};

std::vector<Family>& Families() {
    static std::vector<Family> families;
    return families;
}

} // namespace

void AnimationBindings::Register(std::string name, std::vector<std::string> channels, Binder binder) {
    for (Entry& entry : Registry()) {
        if (entry.name == name) {
            entry.channels = std::move(channels);
            // Affects later Resolve calls only; writers made by the previous binder stay in use
            // until their state is bound again.
            entry.binder = std::move(binder);
            return;
        }
    }
    Registry().push_back(Entry{std::move(name), std::move(channels), std::move(binder)});
}

void AnimationBindings::RegisterFamily(std::string prefix, FamilyBinder binder) {
    for (Family& family : Families()) {
        if (family.prefix == prefix) {
            family.binder = std::move(binder);
            return;
        }
    }
    Families().push_back(Family{std::move(prefix), std::move(binder)});
}

int AnimationBindings::ChannelCount(std::string_view property) {
    for (const Entry& entry : Registry()) {
        if (entry.name == property) {
            // A single number has no channel names, so its size of 0 is raised to 1. Family
            // properties are not in this list and reach the 1 below.
            return std::max<int>(1, static_cast<int>(entry.channels.size()));
        }
    }
    return 1;
}

AnimationBindings::Channel AnimationBindings::Resolve(std::string_view trackProperty) {
    // Families are tried first, so a prefix equal to a registered name takes that name's dotted
    // tracks.
    for (const Family& family : Families()) {
        // At least one character must follow the dot: "material._Alpha" gives the name "_Alpha",
        // while "material." does not match. The size test also keeps the index in range.
        if (trackProperty.size() > family.prefix.size() + 1 && trackProperty.starts_with(family.prefix) &&
            trackProperty[family.prefix.size()] == '.') {
            std::string name(trackProperty.substr(family.prefix.size() + 1));
            FamilyBinder binder = family.binder;
            // The full text serves as the property name, so two numbers of one family get separate
            // bindings although both use channel 0.
            return Channel{[binder, name](GameObject& object) { return binder(object, name); },
                           std::string(trackProperty), 0};
        }
    }
    for (const Entry& entry : Registry()) {
        if (entry.channels.empty()) {
            if (trackProperty == entry.name) {
                return Channel{entry.binder, entry.name, 0};
            }
            continue;
        }
        // The dot must come right after the name: "localScale.y" fits the entry "localScale" and
        // gives channel 1, while "localScaleX.y" is passed over.
        if (trackProperty.size() <= entry.name.size() + 1 || !trackProperty.starts_with(entry.name) ||
            trackProperty[entry.name.size()] != '.') {
            continue;
        }
        std::string_view channel = trackProperty.substr(entry.name.size() + 1);
        for (size_t i = 0; i < entry.channels.size(); ++i) {
            if (channel == entry.channels[i]) {
                return Channel{entry.binder, entry.name, static_cast<int>(i)};
            }
        }
    }
    // The empty binder is how callers recognise an unknown property or channel.
    return Channel{};
}

} // namespace Engine
