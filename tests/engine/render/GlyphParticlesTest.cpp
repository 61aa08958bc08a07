/*
 * Follows text on its way to the screen as particles. The atlas maps each character to a cell,
 * GlyphParticles::Emit spawns one particle per known character with the cell and its offset in the
 * custom data, and the renderer turns each particle into a textured quad. The atlas is tested
 * alone first, then emission, then the triangles of a finished camera pass.
 */
#include "engine/render/GlyphParticles.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineTest.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(GlyphAtlasTest, EveryAtlasNumbersThePrintableCharactersTheSameWay) {
    struct Case {
        char32_t character;
        int cell;
    };
    // Cells follow the character codes from the space at 32 on, so '0' is 48 - 32 = 16 and '~' is
    // 126 - 32 = 94. Characters outside that range give -1.
    const Case cases[] = {{U' ', 0},  {U'0', 16},  {U'9', 25},      {U'-', 13},     {U'+', 11},
                          {U'~', 94}, {U'\n', -1}, {U'\u00E9', -1}, {U'\u20AC', -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(IGlyphAtlas::CellIndex(c.character), c.cell) << static_cast<uint32_t>(c.character);
    }
    // The text is read as UTF-8: the three bytes of the euro sign make one character, which adds
    // no cell and no -1 to the list.
    EXPECT_EQ(IGlyphAtlas::CellIndices("-12 \xE2\x82\xAC!"), (std::vector<int>{13, 17, 18, 0, 1}))
        << "the euro sign is left out, whole";
}

TEST(GlyphAtlasTest, WithoutABackendTheEstimateGivesCellsOfTheEstimatedWidths) {
    // Drops whatever atlas an earlier test left behind, so that Current() gives the estimate.
    GlyphAtlas::Reset();
    const IGlyphAtlas& atlas = GlyphAtlas::Current();
    ASSERT_NE(atlas.AtlasTexture(), nullptr);
    const GlyphCell& one = atlas.Cell(IGlyphAtlas::CellIndex(U'1'));
    const GlyphCell& two = atlas.Cell(IGlyphAtlas::CellIndex(U'2'));
    const GlyphCell& space = atlas.Cell(0);
    EXPECT_FLOAT_EQ(one.advance, 0.55f * atlas.FontSize());
    EXPECT_LT(space.advance, one.advance);
    EXPECT_GT(one.size.y, atlas.FontSize()) << "a cell is a whole line high";
    EXPECT_FALSE(one.uv.Overlaps(two.uv));
    for (int i = 0; i < IGlyphAtlas::CellCount; ++i) {
        const Rect uv = atlas.Cell(i).uv;
        EXPECT_GE(uv.XMin(), 0.0f);
        EXPECT_GE(uv.YMin(), 0.0f);
        // The small allowance covers rounding in the cells that end at the atlas border.
        EXPECT_LE(uv.XMax(), 1.0f + 1e-6f);
        EXPECT_LE(uv.YMax(), 1.0f + 1e-6f);
    }
    // Comparing addresses shows that an index out of range yields the very same cell as the
    // nearest valid one.
    EXPECT_EQ(&atlas.Cell(-5), &atlas.Cell(0)) << "indices are clamped";
    EXPECT_EQ(&atlas.Cell(1000), &atlas.Cell(IGlyphAtlas::CellCount - 1));
}

/// A camera at the origin looking along +z and a glyph-drawing particle system 10 units ahead.
class GlyphParticlesTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RenderSettings::Reset();
        GlyphAtlas::Reset();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject* go = GameObject::Create("Numbers");
        go->GetTransform()->SetPosition({0, 0, 10});
        system = go->AddComponent<ParticleSystem>();
        // In world space the emit position of {0, 0, 10} is absolute and is not added to the
        // object's own position.
        system->Main().simulationSpace = ParticleSimulationSpace::World;
        system->Main().startSize = 1.0f;
        system->Main().startLifetime = 2.0f;
        system->Main().startSpeed = 0.0f;
        system->Shape().enabled = false;
        system->Emission().enabled = false; // only what the test emits
        // The renderer comes with the particle system and is not added separately.
        renderer = go->GetComponent<ParticleSystemRenderer>();
        renderer->SetDrawsGlyphs(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        RenderSettings::Reset();
    }

    Camera* camera = nullptr;
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = nullptr;
};

TEST_F(GlyphParticlesTest, OneParticlePerCharacterCarriesItsCellAndItsPlaceInTheText) {
    ParticleEmitParams params;
    params.position = Vector3{0, 0, 10};
    EXPECT_EQ(GlyphParticles::Emit(*system, "-42\xC3\xA9", params, GlyphAtlas::Current()), 3)
        << "é is left out";
    std::vector<Vector4> custom;
    ASSERT_EQ(system->GetCustomParticleData(custom, ParticleCustomData::Custom1), 3);
    // Custom1.x holds the cell ('-' is 13, '4' is 20, '2' is 18) and Custom1.y the offset along
    // the line, which grows from left to right.
    EXPECT_EQ(custom[0].x, 13.0f);
    EXPECT_EQ(custom[1].x, 20.0f);
    EXPECT_EQ(custom[2].x, 18.0f);
    EXPECT_LT(custom[0].y, custom[1].y);
    EXPECT_LT(custom[1].y, custom[2].y);
    EXPECT_NEAR(custom[0].y + custom[2].y, 0.0f, 1e-5f) << "equal widths: centred on the emit point";

    // Three particles are still alive, as no time has passed, so a maximum of 4 leaves room for
    // the first character only.
    system->Main().maxParticles = 4;
    EXPECT_EQ(GlyphParticles::Emit(*system, "123", params, GlyphAtlas::Current()), 1) << "room for one more";
    EXPECT_EQ(GlyphParticles::Emit(*system, "", params, GlyphAtlas::Current()), 0);
}

TEST_F(GlyphParticlesTest, TheRendererDrawsEachCellSideBySideFacingTheCamera) {
    ParticleEmitParams params;
    params.position = Vector3{0, 0, 10};
    params.startColor = Color::Red();
    GlyphParticles::Emit(*system, "77", params, GlyphAtlas::Current());
    const IGlyphAtlas& atlas = GlyphAtlas::Current();
    const GlyphCell& seven = atlas.Cell(IGlyphAtlas::CellIndex(U'7'));

    const CameraPass pass = RenderListBuilder::BuildPass(*camera, Renderer::ActiveRenderers());
    // Two characters make two quads of two triangles each, and the triangles of one quad follow
    // each other in the list.
    ASSERT_EQ(pass.triangles.size(), 4u);
    std::vector<float> centres;
    for (size_t q = 0; q < 2; ++q) {
        const RenderTriangle& t = pass.triangles[q * 2];
        EXPECT_EQ(t.texture, atlas.AtlasTexture().get()) << "the atlas replaces the material's texture";
        EXPECT_EQ(t.color, Color::Red());
        // The starting limits lie outside all expected values, so the first corner replaces them.
        float u0 = 2, u1 = -1, x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const RenderTriangle* tri : {&pass.triangles[q * 2], &pass.triangles[q * 2 + 1]}) {
            for (int i = 0; i < 3; ++i) {
                u0 = std::min(u0, tri->uv[i].x);
                u1 = std::max(u1, tri->uv[i].x);
                x0 = std::min(x0, tri->points[i].x);
                x1 = std::max(x1, tri->points[i].x);
                y0 = std::min(y0, tri->points[i].y);
                y1 = std::max(y1, tri->points[i].y);
            }
        }
        EXPECT_NEAR(u0, seven.uv.XMin(), 1e-5f);
        EXPECT_NEAR(u1, seven.uv.XMax(), 1e-5f);
        EXPECT_NEAR((x1 - x0) / (y1 - y0), seven.size.x / seven.size.y, 1e-3f) << "the cell's shape";
        centres.push_back((x0 + x1) * 0.5f);
    }
    // Both quads are equally far away, so their drawing order says nothing about which is on the
    // left.
    std::sort(centres.begin(), centres.end());
    const float screenCentre = camera->WorldToScreenPoint({0, 0, 10}).x;
    EXPECT_NEAR(centres[0] + centres[1], 2 * screenCentre, 0.5f) << "centred on the emit point";
    // Pixels covered by one world unit at the particles' depth of 10.
    const float unit = camera->WorldToScreenPoint({1, 0, 10}).x - screenCentre;
    // The start size of 1 sets the height of the quad, so an advance measured in font units
    // becomes advance / size.y world units.
    EXPECT_NEAR(centres[1] - centres[0], unit * seven.advance / seven.size.y, 0.5f) << "one advance apart";
}

} // namespace
