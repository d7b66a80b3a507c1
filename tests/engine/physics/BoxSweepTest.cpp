#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include "PhysicsFixture.h"

#include "engine/physics/BoxSweep.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Part = std::pair<const btCollisionObject*, int>;

struct Met {
  btScalar fraction;
  btVector3 normal;
  btVector3 point;
};

// Every result a sweep hands over, by object and part, the nearest kept.
class Recorder : public btCollisionWorld::ConvexResultCallback {
 public:
  bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    EXPECT_TRUE(normalInWorldSpace);
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const Part key{result.m_hitCollisionObject, part};
    auto found = met.find(key);
    if (found == met.end() || result.m_hitFraction < found->second.fraction) {
      met[key] = {result.m_hitFraction, result.m_hitNormalLocal, result.m_hitPointLocal};
    }
    return m_closestHitFraction;
  }

  std::map<Part, Met> met;
};

btTransform PoseOf(const Part& part) {
  const btCollisionObject& object = *part.first;
  if (part.second < 0) return object.getWorldTransform();
  const auto& compound = static_cast<const btCompoundShape&>(*object.getCollisionShape());
  return object.getWorldTransform() * compound.getChildTransform(part.second);
}

const btCollisionShape& ShapeOf(const Part& part) {
  const btCollisionShape& shape = *part.first->getCollisionShape();
  if (part.second < 0) return shape;
  return *static_cast<const btCompoundShape&>(shape).getChildShape(part.second);
}

// Bullet's sweep rounds every box edge by the two margins; near an edge of the grown target,
// or within its own tolerance of a face at the start, it may meet later or not at all.
bool NearAnEdge(const Part& part, const btBoxShape& cast, const btTransform& from,
                const btVector3& travel, const Met& met) {
  const btCollisionShape& shape = ShapeOf(part);
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const auto& box = static_cast<const btBoxShape&>(shape);
  const btTransform pose = PoseOf(part);
  const btMatrix3x3 toTarget = pose.getBasis().transpose();
  const btMatrix3x3 turn = toTarget * from.getBasis();
  const btVector3 centre = toTarget * (from.getOrigin() + travel * met.fraction - pose.getOrigin());
  const btScalar band = cast.getMargin() + box.getMargin() + 0.01f;
  if (met.fraction * travel.length() < band) return true;
  for (int i = 0; i < 3; ++i) {
    const btScalar extent =
        box.getHalfExtentsWithMargin()[i] + turn[i].absolute().dot(cast.getHalfExtentsWithMargin());
    if (btFabs(met.normal.dot(pose.getBasis().getColumn(i))) > 0.5f) continue;
    if (btFabs(centre[i]) > extent - band) return true;
  }
  return false;
}

class BoxSweepTest : public PhysicsTest {
 protected:
  std::mt19937 random{20270103};

  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  }
  glm::vec3 Point(float spread) {
    return {Uniform(-spread, spread), Uniform(-2, 2), Uniform(-spread, spread)};
  }
  // No turn or quarter turns about y.
  glm::quat QuarterTurns() {
    const int turns = std::uniform_int_distribution<int>(0, 3)(random);
    return glm::angleAxis(glm::radians(90.0f * static_cast<float>(turns)), glm::vec3(0, 1, 0));
  }

  // Boxes of every size, some turned by quarter turns, a body made of two boxes, and a ball
  // and a tilted box that only the general sweep meets.
  void BuildScene() {
    for (int i = 0; i < 40; ++i) {
      auto* box =
          StaticBox("box", Point(12), {Uniform(0.2f, 4), Uniform(0.2f, 3), Uniform(0.1f, 4)});
      box->transform()->SetRotation(QuarterTurns());
    }
    engine::GameObject* body = engine::GameObject::Create("body");
    body->transform()->SetPosition({2, 0, 2});
    body->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    for (const glm::vec3 offset : {glm::vec3(0, 0, 0), glm::vec3(0, 1.5f, 0)}) {
      engine::GameObject* part = engine::GameObject::Create("part", body->transform());
      part->transform()->SetLocalPosition(offset);
      part->AddComponent<engine::BoxCollider>();
    }
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->transform()->SetPosition({-3, 0, 4});
    ball->AddComponent<engine::SphereCollider>();
    auto* tilted = StaticBox("tilted", {4, 0, -5}, {2, 2, 2});
    tilted->transform()->SetRotation(glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 1, 0))));
    StepPhysics();
  }
};

TEST_F(BoxSweepTest, MeetsWhatBulletsGeneralSweepMeetsAtTheSameDistances) {
  BuildScene();
  btDiscreteDynamicsWorld& world = app->GetModule<engine::PhysicsWorld>()->dynamics();
  int compared = 0;
  for (int cast = 0; cast < 400; ++cast) {
    const btBoxShape box(btVector3(Uniform(0.05f, 1), Uniform(0.05f, 1), Uniform(0.05f, 1)));
    const glm::quat facing = QuarterTurns();
    // Half the casts along an axis of the box, half in any direction.
    const glm::vec3 direction = cast % 2 ? facing * glm::vec3(0, 0, 1) : glm::normalize(Point(1));
    const glm::vec3 start = Point(14);
    const float length = Uniform(1, 25);
    const btTransform from = engine::bullet::ToBullet(start, facing);
    const btTransform to = engine::bullet::ToBullet(start + direction * length, facing);
    const btVector3 travel = to.getOrigin() - from.getOrigin();

    Recorder general;
    world.convexSweepTest(&box, from, to, general);
    Recorder direct;
    engine::BoxSweep(box, from, to).Through(world, direct);

    for (const auto& [part, met] : general.met) {
      // Bullet reports a start inside (or within its tolerance) at 0; the direct sweep not.
      if (met.fraction == 0) continue;
      auto found = direct.met.find(part);
      if (NearAnEdge(part, box, from, travel, found == direct.met.end() ? met : found->second)) {
        continue;
      }
      ASSERT_NE(found, direct.met.end()) << "cast " << cast << " misses what Bullet meets";
      // Both stop within a millimetre of the face met, a longer way along a slanting cast.
      const btScalar across = std::max(btFabs(met.normal.dot(travel.normalized())), 0.05f);
      EXPECT_NEAR(found->second.fraction * length, met.fraction * length, 1.5e-3f / across)
          << "cast " << cast;
      EXPECT_GT(found->second.normal.dot(met.normal), 0.999f) << "cast " << cast;
      ++compared;
    }
    for (const auto& [part, met] : direct.met) {
      if (general.met.contains(part) || NearAnEdge(part, box, from, travel, met)) continue;
      ADD_FAILURE() << "cast " << cast << " meets what Bullet does not, at " << met.fraction;
    }
  }
  // The scene is dense enough that most casts meet something.
  EXPECT_GT(compared, 150);
}

TEST_F(BoxSweepTest, ReportsThePointOnTheFaceMetAndSkipsStartsInside) {
  auto* wall = StaticBox("wall", {0, 0, 5}, {4, 2, 1});
  StaticBox("around", {0, 0, 0}, {1, 1, 1});
  StepPhysics();
  btDiscreteDynamicsWorld& world = app->GetModule<engine::PhysicsWorld>()->dynamics();
  const btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
  Recorder direct;
  engine::BoxSweep(box, btTransform::getIdentity(),
                   btTransform(btQuaternion::getIdentity(), btVector3(1, 0, 10)))
      .Through(world, direct);
  ASSERT_EQ(direct.met.size(), 1u);
  const auto& [part, met] = *direct.met.begin();
  EXPECT_EQ(engine::Collider::Owning(*part.first, part.second), wall);
  // Its front face at z 4.5 is met by the box's front at 0.4 of the way, less the millimetre
  // at which boxes touch.
  EXPECT_NEAR(met.fraction, 0.3999f, 1e-5f);
  EXPECT_NEAR(met.normal.z(), -1, 1e-6f);
  EXPECT_NEAR(met.point.z(), 4.5f, 1e-5f);
  EXPECT_NEAR(met.point.x(), 0.3999f, 1e-5f);
}

}  // namespace
