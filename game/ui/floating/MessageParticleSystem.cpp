/*
 * Turns a message into one particle that carries its own spelling. SpawnParticle encodes the text
 * with CellsOf, packs the 24 cells into two vectors through CreateCustomData and PackFloat, emits
 * a particle and then writes the vectors into that particle's slot. Template assembles the object
 * this needs, and Awake looks up the sibling components that SpawnParticle uses. When a gameplay
 * scene unloads, the particles still alive are cleared.
 */
#include "game/ui/floating/MessageParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/ui/floating/MessageParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace UI::Floating {

namespace {

// The gameplay scenes: texts left floating over one are cleared when it goes.
constexpr std::string_view GameplayScenes[] = {"EquipmentStageScene", "BossFightScene", "AIFightScene",
                                               "ArenaFightScene"};

// SpawnParticle calls this for every message, so without the check the stream list would grow each
// time.
void AddStream(std::vector<Engine::ParticleVertexStream>& streams, Engine::ParticleVertexStream stream) {
    if (std::find(streams.begin(), streams.end(), stream) == streams.end()) {
        streams.push_back(stream);
    }
}

} // namespace

// Only the pointer is captured, so `symbols` must outlive the template and the objects built from
// it. With null, messages still become particles, but the renderer draws nothing.
Engine::ObjectTemplate MessageParticleSystem::Template(const SymbolsData* symbols) {
    return Engine::ObjectTemplate("MessageParticleSystem", [symbols](Engine::GameObject& root) {
        // The system's forward points up, so every message rises from where it is shown.
        root.GetTransform()->SetRotation(Engine::Quaternion::Euler(-90, 0, 0));
        auto* system = root.AddComponent<Engine::ParticleSystem>();
        Engine::ParticleMainSettings& main = system->Main();
        main.loop = false;
        main.playOnAwake = false;
        // At 1.6 units a second for 0.9 s, a message climbs about 1.44 units before it is gone.
        main.startLifetime = 0.9f;
        main.startSpeed = 1.6f;
        main.startSize = 1.0f;
        main.startSizeMultiplier = 0.12f;
        main.simulationSpace = Engine::ParticleSimulationSpace::World;
        // While 64 messages are alive, further ones are dropped; SpawnParticle checks for that.
        main.maxParticles = 64;
        // Particles come only from SpawnParticle's Emit, so the system's own emission stays off.
        system->Emission().enabled = false;
        system->Shape().enabled = false;
        Engine::ParticleOverLifetime& life = system->OverLifetime();
        life.colorEnabled = true;
        // This multiplies the particle's colour, so white to clear white changes the alpha alone
        // and the hue stays.
        life.startColor = Engine::Color::White();
        life.endColor = Engine::Color(1, 1, 1, 0);
        // Kept for its vertex streams; the letters are drawn by the renderer below.
        auto* standard = root.AddComponent<Engine::ParticleSystemRenderer>();
        standard->SetEnabled(false);
        auto* renderer = root.AddComponent<MessageParticleRenderer>();
        renderer->SetSortingOrder(100);
        auto* messages = root.AddComponent<MessageParticleSystem>();
        messages->SetSymbolsData(symbols);
        if (symbols != nullptr) {
            renderer->SetSymbols(&symbols->SymbolsTexture());
        }
    });
}

void MessageParticleSystem::Awake() {
    // Template adds both of these before this component, so they are there to be found whenever
    // Awake runs.
    _particleSystem =
        Engine::Ref<Engine::ParticleSystem>(GetGameObject()->GetComponent<Engine::ParticleSystem>());
    _particleSystemRenderer = Engine::Ref<Engine::ParticleSystemRenderer>(
        GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>());
    if (Engine::SceneManager::Exists()) {
        _sceneUnloaded = Engine::SceneManager::Get().SceneUnloaded.Subscribe([this](const std::string& name) {
            Engine::ParticleSystem* system = _particleSystem.Get();
            if (system != nullptr && std::find(std::begin(GameplayScenes), std::end(GameplayScenes), name) !=
                                         std::end(GameplayScenes)) {
                system->Clear();
            }
        });
    }
}

void MessageParticleSystem::OnDestroy() {
    _sceneUnloaded.Reset();
}

void MessageParticleSystem::ShowMessage(const std::string& message, Engine::Vector3 position,
                                        Engine::Color color, float size) {
    SpawnParticle(position + Engine::Vector3(0, 1, 0), message, color, size);
}

MessageParticleSystem::Cells MessageParticleSystem::CellsOf(const std::string& message) const {
    Cells cells{};
    const int count = std::min(static_cast<int>(message.size()), MaxLetters);
    // The count sits in y although it can reach 23. As x is 0 and y has weight 1, the tens digit
    // falls into x's place and the float's last two digits read 23.
    cells[MaxLetters] = SymbolCell{0, count};
    // Without symbols the letter cells stay (0, 0), while the count is still set.
    if (_symbolsData != nullptr) {
        for (int i = 0; i < count; ++i) {
            cells[static_cast<size_t>(i)] =
                _symbolsData->SymbolsTexture().GetTextureCoordinates(message[static_cast<size_t>(i)]);
        }
    }
    return cells;
}

float MessageParticleSystem::PackFloat(std::span<const SymbolCell> cells) {
    // Each cell takes two decimal places, x before y: (3, 9), (0, 8), (7, 7) packs to 390877.
    // Letter cells must hold single digits, or they would carry into their neighbours.
    static constexpr int Weights[3][2] = {{100000, 10000}, {1000, 100}, {10, 1}};
    int packed = 0;
    for (size_t i = 0; i < cells.size() && i < 3; ++i) {
        packed += cells[i].x * Weights[i][0] + cells[i].y * Weights[i][1];
    }
    // The largest six-digit value, 999999, is below 2^24, so a float holds it exactly and the
    // renderer gets back the same digits.
    return static_cast<float>(packed);
}

Engine::Vector4 MessageParticleSystem::CreateCustomData(std::span<const SymbolCell> cells, int offset) {
    float values[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        // Offset 0 takes the cells from 0, 3, 6 and 9, offset 12 those from 12, 15, 18 and 21. A
        // group that starts outside the list leaves its float at 0, and one that runs past the end
        // is cut short.
        const int first = offset + 3 * k;
        if (first < 0 || first >= static_cast<int>(cells.size())) {
            continue;
        }
        const size_t length = std::min<size_t>(3, cells.size() - static_cast<size_t>(first));
        values[k] = PackFloat(cells.subspan(static_cast<size_t>(first), length));
    }
    return {values[0], values[1], values[2], values[3]};
}

std::array<uint8_t, 4> MessageParticleSystem::ToColor32(Engine::Color color) {
    const auto channel = [](float value) {
        return static_cast<uint8_t>(std::nearbyint(Engine::Mathf::Clamp01(value) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void MessageParticleSystem::SpawnParticle(Engine::Vector3 position, const std::string& message,
                                          Engine::Color color, std::optional<float> startSize) {
    Engine::ParticleSystem* system = _particleSystem.Get();
    if (system == nullptr) {
        return;
    }
    const Cells cells = CellsOf(message);
    const int count = cells[MaxLetters].y;
    const Engine::Vector4 custom1 = CreateCustomData(cells, 0);
    const Engine::Vector4 custom2 = CreateCustomData(cells, 12);

    if (Engine::ParticleSystemRenderer* renderer = _particleSystemRenderer.Get()) {
        std::vector<Engine::ParticleVertexStream> streams = renderer->ActiveVertexStreams();
        AddStream(streams, Engine::ParticleVertexStream::UV2);
        AddStream(streams, Engine::ParticleVertexStream::Custom1XYZW);
        AddStream(streams, Engine::ParticleVertexStream::Custom2XYZW);
        renderer->SetActiveVertexStreams(std::move(streams));
    }

    // Passing through 8-bit channels rounds the colour before it is emitted: 0.5 becomes 128, then
    // about 0.502.
    const std::array<uint8_t, 4> color32 = ToColor32(color);
    Engine::ParticleEmitParams params;
    params.startColor =
        Engine::Color(color32[0] / 255.0f, color32[1] / 255.0f, color32[2] / 255.0f, color32[3] / 255.0f);
    params.position = position;
    params.applyShapeToPosition = true;
    // Four letters with a start size of 5 give (4, 1, 1) * (5 * 0.12) = (2.4, 0.6, 0.6). Without a
    // start size the multiplier is not applied and the text is one unit high.
    Engine::Vector3 size(static_cast<float>(count), 1, 1);
    if (startSize.has_value()) {
        size = size * (*startSize * system->Main().startSizeMultiplier);
    }
    params.startSize3D = size;
    const int before = system->ParticleCount();
    system->Emit(params, 1);
    // An unchanged count means no particle was added. Going on would write this message's letters
    // over those of the last particle in the list.
    if (system->ParticleCount() == before) {
        return; // the system is full
    }
    // Custom data is read and written as a whole list, so the other particles' entries go back
    // unchanged. The new particle is taken to be the last entry.
    std::vector<Engine::Vector4> data;
    system->GetCustomParticleData(data, Engine::ParticleCustomData::Custom1);
    data.back() = custom1;
    system->SetCustomParticleData(data, Engine::ParticleCustomData::Custom1);
    system->GetCustomParticleData(data, Engine::ParticleCustomData::Custom2);
    data.back() = custom2;
    system->SetCustomParticleData(data, Engine::ParticleCustomData::Custom2);
}

} // namespace UI::Floating
