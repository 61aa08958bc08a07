#pragma once

#include <string>
#include <vector>

namespace Core::Spawners {

/// One kind of monster of an arena and how many of it come.
struct MonsterData {
    int Count = 0;
    /// The monster's object template.
    std::string MonsterTemplate;

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("MonsterTemplate", MonsterTemplate);
    }
};

/// The monsters of an arena fight and the seconds between two spawns.
struct ArenaMonstersSpawnerData {
    std::vector<MonsterData> Monsters;
    float SpawnDeltaTime = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Monsters", Monsters);
        v("SpawnDeltaTime", SpawnDeltaTime);
    }
};

} // namespace Core::Spawners
