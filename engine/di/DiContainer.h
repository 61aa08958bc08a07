#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class ObjectTemplate;
class Object;

/// A binding is missing, ambiguous or points at a destroyed object.
class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds the game's services and published objects by type and optional id. Resolving looks in
/// this container, then its parents. There is no reflection: a component receives collaborators
/// in Construct(DiContainer&), a service as constructor arguments in its factory.
class DiContainer {
    struct Binding;

public:
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    /// The container that lives for the whole run, reachable from code no container made.
    [[nodiscard]] static DiContainer& Application();
    /// Replaces the application container with an empty one (tests, shutdown).
    static void ResetApplication();

    [[nodiscard]] DiContainer* Parent() const { return _parent; }

    template <class T>
    class BindingBuilder {
    public:
        /// Binds an object owned elsewhere. An engine object that is destroyed resolves as an error.
        BindingBuilder& FromInstance(T* instance) {
            _binding->instance = std::shared_ptr<void>(std::shared_ptr<T>(instance, [](T*) {}));
            _binding->engineObject = HandleOf(instance);
            _binding->factory = nullptr;
            return *this;
        }
        BindingBuilder& FromInstance(T& instance) { return FromInstance(&instance); }
        /// Binds an object the container shares ownership of.
        BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
            _binding->instance = std::static_pointer_cast<void>(std::move(instance));
            _binding->factory = nullptr;
            return *this;
        }
        /// Creates the object on first resolve (or at ResolveNonLazy when NonLazy).
        template <class F>
        BindingBuilder& FromFactory(F factory) {
            _binding->factory = [factory = std::move(factory)](DiContainer& c) -> std::shared_ptr<void> {
                std::shared_ptr<T> made = factory(c);
                return std::static_pointer_cast<void>(made);
            };
            return *this;
        }
        /// Resolves through another binding of this container chain (an interface onto its concrete type).
        template <class TConcrete>
        BindingBuilder& To(std::string concreteId = {}) {
            return FromFactory([concreteId](DiContainer& c) {
                return std::static_pointer_cast<T>(c.template ResolveShared<TConcrete>(concreteId));
            });
        }
        /// One instance, made once (the default).
        BindingBuilder& AsSingle() {
            _binding->single = true;
            return *this;
        }
        /// A new instance for every resolve; the container keeps them alive.
        BindingBuilder& AsTransient() {
            _binding->single = false;
            return *this;
        }
        /// Made eagerly by ResolveNonLazy, in binding order.
        BindingBuilder& NonLazy() {
            _binding->nonLazy = true;
            return *this;
        }

    private:
        friend class DiContainer;
        explicit BindingBuilder(Binding* binding) : _binding(binding) {}
        Binding* _binding;
    };

    /// Starts a binding of T under `id`. A default-constructible T is made with `new T` unless
    /// a source is given. Binding a key twice is an error: Unbind first.
    template <class T>
    BindingBuilder<T> Bind(std::string id = {}) {
        Binding& binding = AddBinding(std::type_index(typeid(T)), TypeName<T>(), std::move(id));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            binding.factory = [](DiContainer&) {
                return std::static_pointer_cast<void>(std::make_shared<T>());
            };
        }
        return BindingBuilder<T>(&binding);
    }

    /// True when this container (not its parents) has T under `id`.
    template <class T>
    [[nodiscard]] bool HasBinding(const std::string& id = {}) const {
        return _bindings.count(Key{std::type_index(typeid(T)), id}) != 0;
    }
    /// True when this container or a parent can resolve T under `id`.
    template <class T>
    [[nodiscard]] bool CanResolve(const std::string& id = {}) const {
        for (const DiContainer* c = this; c != nullptr; c = c->_parent) {
            if (c->HasBinding<T>(id)) {
                return true;
            }
        }
        return false;
    }
    /// Removes T under `id` from this container; false when there was none.
    template <class T>
    bool Unbind(const std::string& id = {}) {
        return RemoveBinding(Key{std::type_index(typeid(T)), id});
    }

    /// The bound T; throws DiError naming the type and id when there is none.
    template <class T>
    [[nodiscard]] T& Resolve(const std::string& id = {}) {
        return *ResolveShared<T>(id);
    }
    /// The bound T, or nullptr when there is none (a destroyed engine object also gives nullptr).
    template <class T>
    [[nodiscard]] T* TryResolve(const std::string& id = {}) {
        if (!CanResolve<T>(id)) {
            return nullptr;
        }
        try {
            return ResolveShared<T>(id).get();
        } catch (const DiError&) {
            return nullptr;
        }
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> ResolveShared(const std::string& id = {}) {
        std::shared_ptr<void> made = ResolveErased(Key{std::type_index(typeid(T)), id}, TypeName<T>());
        return std::static_pointer_cast<T>(made);
    }

    /// Makes every NonLazy single that is not made yet, in binding order.
    void ResolveNonLazy();

    /// Gives every component below `root` (inactive ones too) its Construct call, once each.
    void Inject(GameObject* root);
    /// Builds a copy of the template, injects it from this container, then wakes it.
    GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);

private:
    struct Key {
        std::type_index type;
        std::string id;
        bool operator<(const Key& o) const { return type != o.type ? type < o.type : id < o.id; }
    };
    struct Binding {
        std::string typeName;
        std::string id;
        std::function<std::shared_ptr<void>(DiContainer&)> factory;
        std::shared_ptr<void> instance;
        std::vector<std::shared_ptr<void>> transients;
        ObjectHandle engineObject;
        bool single = true;
        bool nonLazy = false;
        bool resolving = false;
        size_t order = 0;
    };

    template <class T>
    static ObjectHandle HandleOf(T* instance) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const Object*>(instance)) {
                return HandleFromObject(object);
            }
        }
        return {};
    }
    static ObjectHandle HandleFromObject(const Object* object);

    Binding& AddBinding(std::type_index type, std::string typeName, std::string id);
    bool RemoveBinding(const Key& key);
    std::shared_ptr<void> ResolveErased(const Key& key, const std::string& typeName);
    std::shared_ptr<void> Produce(Binding& binding);

    DiContainer* _parent;
    std::map<Key, std::unique_ptr<Binding>> _bindings;
    size_t _nextOrder = 0;
};

} // namespace Engine
