#pragma once

#include "game/shell/configs/TypeBoosters.h"

#include <string>

namespace Core::Configs::Boosters {

/// One kind of booster: how many may lie on the platform at once, how long its effect lasts, the
/// pick-up's object template and the icon it shows.
class BoosterConfig {
public:
    virtual ~BoosterConfig() = default;

    [[nodiscard]] Boosters::TypeBoosters TypeBoosters() const { return _typeBoosters; }
    [[nodiscard]] int MaxCount() const { return _maxCount; }
    [[nodiscard]] float LifeTime() const { return _lifeTime; }
    [[nodiscard]] const std::string& NameEffect() const { return _nameEffect; }
    /// A texture asset drawn on the pick-up.
    [[nodiscard]] const std::string& SpriteIcon() const { return _spriteIcon; }
    /// The pick-up's object template.
    std::string TemplateBooster;

    template <class V>
    void Fields(V& v) {
        v("_typeBoosters", _typeBoosters);
        v("_maxCount", _maxCount);
        v("_lifeTime", _lifeTime);
        v("TemplateBooster", TemplateBooster);
        v("_nameEffect", _nameEffect);
        v("_spriteIcon", _spriteIcon);
    }

protected:
    Boosters::TypeBoosters _typeBoosters = Boosters::TypeBoosters::None;

private:
    int _maxCount = 1;
    float _lifeTime = 5.0f;
    std::string _nameEffect;
    std::string _spriteIcon;
};

} // namespace Core::Configs::Boosters
