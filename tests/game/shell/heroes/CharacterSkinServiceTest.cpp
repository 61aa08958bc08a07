/*
 * Checks how a selected hero becomes a model worn by a fighter, how that model is replaced, and
 * how the hero preview shows the same models on a stage of its own. The fixture writes two heroes
 * and a roster, then builds the selection service, the templates and the skin service on top of
 * them. Tests change the selection, ask for a skin and read the result from the fighter's children
 * and its skinning provider. Replaced objects are first marked for destruction, so a Tick must
 * pass before children are counted. The last test covers the text form of skill stats.
 */
#include "game/shell/heroes/CharacterSkinService.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigPoseFollower.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/gameplay/skins/CharacterSkinningProvider.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/gameplay/templates/HeroSkinTemplates.h"
#include "game/shell/heroes/CharacterTabRenderer.h"
#include "game/shell/heroes/StatUtility.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/support/TestAssets.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>

using Core::Equipment::BodyPart;
using Core::Heroes::CharacterSkinModelView;
using Core::Heroes::CharacterSkinningProvider;

namespace {

/// Two heroes, the Warden (selected from the start) and the Mystic, and the stage's hero made from
/// the game's template.
class CharacterSkinServiceTest : public Orvelle::Testing::EngineTest {
protected:
    // The order matters: assets are written and loaded before the roster is fetched, and the
    // templates are registered and bound before the player is instantiated from them with this
    // container.
    void SetUp() override {
        EngineTest::SetUp();
        using Engine::Json::Value;
        // The asset name doubles as the hero's display name, and the second string is the model
        // template that the tests later find as the worn object's name.
        for (const auto& [asset, skin] : {std::pair{"Warden", "WardenModel"}, {"Mystic", "MysticModel"}}) {
            assets.Write("heroes", asset,
                         Value::object({{"_skinCharacter", skin},
                                        {"_characterContextInfo", Value::object({{"Name", asset}})}}));
        }
        // The position in this list is the index passed to ForceBuyCharacter and SelectCharacter:
        // 0 is the Warden and 1 the Mystic.
        assets.Write("hero-rosters", "Roster",
                     Value::object({{"_openCharacterInfos",
                                     Value::array({Value::object({{"CharacterConfig", "Warden"}}),
                                                   Value::object({{"CharacterConfig", "Mystic"}})})}}));
        assets.Load();
        heroes = std::make_unique<Core::Heroes::SwitchCharacterService>(
            assets.Assets().Get<Core::Heroes::CharactersData>("Roster"));
        Core::Templates::RegisterGameTemplates(templates);
        container.Bind<Engine::ObjectTemplates>().FromInstance(templates);
        skins = std::make_unique<Core::Heroes::CharacterSkinService>(*heroes, templates, container);
        player = templates.Instantiate(Core::Templates::EquippingPlayerTemplate, nullptr, container)
                     ->GetComponent<Core::Entities::Player::EquippingPlayer>();
    }
    // Counts the direct children that carry a skin view and are not marked for destruction. The
    // condition is a bool added as 0 or 1, so a replaced skin awaiting removal adds nothing.
    [[nodiscard]] int SkinsOn(Engine::GameObject* fighter) const {
        int count = 0;
        for (size_t i = 0; i < fighter->ChildCount(); ++i) {
            Engine::GameObject* child = fighter->Child(i);
            count += child->GetComponent<CharacterSkinModelView>() != nullptr && !child->IsDestroyRequested();
        }
        return count;
    }
    // Climbs the parent chain, starting with the transform itself, so an object counts as being
    // under itself. A null transform gives false.
    [[nodiscard]] static bool IsUnder(const Engine::Transform* transform, const Engine::GameObject* root) {
        for (; transform != nullptr; transform = transform->Parent()) {
            if (transform->GetGameObject() == root) {
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, so the two services go before the container,
    // templates and assets they were built from. Keep the services declared after them.
    Orvelle::Testing::TestAssets assets;
    Engine::ObjectTemplates templates;
    Engine::DiContainer container;
    std::unique_ptr<Core::Heroes::SwitchCharacterService> heroes;
    std::unique_ptr<Core::Heroes::CharacterSkinService> skins;
    // A plain pointer to a component of the instantiated player. The fixture does not delete it.
    Core::Entities::Player::EquippingPlayer* player = nullptr;
};

TEST_F(CharacterSkinServiceTest, TheSelectedHeroIsWornAndANewSelectionReplacesItWithTheItemsMovedOver) {
    CharacterSkinModelView* warden = skins->CreateSkinFromSelected(*player);
    ASSERT_NE(warden, nullptr);
    EXPECT_EQ(warden->GetGameObject()->Name(), "WardenModel");
    // The look stays, unseen, and the worn model takes its animated pose.
    Engine::GameObject* look =
        player->GetTransform()->Find(CharacterSkinningProvider::DefaultLookName)->GetGameObject();
    for (const Engine::MeshRenderer* renderer : look->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        EXPECT_FALSE(renderer->Enabled()) << renderer->GetGameObject()->Name();
    }
    // The follower is how the worn model moves: its source must be the rig of the hidden look, and
    // more than five bones must be paired between the two.
    auto* follower = warden->GetGameObject()->GetComponentInChildren<Engine::RigPoseFollower>(true);
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Source(), look->GetComponent<Engine::Rig>());
    EXPECT_GT(follower->PairedBones(), 5u);

    Core::Equipment::EquipmentItemData helmet;
    helmet.SetItemModelTemplate("VikingHelmetModel");
    helmet.SetPart(BodyPart::Helmet);
    // Equipped while the Warden is worn, so the change of skin below has an item to carry over.
    player->ItemsBackpack()->Equip(helmet);
    auto* view = player->GetComponent<Core::Equipment::ItemsBackpackView>();

    // Buying also selects: no SelectCharacter call follows, yet the next skin made is the
    // Mystic's.
    heroes->ForceBuyCharacter(1);
    CharacterSkinModelView* mystic = skins->CreateSkinFromSelected(*player);
    ASSERT_NE(mystic, nullptr);
    EXPECT_EQ(mystic->GetGameObject()->Name(), "MysticModel");
    // Checked before Tick, while the old skin still exists and is just marked. After the Tick the
    // warden pointer must not be used.
    EXPECT_TRUE(warden->GetGameObject()->IsDestroyRequested());
    Tick();
    EXPECT_EQ(SkinsOn(player->GetGameObject()), 1);
    EXPECT_EQ(player->GetComponent<CharacterSkinningProvider>()->CachedSkin(), mystic);
    // The helmet is worn again, on the new skin's head, which is now the head worn under a helmet.
    ASSERT_NE(view->TryGetItem(BodyPart::Helmet), nullptr);
    // Finding the helmet in the view would not be enough, as it could still hang on the old model.
    // Its parents must lead up to the new skin's object.
    EXPECT_TRUE(IsUnder(view->TryGetItem(BodyPart::Helmet)->GetTransform(), mystic->GetGameObject()));
    Engine::Transform* head = mystic->GetTransform()->Find("Figure/Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->Find("NativeHead")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(head->Find("HeadForHelmet")->GetGameObject()->ActiveSelf());
}

TEST_F(CharacterSkinServiceTest, AModelThatCannotBeMadeLeavesTheFighterAsItWas) {
    CharacterSkinModelView* warden = skins->CreateSkinFromSelected(*player);
    ASSERT_NE(warden, nullptr);
    // Two ways to fail: a name that no template has, and a template name that belongs to a fighter
    // and not to a skin. Both must return null.
    for (const char* skin : {"NoSuchModel", Core::Templates::BossFightingPlayerTemplate}) {
        SCOPED_TRACE(skin);
        EXPECT_EQ(skins->CreateSkin(*player, skin), nullptr);
        // Lets any pending destruction finish, so a leftover from the failed attempt would show up
        // in the count below. The Warden must still be the cached skin and the only one worn.
        Tick();
        EXPECT_EQ(player->GetComponent<CharacterSkinningProvider>()->CachedSkin(), warden);
        EXPECT_EQ(SkinsOn(player->GetGameObject()), 1);
    }
    EXPECT_TRUE(log.Contains("NoSuchModel", Engine::LogType::Error));
}

TEST_F(CharacterSkinServiceTest, HeadsSwapOnlyWhenTheModelHasBoth) {
    CharacterSkinModelView* skin = skins->CreateSkinFromSelected(*player);
    ASSERT_NE(skin, nullptr);
    Engine::Transform* head = skin->GetTransform()->Find("Figure/Body/Head");
    Engine::GameObject* native = head->Find("NativeHead")->GetGameObject();
    Engine::GameObject* helmet = head->Find("HeadForHelmet")->GetGameObject();
    // The two heads are a pair: each call turns one on and the other off, so both are checked
    // after either call.
    skin->SetHeadForHelmet();
    EXPECT_FALSE(native->ActiveSelf());
    EXPECT_TRUE(helmet->ActiveSelf());
    skin->SetNativeHead();
    EXPECT_TRUE(native->ActiveSelf());
    EXPECT_FALSE(helmet->ActiveSelf());

    // Without a helmet head, the bare head stays whatever is asked.
    skin->Set(nullptr, skin->BodyParts(), nullptr, native, nullptr);
    // The native head is on already from the earlier SetNativeHead. With no helmet head to show in
    // its place, this request must not switch it off, or the model would be left without a head.
    skin->SetHeadForHelmet();
    EXPECT_TRUE(native->ActiveSelf());
}

TEST_F(CharacterSkinServiceTest, ThePreviewShowsOneRigAtATimeTheLastHeroPickedInOneTexture) {
    // Bound in the application-wide container before Init, because neither Set nor Init is handed
    // the templates. They get just the name of the rig template.
    Engine::DiContainer::Application().Bind<Engine::ObjectTemplates>().FromInstance(templates);
    Engine::GameObject* stage = Engine::GameObject::Create("Stage");
    Engine::GameObject* content = Engine::GameObject::Create("Content", stage->GetTransform());
    auto* camera =
        Engine::GameObject::Create("Camera", stage->GetTransform())->AddComponent<Engine::Camera>();
    auto* renderer = stage->AddComponent<Core::Heroes::CharacterTabRenderer>();
    renderer->Set(content->GetTransform(), std::make_shared<Engine::RenderTexture>(256, 320, 16), camera,
                  Core::Templates::HeroPreviewRigTemplate);
    renderer->Init(*heroes);
    // Kept as a local shared pointer until the end of the test, both to show that later selections
    // reuse the same texture and to query it after the stage is gone.
    const auto texture = renderer->RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(camera->TargetTexture(), texture);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Depth(), 16);
    // Gives "none" when the rig, its provider or the cached skin is missing, so a broken preview
    // fails with a readable name instead of a null access.
    auto skinShown = [&] {
        Engine::GameObject* rig = renderer->PreviewRig();
        auto* provider = rig != nullptr ? rig->GetComponent<CharacterSkinningProvider>() : nullptr;
        return provider != nullptr && provider->CachedSkin() != nullptr
                   ? provider->CachedSkin()->GetGameObject()->Name()
                   : std::string("none");
    };
    EXPECT_EQ(skinShown(), "WardenModel");

    // Three selections with no Tick between them, so several rigs may be requested in one frame.
    // After the Tick the content must hold a single child showing the last pick, the Mystic.
    heroes->SelectCharacter(1); // not owned: only shown
    heroes->SelectCharacter(0);
    heroes->SelectCharacter(1);
    Tick();
    EXPECT_EQ(content->ChildCount(), 1u);
    EXPECT_EQ(skinShown(), "MysticModel");
    EXPECT_EQ(renderer->RenderTexture(), texture);
    // The hero faces the camera, which draws nothing but the preview.
    EXPECT_NEAR(renderer->PreviewRig()->GetTransform()->LocalEulerAngles().y, 180.0f, 0.01f);
    EXPECT_EQ(renderer->PreviewRig()->Layer(), Core::Heroes::CharacterTabRenderer::PreviewLayer());
    // The mask has one bit set, that of the preview layer: layer 5 would give 32. Since the rig is
    // on the same layer, the camera sees it.
    EXPECT_EQ(camera->CullingMask(), 1 << Core::Heroes::CharacterTabRenderer::PreviewLayer());

    // The local pointer still keeps the texture object alive, so IsCreated turning false shows
    // that it was released along with the stage and not merely because its last owner went away.
    Engine::Object::Destroy(stage);
    Tick();
    EXPECT_FALSE(texture->IsCreated());
}

TEST(StatUtilityTest, SkillStatTextsCarryTheirSignAndUpToSevenSignificantDigits) {
    // Zero and negative zero both take a plus sign, so the sign cannot be copied straight from the
    // float's sign bit. Rounding is to seven significant digits, not to fixed decimals: 12.3456789
    // becomes 12.34568, while 1234567 uses all seven before the point and is printed in full
    // without an exponent. Trailing zeros are dropped, so 5.0 gives "+5%".
    const std::pair<float, const char*> cases[] = {
        {5.0f, "+5%"},
        {12.5f, "+12.5%"},
        {0.0f, "+0%"},
        {-0.0f, "+0%"},
        {-10.0f, "-10%"},
        {-2.5f, "-2.5%"},
        {12.3456789f, "+12.34568%"},
        {1234567.0f, "+1234567%"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Core::Heroes::StatUtility::ConvertTextStat(value), text) << value;
    }
}

} // namespace
