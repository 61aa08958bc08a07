/*
 * Builds the primitive meshes and shares them between objects. Each shape function adds vertices
 * with outward normals to a MeshBuilder, then joins them into triangles whose winding is settled
 * from those normals, so a wrong normal also turns its faces round. Finish moves the result into a
 * Mesh. Build makes a new mesh on every call, while Get serves one cached set, which CreateObject
 * uses for new objects.
 */
#include "engine/render/PrimitiveMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <vector>

namespace Engine {

namespace {

// Sphere-like shapes: longitude slices and latitude rings. Enough for round silhouettes while
// keeping a few hundred shapes cheap for the software rasteriser.
constexpr int Slices = 12;
// Must be even: BuildCapsule splits the rings in half and needs one exactly on the equator, here
// ring 4 of 8 at a quarter turn from the pole.
constexpr int SphereRings = 8;
constexpr int PlaneCells = 10;

/// Collects vertices and triangles, turning every triangle so its winding agrees with the
/// normals of its corners (clockwise seen from the front).
class MeshBuilder {
public:
    int Add(Vector3 position, Vector3 normal, Vector2 uv) {
        _vertices.push_back(position);
        _normals.push_back(normal);
        _uv.push_back(uv);
        return static_cast<int>(_vertices.size()) - 1;
    }

    // The corners must already have been added, since their positions and normals are read here.
    // Callers may pass them in either direction.
    void Triangle(int a, int b, int c) {
        Vector3 cross = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        if (cross.SqrMagnitude() < 1e-14f) {
            return; // collapsed at a pole
        }
        // Only the sign of the dot product matters, so the sum needs no normalising. A cross
        // product pointing against the normals means the order is reversed, and swapping two
        // corners turns it round.
        Vector3 normal = _normals[a] + _normals[b] + _normals[c];
        if (Vector3::Dot(cross, normal) < 0.0f) {
            std::swap(b, c);
        }
        _triangles.insert(_triangles.end(), {a, b, c});
    }

    // Corners go around the outline, because the split runs from a to c. Each half is checked on
    // its own, so at a pole, where two corners coincide, one half is dropped and the other
    // remains.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Call it once and last: the lists are moved out of the builder. The convex mark is set for
    // every mesh, so a shape built here has to be closed and convex, or flat.
    Mesh Finish(std::string name) {
        Mesh mesh(std::move(name));
        mesh.SetGeometry(std::move(_vertices), std::move(_normals), std::move(_uv), std::move(_triangles));
        mesh.SetConvex(true);
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

struct Ring {
    float theta;   // angle from the top pole
    float yOffset; // shift along y (capsule halves)
};

/// A surface of revolution of radius 0.5 through the given rings, top to bottom.
Mesh BuildRound(const std::vector<Ring>& rings, std::string name) {
    MeshBuilder b;
    const int ringCount = static_cast<int>(rings.size());
    std::vector<int> index(static_cast<size_t>(ringCount * (Slices + 1)));
    for (int j = 0; j < ringCount; ++j) {
        float st = std::sin(rings[j].theta);
        float ct = std::cos(rings[j].theta);
        // The last column repeats the positions of the first with u = 1 instead of 0. With shared
        // vertices the final slice would run the texture backwards from 11/12 to 0.
        for (int i = 0; i <= Slices; ++i) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(i) / Slices;
            // A unit vector from the centre, with theta measured from +y: 0 gives (0, 1, 0), half
            // a turn gives (0, -1, 0). The yOffset moves the position but not the normal.
            Vector3 normal{st * std::cos(phi), ct, st * std::sin(phi)};
            Vector3 position = normal * 0.5f + Vector3{0, rings[j].yOffset, 0};
            Vector2 uv{static_cast<float>(i) / Slices, 1.0f - static_cast<float>(j) / (ringCount - 1)};
            index[static_cast<size_t>(j * (Slices + 1) + i)] = b.Add(position, normal, uv);
        }
    }
    for (int j = 0; j + 1 < ringCount; ++j) {
        for (int i = 0; i < Slices; ++i) {
            auto at = [&](int jj, int ii) { return index[static_cast<size_t>(jj * (Slices + 1) + ii)]; };
            b.Quad(at(j, i), at(j, i + 1), at(j + 1, i + 1), at(j + 1, i));
        }
    }
    return b.Finish(std::move(name));
}

Mesh BuildSphere() {
    std::vector<Ring> rings;
    for (int j = 0; j <= SphereRings; ++j) {
        rings.push_back({Mathf::PI * static_cast<float>(j) / SphereRings, 0.0f});
    }
    return BuildRound(rings, "Sphere");
}

Mesh BuildCapsule() {
    std::vector<Ring> rings;
    // The equator ring is added twice, at y = 0.5 and y = -0.5, and the band between the two
    // copies becomes the straight wall. With the rounded ends of radius 0.5 the capsule reaches
    // from y = -1 to 1.
    const int half = SphereRings / 2;
    for (int j = 0; j <= half; ++j) {
        rings.push_back({Mathf::PI * static_cast<float>(j) / SphereRings, 0.5f});
    }
    for (int j = half; j <= SphereRings; ++j) {
        rings.push_back({Mathf::PI * static_cast<float>(j) / SphereRings, -0.5f});
    }
    return BuildRound(rings, "Capsule");
}

Mesh BuildCylinder() {
    MeshBuilder b;
    std::array<int, Slices + 1> top{};
    std::array<int, Slices + 1> bottom{};
    for (int i = 0; i <= Slices; ++i) {
        float phi = 2.0f * Mathf::PI * static_cast<float>(i) / Slices;
        // Wall normals point straight out. The caps below add their own rim vertices with vertical
        // normals, since sharing these would shade the sharp edge as if it were round.
        Vector3 radial{std::cos(phi), 0.0f, std::sin(phi)};
        float u = static_cast<float>(i) / Slices;
        top[i] = b.Add(radial * 0.5f + Vector3{0, 1, 0}, radial, {u, 1});
        bottom[i] = b.Add(radial * 0.5f + Vector3{0, -1, 0}, radial, {u, 0});
    }
    for (int i = 0; i < Slices; ++i) {
        b.Quad(top[i], top[i + 1], bottom[i + 1], bottom[i]);
    }
    for (float side : {1.0f, -1.0f}) {
        Vector3 normal{0, side, 0};
        int centre = b.Add({0, side, 0}, normal, {0.5f, 0.5f});
        std::array<int, Slices + 1> rim{};
        for (int i = 0; i <= Slices; ++i) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(i) / Slices;
            float c = std::cos(phi);
            float s = std::sin(phi);
            // Fits the cap into the circle inscribed in the texture: the rim point at angle 0 gets
            // (1, 0.5), the centre (0.5, 0.5).
            rim[i] = b.Add({c * 0.5f, side, s * 0.5f}, normal, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
        }
        for (int i = 0; i < Slices; ++i) {
            // Both caps list their corners in the same order although they face opposite ways;
            // Triangle reverses the one that needs it.
            b.Triangle(centre, rim[i], rim[i + 1]);
        }
    }
    return b.Finish("Cylinder");
}

Mesh BuildCube() {
    MeshBuilder b;
    // Each face: its outward normal and the direction that is "up" when looking at it.
    const std::array<std::pair<Vector3, Vector3>, 6> faces = {{
        {Vector3::Forward(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Left(), Vector3::Up()},
        {Vector3::Up(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Back()},
    }};
    for (auto [normal, up] : faces) {
        // The viewer's right when facing the side from outside: for the forward face, (0, 0, 1)
        // cross (0, 1, 0) is (-1, 0, 0). Every face has four vertices of its own, 24 in all, so
        // the normals stay flat and each side shows the whole texture.
        Vector3 right = Vector3::Cross(normal, up);
        Vector3 centre = normal * 0.5f;
        int c0 = b.Add(centre - right * 0.5f - up * 0.5f, normal, {0, 0});
        int c1 = b.Add(centre - right * 0.5f + up * 0.5f, normal, {0, 1});
        int c2 = b.Add(centre + right * 0.5f + up * 0.5f, normal, {1, 1});
        int c3 = b.Add(centre + right * 0.5f - up * 0.5f, normal, {1, 0});
        b.Quad(c0, c1, c2, c3);
    }
    return b.Finish("Cube");
}

Mesh BuildPlane() {
    MeshBuilder b;
    const int n = PlaneCells;
    // Ten cells need eleven points a side, so 121 vertices and 200 triangles. Neighbouring cells
    // share vertices, as the whole plane has one normal.
    std::vector<int> index(static_cast<size_t>((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / n;
            float v = static_cast<float>(j) / n;
            // Spreads u and v over 10 by 10 units centred on the origin: u = 0.3 gives x = -2.
            index[static_cast<size_t>(j * (n + 1) + i)] =
                b.Add({u * 10.0f - 5.0f, 0.0f, v * 10.0f - 5.0f}, Vector3::Up(), {u, v});
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            auto at = [&](int jj, int ii) { return index[static_cast<size_t>(jj * (n + 1) + ii)]; };
            b.Quad(at(j, i), at(j, i + 1), at(j + 1, i + 1), at(j + 1, i));
        }
    }
    return b.Finish("Plane");
}

Mesh BuildQuad() {
    MeshBuilder b;
    // Faces -z, so it is seen from the front by a viewer looking along +z, with u growing to the
    // right.
    Vector3 normal = Vector3::Back();
    int c0 = b.Add({-0.5f, -0.5f, 0}, normal, {0, 0});
    int c1 = b.Add({-0.5f, 0.5f, 0}, normal, {0, 1});
    int c2 = b.Add({0.5f, 0.5f, 0}, normal, {1, 1});
    int c3 = b.Add({0.5f, -0.5f, 0}, normal, {1, 0});
    b.Quad(c0, c1, c2, c3);
    return b.Finish("Quad");
}

} // namespace

Mesh PrimitiveMesh::Build(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return BuildSphere();
    case PrimitiveType::Capsule:
        return BuildCapsule();
    case PrimitiveType::Cylinder:
        return BuildCylinder();
    case PrimitiveType::Cube:
        return BuildCube();
    case PrimitiveType::Plane:
        return BuildPlane();
    case PrimitiveType::Quad:
        return BuildQuad();
    }
    // Reached only by a value outside the listed types; Get falls back to the cube as well.
    return BuildCube();
}

std::shared_ptr<const Mesh> PrimitiveMesh::Get(PrimitiveType type) {
    // The whole set is built on the first call, and the language makes that initialisation run
    // once even with several threads. Slots follow the numeric value of the type, so both have to
    // stay in step.
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes = [] {
        std::array<std::shared_ptr<const Mesh>, 6> built;
        for (int i = 0; i < 6; ++i) {
            built[static_cast<size_t>(i)] =
                std::make_shared<const Mesh>(Build(static_cast<PrimitiveType>(i)));
        }
        return built;
    }();
    auto index = static_cast<size_t>(type);
    // A negative value becomes a huge unsigned index, so this one comparison catches both ends of
    // the range.
    return index < meshes.size() ? meshes[index] : meshes[static_cast<size_t>(PrimitiveType::Cube)];
}

GameObject* PrimitiveMesh::CreateObject(PrimitiveType type, std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    // Objects of one type share the same constant mesh. To change the shape of one, give its
    // filter another mesh.
    object->AddComponent<MeshFilter>()->SetMesh(Get(type));
    object->AddComponent<MeshRenderer>();
    return object;
}

} // namespace Engine
