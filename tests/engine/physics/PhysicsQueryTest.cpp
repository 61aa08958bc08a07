/*
 * Checks which colliders the sphere overlap and ray queries return, in what order, and how layer
 * masks, trigger settings and limits narrow the result. The query tests build a small scene of
 * named objects and query it straight away, without stepping the world. Colliders are turned into
 * names, so one comparison covers both membership and order. Layer names are static state of
 * LayerMask: the fixture registers them before a test and clears them after it, and the plain mask
 * test does its own clearing.
 */
#include "engine/physics/Physics.h"
#include "support/AllocationCounter.h"
#include "support/PhysicsTest.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class PhysicsQueryTest : public Orvelle::Testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        LayerMask::SetLayerName(8, "CollectableMoney");
        LayerMask::SetLayerName(9, "Enemies");
    }
    void TearDown() override {
        LayerMask::ResetLayerNames();
        PhysicsTest::TearDown();
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders) {
            names.push_back(c->GetGameObject()->Name());
        }
        return names;
    }
    // The layer name must be registered before this runs, since NameToLayer gives -1 for an
    // unknown one. Returning the object lets a creation call be wrapped in place.
    static GameObject* OnLayer(GameObject* object, const char* layer) {
        object->SetLayer(LayerMask::NameToLayer(layer));
        return object;
    }
};

} // namespace

TEST_F(PhysicsQueryTest, OverlapSphereFiltersByLayer) {
    // Made in name order, placed in the opposite order, and m1 re-enabled last.
    GameObject* m1 = OnLayer(Sphere("m1", {1.5f, 0, 0}, 0.2f, true), "CollectableMoney");
    OnLayer(Sphere("enemy", {0, 0, 0}, 0.5f), "Enemies");
    OnLayer(Box("m2", {0, 0, 1}, {0.5f, 0.5f, 0.5f}), "CollectableMoney");
    OnLayer(Sphere("m3", {-1.0f, 0, 0}, 0.2f), "CollectableMoney");
    // Its nearest point is 4.8 from the origin, well outside the query radius of 1.5.
    OnLayer(Sphere("far", {5, 0, 0}, 0.2f), "CollectableMoney");
    GameObject* off = OnLayer(Sphere("off", {0, 0, 0}, 0.2f), "CollectableMoney");
    off->SetActive(false);
    m1->GetComponent<Collider>()->SetEnabled(false);
    m1->GetComponent<Collider>()->SetEnabled(true);

    const LayerMask money = LayerMask::GetMask("CollectableMoney");
    // Reaching into the sphere is enough: m1's centre lies at 1.5, but its radius of 0.2 brings
    // its surface in to 1.3. The inactive "off" is missing although it sits at the very centre.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.5f, money)),
              (std::vector<std::string>{"m1", "m2", "m3"}));
    // The limit keeps the first matches in creation order, not the nearest: m3 reaches in to 0.8
    // and is still dropped in favour of m1 at 1.3.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.5f, money, 2)),
              (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.5f, money, 10, QueryTriggers::Ignore)),
              (std::vector<std::string>{"m2", "m3"}));
    // The order of the names in the mask has no influence; "enemy" comes second because it was
    // created second.
    EXPECT_EQ(
        Names(Physics::OverlapSphere({0, 0, 0}, 1.5f, LayerMask::GetMask("Enemies", "CollectableMoney"))),
        (std::vector<std::string>{"m1", "enemy", "m2", "m3"}));
    // An unknown name adds no bit, so the mask is empty and matches nothing, not even objects on
    // the default layer.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.5f, LayerMask::GetMask("NoSuchLayer")).empty());
}

TEST_F(PhysicsQueryTest, OverlapSphereIntoABufferFillsItsFrontAndAllocatesNothing) {
    Sphere("a", {0.5f, 0, 0}, 0.2f, true);
    Sphere("far", {5, 0, 0}, 0.2f);
    Box("b", {0, 0, 1}, {0.5f, 0.5f, 0.5f});
    Sphere("c", {-1.0f, 0, 0}, 0.2f);
    const std::vector<std::string> all{"a", "b", "c"};
    // Fills the buffer beforehand, so a write past the count shows.
    Collider* untouched = Sphere("marker", {50, 0, 0}, 0.2f)->GetComponent<Collider>();

    struct Case {
        size_t capacity;
        QueryTriggers triggers;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {0, QueryTriggers::Collide, {}},         {1, QueryTriggers::Collide, {"a"}},
        {2, QueryTriggers::Collide, {"a", "b"}}, {3, QueryTriggers::Collide, all},
        {5, QueryTriggers::Collide, all},        {5, QueryTriggers::Ignore, {"b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity));
        // The largest capacity below is 5, so at least one slot lies beyond the span in every case
        // and can reveal an overrun.
        std::array<Collider*, 6> buffer;
        buffer.fill(untouched);
        size_t count = 0;
        {
            // The counter lives only around the query, which keeps the strings and vectors built
            // by the test itself out of the count.
            Orvelle::Testing::AllocationCounter allocations;
            count = Physics::OverlapSphere({0, 0, 0}, 1.5f, std::span(buffer.data(), c.capacity),
                                           LayerMask::Everything(), c.triggers);
            EXPECT_EQ(allocations.Count(), 0u);
        }
        // This has to stop the test on a mismatch, because the count is used next to form an
        // iterator into the buffer.
        ASSERT_EQ(count, c.found.size());
        EXPECT_EQ(Names({buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count)}), c.found);
        for (size_t i = count; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], untouched) << "slot " << i;
        }
        // The same as the query that returns a list.
        EXPECT_EQ(
            Names(Physics::OverlapSphere({0, 0, 0}, 1.5f, LayerMask::Everything(), c.capacity, c.triggers)),
            c.found);
    }
}

// The far wall is created first, so returning the first match instead of the nearest would show.
TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderOnItsLayers) {
    OnLayer(Box("farWall", {0, 0, 10}, {4, 4, 1}), "Default");
    OnLayer(Sphere("coin", {0, 0, 5}, 0.5f, true), "CollectableMoney");
    OnLayer(Box("nearWall", {0, 0, 8}, {4, 4, 1}), "Default");

    // The direction has length 2, yet the distance is in world units: the coin's surface is at 5 -
    // 0.5 = 4.5, not 2.25 direction lengths.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetGameObject()->Name(), "coin");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

    // With triggers ignored the ray passes through the coin and meets the near wall's face at 8 -
    // 0.5 = 7.5.
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::Everything(), QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetGameObject()->Name(), "nearWall");
    EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);

    // The mask leaves out the coin and the range of 7 ends short of the wall's face at 7.5. A zero
    // direction, tried next, gives no hit either.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 7.0f, LayerMask::GetMask("Default")).has_value());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST(LayerMaskTest, NamesAndMasks) {
    // There is no fixture here to clear the names, so the test does it before and after.
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("CollectableMoney"), -1);
    EXPECT_EQ(LayerMask::GetMask("CollectableMoney"), LayerMask::Nothing());

    LayerMask::SetLayerName(8, "CollectableMoney");
    LayerMask::SetLayerName(31, "Last");
    EXPECT_EQ(LayerMask::NameToLayer("CollectableMoney"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "CollectableMoney");
    // The unknown name is skipped without spoiling the bits of the known ones. Layer 31 is the top
    // bit of the 32-bit value, hence the unsigned shifts.
    EXPECT_EQ(LayerMask::GetMask("CollectableMoney", "Last", "Unknown").Value(), (1u << 8) | (1u << 31));
    EXPECT_TRUE(LayerMask::GetMask("Last").Contains(31));
    // Contains has to check the range itself: even a mask with all bits set holds neither layer 32
    // nor -1.
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_FALSE(LayerMask::Everything().Contains(-1));

    // A name moved to another layer leaves its old one; out-of-range layers are ignored.
    LayerMask::SetLayerName(9, "CollectableMoney");
    LayerMask::SetLayerName(40, "Nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("CollectableMoney"), 9);
    EXPECT_EQ(LayerMask::LayerToName(8), "");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    LayerMask::ResetLayerNames();
}
