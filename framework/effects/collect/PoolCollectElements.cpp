/*
 * Builds items from each kind's template and lends them out repeatedly, so an item stays in
 * m_poolObj while lent as well as while idle. GetObjFromPool judges idleness by IsPlaying, which
 * this code reads but does not set, so a taker must raise the flag or the next request can hand
 * out the same item. ReturnToPool deactivates and re-parents the item, and leaves the flag alone
 * too.
 */
#include "framework/effects/collect/PoolCollectElements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/effects/collect/CollectItem.h"

#include <algorithm>

namespace Orvelle::Core::Effects::CollectEffect {

void PoolCollectElements::CreateStartElements() {
    CreateItems(CollectTypeItem::Ui);
    CreateItems(CollectTypeItem::World);
}

void PoolCollectElements::CreateItems(CollectTypeItem typeItem) {
    PoolCollectProtoInfo& info = Info(typeItem);
    if (!info.m_protoElement.IsSet()) {
        return;
    }
    for (int i = 0; i < info.m_startCount; ++i) {
        CreateItem(info);
    }
}

CollectItem* PoolCollectElements::CreateItem(PoolCollectProtoInfo& protoInfo) {
    if (!protoInfo.m_protoElement.IsSet()) {
        return nullptr;
    }
    Engine::Transform* parent = protoInfo.m_parent ? protoInfo.m_parent.Get() : GetTransform();
    Engine::GameObject* made = Engine::Instantiate(protoInfo.m_protoElement, parent);
    auto* item = made->GetComponent<CollectItem>();
    if (item == nullptr) {
        item = made->AddComponent<CollectItem>();
    }
    protoInfo.m_poolObj.emplace_back(item);
    made->SetActive(false);
    return item;
}

CollectItem* PoolCollectElements::GetObjFromPool(CollectTypeItem typeItem, Engine::Transform* newParent) {
    PoolCollectProtoInfo& info = Info(typeItem);
    // Destroyed items are dropped first, so the loop dereferences live ones only and the size
    // compared with m_maxCount leaves out the dead.
    std::erase_if(info.m_poolObj, [](const Engine::Ref<CollectItem>& item) { return !item; });
    CollectItem* item = nullptr;
    for (const Engine::Ref<CollectItem>& candidate : info.m_poolObj) {
        if (!candidate->IsPlaying) {
            item = candidate.Get();
            break;
        }
    }
    // With m_maxCount 30 and 30 items playing, the first is handed out mid-flight. The empty check
    // keeps front() off an empty list when the maximum is 0, where one item is still made.
    if (item == nullptr && !info.m_poolObj.empty() &&
        static_cast<int>(info.m_poolObj.size()) >= info.m_maxCount) {
        item = info.m_poolObj.front().Get();
    }
    if (item == nullptr) {
        item = CreateItem(info);
        if (item == nullptr) {
            return nullptr;
        }
    }
    if (newParent != nullptr) {
        item->GetTransform()->SetParent(newParent, true);
    }
    // A taken-over item may already be listed here and must not be listed twice.
    if (std::find(info.m_outPool.begin(), info.m_outPool.end(), item) == info.m_outPool.end()) {
        info.m_outPool.emplace_back(item);
    }
    return item;
}

void PoolCollectElements::ReturnToPool(CollectItem* item, CollectTypeItem typeItem) {
    if (item == nullptr) {
        return;
    }
    PoolCollectProtoInfo& info = Info(typeItem);
    item->GetGameObject()->SetActive(false);
    Engine::Transform* parent = info.m_parent ? info.m_parent.Get() : GetTransform();
    item->GetTransform()->SetParent(parent, false);
    std::erase_if(info.m_outPool,
                  [item](const Engine::Ref<CollectItem>& out) { return !out || out == item; });
}

} // namespace Orvelle::Core::Effects::CollectEffect
