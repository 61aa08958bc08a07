#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"

#include <mutex>
#include <string>
#include <vector>

namespace Tools {

template <class T = void>
class Singleton;

/// The base of every scene singleton: it notes that the application is quitting, after which no
/// singleton hands out its instance.
template <>
class Singleton<void> : public Engine::Component {
public:
    [[nodiscard]] static bool Quitting() { return _quitting; }
    /// Forgets that the application quit (tests).
    static void ResetQuitting() { _quitting = false; }

protected:
    void OnApplicationQuit() override { _quitting = true; }

private:
    static inline bool _quitting = false;
};

/// A component of which one copy is used: Instance finds it in the loaded scenes on first use, or
/// creates an object "(Singleton)<T>" for it, and remembers it until it is destroyed. A persistent
/// singleton (the default) moves its object out of scene loads when it wakes. Subclasses do their
/// waking in OnAwake.
template <class T>
class Singleton : public Singleton<void> {
public:
    /// The instance, found or created on first use; null once the application is quitting.
    [[nodiscard]] static T* Instance();
    /// Forgets the remembered instance (tests).
    static void ResetInstance() { Remembered().Reset(); }

    [[nodiscard]] bool Persistent() const { return _persistent; }
    /// Set before the object wakes (as the template's author would).
    void SetPersistent(bool persistent) { _persistent = persistent; }

protected:
    void Awake() final;
    virtual void OnAwake() {}

private:
    static Engine::Ref<T>& Remembered() {
        static Engine::Ref<T> instance;
        return instance;
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static std::vector<T*> FindActive();
    static std::string Prefix() { return "[Singleton<" + Engine::ShortTypeName(typeid(T)) + ">] "; }

    bool _persistent = true;
};

template <class T>
T* Singleton<T>::Instance() {
    if (Quitting()) {
        Engine::Debug::LogWarning(Prefix() +
                                  "Instance will not be returned because the application is quitting.");
        return nullptr;
    }
    std::lock_guard guard(Lock());
    if (T* instance = Remembered().Get()) {
        return instance;
    }
    if (!Engine::SceneManager::Exists()) {
        return nullptr;
    }
    const std::vector<T*> found = FindActive();
    if (found.size() > 1) {
        const std::string type = Engine::ShortTypeName(typeid(T));
        Engine::Debug::LogWarning(
            Prefix() + "There should never be more than one Singleton of type " + type +
            " in the scene, but " + std::to_string(found.size()) +
            " were found. The first instance found will be used, and all others will be "
            "destroyed.");
        for (size_t i = 1; i < found.size(); ++i) {
            Engine::Object::Destroy(found[i]);
        }
    }
    if (!found.empty()) {
        Remembered() = found.front();
        return found.front();
    }
    Engine::Debug::Log(
        Prefix() +
        "An instance is needed in the scene and no existing instances were found, so a new instance "
        "will be created.");
    Engine::GameObject* object = Engine::GameObject::Create("(Singleton)" + Engine::ShortTypeName(typeid(T)));
    T* created = object->AddComponent<T>();
    Remembered() = created;
    return created;
}

template <class T>
std::vector<T*> Singleton<T>::FindActive() {
    std::vector<T*> found;
    auto collect = [&found](const Engine::Scene& scene) {
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            for (T* component : root->GetComponentsInChildren<T>(false)) {
                if (!component->IsDestroyRequested()) {
                    found.push_back(component);
                }
            }
        }
    };
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    collect(scenes.PersistentScene());
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        collect(*scenes.GetSceneAt(i));
    }
    return found;
}

template <class T>
void Singleton<T>::Awake() {
    Engine::GameObject* object = GetGameObject();
    if (_persistent && object->Parent() == nullptr && Engine::SceneManager::Exists()) {
        Engine::SceneManager::Get().DontDestroyOnLoad(object);
    }
    OnAwake();
}

} // namespace Tools
