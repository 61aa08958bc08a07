#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Engine {

class RenderCollector;

/// Base of the components that put something on screen. While enabled and active it is part of
/// every camera's drawing whose culling mask holds its object's layer.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// The material this renderer shares with others (the default material when none was set).
    [[nodiscard]] const std::shared_ptr<Material>& GetSharedMaterial() const { return _material; }
    /// Uses `material` (shared); an empty pointer means the default material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made from the shared one on first call; changes
    /// to it touch no other renderer.
    [[nodiscard]] Material& GetMaterial();

    /// Lower orders are drawn first, whatever their distance (ground planes use a negative one).
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The enabled and active renderers, in the order they were enabled.
    [[nodiscard]] static const std::vector<Renderer*>& ActiveRenderers();

    /// Hands what this renderer draws to the render list builder.
    virtual void Collect(RenderCollector& collector) const = 0;

protected:
    Renderer();

private:
    void OnEnable() final;
    void OnDisable() final;
    void Unregister();

    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    bool _registered = false;
    int _sortingOrder = 0;
};

} // namespace Engine
