/*
 * Stores services by type and id, and makes or finds them on demand. AddBinding files an entry
 * that the builder then fills with an instance or a factory. A resolve goes through ResolveErased,
 * which picks the nearest container that has the key, and then Produce, which returns the stored
 * instance or runs the factory. The order number given at binding time drives both eager creation
 * and release, because the map itself is sorted by key. Inject and Instantiate hand this container
 * to components, which resolve their collaborators from it.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectTemplate.h"

#include <algorithm>

namespace Engine {

namespace {
// A function-local static is built on first use, so code that runs during static initialisation
// can already reach the container.
std::unique_ptr<DiContainer>& ApplicationSlot() {
    static std::unique_ptr<DiContainer> container = std::make_unique<DiContainer>();
    return container;
}

std::string Describe(const std::string& typeName, const std::string& id) {
    return id.empty() ? typeName + " (no id)" : typeName + " with id '" + id + "'";
}
} // namespace

DiContainer::DiContainer(DiContainer* parent) : _parent(parent) {}

DiContainer::~DiContainer() {
    // Release in reverse binding order, so later services go before the ones they may use.
    std::vector<Binding*> ordered;
    for (auto& [key, binding] : _bindings) {
        ordered.push_back(binding.get());
    }
    // Bindings made as 0, 1, 2 are released as 2, 1, 0. Resetting drops the container's share; an
    // object that others still hold by shared_ptr lives on.
    std::sort(ordered.begin(), ordered.end(), [](Binding* a, Binding* b) { return a->order > b->order; });
    for (Binding* binding : ordered) {
        binding->transients.clear();
        binding->instance.reset();
    }
}

DiContainer& DiContainer::Application() {
    return *ApplicationSlot();
}

void DiContainer::ResetApplication() {
    // The old container and its services are gone before the new one is made, so the two sets
    // never exist side by side.
    ApplicationSlot().reset();
    ApplicationSlot() = std::make_unique<DiContainer>();
}

// Defined here because the header only forward-declares Object and cannot call into it.
ObjectHandle DiContainer::HandleFromObject(const Object* object) {
    return object->Handle();
}

DiContainer::Binding& DiContainer::AddBinding(std::type_index type, std::string typeName, std::string id) {
    // The key takes a copy of id, since both the error text and the binding still need the
    // original.
    Key key{type, id};
    if (_bindings.count(key) != 0) {
        throw DiError("Already bound: " + Describe(typeName, id) + "; unbind it first");
    }
    auto binding = std::make_unique<Binding>();
    binding->typeName = std::move(typeName);
    binding->id = std::move(id);
    binding->order = _nextOrder++;
    // The binding sits on the heap, so this reference, and the pointer a builder keeps, stay valid
    // while the map grows. Unbinding ends that.
    Binding& ref = *binding;
    _bindings.emplace(std::move(key), std::move(binding));
    return ref;
}

// Erasing also drops the binding's instance and transients, so references obtained through Resolve
// dangle unless someone else shares ownership.
bool DiContainer::RemoveBinding(const Key& key) {
    return _bindings.erase(key) != 0;
}

std::shared_ptr<void> DiContainer::ResolveErased(const Key& key, const std::string& typeName) {
    // The nearest match wins, so a child can shadow its parent's binding of the same type and id.
    // The factory then runs with the container that owns the binding: a service bound in the
    // parent does not see the child's bindings.
    for (DiContainer* container = this; container != nullptr; container = container->_parent) {
        auto found = container->_bindings.find(key);
        if (found != container->_bindings.end()) {
            return container->Produce(*found->second);
        }
    }
    throw DiError("No binding for " + Describe(typeName, key.id) + " in this container or its parents");
}

std::shared_ptr<void> DiContainer::Produce(Binding& binding) {
    if (binding.instance) {
        // Only engine objects carry a handle here; for other instances it is none and the check is
        // skipped.
        if (!binding.engineObject.IsNone() && !binding.engineObject.IsAlive()) {
            throw DiError("The object bound as " + Describe(binding.typeName, binding.id) +
                          " has been destroyed");
        }
        return binding.instance;
    }
    // Binding a null pointer with FromInstance also ends here, because the stored pointer tests as
    // empty and the factory was cleared.
    if (!binding.factory) {
        throw DiError("Binding of " + Describe(binding.typeName, binding.id) +
                      " has no instance and no factory");
    }
    // If A's factory resolves B and B's resolves A, the second entry for A finds the flag set and
    // throws instead of recursing without end.
    if (binding.resolving) {
        throw DiError("Circular dependency while making " + Describe(binding.typeName, binding.id));
    }
    binding.resolving = true;
    std::shared_ptr<void> made;
    try {
        made = binding.factory(*this);
    } catch (...) {
        // Without this, one failed attempt would make each later resolve report a circular
        // dependency.
        binding.resolving = false;
        throw;
    }
    binding.resolving = false;
    if (binding.single) {
        binding.instance = made;
    } else {
        // Resolve returns a plain reference, so the container must hold a share or the new object
        // would die at once.
        binding.transients.push_back(made);
    }
    return made;
}

void DiContainer::ResolveNonLazy() {
    // Pointers are gathered first because factories may add bindings while they run; those
    // additions are not part of this pass.
    std::vector<Binding*> ordered;
    for (auto& [key, binding] : _bindings) {
        if (binding->nonLazy && binding->single && !binding->instance) {
            ordered.push_back(binding.get());
        }
    }
    std::sort(ordered.begin(), ordered.end(), [](Binding* a, Binding* b) { return a->order < b->order; });
    for (Binding* binding : ordered) {
        // A factory earlier in this loop may have made this one already as its own dependency.
        if (!binding->instance) {
            Produce(*binding);
        }
    }
}

void DiContainer::Inject(GameObject* root) {
    if (root == nullptr) {
        return;
    }
    // Handles are collected before any Construct call, so a Construct that destroys components or
    // changes the hierarchy cannot upset the walk. A component gone by its turn yields null and is
    // skipped.
    std::vector<ObjectHandle> components;
    struct Walk {
        static void Collect(GameObject* object, std::vector<ObjectHandle>& out) {
            for (const auto& component : object->Components()) {
                out.push_back(component->Handle());
            }
            for (size_t i = 0; i < object->ChildCount(); ++i) {
                Collect(object->Child(i), out);
            }
        }
    };
    Walk::Collect(root, components);
    for (ObjectHandle handle : components) {
        if (auto* component = static_cast<Component*>(handle.Get())) {
            Lifecycle::CallConstruct(component, *this);
        }
    }
}

GameObject* DiContainer::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    ActivationGroup group;
    GameObject* root = objectTemplate.Build(parent);
    for (ObjectHandle handle : group.Members()) {
        if (auto* component = static_cast<Component*>(handle.Get())) {
            Lifecycle::CallConstruct(component, *this);
        }
    }
    // Released after the loop, so that components have their collaborators by the time they wake.
    group.Release();
    return root;
}

} // namespace Engine
