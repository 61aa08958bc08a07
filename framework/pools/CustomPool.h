#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "framework/pools/GameObjectPool.h"
#include "framework/pools/IPoolable.h"
#include "framework/pools/PoolType.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Orvelle::Core {

/// A scene component that pools copies of one template and is the one pool of its type T (the
/// concrete pool class itself). Copies are parked inactive under this object.
template <class T>
class CustomPool : public Engine::Component {
public:
    /// The registered pool of type T. When there is none (never made, or destroyed), a new object
    /// named after T is created with a T on it; that object survives scene loads only once Init runs.
    [[nodiscard]] static T& Instance();

    [[nodiscard]] const Engine::ObjectTemplate& MainObject() const { return _mainObject; }
    /// The engine pool, created by InitPool on first use.
    [[nodiscard]] GameObjectPool& Pool();

    /// The fields an editor sets, by their stored names.
    template <class V>
    void Fields(V& visitor);

protected:
    CustomPool() = default;
    void SetMainObject(Engine::ObjectTemplate mainObject) { _mainObject = std::move(mainObject); }

    /// A second pool of the same type removes itself (the component only); the first stays.
    void Awake() override;

public:
    /// Creates a new engine pool (an earlier one is not cleared), keeps this object across scene
    /// loads, and parks _defaultCapacity new copies.
    virtual void Init();

protected:
    void Start() override;
    /// Replaces the engine pool with a new one of _poolType bound to the four callbacks below.
    virtual void InitPool();
    /// A new copy of MainObject that knows the current engine pool.
    virtual Engine::GameObject* CreatePooledItem();
    /// Parks the copy under this object (keeping its world placement) and deactivates it.
    virtual void OnReturnedToPool(Engine::GameObject* item);
    virtual void OnTakeFromPool(Engine::GameObject* item);
    virtual void OnDestroyPoolObject(Engine::GameObject* item);

    std::shared_ptr<GameObjectPool> _pool;

private:
    Engine::ObjectTemplate _mainObject;
    int _defaultCapacity = 4;
    PoolType _poolType = PoolType::Stack;
    bool _collectionChecks = true;
    int _maxPoolSize = 25;
    bool _initPoolInStart = false;

    [[nodiscard]] static T* Registered() { return static_cast<T*>(instance.Get()); }

    // A weak handle: once the registered pool is destroyed it reads as empty, and Instance makes a
    // fresh one instead of handing out a dead object. (Held as a Component: T is incomplete here.)
    static inline Engine::Ref<Engine::Component> instance;
};

template <class T>
T& CustomPool<T>::Instance() {
    static_assert(std::is_base_of_v<CustomPool<T>, T>, "T is the pool class deriving from CustomPool<T>");
    if (T* registered = Registered()) {
        return *registered;
    }
    Engine::GameObject* object = Engine::GameObject::Create(Engine::ShortTypeName(typeid(T)));
    T* created = object->AddComponent<T>();
    instance = created;
    return *created;
}

template <class T>
GameObjectPool& CustomPool<T>::Pool() {
    if (!_pool) {
        InitPool();
    }
    return *_pool;
}

template <class T>
template <class V>
void CustomPool<T>::Fields(V& visitor) {
    visitor("_mainObject", _mainObject);
    visitor("_defaultCapacity", _defaultCapacity);
    visitor("_poolType", _poolType);
    visitor("_collectionChecks", _collectionChecks);
    visitor("_maxPoolSize", _maxPoolSize);
    visitor("_initPoolInStart", _initPoolInStart);
}

template <class T>
void CustomPool<T>::Awake() {
    T* registered = Registered();
    if (registered != nullptr && registered != this) {
        Engine::Object::Destroy(this);
        return;
    }
    instance = static_cast<T*>(this);
}

template <class T>
void CustomPool<T>::Init() {
    InitPool();
    Engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
    for (int i = 0; i < _defaultCapacity; ++i) {
        Engine::GameObject* copy = CreatePooledItem();
        RequirePoolable(*copy).Release();
    }
}

template <class T>
void CustomPool<T>::Start() {
    if (_initPoolInStart) {
        Init();
    }
}

template <class T>
void CustomPool<T>::InitPool() {
    // The callbacks hold this component weakly: copies may outlive it and still return.
    Engine::Ref<CustomPool> self(this);
    Engine::PoolCallbacks<Engine::GameObject> callbacks;
    callbacks.create = [self] { return self->CreatePooledItem(); };
    callbacks.onTake = [self](Engine::GameObject* item) { self->OnTakeFromPool(item); };
    callbacks.onReturn = [self](Engine::GameObject* item) { self->OnReturnedToPool(item); };
    callbacks.onDestroy = [self](Engine::GameObject* item) { self->OnDestroyPoolObject(item); };
    _pool = MakeGameObjectPool(_poolType, std::move(callbacks), _collectionChecks, _defaultCapacity,
                               _maxPoolSize);
}

template <class T>
Engine::GameObject* CustomPool<T>::CreatePooledItem() {
    Engine::GameObject* copy = Engine::Instantiate(_mainObject);
    AttachToPool(copy, _pool);
    return copy;
}

template <class T>
void CustomPool<T>::OnReturnedToPool(Engine::GameObject* item) {
    item->GetTransform()->SetParent(GetTransform(), true);
    item->SetActive(false);
}

template <class T>
void CustomPool<T>::OnTakeFromPool(Engine::GameObject* item) {
    item->SetActive(true);
}

template <class T>
void CustomPool<T>::OnDestroyPoolObject(Engine::GameObject* item) {
    Engine::Object::Destroy(item);
}

} // namespace Orvelle::Core
