/*
 * Passes the mesh held by the object's filter to the collector with the world matrix, material and
 * sorting order, or adds nothing when filter or mesh is absent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderCollector.h"

namespace Engine {

void MeshRenderer::Collect(RenderCollector& collector) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->GetMesh()) {
        return;
    }
    collector.AddMesh(*filter->GetMesh(), GetTransform()->LocalToWorldMatrix(), *GetSharedMaterial(),
                      SortingOrder());
}

} // namespace Engine
