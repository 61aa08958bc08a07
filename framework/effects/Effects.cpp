/*
 * Keeps a pool of effect players for each effect name and plays them on request. PlayEffect takes
 * a player from GetEffectFromPool, starts it and hands it to AddToPlay, which marks it active and
 * moves it to the back of its name's list. When a player stops, its EndEffect brings it back
 * inactive under the pool; Update stops those that ran out by themselves. The front of a list is
 * therefore the player started longest ago.
 */
#include "framework/effects/Effects.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Orvelle::Core::Effects {

void Effects::CreateStaticEffects() {
    for (const EffectProperty& property : m_effectsProperties) {
        if (!property.m_isStatic) {
            continue;
        }
        const Engine::ObjectTemplate* effectTemplate = GetOrLoadTemplate(property);
        // The entry is added even when the template is missing or no player could be made. Each
        // call adds entries, while lookups use the first one of a name, so this is meant to run
        // once per pool.
        Created created{property, {}};
        for (int i = 0; effectTemplate != nullptr && i < property.m_staticCount; ++i) {
            if (EffectPlayer* player = CreateEffect(*effectTemplate)) {
                created.players.push_back(player);
            }
        }
        m_createdEffects.push_back(std::move(created));
    }
}

const Engine::ObjectTemplate* Effects::GetOrLoadTemplate(const EffectProperty& property) {
    auto cached = m_effectsTemplate.find(property.m_effectName);
    if (cached != m_effectsTemplate.end()) {
        // A missing template is remembered as null, so the search and the warning happen once per
        // name.
        return cached->second.value_or(nullptr);
    }
    const Engine::ObjectTemplates* templates = _templates;
    if (templates == nullptr) {
        templates = Engine::DiContainer::Application().TryResolve<Engine::ObjectTemplates>();
    }
    const std::string path = m_effectsPath + property.m_effectName;
    const Engine::ObjectTemplate* found =
        templates != nullptr && templates->Contains(path) ? &templates->Get(path) : nullptr;
    if (found == nullptr) {
        Engine::Debug::LogWarning("Effect prefab not found");
    }
    m_effectsTemplate[property.m_effectName] = found;
    return found;
}

EffectPlayer* Effects::CreateEffect(const Engine::ObjectTemplate& effectTemplate) {
    Engine::GameObject* object = Engine::Instantiate(effectTemplate, GetTransform());
    // A new player stays hidden until Play activates it.
    object->SetActive(false);
    auto* player = object->GetComponent<EffectPlayer>();
    if (player == nullptr) {
        Engine::Debug::LogWarning("Effect template " + effectTemplate.Name() + " has no effect player");
        Engine::Object::Destroy(object);
        return nullptr;
    }
    _playerSubscriptions.push_back(
        player->EndEffect.Subscribe([this](EffectPlayer* ended) { OnEffectEnded(ended); }));
    _playerSubscriptions.push_back(
        player->DestroyEffect.Subscribe([this](EffectPlayer* destroyed) { OnEffectDestroyed(destroyed); }));
    return player;
}

EffectPlayer* Effects::GetEffectFromPool(const std::string& targetName, std::vector<EffectPlayer*>*& list) {
    list = nullptr;
    auto created = std::find_if(m_createdEffects.begin(), m_createdEffects.end(),
                                [&](const Created& c) { return c.property.m_effectName == targetName; });
    EffectPlayer* player = nullptr;
    if (created != m_createdEffects.end()) {
        // This points into m_createdEffects, so the caller must use it before another entry is
        // added there.
        list = &created->players;
        for (EffectPlayer* candidate : created->players) {
            if (!candidate->IsPlaying()) {
                player = candidate;
                break;
            }
        }
        // An idle player is preferred, then a takeover at the limit, then a new copy. With a limit
        // of 2 and both players busy, the front one is taken; with one busy player, a second is
        // made. The check for an empty list protects front() and lets even a limit of 0 have one
        // player.
        if (player == nullptr && !created->players.empty() &&
            static_cast<int>(created->players.size()) >= created->property.m_maxCount) {
            player = created->players.front();
        }
        if (player == nullptr) {
            if (const Engine::ObjectTemplate* effectTemplate = GetOrLoadTemplate(created->property)) {
                player = CreateEffect(*effectTemplate);
                if (player != nullptr) {
                    created->players.push_back(player);
                }
            }
        }
        if (player != nullptr && player->IsPlaying()) {
            // Stopping raises EndEffect, so the player leaves the active list and returns under
            // the pool before it is placed anew. Otherwise a play without a parent would leave it
            // under its old one.
            player->Stop();
        }
        return player;
    }
    auto property = std::find_if(m_effectsProperties.begin(), m_effectsProperties.end(),
                                 [&](const EffectProperty& p) { return p.m_effectName == targetName; });
    if (property == m_effectsProperties.end()) {
        return nullptr;
    }
    const Engine::ObjectTemplate* effectTemplate = GetOrLoadTemplate(*property);
    if (effectTemplate == nullptr) {
        return nullptr;
    }
    player = CreateEffect(*effectTemplate);
    if (player == nullptr) {
        return nullptr;
    }
    // The entry is made only once there is a player, so a failed first request leaves none behind.
    m_createdEffects.push_back(Created{*property, {player}});
    list = &m_createdEffects.back().players;
    return player;
}

void Effects::AddToPlay(std::vector<EffectPlayer*>& list, EffectPlayer* player) {
    m_activeEffects.push_back(player);
    // Moving the player to the back keeps the list in start order: with A, B, C, playing A gives
    // B, C, A, and B is the next to be taken over.
    auto it = std::find(list.begin(), list.end(), player);
    if (it != list.end()) {
        list.erase(it);
    }
    list.push_back(player);
}

void Effects::StopActiveEffects() {
    // Stop removes players from m_activeEffects through OnEffectEnded, so the loop runs over a
    // copy. The check before each Stop skips players that an earlier Stop has already ended or
    // destroyed, whose pointers may no longer be valid.
    std::vector<EffectPlayer*> active = m_activeEffects;
    for (EffectPlayer* player : active) {
        if (std::find(m_activeEffects.begin(), m_activeEffects.end(), player) != m_activeEffects.end()) {
            player->Stop();
        }
    }
}

std::vector<EffectPlayer*> Effects::Players(const std::string& effectName) const {
    for (const Created& created : m_createdEffects) {
        if (created.property.m_effectName == effectName) {
            return created.players;
        }
    }
    return {};
}

void Effects::Update() {
    if (m_activeEffects.empty() || std::all_of(m_activeEffects.begin(), m_activeEffects.end(),
                                               [](EffectPlayer* p) { return p->IsPlaying(); })) {
        return;
    }
    // Finished players are gathered first, because stopping them changes the list being read.
    std::vector<EffectPlayer*> finished;
    for (EffectPlayer* player : m_activeEffects) {
        if (!player->IsPlaying()) {
            finished.push_back(player);
        }
    }
    for (EffectPlayer* player : finished) {
        player->Stop();
    }
}

void Effects::OnEffectEnded(EffectPlayer* player) {
    auto it = std::find(m_activeEffects.begin(), m_activeEffects.end(), player);
    // Players that are not active, such as one stopped twice or being destroyed, need no return to
    // the pool.
    if (it == m_activeEffects.end()) {
        return;
    }
    m_activeEffects.erase(it);
    player->GetGameObject()->SetActive(false);
    if (player->GetTransform()->Parent() != GetTransform()) {
        // Back under the pool, the player no longer shares the fate of the object it was played
        // on.
        player->GetTransform()->SetParent(GetTransform(), false);
    }
}

void Effects::OnEffectDestroyed(EffectPlayer* player) {
    // A player can be destroyed along with the parent it was played under. Both lists must forget
    // it, or later calls would use a dead pointer; the shorter list also leaves room for a new
    // copy.
    m_activeEffects.erase(std::remove(m_activeEffects.begin(), m_activeEffects.end(), player),
                          m_activeEffects.end());
    for (Created& created : m_createdEffects) {
        created.players.erase(std::remove(created.players.begin(), created.players.end(), player),
                              created.players.end());
    }
}

EffectPlayer* EffectManager::PlayEffect(const std::string& name, Engine::Transform* parent,
                                        Engine::Vector3 position, Engine::Quaternion rotation) {
    std::vector<EffectPlayer*>* list = nullptr;
    EffectPlayer* player = m_effects->GetEffectFromPool(name, list);
    // Null means the name is unknown, its template is missing or the template has no player.
    if (player == nullptr || list == nullptr) {
        return nullptr;
    }
    player->Play(parent, position, rotation);
    m_effects->AddToPlay(*list, player);
    return player;
}

} // namespace Orvelle::Core::Effects
