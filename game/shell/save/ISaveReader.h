#pragma once

namespace Core::Save {

/// A component that takes its state from a loaded record. It may keep the objects the record
/// holds (stats are shared by reference).
template <class T>
class ISaveReader {
public:
    virtual ~ISaveReader() = default;
    virtual void ReadSave(const T& saveData) = 0;
};

} // namespace Core::Save
