#pragma once

namespace Core::Save {

/// A component that copies its state into a record being saved.
template <class T>
class ISaveWriter {
public:
    virtual ~ISaveWriter() = default;
    virtual void WriteSave(T& saveData) = 0;
};

} // namespace Core::Save
