#pragma once

namespace Core::Save {

/// Gives the default record: used when there is no file, and as the base a loaded record is
/// repaired from.
template <class T>
class IPersistentSaveDataAccessor {
public:
    virtual ~IPersistentSaveDataAccessor() = default;
    /// The same object every time.
    [[nodiscard]] virtual T& GetPersistentData() = 0;
};

/// Repairs a loaded record against the default one before the readers get it.
template <class T>
class ISaveDataConflictResolver {
public:
    virtual ~ISaveDataConflictResolver() = default;
    [[nodiscard]] virtual T& Resolve(T& persistent, T& loaded) = 0;
};

} // namespace Core::Save
