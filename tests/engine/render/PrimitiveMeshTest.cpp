/*
 * Checks the listed primitive meshes for size, centring, winding, normals and uvs, and the lookup
 * between shape types and names. One table drives the geometry test, which takes each mesh from
 * PrimitiveMesh::Get and walks its triangles and vertices. The tests need no engine fixture.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

using engine::Mesh;
using engine::PrimitiveMesh;
using engine::PrimitiveType;

namespace {

struct Shape {
  PrimitiveType type;
  glm::vec3 size;
  // For flat shapes, the way every face looks; otherwise faces look away from the centre.
  glm::vec3 facing;
};

// An empty facing is the zero vector, which marks a solid shape.
const Shape kShapes[] = {
    {PrimitiveType::Cube, {1, 1, 1}, {}},           {PrimitiveType::Sphere, {1, 1, 1}, {}},
    {PrimitiveType::Cylinder, {1, 2, 1}, {}},       {PrimitiveType::Capsule, {1, 2, 1}, {}},
    {PrimitiveType::Plane, {10, 0, 10}, {0, 1, 0}}, {PrimitiveType::Quad, {1, 1, 0}, {0, 0, -1}},
};

TEST(PrimitiveMeshTest, ShapesHaveTheirSizesAndOutwardFrontFaces) {
  for (const Shape& shape : kShapes) {
    const auto mesh = PrimitiveMesh::Get(shape.type);
    const std::string name(PrimitiveMesh::Name(shape.type));
    SCOPED_TRACE(name);
    EXPECT_EQ(mesh->name(), name);
    EXPECT_EQ(PrimitiveMesh::Parse(name), shape.type);
    const glm::vec3 size = mesh->bounds().size();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], shape.size[axis], 1e-4f);
    EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f);

    const auto& vertices = mesh->vertices();
    const auto& triangles = mesh->triangles();
    ASSERT_FALSE(triangles.empty());
    ASSERT_EQ(triangles.size() % 3, 0u);
    int inward = 0;
    for (size_t i = 0; i < triangles.size(); i += 3) {
      // Comes before the indices are used, as a bad one would read past the vertices.
      ASSERT_LT(std::max({triangles[i], triangles[i + 1], triangles[i + 2]}), vertices.size());
      const glm::vec3 a = vertices[triangles[i]].position;
      const glm::vec3 b = vertices[triangles[i + 1]].position;
      const glm::vec3 c = vertices[triangles[i + 2]].position;
      const glm::vec3 front = glm::cross(b - a, c - a);
      // The solid shapes are centred on the origin, so the midpoint of a face points outward. On a
      // flat shape it would lie in the plane and give a dot product of 0, hence the stated facing.
      const glm::vec3 outward = shape.facing == glm::vec3(0.0f) ? (a + b + c) / 3.0f : shape.facing;
      // Zero counts as inward too, so a triangle without area fails the test.
      if (glm::dot(front, outward) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
    for (const engine::MeshVertex& vertex : vertices) {
      EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
      const glm::vec3 outward = shape.facing == glm::vec3(0.0f) ? vertex.position : shape.facing;
      EXPECT_GE(glm::dot(vertex.normal, outward), 0.0f);
      EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
    }
  }
}

TEST(PrimitiveMeshTest, EachShapeIsBuiltOnceAndUnknownNamesAreNone) {
  EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Sphere), PrimitiveMesh::Get(PrimitiveType::Sphere));
  // A lower-case or empty name gives nullopt, not some default shape.
  EXPECT_EQ(PrimitiveMesh::Parse("cube"), std::nullopt);
  EXPECT_EQ(PrimitiveMesh::Parse(""), std::nullopt);
}

}  // namespace
