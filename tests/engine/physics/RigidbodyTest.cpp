/*
 * Drives rigid bodies through fixed physics steps and compares where they end up with values
 * worked out by hand or, in the replay test, with a second run of the same script. A test builds
 * its objects through the fixture's helpers, pushes them, and then advances time with PhysicsSteps
 * or StepFrames before reading position, velocity or sleep state, because a force takes effect in
 * a step and not at the call. The replay fixture also keeps pointers to what it made, so that one
 * test can tear the scene down and build it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

class Bodies : public PhysicsFixture {
 protected:
  // The box is 0.5 on each side, so a chest at rest on y = 0 has its centre at 0.25. The impulse
  // test counts on the default mass of 2.
  Rigidbody* MakeChest(const Vector3& position, float mass = 2.0f) {
    GameObject* go = GameObject::Create("chest");
    go->transform()->set_position(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_size(Vector3(0.5f, 0.5f, 0.5f));
    auto* body = go->AddComponent<Rigidbody>();
    body->set_mass(mass);
    return body;
  }
  // A floor whose top is at y = 0.
  void MakeFloor() {
    GameObject* go = GameObject::Create("floor");
    // The floor is 1 thick, so its centre has to be half of that below zero.
    go->transform()->set_position(Vector3(0.0f, -0.5f, 0.0f));
    go->AddComponent<engine::BoxCollider>()->set_size(Vector3(100.0f, 1.0f, 100.0f));
  }
};

TEST_F(Bodies, AnImpulseFliesUnderGravity) {
  Rigidbody* chest = MakeChest(Vector3(0.0f, 10.0f, 0.0f));
  // An impulse is divided by the mass. The factor 2 cancels the default mass, which leaves a
  // velocity of (3, 5.25, 0).
  chest->AddForce(Vector3(3.0f, 5.25f, 0.0f) * 2.0f, ForceMode::Impulse);
  // The impulse is taken in the next step, so velocity changes only then.
  EXPECT_EQ(chest->velocity(), Vector3::zero());
  const int steps = 25;
  PhysicsSteps(steps);
  // Each step adds gravity to the velocity and then moves by it.
  const float dt = 0.02f;
  const float g = 9.81f;
  const float n = static_cast<float>(steps);
  const Vector3 at = chest->transform()->position();
  EXPECT_NEAR(at.x, 3.0f * dt * n, 1e-4f);
  // Step i moves by 5.25 - g * dt * i, and the sum of i from 1 to n is n(n + 1) / 2. For 25 steps
  // that gives 10 + 2.625 - 0.003924 * 325, about 11.35. Moving before adding gravity would give
  // n(n - 1) / 2 and miss the tolerance.
  EXPECT_NEAR(at.y, 10.0f + 5.25f * dt * n - g * dt * dt * n * (n + 1.0f) / 2.0f, 1e-3f);
  EXPECT_NEAR(chest->velocity().y, 5.25f - g * dt * n, 1e-4f);
  EXPECT_NEAR(chest->velocity().x, 3.0f, 1e-5f);
}

TEST_F(Bodies, AThrownChestLandsSlidesToRestAndSleeps) {
  MakeFloor();
  Rigidbody* chest = MakeChest(Vector3(0.0f, 2.0f, 0.0f));
  chest->AddForce(Vector3(4.0f, 5.25f, 0.0f), ForceMode::VelocityChange);
  // Half a second in, the chest is still in the air at a height of about 3.35.
  PhysicsSteps(25);
  EXPECT_FALSE(chest->IsSleeping());
  PhysicsSteps(200);
  EXPECT_TRUE(chest->IsSleeping());
  EXPECT_EQ(chest->velocity(), Vector3::zero());
  const Vector3 at = chest->transform()->position();
  // Resting on the floor (half its size above it), having slid forward.
  EXPECT_NEAR(at.y, 0.25f, 2e-2f);
  // The flight alone lasts about 1.3 s at 4 units a second, so this bound is a loose one.
  EXPECT_GT(at.x, 2.0f);
  // A new push wakes it.
  chest->AddForce(Vector3(0.0f, 3.0f, 0.0f), ForceMode::VelocityChange);
  PhysicsSteps(1);
  EXPECT_FALSE(chest->IsSleeping());
  // One step at roughly 2.8 upwards lifts the centre from 0.25 to about 0.306.
  EXPECT_GT(chest->transform()->position().y, 0.26f);
}

TEST_F(Bodies, KinematicBodiesIgnoreForcesAndGravity) {
  Rigidbody* part = MakeChest(Vector3(0.0f, 1.0f, 0.0f));
  part->set_isKinematic(true);
  part->AddForce(Vector3(0.0f, 100.0f, 0.0f), ForceMode::Impulse);
  PhysicsSteps(10);
  EXPECT_EQ(part->transform()->position(), Vector3(0.0f, 1.0f, 0.0f));
  // Made simulated again, it falls, and the impulse was not kept.
  part->set_isKinematic(false);
  PhysicsSteps(1);
  // A kept impulse would have given 100 / 2 = 50 upwards, so a negative value shows that gravity
  // alone acted.
  EXPECT_LT(part->velocity().y, 0.0f);
}

TEST_F(Bodies, SpinIsCappedAndAForceOffCentreTurnsTheBody) {
  Rigidbody* part = MakeChest(Vector3::zero());
  part->set_useGravity(false);
  part->AddTorque(Vector3(500.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  PhysicsSteps(1);
  // The torque asked for 500, so 7 is the limit on spin and not the requested value.
  EXPECT_NEAR(part->angularVelocity().magnitude(), 7.0f, 1e-4f);

  Rigidbody* other = MakeChest(Vector3(10.0f, 0.0f, 0.0f), 1.0f);
  other->set_useGravity(false);
  other->set_angularDrag(0.0f);
  // A push along x at a point above the centre turns it about -z.
  other->AddForceAtPosition(Vector3(1.0f, 0.0f, 0.0f), Vector3(10.0f, 1.0f, 0.0f),
                            ForceMode::Impulse);
  PhysicsSteps(1);
  EXPECT_NEAR(other->velocity().x, 1.0f, 1e-5f);
  // The offset (0, 1, 0) crossed with the impulse (1, 0, 0) is (0, 0, -1). The spin is expected to
  // equal that, so an inertia of 1 is assumed here, not one computed from the box.
  EXPECT_NEAR(other->angularVelocity().z, -1.0f, 1e-5f);
  EXPECT_NE(other->transform()->rotation(), engine::Quaternion::identity());
}

TEST_F(Bodies, BodiesThatDoNotDetectCollisionsFallThrough) {
  MakeFloor();
  Rigidbody* chest = MakeChest(Vector3(0.0f, 0.3f, 0.0f));
  chest->set_detectCollisions(false);
  PhysicsSteps(30);
  // Free fall over 30 steps ends near -1.52, below the underside of the floor at -1.
  EXPECT_LT(chest->transform()->position().y, -1.0f);
}

// A small scene driven by a fixed script, recording every position each frame.
class Replays : public PhysicsFixture {
 protected:
  // Each frame adds 3 floats for the walker and 5 for each of the five chests, 28 in all, so a run
  // returns 3360. The scene is built anew here, so Clear() must come between two runs.
  std::vector<float> Run() {
    MakeScene();
    std::vector<float> positions;
    for (int frame = 0; frame < 120; ++frame) {
      walker_->Move(Vector3(0.07f, -0.1f, 0.05f));
      if (frame == 10) {
        for (size_t i = 0; i < chests_.size(); ++i) {
          // The sideways part runs from -2 for the first chest to 2 for the last, so the chests
          // fan out on different paths.
          chests_[i]->AddForce(Vector3(static_cast<float>(i) - 2.0f, 5.25f, 3.0f),
                               ForceMode::Impulse);
          chests_[i]->AddTorque(Vector3(1.0f, static_cast<float>(i), 0.5f),
                                ForceMode::VelocityChange);
        }
      }
      StepFrames(1, 0.02);
      auto record = [&](const Vector3& v) {
        positions.push_back(v.x);
        positions.push_back(v.y);
        positions.push_back(v.z);
      };
      record(walker_->transform()->position());
      for (Rigidbody* chest : chests_) {
        record(chest->transform()->position());
        const engine::Quaternion q = chest->transform()->rotation();
        positions.push_back(q.x);
        positions.push_back(q.w);
      }
    }
    return positions;
  }
  void Clear() {
    // The pointers dangle after this, so both lists are emptied. walker_ is only replaced when
    // MakeScene() runs again.
    for (GameObject* go : objects_) engine::Object::DestroyImmediate(go);
    objects_.clear();
    chests_.clear();
    StepFrames(1, 0.02);
  }

 private:
  void MakeScene() {
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->set_position(Vector3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<engine::BoxCollider>()->set_size(Vector3(40.0f, 1.0f, 40.0f));
    objects_.push_back(floor);
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->set_position(Vector3(4.0f, 1.0f, 0.0f));
    wall->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    wall->AddComponent<engine::BoxCollider>()->set_size(Vector3(1.0f, 3.0f, 8.0f));
    objects_.push_back(wall);
    GameObject* hero = GameObject::Create("hero");
    hero->transform()->set_position(Vector3(0.0f, 1.2f, 0.0f));
    walker_ = hero->AddComponent<engine::CharacterController>();
    objects_.push_back(hero);
    for (int i = 0; i < 5; ++i) {
      GameObject* go = GameObject::Create("chest");
      go->transform()->set_position(Vector3(static_cast<float>(i) - 2.0f, 2.0f, -3.0f));
      // Chests 0, 2 and 4 are boxes and 1 and 3 are spheres, so both shapes take part in the
      // replay.
      if (i % 2 == 0) {
        go->AddComponent<engine::BoxCollider>()->set_size(Vector3(0.5f, 0.4f, 0.6f));
      } else {
        go->AddComponent<engine::SphereCollider>()->set_radius(0.3f);
      }
      chests_.push_back(go->AddComponent<Rigidbody>());
      objects_.push_back(go);
    }
  }

  engine::CharacterController* walker_ = nullptr;
  std::vector<Rigidbody*> chests_;
  std::vector<GameObject*> objects_;
};

TEST_F(Replays, TheSameInputsGiveBitIdenticalPositions) {
  const std::vector<float> first = Run();
  Clear();
  const std::vector<float> second = Run();
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different. The size
  // check above must come first, since this reads first.size() floats from both.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace physics_test
