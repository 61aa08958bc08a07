#pragma once

namespace Core::Configs::Boosters {

/// How often boosters appear on the platform, how many at a time and how many at most.
class BoostersSpawnSettingConfig {
public:
    BoostersSpawnSettingConfig() = default;
    BoostersSpawnSettingConfig(float timerSpawn, int countSpawnBoosters, int maxCountSpawnedBoosters)
        : _timerSpawn(timerSpawn), _countSpawnBoosters(countSpawnBoosters),
          _maxCountSpawnedBoosters(maxCountSpawnedBoosters) {}

    /// Seconds between spawns.
    [[nodiscard]] float TimerSpawn() const { return _timerSpawn; }
    /// Boosters per spawn.
    [[nodiscard]] int CountSpawnBoosters() const { return _countSpawnBoosters; }
    [[nodiscard]] int MaxCountSpawnedBoosters() const { return _maxCountSpawnedBoosters; }

    template <class V>
    void Fields(V& v) {
        v("_timerSpawn", _timerSpawn);
        v("_countSpawnBoosters", _countSpawnBoosters);
        v("_maxCountSpawnedBoosters", _maxCountSpawnedBoosters);
    }

private:
    float _timerSpawn = 10.0f;
    int _countSpawnBoosters = 1;
    int _maxCountSpawnedBoosters = 2;
};

} // namespace Core::Configs::Boosters
