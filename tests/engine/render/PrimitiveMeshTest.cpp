/*
 * Checks the built-in meshes as geometry, with one table of shapes feeding most tests. Sizes come
 * from the bounds, orientation from cross products and normals, and watertightness from counting
 * directed edges. The meshes are read through PrimitiveMesh::Get and not changed.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// size is the full extent along each axis, and closed marks shapes that enclose a volume, for
// which outward has a meaning.
struct Shape {
    PrimitiveType type;
    const char* name;
    Vector3 size;
    bool closed;
};

const Shape Shapes[] = {
    {PrimitiveType::Sphere, "sphere", {1, 1, 1}, true},
    {PrimitiveType::Capsule, "capsule", {1, 2, 1}, true},
    {PrimitiveType::Cylinder, "cylinder", {1, 2, 1}, true},
    {PrimitiveType::Cube, "cube", {1, 1, 1}, true},
    {PrimitiveType::Plane, "plane", {10, 0, 10}, false},
    {PrimitiveType::Quad, "quad", {1, 1, 0}, false},
};

using Point = std::tuple<long, long, long>;
// Rounding to 1/10000 of a unit, so that 0.5 becomes 5000, makes vertices at the same place
// compare equal even when they are stored separately with different normals.
Point Key(Vector3 v) {
    return {std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
}

} // namespace

TEST(PrimitiveMeshTest, SizesAreCentredOnTheOrigin) {
    for (const Shape& shape : Shapes) {
        const Bounds& bounds = PrimitiveMesh::Get(shape.type)->GetBounds();
        EXPECT_NEAR(bounds.Size().x, shape.size.x, 1e-4f) << shape.name;
        EXPECT_NEAR(bounds.Size().y, shape.size.y, 1e-4f) << shape.name;
        EXPECT_NEAR(bounds.Size().z, shape.size.z, 1e-4f) << shape.name;
        EXPECT_LT(bounds.center.Magnitude(), 1e-4f) << shape.name;
    }
}

TEST(PrimitiveMeshTest, FacesWindClockwiseAroundOutwardUnitNormals) {
    for (const Shape& shape : Shapes) {
        const Mesh& mesh = *PrimitiveMesh::Get(shape.type);
        // Without a triangle the loop below would check nothing and pass.
        ASSERT_GT(mesh.TriangleCount(), 0) << shape.name;
        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        const auto& t = mesh.Triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            // In these left-handed axes a clockwise face points at its viewer: (-1, -1, 0), (-1,
            // 1, 0), (1, 1, 0) gives (0, 0, -4), towards a camera looking along +z.
            Vector3 face = Vector3::Cross(b - a, c - a);
            Vector3 centroid = (a + b + c) / 3.0f;
            for (int k = 0; k < 3; ++k) {
                Vector3 normal = n[t[i + k]];
                ASSERT_NEAR(normal.Magnitude(), 1.0f, 1e-4f) << shape.name;
                // Curved shapes have normals that lean away from the flat face, so only the same
                // side is required. A triangle without area fails too, as its cross product is
                // zero.
                ASSERT_GT(Vector3::Dot(face, normal), 0.0f) << shape.name << " triangle " << i / 3;
            }
            if (shape.closed) {
                // Catches winding and normals that are both flipped. It works because the closed
                // shapes are convex and centred on the origin; an open shape lying through the
                // origin would give 0.
                ASSERT_GT(Vector3::Dot(face, centroid), 0.0f) << shape.name << " faces outward";
            }
        }
        for (Vector2 uv : mesh.UV()) {
            ASSERT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << shape.name;
        }
    }
}

TEST(PrimitiveMeshTest, ClosedShapesHaveNoHoles) {
    // Every edge of a closed surface is shared by two faces that run along it in opposite directions.
    for (const Shape& shape : Shapes) {
        if (!shape.closed) {
            continue;
        }
        const Mesh& mesh = *PrimitiveMesh::Get(shape.type);
        std::map<std::pair<Point, Point>, int> edges;
        const auto& t = mesh.Triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                Point from = Key(mesh.Vertices()[t[i + k]]);
                // The remainder wraps the last corner back to the first, closing the triangle.
                Point to = Key(mesh.Vertices()[t[i + (k + 1) % 3]]);
                ++edges[{from, to}];
            }
        }
        // Two faces running along an edge in the same direction would mean that one of them is
        // turned inside out.
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1) << shape.name << ": an edge run twice the same way";
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << shape.name << ": an open edge";
        }
    }
}

TEST(PrimitiveMeshTest, QuadFacesACameraLookingForward) {
    const Mesh& quad = *PrimitiveMesh::Get(PrimitiveType::Quad);
    EXPECT_EQ(quad.TriangleCount(), 2);
    EXPECT_EQ(quad.Normals().front(), Vector3::Back());
    EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Plane)->Normals().front(), Vector3::Up());
}
