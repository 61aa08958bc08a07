/*
 * Builds an engine pool whose callbacks create, show, park and destroy copies of one template.
 * Init also parks copies ahead of use, while Pool only builds the pool when none exists. Both go
 * through InitPool, which must set _pool before CreatePooledItem ties a copy to it.
 */
#include "framework/pools/CustomObjectPool.h"

#include "engine/core/GameObject.h"
#include "framework/pools/IPoolable.h"

namespace Orvelle::Core {

CustomObjectPool::CustomObjectPool(Engine::ObjectTemplate objectToPool, PoolParameters poolParameters,
                                   Engine::Transform* root)
    : _objectToPool(std::move(objectToPool)), _poolParameters(poolParameters), _root(root) {}

void CustomObjectPool::Init() {
    InitPool();
    for (int i = 0; i < _poolParameters.DefaultCapacity(); ++i) {
        Engine::GameObject* copy = CreatePooledItem();
        // Releasing a fresh copy is what parks it, through the same onReturn step a used copy
        // takes.
        RequirePoolable(*copy).Release();
    }
}

GameObjectPool& CustomObjectPool::Pool() {
    if (!_pool) {
        InitPool();
    }
    return *_pool;
}

void CustomObjectPool::DisposePool() {
    if (_pool) {
        // The pool object itself stays, so Pool keeps returning the same one.
        _pool->Clear();
    }
}

void CustomObjectPool::InitPool() {
    Engine::PoolCallbacks<Engine::GameObject> callbacks;
    // Token and name are copied in, so the test and its message work after the owner is gone; the
    // owner is touched only past the test.
    callbacks.create = [this, lifetime = _lifetime.Token(), name = _objectToPool.Name()] {
        if (lifetime.IsCancellationRequested()) {
            throw Engine::PoolError("The pool of '" + name + "' has no owner any more to create copies");
        }
        return CreatePooledItem();
    };
    callbacks.onTake = [](Engine::GameObject* item) { item->SetActive(true); };
    callbacks.onReturn = [root = _root](Engine::GameObject* item) {
        // A root that is gone parks the copy at the top of its scene instead.
        item->GetTransform()->SetParent(root.Get(), true);
        item->SetActive(false);
    };
    callbacks.onDestroy = [](Engine::GameObject* item) { Engine::Object::Destroy(item); };
    _pool = MakeGameObjectPool(_poolParameters.PoolType(), std::move(callbacks),
                               _poolParameters.CollectionChecks(), _poolParameters.DefaultCapacity(),
                               _poolParameters.MaxPoolSize());
}

Engine::GameObject* CustomObjectPool::CreatePooledItem() {
    Engine::GameObject* copy = Engine::Instantiate(_objectToPool);
    AttachToPool(copy, _pool);
    return copy;
}

} // namespace Orvelle::Core
