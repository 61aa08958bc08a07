/*
 * Checks the geometry of collider shapes against numbers worked out by hand: the contact between
 * two shapes, the bounds around one, and where a ray enters one. Contacts and rays are tables of
 * cases, each run through a single parameterised test body and named after its row. Spheres take a
 * centre and a radius, capsules a centre, a radius and a full height with the caps included, and
 * boxes a centre, full side lengths and an optional turn about the y axis in degrees.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// One pair of shapes and the contact expected between them. Rows fill the fields in the order they
// are declared, so a field added in the middle shifts the values of every row.
struct ContactCase {
    const char* name;
    // gtest finds this function by argument type and prints the row's name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }
    ColliderShape a;
    ColliderShape b;
    // The gap between the surfaces, negative when they overlap: two spheres of radius 1 with
    // centres 1.5 apart give 1.5 - 2 = -0.5.
    float separation;
    Vector3 normal; // from b toward a
};

// The distance from the centre of a 2 x 2 square to its corner, which is how far a box of that
// size reaches along x once it is turned by 45 degrees.
const float Root2 = std::sqrt(2.0f);

// Has no state of its own and only ties the row type to the test.
class ContactTest : public ::testing::TestWithParam<ContactCase> {};

} // namespace

TEST_P(ContactTest, SeparationAndNormal) {
    const ContactCase& c = GetParam();
    ShapeContact contact = ComputeContact(c.a, c.b);
    EXPECT_NEAR(contact.separation, c.separation, 1e-4f);
    EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-4f);

    // Swapping the shapes keeps the gap and turns the normal round.
    ShapeContact swapped = ComputeContact(c.b, c.a);
    EXPECT_NEAR(swapped.separation, c.separation, 1e-4f);
    EXPECT_NEAR(swapped.normal.x, -c.normal.x, 1e-4f);
    EXPECT_NEAR(swapped.normal.z, -c.normal.z, 1e-4f);
}

// A capsule's segment is its height less both caps: 2 - 2 * 0.5 = 1, so centres 3 apart leave 3 -
// 1 - 1 = 1 between the surfaces. A height below the width leaves no segment, only a sphere. Off a
// box edge, the sphere is 1 away on both x and z, so the gap is the diagonal less its radius. A
// capsule axis inside a box at x = 0.8 is 0.2 from the face at 1 and needs its radius too, 0.2 +
// 0.5 = 0.7. The names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, ContactTest,
                         ::testing::Values(ContactCase{"SpheresApart",
                                                       ColliderShape::Sphere({0, 0, 0}, 1),
                                                       ColliderShape::Sphere({3, 0, 0}, 1),
                                                       1,
                                                       {-1, 0, 0}},
                                           ContactCase{"SpheresOverlapping",
                                                       ColliderShape::Sphere({0, 0, 1.5f}, 1),
                                                       ColliderShape::Sphere({0, 0, 0}, 1),
                                                       -0.5f,
                                                       {0, 0, 1}},
                                           // Capsule segments run from 0.5 below to 0.5 above their centres.
                                           ContactCase{"CapsuleAboveCapsule",
                                                       ColliderShape::Capsule({0, 3, 0}, 0.5f, 2),
                                                       ColliderShape::Capsule({0, 0, 0}, 0.5f, 2),
                                                       1,
                                                       {0, 1, 0}},
                                           ContactCase{"CapsulesSideBySideAtOtherHeights",
                                                       ColliderShape::Capsule({1, 0, 0}, 0.5f, 2),
                                                       ColliderShape::Capsule({0, 0.3f, 0}, 0.5f, 2),
                                                       0,
                                                       {1, 0, 0}},
                                           ContactCase{"CapsuleShorterThanItsWidthIsASphere",
                                                       ColliderShape::Capsule({0, 2, 0}, 0.5f, 0.4f),
                                                       ColliderShape::Sphere({0, 0, 0}, 0.5f),
                                                       1,
                                                       {0, 1, 0}},
                                           ContactCase{"SphereOffABoxFace",
                                                       ColliderShape::Sphere({2, 0, 0}, 0.5f),
                                                       ColliderShape::Box({0, 0, 0}, {2, 2, 2}),
                                                       0.5f,
                                                       {1, 0, 0}},
                                           ContactCase{"SphereOffABoxEdge",
                                                       ColliderShape::Sphere({2, 0, 2}, 0.5f),
                                                       ColliderShape::Box({0, 0, 0}, {2, 2, 2}),
                                                       Root2 - 0.5f,
                                                       {1 / Root2, 0, 1 / Root2}},
                                           // Turned by 45°, the box's corner reaches out to √2 on the x axis.
                                           ContactCase{"SphereInTheCornerOfATurnedBox",
                                                       ColliderShape::Sphere({1.8f, 0, 0}, 0.5f),
                                                       ColliderShape::Box({0, 0, 0}, {2, 2, 2}, 45),
                                                       1.8f - Root2 - 0.5f,
                                                       {1, 0, 0}},
                                           ContactCase{"SphereOffTheFaceOfABoxTurnedA90",
                                                       ColliderShape::Sphere({0, 0, 3}, 0.5f),
                                                       ColliderShape::Box({0, 0, 0}, {4, 2, 2}, 90),
                                                       0.5f,
                                                       {0, 0, 1}},
                                           ContactCase{"CapsuleAxisInsideABoxLeavesByTheNearestFace",
                                                       ColliderShape::Capsule({0.8f, 0, 0}, 0.5f, 2),
                                                       ColliderShape::Box({0, 0, 0}, {2, 4, 2}),
                                                       -0.7f,
                                                       {1, 0, 0}},
                                           ContactCase{"CapsuleStandingOnABox",
                                                       ColliderShape::Capsule({0, 1.9f, 0}, 0.5f, 2),
                                                       ColliderShape::Box({0, 0, 0}, {4, 2, 4}),
                                                       -0.1f,
                                                       {0, 1, 0}},
                                           ContactCase{"BoxesStacked",
                                                       ColliderShape::Box({0, 2, 0}, {1, 1, 1}),
                                                       ColliderShape::Box({0, 0, 0}, {1, 1, 1}),
                                                       1,
                                                       {0, 1, 0}},
                                           ContactCase{"TurnedBoxCornerIntoABox",
                                                       ColliderShape::Box({1.2f, 0, 0}, {1, 1, 1}, 45),
                                                       ColliderShape::Box({0, 0, 0}, {1, 1, 1}),
                                                       1.2f - 0.5f - Root2 / 2,
                                                       {1, 0, 0}},
                                           ContactCase{"BoxesSideBySide",
                                                       ColliderShape::Box({0, 0, -3}, {2, 2, 2}, 90),
                                                       ColliderShape::Box({0, 0, 0}, {2, 2, 2}),
                                                       1,
                                                       {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderShapeTest, BoundsHoldATurnedBox) {
    Bounds bounds = ColliderShape::Box({1, 2, 3}, {2, 4, 2}, 45).WorldBounds();
    // Both half sides of 1 add to the reach along x: 2 * cos 45° is √2. The turn is about y, so
    // the height keeps its half of 4.
    EXPECT_NEAR(bounds.extents.x, Root2, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, Root2, 1e-5f);
    Bounds capsule = ColliderShape::Capsule({0, 0, 0}, 0.5f, 3).WorldBounds();
    // Half of the full height of 3 is 1.5, so the caps are already counted in it.
    EXPECT_EQ(capsule.extents, Vector3(0.5f, 1.5f, 0.5f));
}

// One ray against one shape. `distance` and `normal` count only when `hits` is true, so the rows
// that miss leave them at zero.
struct RayCase {
    const char* name;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
    ColliderShape shape;
    Vector3 origin;
    // Unit length in every row, so the distances along the ray are plain world units.
    Vector3 direction;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

class RayTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayTest, EntersWhereExpected) {
    const RayCase& c = GetParam();
    auto hit = RaycastShape(c.shape, c.origin, c.direction, c.maxDistance);
    // Fatal, because after a wrong hit or miss there is nothing meaningful left to compare.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (hit) {
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
    }
}

// The distance is where the ray enters: a sphere of radius 1 at x = 5 is met at 4, so a reach of
// 3.9 misses it. A shape behind the origin and a shape around it both count as no hit. The capsule
// is struck at y = 0.4, within the straight part that ends at 0.5, hence 5 - 0.5 = 4.5. For the
// turned box, the origin lies 5 from the centre along a face normal, and the face is 1 out, which
// leaves 4. The last ray passes at x = 1.5, beside a box that ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayTest,
    ::testing::Values(
        RayCase{"SphereFront",
                ColliderShape::Sphere({5, 0, 0}, 1),
                {0, 0, 0},
                {1, 0, 0},
                100,
                true,
                4,
                {-1, 0, 0}},
        RayCase{"SphereBeyondReach",
                ColliderShape::Sphere({5, 0, 0}, 1),
                {0, 0, 0},
                {1, 0, 0},
                3.9f,
                false,
                0,
                {}},
        RayCase{
            "SphereBehind", ColliderShape::Sphere({-5, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
        RayCase{"FromInside", ColliderShape::Sphere({0, 0, 0}, 1), {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
        RayCase{"CapsuleSide",
                ColliderShape::Capsule({0, 0, 5}, 0.5f, 2),
                {0, 0.4f, 0},
                {0, 0, 1},
                100,
                true,
                4.5f,
                {0, 0, -1}},
        RayCase{"CapsuleCapFromAbove",
                ColliderShape::Capsule({0, 0, 0}, 0.5f, 2),
                {0, 5, 0},
                {0, -1, 0},
                100,
                true,
                4,
                {0, 1, 0}},
        RayCase{"BoxFace",
                ColliderShape::Box({0, 0, 5}, {2, 2, 2}),
                {0, 0, 0},
                {0, 0, 1},
                100,
                true,
                4,
                {0, 0, -1}},
        // Straight at a face of a box turned by 45°, from 5 m off its centre.
        RayCase{"TurnedBoxFace",
                ColliderShape::Box({5, 0, 0}, {2, 2, 2}, 45),
                {5 - 5 / Root2, 0.5f, 5 / Root2},
                {1 / Root2, 0, -1 / Root2},
                100,
                true,
                4,
                {-1 / Root2, 0, 1 / Root2}},
        RayCase{"BoxMissedBeside",
                ColliderShape::Box({0, 0, 5}, {2, 2, 2}),
                {1.5f, 0, 0},
                {0, 0, 1},
                100,
                false,
                0,
                {}}),
    [](const auto& info) { return std::string(info.param.name); });
