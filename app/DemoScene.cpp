/*
 * Registers a builder that makes a 3D world first and a UI second, then leaves them to small
 * components that run by themselves. BuildWorld hands back the preview texture and the figure's
 * mover, and BuildUi needs both: the mover takes the joystick and carries the counter over its
 * head. Afterwards the joystick's direction drives the mover and its animator, time drives the
 * fills and the ticker, and a button click reaches DemoController, which updates both counters,
 * emits a "+1" and plays the sound. Components refer to one another through Ref, so a missing
 * target skips its own step and leaves the others working.
 */
#include "app/DemoScene.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphParticles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureHandles.h"
#include "engine/render/TextureLibrary.h"
#include "engine/rig/Humanoid.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/demo/DemoPanel.h"
#include "framework/ui/demo/DemoPanelData.h"

#include <cmath>
#include <optional>
#include <string>

namespace Orvelle::App {

using namespace Engine;

namespace {

// The scene's main camera and MainCameraView both read these three values, so a view worked out
// without the scene agrees with the one on screen.
constexpr Vector3 CameraPosition{0.0f, 6.0f, -11.0f};
constexpr Vector3 CameraAngles{22.0f, 0.0f, 0.0f};
constexpr float CameraFieldOfView = 60.0f;
constexpr int PreviewSide = 160;
constexpr float MoveSpeed = 4.0f;    // units a second
constexpr float GroundHalf = 9.0f;   // how far the figure may walk from the centre
constexpr float TickerSpeed = 60.0f; // pixels a second
// The ticker's left margin. BuildUi places the line with it and DemoAnimator's formula starts from
// it, so the text does not jump on the first frame.
constexpr float TickerInset = 8.0f;

/// Turns its object about the vertical axis.
class DemoSpin final : public Component {
public:
    float degreesPerSecond = 45.0f;

protected:
    // Scaling by the frame time keeps the rate independent of the frame rate: at 45 degrees a
    // second a full turn takes 8 seconds.
    void Update() override { GetTransform()->Rotate({0.0f, degreesPerSecond * Time::DeltaTime(), 0.0f}); }
};

/// Scrolls its renderer's texture up the object, as a speed strip's arrows run.
class DemoStripScroller final : public Component {
public:
    float speed = 0.6f; // texture lengths a second

protected:
    void FixedUpdate() override {
        // The object needs a MeshRenderer of its own, since the result is used directly; the strip
        // gets one from Primitive.
        Material& material = GetComponent<MeshRenderer>()->GetMaterial();
        Vector2 offset = material.MainTextureOffset();
        // Only y moves, by the fixed step's share of the speed: at 0.6 lengths a second, one whole
        // texture length passes in about 1.67 seconds.
        material.SetMainTextureOffset({offset.x, offset.y - speed * Time::FixedDeltaTime()});
    }
};

/// Walks its object over the ground with the on-screen joystick (a finger, the arrow keys or WASD),
/// turned the way it goes, and tells its animator how fast ("Speed") so the figure runs or idles.
class DemoMover final : public Component {
public:
    Ref<FloatingJoystick> joystick;
    Ref<Animator> animator;

protected:
    void Update() override {
        FloatingJoystick* stick = joystick.Get();
        // An empty joystick reference counts as no push, so the figure stands still and its
        // animator still gets a speed of 0.
        Vector2 direction = stick != nullptr ? stick->Direction() : Vector2::Zero();
        if (Animator* figure = animator.Get()) {
            // Set before the early return below; otherwise the figure would keep its last running
            // speed after the stick is let go. A half push gives 0.5 * 4 = 2.
            figure->SetFloat("Speed", direction.Magnitude() * MoveSpeed);
        }
        // A zero vector has no heading, so leaving here keeps the figure turned the way it last
        // walked.
        if (direction == Vector2::Zero()) {
            return;
        }
        // The stick's y becomes world z. The main camera has no sideways turn and sits at negative
        // z, so pushing up walks the figure away from it.
        GetTransform()->SetForward({direction.x, 0.0f, direction.y});
        Vector3 p = GetTransform()->Position();
        // Each axis is clamped alone, so a figure pushed diagonally against an edge slides along
        // it. From x = 8.95, a full push right for 1/60 second gives about 9.017, which is held at
        // 9.
        p.x = Mathf::Clamp(p.x + direction.x * MoveSpeed * Time::DeltaTime(), -GroundHalf, GroundHalf);
        p.z = Mathf::Clamp(p.z + direction.y * MoveSpeed * Time::DeltaTime(), -GroundHalf, GroundHalf);
        GetTransform()->SetPosition(p);
    }
};

/// Moves the UI's animated parts: a radial and a linear fill, and the ticker's text.
class DemoAnimator final : public Component {
public:
    Ref<Image> radial;
    Ref<Image> bar;
    Ref<Image> worldFill;
    // The moving line of text, not its box; the box is found as the line's parent.
    Ref<RectTransform> ticker;

private:
    // Reads the width of the line's parent each time, so a resized box is picked up on the next
    // frame. Gives 0 when there is no line or the parent has no RectTransform; the line itself
    // must have a parent.
    [[nodiscard]] float TickerBoxWidth() const {
        RectTransform* rect = ticker.Get();
        RectTransform* box = rect != nullptr ? RectTransform::Of(rect->Parent()->GetGameObject()) : nullptr;
        return box != nullptr ? box->GetRect().width : 0.0f;
    }

protected:
    void Update() override {
        float t = Time::CurrentTime();
        if (Image* image = radial.Get()) {
            // Fills from empty to full in 3 seconds, then starts again from empty: at t = 7.5 the
            // remainder of 2.5 is 0.5, so half the dial shows.
            image->SetFillAmount(std::fmod(t / 3.0f, 1.0f));
        }
        if (Image* image = bar.Get()) {
            // The sine's -1 to 1 is mapped onto 0 to 1, so the bar swings smoothly between empty
            // and full, once in about 4.8 seconds.
            image->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.3f));
        }
        if (Image* image = worldFill.Get()) {
            image->SetFillAmount(std::fmod(t / 4.0f, 1.0f));
        }
        if (RectTransform* rect = ticker.Get()) {
            // Starts at the box's left edge, leaves to the left, comes back in from the right.
            const float box = TickerBoxWidth();
            const float width = rect->GetRect().width; // from its text, through the size fitter
            // With a box of 340 and a line of 600, t = 0 gives 340 - 332 = 8, the inset. After 608
            // pixels the remainder nears 940 and x nears -600, the line wholly past the left edge;
            // then it wraps to 0 and x becomes 340, just past the right edge. Both ends lie
            // outside the mask, so the jump is unseen.
            rect->SetAnchoredPosition(
                {box - std::fmod(t * TickerSpeed + box - TickerInset, width + box), 0.0f});
        }
    }
};

/// Shows the demo panel on top, counts taps on the button and plays the tap sound on each. Escape
/// is the back button: it closes the panel, and quits once the panel is gone.
class DemoController final : public Component {
public:
    // May be null, in which case taps are counted and shown without a sound.
    std::shared_ptr<AudioClip> tapSound;
    Ref<Text> counter;
    Ref<Text> worldCounter;
    Ref<ParticleSystem> numbers;
    Ref<Transform> player;
    Ref<AudioSource> audio;
    // Starts at 0 with each controller; the labels made in BuildUi show 0 to match.
    int taps = 0;

    // Called from the button's click. The count goes up first, then each output is served on its
    // own, so a missing label, particle system or sound does not hold back the rest.
    void OnTap() {
        ++taps;
        if (Text* text = counter.Get()) {
            // The whole string is rebuilt, tags included, so its format has to stay in step with
            // the label's starting text in BuildUi.
            text->SetText("Taps: <b>" + std::to_string(taps) + "</b>");
        }
        if (Text* text = worldCounter.Get()) {
            text->SetText("<sprite name=Coin> " + std::to_string(taps));
        }
        ParticleSystem* system = numbers.Get();
        Transform* over = player.Get();
        if (system != nullptr && over != nullptr) {
            ParticleEmitParams params;
            // Starts above the counter plate, whose top is about 1.95 + 72 * 0.011 = 2.74 units
            // over the figure's origin. The position is a world one, matching the system's
            // simulation space.
            params.position = over->Position() + Vector3{0.0f, 2.9f, 0.0f};
            GlyphParticles::Emit(*system, "+1", params, GlyphAtlas::Current());
        }
        if (AudioSource* source = audio.Get(); source != nullptr && tapSound) {
            source->PlayOneShot(tapSound);
        }
    }

protected:
    void Start() override {
        // The panel is asked for by its scene name, so DemoScene::Register sets up the panel's
        // scene before it registers this one.
        _panels.ShowUiPanel(Core::Ui::DemoPanel::SceneName, false,
                            std::make_shared<Core::Ui::DemoPanelData>(DemoScene::PanelTitle));
    }
    void Update() override {
        if (!Input::GetKeyDown(KeyCode::Escape)) {
            return;
        }
        // Wrapping the name in an optional lets it be compared when no panel is shown: an absent
        // name is unequal, so Escape then goes on to quit.
        if (_panels.PanelName() == std::optional<std::string>(Core::Ui::DemoPanel::SceneName)) {
            _panels.HidePanel(Core::Ui::DemoPanel::SceneName);
        } else {
            Application::Quit();
        }
    }

private:
    Core::Ui::UiManager _panels;
};

/// Keeps the preview camera's texture alive as long as the scene, and publishes it for the UI.
class DemoPreview final : public Component {
public:
    // The builder's own pointer to the texture goes away when the builder returns; this one stays
    // with the preview camera's object.
    std::shared_ptr<RenderTexture> texture;
};

// Anchors are fractions of the parent, and `size` is added to the span between them. Where both
// anchors agree on an axis it is the size itself; where they span 0 to 1 it is a difference, so
// -32 means 32 less than the parent. `position` is the pivot's offset from the anchors, with y
// upwards, so negative y goes down from a top anchor.
RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* AddText(RectTransform* rt, const std::string& text, float size, TextAnchor alignment, Color color) {
    auto* t = rt->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(alignment);
    t->SetColor(color);
    // Labels lie over the button and the joystick's touch area; as raycast targets they could take
    // the touches meant for the controls beneath.
    t->SetRaycastTarget(false);
    return t;
}

// Expects the created object to carry a MeshRenderer, whose material then gets the colour. Passing
// `lit` as false keeps the light from shading that colour.
GameObject* Primitive(PrimitiveType type, const std::string& name, Vector3 position, Vector3 scale,
                      Color color, bool lit = true) {
    GameObject* go = PrimitiveMesh::CreateObject(type, name);
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetLocalScale(scale);
    auto* renderer = go->GetComponent<MeshRenderer>();
    renderer->GetMaterial().SetColor(color);
    renderer->GetMaterial().SetLit(lit);
    return go;
}

// Sets `preview` and `mover` on the way; the scene's object keeps the mover, and the caller only
// borrows the pointer. `animations` may be null.
void BuildWorld(std::shared_ptr<RenderTexture>& preview, DemoMover*& mover,
                const std::shared_ptr<const AnimationLibrary>& animations) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    // The same colour as the camera's background, so distant objects fade into the sky instead of
    // standing out against it.
    RenderSettings::SetFogColor(DemoScene::SkyColor);
    // Linear fog grows evenly between the two distances: none up to 14 units, half at 28, full
    // from 42.
    RenderSettings::SetFogStartDistance(14.0f);
    RenderSettings::SetFogEndDistance(42.0f);
    RenderSettings::SetLightDirection({-0.4f, -1.0f, 0.6f});

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->GetTransform()->SetPosition(CameraPosition);
    cameraObject->GetTransform()->SetEulerAngles(CameraAngles);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetFieldOfView(CameraFieldOfView);
    camera->SetBackgroundColor(DemoScene::SkyColor);

    Primitive(PrimitiveType::Plane, "Ground", {0.0f, 0.0f, 4.0f}, {2.0f, 1.0f, 3.0f},
              {0.36f, 0.58f, 0.32f, 1.0f});
    // Raised 0.01 above the ground plane, since two surfaces at the same height would flicker
    // through each other.
    GameObject* strip = Primitive(PrimitiveType::Plane, "Speed Strip", {1.9f, 0.01f, -1.0f},
                                  {0.18f, 1.0f, 0.5f}, Color::White(), false);
    strip->GetComponent<MeshRenderer>()->GetMaterial().SetMainTexture(
        TextureLibrary::Get(DemoScene::StripTexture));
    strip->AddComponent<DemoStripScroller>();
    // About 12.1 units from the main camera (5 down, 11 forward), which is short of the fog's
    // start at 14. Being unlit as well, it keeps its exact colour; moving it or the fog's start
    // could break that.
    Primitive(PrimitiveType::Cylinder, "Beacon", DemoScene::BeaconPosition, {1.2f, 1.0f, 1.2f},
              DemoScene::BeaconColor, false);
    // Centres sit at half the height so the shapes rest on the ground: the box is 1.5 high at y =
    // 0.75, and the ball below is 2 across at y = 1.
    Primitive(PrimitiveType::Cube, "Red Box", {-3.2f, 0.75f, 2.5f}, {1.5f, 1.5f, 1.5f},
              {0.85f, 0.2f, 0.2f, 1.0f});
    Primitive(PrimitiveType::Sphere, "Blue Ball", {3.2f, 1.0f, 1.5f}, {2.0f, 2.0f, 2.0f},
              {0.2f, 0.4f, 0.9f, 1.0f});
    GameObject* spinner = Primitive(PrimitiveType::Cube, "Spinner", {0.0f, 1.5f, 9.0f}, {2.5f, 2.5f, 2.5f},
                                    {0.95f, 0.8f, 0.2f, 1.0f});
    spinner->AddComponent<DemoSpin>();
    HumanoidLook look;
    look.bodyColor = {0.7f, 0.35f, 0.85f, 1.0f};
    look.armColor = {0.6f, 0.28f, 0.75f, 1.0f};
    look.legColor = {0.25f, 0.22f, 0.4f, 1.0f};
    GameObject* player = Humanoid::Create(look, "Player")->GetGameObject();
    player->GetTransform()->SetPosition({-1.5f, 0.0f, -0.5f});
    // BuildUi uses this pointer without a check, so it has to be set on every path through here.
    mover = player->AddComponent<DemoMover>();
    // Without a library or this controller no Animator is added and the mover's reference stays
    // empty; the figure still walks, but nothing moves its limbs.
    if (auto controller = animations ? animations->Controller(DemoScene::FigureController) : nullptr) {
        auto* animator = player->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        mover->animator = animator;
    }
    // Far away, so fog greys it.
    Primitive(PrimitiveType::Cube, "Far Tower", {-6.0f, 4.0f, 30.0f}, {3.0f, 8.0f, 3.0f},
              {0.3f, 0.3f, 0.35f, 1.0f});

    preview = std::make_shared<RenderTexture>(PreviewSide, PreviewSide, 24, "DemoPreview");
    GameObject* previewObject = GameObject::Create("Preview Camera");
    previewObject->GetTransform()->SetPosition({0.0f, 16.0f, 3.0f});
    // Pitched by 90 degrees, the camera looks straight down from 16 units up, giving a map-like
    // view centred on z = 3.
    previewObject->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* previewCamera = previewObject->AddComponent<Camera>();
    // With a target texture this camera draws there, leaving the screen to the main camera.
    previewCamera->SetTargetTexture(preview);
    previewCamera->SetBackgroundColor({0.12f, 0.14f, 0.2f, 1.0f});
    previewObject->AddComponent<DemoPreview>()->texture = preview;
}

// `mover` must not be null, while `tapSound` may be. Creation order matters among the canvas's
// children: later ones are drawn over earlier ones.
void BuildUi(const std::shared_ptr<RenderTexture>& preview, std::shared_ptr<AudioClip> tapSound,
             DemoMover* mover) {
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("DemoCanvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(DemoScene::ReferenceResolution);
    // Weighs the width and height ratios equally. On a 1080 x 1920 screen both are 2, so one
    // reference unit covers two pixels.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* canvas = canvasObject->GetTransform();

    // First, so the other controls sit over its touch area (the whole screen under the header).
    FloatingJoystick::Look look{"JoystickRing", "JoystickKnob", {200, 200}, {90, 90}};
    FloatingJoystick* joystick = FloatingJoystick::Create("Joystick", canvas, look);
    RectTransform* touchArea = RectTransform::Of(joystick->GetGameObject());
    touchArea->SetOffsetMax({0, -DemoScene::HeaderHeight});
    RectTransform* ring = joystick->Background();
    // Anchored to the bottom centre, so the resting height is measured from the bottom edge on any
    // screen height.
    ring->SetAnchors({0.5f, 0}, {0.5f, 0});
    ring->SetAnchoredPosition({0, DemoScene::JoystickRestY});
    // Has to follow the two moves above, because it hands the joystick the ring in its new place.
    joystick->SetBackground(ring); // where the keys show it
    mover->joystick = joystick;

    // Over the figure's head, in the scene: the tap count on a plate with a fill, facing the camera.
    GameObject* counterObject = GameObject::CreateWith<RectTransform>("WorldCounter", mover->GetTransform());
    RectTransform* counterCanvas = RectTransform::Of(counterObject);
    auto* worldCanvas = counterObject->AddComponent<Canvas>();
    worldCanvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    worldCanvas->SetPixelsPerUnit(1.5f);
    counterCanvas->SetSizeDelta(DemoScene::WorldCounterSize);
    counterCanvas->SetPivot({0.5f, 0.0f});
    counterCanvas->SetAnchoredPosition({0, 1.95f}); // just over the figure's head, in its units
    // Shrinks canvas units to the scene's scale: 180 x 72 becomes about 1.98 x 0.79 units.
    counterCanvas->SetLocalScale(Vector3::One() * 0.011f);
    counterObject->AddComponent<CanvasGroup>()->SetAlpha(0.95f);
    RectTransform* plate = UiObject("Plate", counterCanvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    plate->GetGameObject()->AddComponent<Image>()->SetSprite("PanelBackground");
    // Stretched along the plate's bottom with 14 units free on each side (180 - 28 = 152 wide),
    // from 8 to 18 above the edge.
    RectTransform* worldFillRect =
        UiObject("Fill", counterCanvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-28, 10});
    auto* worldFill = worldFillRect->GetGameObject()->AddComponent<Image>();
    worldFill->SetSprite("BarFill");
    worldFill->SetColor({0.95f, 0.76f, 0.19f, 1.0f});
    worldFill->SetType(Image::Type::Filled);
    worldFill->SetFillMethod(Image::FillMethod::Horizontal);
    // Twelve units shorter and moved up by 6, the label loses space only at the bottom: it spans
    // 12 to 72 of the plate's 72, which lifts the text away from the fill.
    RectTransform* worldLabel =
        UiObject("Label", counterCanvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, -12});
    Text* worldText =
        AddText(worldLabel, "<sprite name=Coin> 0", 34.0f, TextAnchor::MiddleCenter, Color::White());

    RectTransform* header =
        UiObject("Header", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, DemoScene::HeaderHeight});
    header->GetGameObject()->AddComponent<Image>()->SetColor(DemoScene::HeaderColor);
    RectTransform* title = UiObject("Title", header, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, 0});
    AddText(title, "<b>Orvelle Arena</b> <size=75%>engine demo</size> <sprite name=Star>", 34.0f,
            TextAnchor::MiddleCenter, Color::White());

    // Under the header: a bar that fills and empties, and a masked ticker.
    RectTransform* barBack = UiObject("Progress", canvas, {0, 1}, {1, 1}, {0, 1}, {16, -112}, {-200, 28});
    barBack->GetGameObject()->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    RectTransform* barFill = UiObject("Fill", barBack, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* bar = barFill->GetGameObject()->AddComponent<Image>();
    bar->SetSprite("BarFill");
    bar->SetColor({0.35f, 0.85f, 0.45f, 1.0f});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);

    RectTransform* tickerBox = UiObject("Ticker", canvas, {0, 1}, {1, 1}, {0, 1}, {16, -152}, {-200, 44});
    tickerBox->GetGameObject()->AddComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.12f});
    // Clips the line to the box; without it the text would show across the screen as it slides in
    // and out.
    tickerBox->GetGameObject()->AddComponent<RectMask>();
    tickerBox->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
    const std::string tickerText =
        "Drag anywhere, or arrows / WASD, to walk the figure <sprite name=ArrowUp>  ·  tap the button "
        "<sprite name=Coin>  ·  F12 saves a screenshot  ·  Escape quits";
    // The zero x pivot makes the anchored x the line's left edge, which DemoAnimator's formula
    // relies on.
    RectTransform* tickerLine =
        UiObject("Line", tickerBox, {0, 0}, {0, 1}, {0, 0.5f}, {TickerInset, 0}, {0, 0});
    Text* ticker = AddText(tickerLine, tickerText, 26.0f, TextAnchor::MiddleLeft, {1.0f, 0.95f, 0.8f, 1.0f});
    // The line's rectangle starts with no width, so the text must not wrap to it. The fitter below
    // then widens it to the text, and DemoAnimator reads that width back.
    ticker->SetWordWrapping(false);
    tickerLine->GetGameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);

    // The preview camera's picture in the top-right corner.
    RectTransform* previewRect = UiObject("Preview", canvas, {1, 1}, {1, 1}, {1, 1}, {-16, -108}, {150, 150});
    previewRect->GetGameObject()->AddComponent<RawImage>()->SetTexture(TextureHandles::Publish(preview));

    // A cool-down dial under the preview.
    RectTransform* dial = UiObject("Cooldown", canvas, {1, 1}, {1, 1}, {1, 1}, {-43, -272}, {96, 96});
    auto* radial = dial->GetGameObject()->AddComponent<Image>();
    radial->SetSprite("Gem");
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetPreserveAspect(true);

    // The bottom: the button, the tap counter under it and a hint.
    RectTransform* counterRect = UiObject("Taps", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f},
                                          {0, DemoScene::ButtonCentreY - 75.0f}, {400, 44});
    Text* counter = AddText(counterRect, "Taps: <b>0</b>", 30.0f, TextAnchor::MiddleCenter, Color::White());

    RectTransform* buttonRect = UiObject("TapButton", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f},
                                         {0, DemoScene::ButtonCentreY}, DemoScene::ButtonSize);
    auto* buttonImage = buttonRect->GetGameObject()->AddComponent<Image>();
    buttonImage->SetSprite(DemoScene::ButtonSprite);
    auto* button = buttonRect->GetGameObject()->AddComponent<Button>();
    RectTransform* label = UiObject("Label", buttonRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddText(label, "Tap me <sprite name=Coin>", 34.0f, TextAnchor::MiddleCenter, Color::White());

    RectTransform* hint = UiObject("Hint", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-32, 72});
    AddText(
        hint,
        "<color=#FFFFFFB0>Drag anywhere to walk, tap the button.  Keys: arrows / WASD, Escape, F12.</color>",
        22.0f, TextAnchor::MiddleCenter, Color::White());

    GameObject* controllerObject = GameObject::Create("DemoController");
    auto* controller = controllerObject->AddComponent<DemoController>();
    controller->tapSound = std::move(tapSound);
    controller->counter = counter;
    controller->worldCounter = worldText;
    controller->player = mover->GetTransform();

    // "+1" rises over the figure at each tap, one particle per character.
    GameObject* numbersObject = GameObject::Create("TapNumbers");
    numbersObject->AddComponent<ParticleSystemRenderer>()->SetDrawsGlyphs(true);
    auto* numbers = numbersObject->AddComponent<ParticleSystem>();
    // Particles in world space stay where they were emitted, so a rising "+1" does not follow the
    // figure as it walks on.
    numbers->Main().simulationSpace = ParticleSimulationSpace::World;
    numbers->Main().playOnAwake = false;
    numbers->Main().startLifetime = 1.2f;
    numbers->Main().startSpeed = 0.0f;
    numbers->Main().startSize = 0.7f;
    numbers->Main().startColor = {1.0f, 0.86f, 0.2f, 1.0f};
    numbers->Main().gravityModifier = -0.15f; // rises
    // With emission off, the system makes no particles by itself; they come from the Emit call in
    // OnTap.
    numbers->Emission().enabled = false;
    numbers->Shape().enabled = false;
    numbers->OverLifetime().colorEnabled = true;
    // Fades from gold to fully transparent white, so a character is already invisible when its 1.2
    // seconds end.
    numbers->OverLifetime().endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    controller->numbers = numbers;
    auto* source = controllerObject->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    controller->audio = source;
    // The subscription is never removed here, so it may outlast the controller. The Ref comes back
    // empty in that case and the tap is ignored, where a raw pointer would dangle.
    Ref<DemoController> target = controller;
    button->OnClick.SubscribeForever([target] {
        if (DemoController* c = target.Get()) {
            c->OnTap();
        }
    });

    auto* animator = controllerObject->AddComponent<DemoAnimator>();
    animator->radial = radial;
    animator->bar = bar;
    animator->worldFill = worldFill;
    animator->ticker = tickerLine;
}

} // namespace

// Needs no running scene. The view covers the whole screen from the origin, and fields not set
// here keep CameraView's defaults.
CameraView DemoScene::MainCameraView(int width, int height) {
    CameraView view;
    view.position = CameraPosition;
    view.rotation = Quaternion::Euler(CameraAngles);
    view.fieldOfView = CameraFieldOfView;
    view.pixelRect = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    return view;
}

void DemoScene::Register(SceneManager& scenes, std::shared_ptr<const SoundLibrary> sounds,
                         std::shared_ptr<const AnimationLibrary> animations) {
    // DemoController opens this panel as soon as it starts, so its scene has to be known by then.
    Core::Ui::RegisterDemoPanelScene(scenes);
    // The builder keeps its own shared pointers to both libraries, so they live as long as the
    // registration and not just for this call.
    scenes.Register(Name, [sounds, animations](Scene&) {
        std::shared_ptr<RenderTexture> preview;
        DemoMover* mover = nullptr;
        // Must come before BuildUi, which uses the texture and the mover that this call fills in.
        BuildWorld(preview, mover, animations);
        BuildUi(preview, sounds ? sounds->Clip(TapSound) : nullptr, mover);
    });
}

} // namespace Orvelle::App
