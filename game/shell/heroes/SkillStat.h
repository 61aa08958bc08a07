/*
 * Models a hero's displayed stats as small classes behind one interface, so a caller can list them
 * without knowing the concrete kind. Each class pairs a fixed stat kind with one percentage that
 * starts at 0. The percentage has no setter; it is exposed for writing only through the Fields
 * template, which hands a visitor the field's key and a reference to it. The text form is built on
 * request from the current value.
 */
#pragma once

#include "game/shell/configs/TypeStats.h"

#include <string>

namespace Core::Heroes {

/// One of a hero's extra stats, shown in the heroes tab: a kind and a percentage. Only shown; no
/// gameplay reads it.
class SkillStat {
public:
    // Virtual, so a stat can be destroyed through a pointer to this base.
    virtual ~SkillStat() = default;

    // Each kind returns a constant, so the result doesn't depend on the loaded percentage.
    [[nodiscard]] virtual Configs::Meta::TypeStats TypeStats() const = 0;
    /// The percentage as the tab shows it: "+5%", "-2.5%".
    [[nodiscard]] virtual std::string TextStatPercent() const = 0;
};

// The seven kinds differ in the stat they name and in the name of their one field.

class CriticalHitChanceSkillStat final : public SkillStat {
public:
    [[nodiscard]] float ChancePercent() const { return _chancePercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        return Configs::Meta::TypeStats::CriticalHitChance;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    // The visitor receives the field itself, not a copy, so it can fill it as well as read it. The
    // string is the key the visitor sees; changing it changes which data entry matches.
    template <class V>
    void Fields(V& v) {
        v("_chancePercent", _chancePercent);
    }

private:
    // In percent units, and 0 until a visitor assigns it, which displays as "+0%".
    float _chancePercent = 0.0f;
};

class DodgeChanceSkillStat final : public SkillStat {
public:
    [[nodiscard]] float ChancePercent() const { return _chancePercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        return Configs::Meta::TypeStats::DodgeChance;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    // Uses the same key as the critical hit and extra hit kinds, so the key alone doesn't tell
    // these three apart.
    template <class V>
    void Fields(V& v) {
        v("_chancePercent", _chancePercent);
    }

private:
    float _chancePercent = 0.0f;
};

class ExtraHitAgainChanceSkillStat final : public SkillStat {
public:
    [[nodiscard]] float ChancePercent() const { return _chancePercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        return Configs::Meta::TypeStats::ExtraHitAgainChance;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    template <class V>
    void Fields(V& v) {
        v("_chancePercent", _chancePercent);
    }

private:
    float _chancePercent = 0.0f;
};

// The sign is kept in the text, so a value of -10 shows as "-10%".
class ItemCostSkillStat final : public SkillStat {
public:
    [[nodiscard]] float ItemCostPercent() const { return _itemCostPercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        return Configs::Meta::TypeStats::ItemCost;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    // The key differs from the chance kinds' key; data written for one of those wouldn't match
    // here.
    template <class V>
    void Fields(V& v) {
        v("_itemCostPercent", _itemCostPercent);
    }

private:
    float _itemCostPercent = 0.0f;
};

class MoneyIncomeSkillStat final : public SkillStat {
public:
    [[nodiscard]] float IncomePercent() const { return _incomePercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        // The enumerator carries a longer name than the class, so a search for the class name
        // alone misses it.
        return Configs::Meta::TypeStats::FinishMoneyIncome;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    template <class V>
    void Fields(V& v) {
        v("_incomePercent", _incomePercent);
    }

private:
    float _incomePercent = 0.0f;
};

class SpeedMovementSkillStat final : public SkillStat {
public:
    [[nodiscard]] float SpeedPercent() const { return _speedPercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        return Configs::Meta::TypeStats::SpeedMovement;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    template <class V>
    void Fields(V& v) {
        v("_speedPercent", _speedPercent);
    }

private:
    float _speedPercent = 0.0f;
};

class VampirismSkillStat final : public SkillStat {
public:
    [[nodiscard]] float VampirismPercent() const { return _vampirismPercent; }
    [[nodiscard]] Configs::Meta::TypeStats TypeStats() const override {
        return Configs::Meta::TypeStats::Vampirism;
    }
    [[nodiscard]] std::string TextStatPercent() const override;

    // A new kind follows this same pattern: one field, one key, one enumerator and one text
    // override.
    template <class V>
    void Fields(V& v) {
        v("_vampirismPercent", _vampirismPercent);
    }

private:
    float _vampirismPercent = 0.0f;
};

} // namespace Core::Heroes
