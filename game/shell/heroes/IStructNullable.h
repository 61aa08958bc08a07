#pragma once

namespace Core::Heroes {

/// A value record that can take on every field of another of its kind.
template <class T>
class IStructNullable {
public:
    virtual ~IStructNullable() = default;

    /// Makes every field equal to the same field of `other`.
    virtual void ValidateStructNull(const T& other) = 0;

protected:
    IStructNullable() = default;
    IStructNullable(const IStructNullable&) = default;
    IStructNullable& operator=(const IStructNullable&) = default;
};

} // namespace Core::Heroes
