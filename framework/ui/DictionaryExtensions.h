#pragma once

#include <initializer_list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace Orvelle::Core::Ui {

/// Helpers for maps (std::map, std::unordered_map and their kin). Where a map or a collection may be
/// missing it is passed by pointer.
class DictionaryExtensions {
public:
    /// The value stored under `key`, or nothing when the key is absent.
    template <class TMap>
    [[nodiscard]] static std::optional<typename TMap::mapped_type>
    TryGet(const TMap& values, const typename TMap::key_type& key) {
        auto it = values.find(key);
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    /// Replaces the value of an existing key, else adds the pair.
    template <class TMap>
    static void AddOrUpdate(TMap& dictionary, const typename TMap::key_type& key,
                            typename TMap::mapped_type value) {
        dictionary.insert_or_assign(key, std::move(value));
    }

    /// An existing key gets `updateValueFactory(key, old value)`, a new one `addValueFactory(key)`;
    /// the value stored is returned.
    template <class TMap, class TAdd, class TUpdate>
    static typename TMap::mapped_type& AddOrUpdate(TMap& dictionary, const typename TMap::key_type& key,
                                                   TAdd&& addValueFactory, TUpdate&& updateValueFactory) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) {
            it->second = updateValueFactory(key, it->second);
            return it->second;
        }
        return dictionary.emplace(key, addValueFactory(key)).first->second;
    }

    /// Adds every pair of `collection` whose key `source` lacks, in the collection's order. Throws
    /// std::invalid_argument ("Collection is null") when there is no collection.
    template <class TMap, class TCollection>
    static void AddRange(TMap& source, const TCollection* collection) {
        if (collection == nullptr) {
            throw std::invalid_argument("Collection is null");
        }
        for (const auto& [key, value] : *collection) {
            if (source.find(key) == source.end()) {
                source.emplace(key, value);
            }
        }
    }

    /// True when the key is there and its value equals one of `values`; false for a missing map, an
    /// empty list of values, or a missing (or null) key.
    template <class TMap>
    [[nodiscard]] static bool ContainsKeyWithValue(const TMap* self, const typename TMap::key_type& key,
                                                   std::initializer_list<typename TMap::mapped_type> values) {
        if (self == nullptr || values.size() == 0) {
            return false;
        }
        if constexpr (std::is_pointer_v<typename TMap::key_type>) {
            if (key == nullptr) {
                return false;
            }
        }
        auto it = self->find(key);
        if (it == self->end()) {
            return false;
        }
        for (const auto& value : values) {
            if (value == it->second) {
                return true;
            }
        }
        return false;
    }

    /// The stored value, or `factory(key)` stored and returned; look-up and insertion happen under
    /// one lock that every map shares.
    template <class TMap, class TFactory>
    static typename TMap::mapped_type GetOrAddThreadSafe(TMap& self, const typename TMap::key_type& key,
                                                         TFactory&& factory) {
        std::lock_guard lock(SharedLock());
        auto it = self.find(key);
        if (it != self.end()) {
            return it->second;
        }
        return self.emplace(key, factory(key)).first->second;
    }

    /// The stored value, else `defaultValue`.
    template <class TMap>
    [[nodiscard]] static typename TMap::mapped_type GetOrDefault(const TMap& values,
                                                                 const typename TMap::key_type& key,
                                                                 typename TMap::mapped_type defaultValue) {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    template <class TMap>
    [[nodiscard]] static typename TMap::mapped_type GetValueOrDefault(const TMap& self,
                                                                      const typename TMap::key_type& key,
                                                                      typename TMap::mapped_type ifNotFound) {
        return GetOrDefault(self, key, std::move(ifNotFound));
    }

    /// False for a missing map or an existing key; else adds the pair and returns true.
    template <class TMap>
    static bool TryAdd(TMap* dictionary, const typename TMap::key_type& key,
                       typename TMap::mapped_type value) {
        if (dictionary == nullptr) {
            return false;
        }
        return dictionary->emplace(key, std::move(value)).second;
    }

    /// Removes the key: true with its value in `value` when it was there.
    template <class TMap>
    static bool TryRemove(TMap& dictionary, const typename TMap::key_type& key,
                          typename TMap::mapped_type& value) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            return false;
        }
        value = std::move(it->second);
        dictionary.erase(it);
        return true;
    }

    /// Removes the exact pair (key and value): true when it was there.
    template <class TMap>
    static bool TryRemovePair(TMap& source, const typename TMap::key_type& key,
                              const typename TMap::mapped_type& value) {
        auto it = source.find(key);
        if (it == source.end() || !(it->second == value)) {
            return false;
        }
        source.erase(it);
        return true;
    }

private:
    static std::mutex& SharedLock() {
        static std::mutex lock;
        return lock;
    }
};

} // namespace Orvelle::Core::Ui
