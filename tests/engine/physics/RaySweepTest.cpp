/*
 * Compares the engine's direct ray sweep with Bullet's own ray test on a seeded random scene of
 * boxes. Both run along the same ray into recorders that keep the nearest hit for each object and
 * compound child. The two sets of hits are then matched in both directions, so a missed hit and an
 * invented one both fail. Hits near box edges or near the ray's start are left out, because there
 * Bullet's rounding makes its answer differ.
 */
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include "PhysicsFixture.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaySweep.h"

namespace {

using Part = std::pair<const btCollisionObject*, int>;

struct Met {
  btScalar fraction;
  btVector3 normal;
};

// Every result a ray test hands over, by object and part, the nearest kept.
class Recorder : public btCollisionWorld::RayResultCallback {
 public:
  // Asks Bullet for its GJK convex cast in place of the default subsimplex one for rays against
  // convex shapes.
  Recorder() { m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }

  bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    EXPECT_TRUE(normalInWorldSpace);
    // For a compound shape Bullet passes the child's index in the triangle index; -1 stands for an
    // object with a single shape.
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const Part key{result.m_collisionObject, part};
    auto found = met.find(key);
    if (found == met.end() || result.m_hitFraction < found->second.fraction) {
      met[key] = {result.m_hitFraction, result.m_hitNormalLocal};
    }
    // The closest fraction is never lowered, so a near hit does not shorten the ray and the
    // objects behind it are reported too.
    return m_closestHitFraction;
  }

  std::map<Part, Met> met;
};

// Bullet's ray test rounds every box edge by the box's margin: a ray that passes this near an
// edge may meet it later or not at all.
bool NearAnEdge(const Part& part, const btVector3& from, const btVector3& travel,
                btScalar fraction) {
  const btCollisionObject& object = *part.first;
  btTransform pose = object.getWorldTransform();
  const btCollisionShape* shape = object.getCollisionShape();
  if (part.second >= 0) {
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    pose = pose * compound.getChildTransform(part.second);
    shape = compound.getChildShape(part.second);
  }
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto& box = static_cast<const btBoxShape&>(*shape);
  // In the box's own frame its faces lie at plus and minus the half extents, so distances to them
  // can be read off axis by axis.
  const btVector3 point = pose.invXform(from + travel * fraction);
  const btVector3 reach = box.getHalfExtentsWithMargin();
  const btScalar band = box.getMargin() + 0.01f;
  int nearFaces = 0;
  for (int i = 0; i < 3; ++i) nearFaces += btFabs(point[i]) > reach[i] - band;
  // A point on a face is near one face, and near an edge it is near two. With half extents of 1
  // and a band of 0.05, (0.97, 0.2, 1) counts two and is left out, while (0.5, 0.2, 1) counts one
  // and is compared.
  return nearFaces > 1 || fraction * travel.length() < band;
}

class RaySweepTest : public PhysicsTest {
 protected:
  // The fixed seed repeats the same draws from run to run, and the order of the draws is part of
  // it: another draw anywhere changes all the later rays.
  std::mt19937 random{20270104};

  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  }
  glm::vec3 Point(float spread) {
    return {Uniform(-spread, spread), Uniform(-3, 3), Uniform(-spread, spread)};
  }
};

// Boxes of every size at any angle, and a body made of two boxes, met by rays in any direction.
TEST_F(RaySweepTest, MeetsWhatBulletsRayTestMeetsAtTheSameDistances) {
  for (int i = 0; i < 40; ++i) {
    auto* box = StaticBox("box", Point(12), {Uniform(0.1f, 4), Uniform(0.1f, 3), Uniform(0.1f, 4)});
    box->transform()->SetRotation(glm::angleAxis(Uniform(0, 6.3f), glm::normalize(Point(1))));
  }
  engine::GameObject* body = engine::GameObject::Create("body");
  body->transform()->SetPosition({2, 0, 2});
  body->AddComponent<engine::Rigidbody>()->SetKinematic(true);
  for (const glm::vec3 offset : {glm::vec3(0, 0, 0), glm::vec3(0, 1.5f, 0)}) {
    engine::GameObject* part = engine::GameObject::Create("part", body->transform());
    part->transform()->SetLocalPosition(offset);
    part->AddComponent<engine::BoxCollider>();
  }
  StepPhysics();
  btDiscreteDynamicsWorld& world = app->GetModule<engine::PhysicsWorld>()->dynamics();
  int compared = 0;
  for (int ray = 0; ray < 800; ++ray) {
    const btVector3 from = engine::bullet::ToBullet(Point(14));
    const btVector3 travel = engine::bullet::ToBullet(glm::normalize(Point(1)) * Uniform(1, 25));
    Recorder general;
    world.rayTest(from, from + travel, general);
    Recorder direct;
    engine::RaySweep(from, from + travel).Through(world, direct);

    for (const auto& [part, met] : general.met) {
      auto found = direct.met.find(part);
      // A fraction of 0 means Bullet found the ray touching the box at its start, where there is
      // no distance to compare.
      if (met.fraction == 0 || NearAnEdge(part, from, travel, met.fraction)) continue;
      ASSERT_NE(found, direct.met.end()) << "ray " << ray << " misses what Bullet meets";
      // Both stop within a tenth of a millimetre of the face met, farther along a slanting ray.
      const btScalar across = std::max(btFabs(met.normal.dot(travel.normalized())), 0.05f);
      // Fractions are scaled to lengths first. The tolerance is 0.002 for a head-on ray and 0.004
      // at 60 degrees from the normal, and the floor of 0.05 on the cosine caps it at 0.04.
      EXPECT_NEAR(found->second.fraction * travel.length(), met.fraction * travel.length(),
                  2e-3f / across)
          << "ray " << ray;
      // A dot product above 0.999 keeps the two normals within about 2.6 degrees, enough to tell
      // the faces of a box apart.
      EXPECT_GT(found->second.normal.dot(met.normal), 0.999f) << "ray " << ray;
      ++compared;
    }
    // The other direction: a hit of the direct sweep that Bullet lacks is a failure unless it too
    // lies near an edge or the start.
    for (const auto& [part, met] : direct.met) {
      if (general.met.contains(part) || NearAnEdge(part, from, travel, met.fraction)) continue;
      ADD_FAILURE() << "ray " << ray << " meets what Bullet does not, at " << met.fraction;
    }
  }
  // Guards against a run that passes because nearly every hit was skipped.
  EXPECT_GT(compared, 100);
}

}  // namespace
