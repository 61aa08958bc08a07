#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/effects/collect/CollectItem.h"
#include "framework/effects/collect/CollectTypes.h"

#include <vector>

namespace Orvelle::Core::Effects::CollectEffect {

/// The items of collect flights, one list per kind (UI images and meshes), made ahead and reused.
/// Idle items wait inactive under their kind's parent.
class PoolCollectElements : public Engine::Component {
public:
    struct PoolCollectProtoInfo {
        /// Builds one item; its root carries a CollectItem.
        Engine::ObjectTemplate m_protoElement;
        Engine::Ref<Engine::Transform> m_parent;
        int m_maxCount = 30;
        int m_startCount = 30;
        /// Every item of this kind, in creation order.
        std::vector<Engine::Ref<CollectItem>> m_poolObj;
        /// The items handed out.
        std::vector<Engine::Ref<CollectItem>> m_outPool;

        [[nodiscard]] const Engine::ObjectTemplate& ProtoElement() const { return m_protoElement; }
        [[nodiscard]] Engine::Transform* Parent() const { return m_parent.Get(); }
        [[nodiscard]] int MaxCount() const { return m_maxCount; }
        [[nodiscard]] int StartCount() const { return m_startCount; }
        [[nodiscard]] std::vector<Engine::Ref<CollectItem>>& PoolObj() { return m_poolObj; }
        [[nodiscard]] std::vector<Engine::Ref<CollectItem>>& OutPool() { return m_outPool; }
    };

    PoolCollectProtoInfo m_protoUiInfo;
    PoolCollectProtoInfo m_protoWorldInfo;

    /// Makes the start items of both kinds (the container calls it once after making the pool).
    void CreateStartElements();
    void CreateItems(CollectTypeItem typeItem);
    /// An idle item of the kind; when every one is flying and the kind is full, the first of the
    /// list is taken over; otherwise a new one. Re-parented under `newParent` (world placement kept)
    /// when one is given. Null when the kind has no template.
    CollectItem* GetObjFromPool(CollectTypeItem typeItem, Engine::Transform* newParent);
    /// Deactivates the item and puts it back under its kind's parent.
    void ReturnToPool(CollectItem* item, CollectTypeItem typeItem);

    [[nodiscard]] PoolCollectProtoInfo& Info(CollectTypeItem typeItem) {
        return typeItem == CollectTypeItem::Ui ? m_protoUiInfo : m_protoWorldInfo;
    }

private:
    CollectItem* CreateItem(PoolCollectProtoInfo& protoInfo);
};

} // namespace Orvelle::Core::Effects::CollectEffect
