/*
 * Drives character controllers against boxes and each other and checks where they stop, what they
 * report and what they pass through. Move takes a displacement and returns the sides touched,
 * while SimpleMove takes a speed, adds falling and returns whether the walker stands on something.
 * The expected stops come from the capsule's size: its centre halts one radius, 0.5, from a wall
 * and half its height, 1, above a floor. A probe on each walker writes its hits to the shared
 * event list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace physics_test {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;

// Walks at (2, 5, 0) units per second each frame.
class Falling : public engine::Behaviour {
  ENGINE_COMPONENT(Falling, engine::Behaviour)

 public:
  // Must be set before the first frame, since Update uses it without a check.
  CharacterController* controller = nullptr;
  bool grounded = false;
  void Update() override { grounded = controller->SimpleMove(Vector3(2.0f, 5.0f, 0.0f)); }
};

// The base fixture empties the event list, so the hits a test reads are its own.
class Controller : public PhysicsFixture {
 protected:
  // A capsule of radius 0.5 and height 2 whose origin is its centre.
  CharacterController* MakeWalker(const Vector3& position) {
    GameObject* go = GameObject::Create("walker");
    go->transform()->set_position(position);
    go->AddComponent<PhysicsProbe>();
    return go->AddComponent<CharacterController>();
  }
  // The collider keeps its default offset, so the object's position is the middle of the box: a
  // centre of 2.5 and a width of 1 put the near face at x = 2.
  engine::BoxCollider* MakeBox(const char* name, const Vector3& center, const Vector3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_size(size);
    return box;
  }
  // A floor whose top is at y = 0.
  void MakeFloor() { MakeBox("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(100.0f, 1.0f, 100.0f)); }
};

TEST_F(Controller, SlidesAlongAWallAndStopsInACorner) {
  // A wall whose face is the plane x = 2, and a second one whose face is z = 5.
  MakeBox("east wall", Vector3(2.5f, 0.0f, 0.0f), Vector3(1.0f, 4.0f, 40.0f));
  // The centre at z = 5.5 with a depth of 1 puts the near face at z = 5, so the walker's centre
  // can get no further than 4.5.
  MakeBox("north wall", Vector3(0.0f, 0.0f, 5.5f), Vector3(40.0f, 4.0f, 1.0f));
  CharacterController* walker = MakeWalker(Vector3::zero());

  // Pushing diagonally into the east wall: the x motion is stopped, the z motion stays.
  for (int i = 0; i < 10; ++i) {
    const CollisionFlags flags = walker->Move(Vector3(0.3f, 0.0f, 0.3f));
    // Five moves of 0.3 cover the 1.5 to the wall. Rounding decides whether the fifth already
    // touches, so the flags are checked from the sixth on.
    if (i >= 5) {
      EXPECT_EQ(flags, CollisionFlags::Sides);
    }
  }
  // The wall holds x at 2 - 0.5 = 1.5, while z has made its full 10 * 0.3 = 3. Move adds no
  // gravity, so y is exactly 0.
  Vector3 at = walker->transform()->position();
  EXPECT_NEAR(at.x, 1.5f, 1e-3f);
  EXPECT_NEAR(at.z, 3.0f, 1e-3f);
  EXPECT_EQ(at.y, 0.0f);

  // Into the corner: nothing more moves.
  for (int i = 0; i < 10; ++i) walker->Move(Vector3(0.3f, 0.0f, 0.3f));
  // Another 3 along z would reach 6, but the north wall stops the centre at 5 - 0.5 = 4.5.
  at = walker->transform()->position();
  EXPECT_NEAR(at.x, 1.5f, 1e-3f);
  EXPECT_NEAR(at.z, 4.5f, 1e-3f);
  const Vector3 corner = at;
  walker->Move(Vector3(0.3f, 0.0f, 0.3f));
  EXPECT_LT((walker->transform()->position() - corner).magnitude(), 1e-4f);
  // Each collider touched is reported once per move.
  EXPECT_THAT(TakeEvents().back(), "walker.Hit(north wall)");
}

TEST_F(Controller, SimpleMoveFallsUntilGroundedAndKeepsSpeedOnTheGround) {
  MakeFloor();
  CharacterController* walker = MakeWalker(Vector3(0.0f, 3.0f, 0.0f));
  auto* mover = walker->gameObject()->AddComponent<Falling>();
  mover->controller = walker;
  StepFrames(1);
  // The walker's bottom starts 2 above the floor, so one frame cannot land it.
  EXPECT_FALSE(mover->grounded);
  EXPECT_FALSE(walker->isGrounded());
  // Long enough to fall the 2 units and then rest for a while.
  StepSeconds(2.0);
  EXPECT_TRUE(mover->grounded);
  EXPECT_TRUE(engine::HasFlag(walker->collisionFlags(), CollisionFlags::Below));
  // Resting with its bottom on the floor top.
  EXPECT_NEAR(walker->transform()->position().y, 1.0f, 1e-3f);
  // On the ground the vertical part of the asked speed is ignored.
  StepFrames(1);
  EXPECT_NEAR(walker->velocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(walker->velocity().y, 0.0f, 1e-2f);
}

TEST_F(Controller, APositionSetDirectlyTakesEffect) {
  MakeFloor();
  CharacterController* walker = MakeWalker(Vector3(0.0f, 1.0f, 0.0f));
  walker->Move(Vector3(1.0f, 0.0f, 0.0f));
  // The next move must start from 20 and end at 21; a controller that kept its own old position
  // would end near 2.
  walker->transform()->set_position(Vector3(20.0f, 1.0f, 0.0f));
  walker->Move(Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_NEAR(walker->transform()->position().x, 21.0f, 1e-4f);
  EXPECT_TRUE(walker->isGrounded());
}

TEST_F(Controller, IgnoredCollidersAndTriggersDoNotStopIt) {
  engine::BoxCollider* wall = MakeBox("wall", Vector3(2.5f, 0.0f, 0.0f), Vector3(1.0f, 4.0f, 4.0f));
  engine::BoxCollider* zone = MakeBox("zone", Vector3(6.0f, 0.0f, 0.0f), Vector3(1.0f, 4.0f, 4.0f));
  zone->set_isTrigger(true);
  CharacterController* walker = MakeWalker(Vector3::zero());
  engine::Physics::IgnoreCollision(walker, wall);
  // The path crosses the wall at 2 to 3 and the trigger at 5.5 to 6.5. The wall is passed because
  // of the ignored pair, the zone because triggers do not block.
  walker->Move(Vector3(8.0f, 0.0f, 0.0f));
  EXPECT_NEAR(walker->transform()->position().x, 8.0f, 1e-4f);
  EXPECT_EQ(walker->collisionFlags(), CollisionFlags::None);

  // The pair rule is lifted before the layer rule is set, so the way back tests the layers alone.
  engine::Physics::IgnoreCollision(walker, wall, false);
  walker->gameObject()->set_layer(8);
  wall->gameObject()->set_layer(13);
  engine::Physics::IgnoreLayerCollision(8, 13);
  walker->Move(Vector3(-8.0f, 0.0f, 0.0f));
  EXPECT_NEAR(walker->transform()->position().x, 0.0f, 1e-4f);
  engine::Physics::IgnoreLayerCollision(8, 13, false);
  // With both rules lifted the wall blocks again, at 2 - 0.5 = 1.5.
  walker->Move(Vector3(8.0f, 0.0f, 0.0f));
  EXPECT_NEAR(walker->transform()->position().x, 1.5f, 1e-3f);
}

TEST_F(Controller, TwoControllersStopEachOtherUnlessOneStopsDetecting) {
  CharacterController* hero = MakeWalker(Vector3::zero());
  CharacterController* enemy = MakeWalker(Vector3(3.0f, 0.0f, 0.0f));
  // MakeWalker names both objects "walker"; the new name lets the event tell them apart.
  enemy->gameObject()->set_name("enemy");
  hero->Move(Vector3(3.0f, 0.0f, 0.0f));
  // Two radii of 0.5 keep the centres 1 apart, so the hero stops at 3 - 1 = 2. Both carry probes,
  // yet just the one that moved hears the hit.
  EXPECT_NEAR(hero->transform()->position().x, 2.0f, 1e-3f);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Hit(enemy)"));
  enemy->set_detectCollisions(false);
  // From 2 the full step of 3 leads to 5, straight through the enemy at 3.
  hero->Move(Vector3(3.0f, 0.0f, 0.0f));
  EXPECT_NEAR(hero->transform()->position().x, 5.0f, 1e-3f);
}

TEST_F(Controller, ADisabledControllerDoesNotMove) {
  CharacterController* walker = MakeWalker(Vector3::zero());
  walker->set_enabled(false);
  EXPECT_EQ(walker->Move(Vector3(1.0f, 0.0f, 0.0f)), CollisionFlags::None);
  EXPECT_EQ(walker->transform()->position(), Vector3::zero());
}

}  // namespace
}  // namespace physics_test
