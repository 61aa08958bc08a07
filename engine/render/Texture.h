#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// An image the renderer can draw with. Backends keep their own copy of each texture, keyed by
/// its id, and refresh it when the version changes.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Unique for the whole run.
    [[nodiscard]] uint64_t Id() const { return _id; }
    /// Goes up whenever the content or the size changes.
    [[nodiscard]] uint64_t Version() const { return _version; }

protected:
    Texture(int width, int height, std::string name);
    void SetSize(int width, int height);
    void Touch() { ++_version; }

private:
    int _width;
    int _height;
    std::string _name;
    uint64_t _id;
    uint64_t _version = 1;
};

} // namespace Engine
