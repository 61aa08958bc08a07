#pragma once

#include "engine/assets/AssetError.h"
#include "engine/core/TypeName.h"
#include "engine/storage/Json.h"

#include <string>
#include <typeinfo>

namespace Engine {

class Assets;

namespace detail {

/// What every asset reference has, whatever it points to.
class AssetRefBase {
public:
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// True when the JSON named an asset (null or a missing member leave the reference empty).
    [[nodiscard]] bool IsSet() const { return !_name.empty(); }
    /// True once the loader has found the asset.
    [[nodiscard]] bool IsResolved() const { return _target != nullptr; }

protected:
    AssetRefBase(const std::type_info& type, std::string name) : _type(&type), _name(std::move(name)) {}

    const std::type_info* _type;
    std::string _name;
    const void* _target = nullptr;

    friend class Engine::Assets;
};

} // namespace detail

/// A reference from one configuration asset to another, written in JSON as the other asset's name
/// (or null). The loader resolves every reference after all assets are read and fails when the
/// asset is missing or of another type. T is a registered asset type, or the base of a kind.
template <class T>
class AssetRef : public detail::AssetRefBase {
public:
    AssetRef() : AssetRefBase(typeid(T), {}) {}
    explicit AssetRef(std::string name) : AssetRefBase(typeid(T), std::move(name)) {}

    /// The asset; throws AssetError when the reference is empty or was never resolved.
    [[nodiscard]] const T& Get() const {
        if (_target == nullptr) {
            throw AssetError(IsSet()
                                 ? "the reference to " + TypeName<T>() + " \"" + _name + "\" is not resolved"
                                 : "the reference to " + TypeName<T>() + " is empty");
        }
        return *static_cast<const T*>(_target);
    }
    [[nodiscard]] const T& operator*() const { return Get(); }
    [[nodiscard]] const T* operator->() const { return &Get(); }
    /// True when it points at an asset.
    explicit operator bool() const { return _target != nullptr; }
};

namespace detail {

/// Collects the references met while an asset is read, so the loader can resolve them afterwards.
class AssetRefCollector : public Json::ReadHook {
public:
    struct Pending {
        AssetRefBase* reference;
        std::string file;
        std::string field;
    };

    /// The file whose references come next.
    void SetFile(std::string file) { _file = std::move(file); }
    void Add(AssetRefBase& reference, std::string field) {
        _pending.push_back({&reference, _file, std::move(field)});
    }
    [[nodiscard]] std::vector<Pending>& PendingReferences() { return _pending; }

private:
    std::string _file;
    std::vector<Pending> _pending;
};

} // namespace detail

namespace Json {

template <class T>
struct Adapter<AssetRef<T>> {
    static void Read(const Value& json, AssetRef<T>& out, Reader& reader) {
        if (json.is_null()) {
            out = AssetRef<T>();
            return;
        }
        if (!json.is_string()) {
            reader.FailExpected("the name of an asset (a string)", json);
        }
        out = AssetRef<T>(json.get<std::string>());
        if (auto* collector = dynamic_cast<Engine::detail::AssetRefCollector*>(reader.Options().hook)) {
            collector->Add(out, reader.Path());
        }
    }
    static Value Write(const AssetRef<T>& reference, Writer&) {
        return reference.IsSet() ? Value(reference.Name()) : Value(nullptr);
    }
};

} // namespace Json

} // namespace Engine
