#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector4.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/gameplay/entities/attack/IMessageSender.h"
#include "game/ui/floating/SymbolsTextureData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace UI::Floating {

/// Floating texts drawn as particles: a whole message is one particle of one shared system, its
/// glyph cells packed into the particle's two custom streams (MessageParticleRenderer spells
/// them). A message keeps its first 23 characters.
///
/// Packing: three cells to a float as six digits (x y x y x y), four floats to a stream; the
/// 24th cell is (0, count), so the last two digits of the second stream's w are the count.
class MessageParticleSystem final : public Engine::Component, public Core::Entities::IMessageSender {
public:
    static constexpr int CellCount = 24;
    static constexpr int MaxLetters = CellCount - 1;
    using Cells = std::array<SymbolCell, CellCount>;

    /// A system rising from where each message is shown, drawn by a MessageParticleRenderer over
    /// `symbols` (kept by the caller for the whole run).
    [[nodiscard]] static Engine::ObjectTemplate Template(const SymbolsData* symbols);

    /// SpawnParticle one unit above `position`.
    void ShowMessage(const std::string& message, Engine::Vector3 position, Engine::Color color,
                     float size) override;
    /// Emits the one particle of `message` at `position` in `color`, (count, 1, 1) large, times
    /// `startSize` and the system's start-size multiplier when a start size is given.
    void SpawnParticle(Engine::Vector3 position, const std::string& message, Engine::Color color,
                       std::optional<float> startSize = {});

    /// The cells of a message: its first 23 letters, then (0, count) in the last cell.
    [[nodiscard]] Cells CellsOf(const std::string& message) const;
    /// The four floats of the cells offset .. offset + 11.
    [[nodiscard]] static Engine::Vector4 CreateCustomData(std::span<const SymbolCell> cells, int offset);
    /// Up to three cells as six digits; an empty list packs to 0.
    [[nodiscard]] static float PackFloat(std::span<const SymbolCell> cells);
    /// A colour as its 8-bit channels: each clamped to 0..1, times 255, rounded half to even.
    [[nodiscard]] static std::array<uint8_t, 4> ToColor32(Engine::Color color);

    void SetSymbolsData(const SymbolsData* symbols) { _symbolsData = symbols; }
    [[nodiscard]] const SymbolsData* Symbols() const { return _symbolsData; }
    [[nodiscard]] float LetterSize() const { return _letterSize; }
    [[nodiscard]] Engine::ParticleSystem* System() const { return _particleSystem.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const SymbolsData* _symbolsData = nullptr;
    float _letterSize = 5.0f;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::ParticleSystemRenderer> _particleSystemRenderer;
    Engine::Subscription _sceneUnloaded;
};

} // namespace UI::Floating
