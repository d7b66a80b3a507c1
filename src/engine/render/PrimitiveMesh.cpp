/*
 * Builds the built-in shapes in code and looks them up by type or name. Get makes a shape on first
 * request and hands out that same mesh from then on. The makers compute positions, outward normals
 * and texture coordinates, and a MeshBuilder gathers them; it settles each triangle's winding from
 * the vertex normals, so the makers may list corners in either order but must give normals that
 * point outwards.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace engine {

namespace {

// The length of this table sizes the cache in Get, and a saved mesh is found again by its name
// here, so the names must match those the makers give their meshes.
constexpr std::array<std::pair<PrimitiveType, std::string_view>, 6> kNames{{
    {PrimitiveType::Sphere, "Sphere"},
    {PrimitiveType::Capsule, "Capsule"},
    {PrimitiveType::Cylinder, "Cylinder"},
    {PrimitiveType::Cube, "Cube"},
    {PrimitiveType::Plane, "Plane"},
    {PrimitiveType::Quad, "Quad"},
}};

// Each row has 25 vertices: the last lies where the first does but has u = 1 instead of 0, so a
// texture closes without running backwards.
constexpr int kSegments = 24;
// Must stay even, as ring kRings / 2 is the equator where a capsule splits.
constexpr int kRings = 16;

class MeshBuilder {
 public:
  std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }

  std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    vertices_.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }

  // Adds the triangle wound so that it faces the way its vertex normals point; drops it when
  // it has no area (at the poles of a sphere).
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = vertices_[a].position;
    const glm::vec3 facing = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
    // The limit is above zero because the sine of pi in floats is not quite zero, which leaves the
    // corners at a lower pole a hair apart.
    if (glm::dot(facing, facing) < 1e-12f) return;
    const glm::vec3 normal = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    if (glm::dot(facing, normal) < 0) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
  }

  // A rectangle around `center` facing `normal`, `up` being its upward side seen from outside.
  void Face(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up,
            const glm::vec2& size) {
    // Both directions must be unit length and at right angles: a normal of -Z and an up of +Y give
    // +X as right.
    const glm::vec3 right = glm::cross(normal, up) * (size.x * 0.5f);
    const glm::vec3 half = up * (size.y * 0.5f);
    const std::uint32_t bottomLeft = Add(center - right - half, normal, {0, 1});
    const std::uint32_t topLeft = Add(center - right + half, normal, {0, 0});
    const std::uint32_t topRight = Add(center + right + half, normal, {1, 0});
    const std::uint32_t bottomRight = Add(center + right - half, normal, {1, 1});
    Triangle(bottomLeft, topLeft, topRight);
    Triangle(bottomLeft, topRight, bottomRight);
  }

  // Joins two rows of `kSegments + 1` vertices starting at `upper` and `lower`.
  void Strip(std::uint32_t upper, std::uint32_t lower) {
    // Each step fills one four-cornered cell with two triangles, 48 for a full strip.
    for (std::uint32_t j = 0; j < kSegments; ++j) {
      Triangle(upper + j, upper + j + 1, lower + j);
      Triangle(upper + j + 1, lower + j + 1, lower + j);
    }
  }

  // Moves the arrays out, so a builder makes one mesh.
  std::shared_ptr<const Mesh> Build(std::string_view name) {
    return std::make_shared<const Mesh>(std::string(name), std::move(vertices_),
                                        std::move(triangles_));
  }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> triangles_;
};

glm::vec3 Around(float angle) {
  return {std::cos(angle), 0.0f, std::sin(angle)};
}

std::shared_ptr<const Mesh> MakeCube() {
  MeshBuilder mesh;
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const std::array<std::pair<glm::vec3, glm::vec3>, 6> faces{
      {{x, y}, {-x, y}, {y, z}, {-y, -z}, {z, y}, {-z, y}}};
  // Faces share no vertices, so each corner keeps a flat normal: 24 vertices and 12 triangles in
  // all.
  for (const auto& [normal, up] : faces) mesh.Face(normal * 0.5f, normal, up, {1, 1});
  return mesh.Build("Cube");
}

// A sphere of radius 0.5 whose halves are pulled apart by `halfGap` up and down (a capsule).
std::shared_ptr<const Mesh> MakeRounded(std::string_view name, float halfGap) {
  std::vector<std::pair<int, float>> rings;  // ring number from the top, and its Y offset
  for (int ring = 0; ring <= kRings / 2; ++ring) rings.emplace_back(ring, halfGap);
  // A capsule repeats the equator: the strip between the two copies is its straight side.
  const int lowerStart = halfGap > 0 ? kRings / 2 : kRings / 2 + 1;
  // A sphere gets rings 0 to 8 and 9 to 16, 17 rows; a capsule has ring 8 twice, 18 rows, and
  // stands 2 units tall.
  for (int ring = lowerStart; ring <= kRings; ++ring) rings.emplace_back(ring, -halfGap);

  MeshBuilder mesh;
  std::vector<std::uint32_t> rowStarts;
  for (size_t row = 0; row < rings.size(); ++row) {
    const float theta = glm::pi<float>() * rings[row].first / kRings;
    const float v = static_cast<float>(row) / static_cast<float>(rings.size() - 1);
    rowStarts.push_back(mesh.vertexCount());
    for (int j = 0; j <= kSegments; ++j) {
      const float phi = glm::two_pi<float>() * j / kSegments;
      const glm::vec3 normal =
          Around(phi) * std::sin(theta) + glm::vec3(0.0f, std::cos(theta), 0.0f);
      const glm::vec3 position = normal * 0.5f + glm::vec3(0.0f, rings[row].second, 0.0f);
      mesh.Add(position, normal, {static_cast<float>(j) / kSegments, v});
    }
  }
  for (size_t row = 0; row + 1 < rowStarts.size(); ++row)
    mesh.Strip(rowStarts[row], rowStarts[row + 1]);
  return mesh.Build(name);
}

std::shared_ptr<const Mesh> MakeCylinder() {
  MeshBuilder mesh;
  std::array<std::uint32_t, 2> sides{};
  for (int end = 0; end < 2; ++end) {
    sides[end] = mesh.vertexCount();
    const float y = end == 0 ? 1.0f : -1.0f;
    for (int j = 0; j <= kSegments; ++j) {
      const glm::vec3 out = Around(glm::two_pi<float>() * j / kSegments);
      mesh.Add(out * 0.5f + glm::vec3(0, y, 0), out, {static_cast<float>(j) / kSegments, end});
    }
  }
  mesh.Strip(sides[0], sides[1]);
  for (const float y : {1.0f, -1.0f}) {
    const glm::vec3 normal(0, y, 0);
    // The caps lie at y = 1 and -1, so the normal is also the centre's position. The rim is added
    // anew because the side's vertices have sideways normals, which would shade the edge round.
    const std::uint32_t center = mesh.Add(normal, normal, {0.5f, 0.5f});
    for (int j = 0; j <= kSegments; ++j) {
      const glm::vec3 out = Around(glm::two_pi<float>() * j / kSegments);
      mesh.Add(out * 0.5f + normal, normal, glm::vec2(0.5f) + glm::vec2(out.x, out.z) * 0.5f);
    }
    // Relies on the rim having been added straight after the centre.
    for (std::uint32_t j = 0; j < kSegments; ++j)
      mesh.Triangle(center, center + 1 + j, center + 2 + j);
  }
  return mesh.Build("Cylinder");
}

std::shared_ptr<const Mesh> MakeFlat(std::string_view name, const glm::vec3& normal,
                                     const glm::vec3& up, const glm::vec2& size) {
  MeshBuilder mesh;
  mesh.Face(glm::vec3(0.0f), normal, up, size);
  return mesh.Build(name);
}

std::shared_ptr<const Mesh> Make(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return MakeRounded("Sphere", 0.0f);
    case PrimitiveType::Capsule:
      return MakeRounded("Capsule", 0.5f);
    case PrimitiveType::Cylinder:
      return MakeCylinder();
    case PrimitiveType::Plane:
      return MakeFlat("Plane", {0, 1, 0}, {0, 0, 1}, {10, 10});
    case PrimitiveType::Quad:
      return MakeFlat("Quad", {0, 0, -1}, {0, 1, 0}, {1, 1});
    case PrimitiveType::Cube:
      // Shares the return below, which also serves a value outside the enum.
      break;
  }
  return MakeCube();
}

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMesh::Get(PrimitiveType type) {
  // process-wide: the primitives never change, so every App shares them.
  static std::array<std::shared_ptr<const Mesh>, kNames.size()> meshes;
  // The enum's number is the slot, and at() throws for one past the table.
  auto& mesh = meshes.at(static_cast<size_t>(type));
  if (!mesh) mesh = Make(type);
  return mesh;
}

std::optional<PrimitiveType> PrimitiveMesh::Parse(std::string_view name) {
  // Matches the exact spelling: "Cube" is found, "cube" is not.
  for (const auto& [type, typeName] : kNames) {
    if (typeName == name) return type;
  }
  return std::nullopt;
}

std::string_view PrimitiveMesh::Name(PrimitiveType type) {
  for (const auto& [candidate, typeName] : kNames) {
    if (candidate == type) return typeName;
  }
  return {};
}

}  // namespace engine
