/*
 * Builds name lookups for clips and controllers from loaded assets. Both kinds must be registered
 * before the assets load, and Load reads them afterwards. It gathers the clips first because
 * controllers look theirs up by name while they are created. Everything goes into local maps that
 * replace the members only when no problem was found.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/assets/Assets.h"

namespace Engine {

void AnimationLibrary::RegisterAssetKinds(Assets& assets) {
    assets.RegisterKind<AnimationClipSet>(ClipsKind);
    assets.RegisterKind<AnimatorControllerData>(ControllersKind);
}

void AnimationLibrary::Load(const Assets& assets) {
    // Problems are collected instead of thrown one at a time, so a single run reports them all.
    std::vector<std::string> problems;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    std::map<std::string, std::string> fileOf;
    for (const std::string& setName : assets.Names<AnimationClipSet>()) {
        const AnimationClipSet& set = assets.Get<AnimationClipSet>(setName);
        for (size_t i = 0; i < set.clips.size(); ++i) {
            const auto& clip = set.clips[i];
            // fileOf remembers which set first used a name. On a repeat, emplace changes nothing
            // and returns the existing entry, so the message can name both places, even when both
            // are in the same set.
            auto [it, added] = fileOf.emplace(clip->Name(), setName);
            if (!added) {
                problems.push_back(std::string(ClipsKind) + "/" + setName + ".json: clips[" +
                                   std::to_string(i) + "].name: the clip \"" + clip->Name() +
                                   "\" is already in " + ClipsKind + "/" + it->second + ".json");
                continue;
            }
            clips.emplace(clip->Name(), clip);
        }
    }
    // Searches the local map, not _clips, so new controllers are built from the clips being loaded
    // and not from those about to be replaced.
    auto lookup = [&clips](std::string_view name) -> std::shared_ptr<const AnimationClip> {
        auto found = clips.find(name);
        return found != clips.end() ? found->second : nullptr;
    };
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    for (const std::string& name : assets.Names<AnimatorControllerData>()) {
        const std::string where = std::string(ControllersKind) + "/" + name + ".json: ";
        auto controller = AnimatorController::TryCreate(name, assets.Get<AnimatorControllerData>(name),
                                                        lookup, where, problems);
        // A controller that could not be created is left out, and the loop goes on to check the
        // remaining ones.
        if (controller) {
            controllers.emplace(name, std::move(controller));
        }
    }
    // This has to come before the members are assigned: the library then keeps its earlier
    // contents when Load throws.
    if (!problems.empty()) {
        throw AssetError(std::move(problems));
    }
    // The whole map is replaced, so clips put in through AddClip before this call are gone unless
    // the assets contain them too.
    _clips = std::move(clips);
    _controllers = std::move(controllers);
}

void AnimationLibrary::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // A null clip is ignored. Replacing an entry does not destroy the old clip while someone else
    // still shares it.
    if (clip) {
        std::string name = clip->Name();
        _clips[std::move(name)] = std::move(clip);
    }
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view name) const {
    auto found = _clips.find(name);
    return found != _clips.end() ? found->second : nullptr;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) const {
    auto found = _controllers.find(name);
    return found != _controllers.end() ? found->second : nullptr;
}

std::vector<std::string> AnimationLibrary::ControllerNames() const {
    // Names come out sorted, since the map is ordered by key.
    std::vector<std::string> names;
    for (const auto& [name, controller] : _controllers) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
