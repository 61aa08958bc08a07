#pragma once

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/TypeName.h"
#include "engine/storage/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The configuration assets: one JSON file per asset, <root>/<kind>/<name>.json, read once and then
/// read-only. An asset is known by its kind and name. Each kind is declared with the record type it
/// is read as (records list their members with Fields, see Json.h); a kind whose records differ by
/// type also declares its types, and its files then carry a "type" member naming one of them.
/// Assets refer to each other by name through AssetRef members, resolved once every file is read.
///
///     assets.RegisterKind<SoundDescription>("sounds");
///     assets.RegisterKind<ShapeConfig>("shapes");
///     assets.RegisterType<ShapeConfig, CircleConfig>("Circle");
///     assets.Load("assets/config");
///     const SoundDescription& tap = assets.Get<SoundDescription>("Tap");
///
/// Load reports every problem at once, each naming the file and the field: an unknown kind folder,
/// invalid JSON, a key given twice, a value of the wrong type, a member the record does not have, a
/// missing or unknown "type", a reference to a missing asset or to one of another type.
class Assets {
public:
    Assets() = default;
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// Declares the kind kept in the folder `kind`, read as T (or as one of the types registered for
    /// it with RegisterType, when T is polymorphic and there are any).
    template <class T>
    void RegisterKind(std::string kind);

    /// Lets files of Base's kind say "type": `typeName` to be read as Derived. Once a kind has types,
    /// each of its files must name one.
    template <class Base, class Derived>
    void RegisterType(std::string typeName);

    /// Reads every asset under `root`, once. Throws AssetError listing every problem; nothing is
    /// kept then, so the caller can stop with a clear message.
    void Load(const std::filesystem::path& root);
    [[nodiscard]] bool IsLoaded() const { return _loaded; }

    /// The asset of T's kind called `name`; throws AssetError when there is none or it is not a T.
    template <class T>
    [[nodiscard]] const T& Get(std::string_view name) const;
    /// The same, or null.
    template <class T>
    [[nodiscard]] const T* Find(std::string_view name) const;
    /// The names of the assets of T's kind that are a T, in name order.
    template <class T>
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    using Factory = std::function<std::shared_ptr<const void>(const Json::Value&, Json::Reader&)>;
    using Cast = const void* (*)(const void*);

    /// How files of a kind (or of one of its types) are read.
    struct Reading {
        Factory read;
        const std::type_info* type;
    };
    struct Entry {
        std::shared_ptr<const void> object; // points at the kind's base type
        const std::type_info* type;         // the type it was read as
        std::string file;
    };
    struct Kind {
        std::string name;
        const std::type_info* base;
        std::optional<Reading> plain;          // used while the kind has no types
        std::map<std::string, Reading> byType; // "type" value -> reading
        std::map<std::string, Entry, std::less<>> assets;
    };
    struct TypeInfo {
        size_t kind;
        Cast fromBase; // a pointer to the kind's base as this type, or null when it is another type
    };

    template <class Base, class Derived>
    static Reading MakeReading() {
        Factory read = [](const Json::Value& json, Json::Reader& reader) -> std::shared_ptr<const void> {
            auto object = std::make_shared<Derived>();
            reader.Read(json, *object);
            return std::shared_ptr<const Base>(std::move(object));
        };
        return Reading{std::move(read), &typeid(Derived)};
    }

    void AddKind(std::string kind, const std::type_info& base, std::optional<Reading> plain);
    void AddType(const std::type_info& type, size_t kind, Cast fromBase);
    void ThrowIfLoaded(std::string_view what) const;
    [[nodiscard]] const TypeInfo& InfoOf(const std::type_info& type) const;
    /// The asset as the type, else null; `problem` (when given) says why it is null.
    [[nodiscard]] const void* Lookup(const std::type_info& type, std::string_view name,
                                     std::string* problem) const;

    void LoadFile(Kind& kind, const std::filesystem::path& file, detail::AssetRefCollector& references,
                  std::vector<std::string>& problems);
    void Resolve(detail::AssetRefCollector& references, std::vector<std::string>& problems);

    std::vector<Kind> _kinds;
    std::unordered_map<std::type_index, TypeInfo> _types;
    bool _loaded = false;
};

template <class T>
void Assets::RegisterKind(std::string kind) {
    static_assert(std::is_class_v<T>, "an asset is a record type");
    ThrowIfLoaded("declare a kind");
    std::optional<Reading> plain;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        plain = MakeReading<T, T>();
    }
    AddKind(std::move(kind), typeid(T), std::move(plain));
    AddType(typeid(T), _kinds.size() - 1, [](const void* base) { return base; });
}

template <class Base, class Derived>
void Assets::RegisterType(std::string typeName) {
    static_assert(std::is_polymorphic_v<Base> && std::is_base_of_v<Base, Derived>,
                  "a typed kind has a polymorphic base that each of its types derives from");
    ThrowIfLoaded("declare a type");
    const size_t kindIndex = InfoOf(typeid(Base)).kind;
    Kind& kind = _kinds[kindIndex];
    if (*kind.base != typeid(Base)) {
        throw std::logic_error("types are declared on the base of a kind, not on " + TypeName<Base>());
    }
    if (kind.byType.contains(typeName)) {
        throw std::logic_error("the kind \"" + kind.name + "\" already has the type \"" + typeName + "\"");
    }
    if constexpr (!std::is_same_v<Base, Derived>) {
        AddType(typeid(Derived), kindIndex, [](const void* object) -> const void* {
            return dynamic_cast<const Derived*>(static_cast<const Base*>(object));
        });
    }
    kind.byType.emplace(std::move(typeName), MakeReading<Base, Derived>());
}

template <class T>
const T* Assets::Find(std::string_view name) const {
    return static_cast<const T*>(Lookup(typeid(T), name, nullptr));
}

template <class T>
const T& Assets::Get(std::string_view name) const {
    std::string problem;
    const void* found = Lookup(typeid(T), name, &problem);
    if (found == nullptr) {
        throw AssetError(problem);
    }
    return *static_cast<const T*>(found);
}

template <class T>
std::vector<std::string> Assets::Names() const {
    std::vector<std::string> names;
    const TypeInfo& info = InfoOf(typeid(T));
    for (const auto& [name, entry] : _kinds[info.kind].assets) {
        if (info.fromBase(entry.object.get()) != nullptr) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace Engine
