/*
 * Checks which Enter, Stay and Exit messages overlapping colliders send, to whom and in what
 * order. Objects carry a PhysicsProbe that logs lines such as walker.Enter(zone); a test arranges
 * the objects, advances some physics steps and collects the lines with TakeEvents, which also
 * empties the log, so an expectation covers only the steps since the last call. Creation order
 * matters, because the older collider's side is logged first. Overlaps are looked at in a step, so
 * a change to a transform, flag or layer shows up only after the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Triggers : public PhysicsFixture {
 protected:
  // A hero-like controller at the origin.
  GameObject* MakeWalker() {
    GameObject* go = GameObject::Create("walker");
    // There is no Rigidbody here: a character controller is enough by itself for triggers to
    // notice the object.
    go->AddComponent<engine::CharacterController>();
    go->AddComponent<PhysicsProbe>();
    return go;
  }
  // A static trigger box of size 2 at `position`.
  GameObject* MakeZone(const Vector3& position, const char* name = "zone") {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The box reaches 1 unit each way from its centre. It gets no body, so two zones would not
    // report each other.
    box->set_size(Vector3(2.0f, 2.0f, 2.0f));
    box->set_isTrigger(true);
    go->AddComponent<PhysicsProbe>();
    return go;
  }
};

TEST_F(Triggers, AMovingTriggerEntersStaysAndLeaves) {
  MakeWalker();
  // The zone covers x from -6 to -4, far from the walker, which reaches only 0.5 from the origin.
  GameObject* zone = MakeZone(Vector3(-5.0f, 0.0f, 0.0f));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // The trigger moves with its object; both sides hear of it, the older collider first.
  zone->transform()->set_position(Vector3(0.5f, 0.0f, 0.0f));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
  // The step that sends Enter sends no Stay. Each later step with the overlap sends one Stay to
  // either side, so two steps give four lines.
  PhysicsSteps(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Stay(zone)", "zone.Stay(walker)",
                                        "walker.Stay(zone)", "zone.Stay(walker)"));
  zone->transform()->set_position(Vector3(5.0f, 0.0f, 0.0f));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Exit(zone)", "zone.Exit(walker)"));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Triggers, ATriggerBelowATurningParentSweepsWithIt) {
  MakeWalker();  // the one being struck, at the origin
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->set_position(Vector3(0.0f, 0.0f, -2.0f));
  GameObject* sword = MakeZone(Vector3::zero(), "sword");
  // With false the sword keeps its local values and does not hold its world position. The local
  // position set next then puts it at (-1.5, 0, -2) in the world.
  sword->transform()->SetParent(hero->transform(), false);
  sword->transform()->set_localPosition(Vector3(-1.5f, 0.0f, 0.0f));
  sword->GetComponent<engine::BoxCollider>()->set_size(Vector3(0.5f, 0.5f, 0.5f));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // A quarter turn about the vertical takes the blade from the hero's left to its front.
  hero->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  PhysicsSteps(1);
  // The turn carries the sword to (0, 0, -0.5). With a half size of 0.25 it reaches z = -0.25,
  // inside the walker's radius. Only the parent was changed, so the collider has to follow the
  // whole chain of transforms.
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(sword)", "sword.Enter(walker)"));
}

TEST_F(Triggers, ATriggerEnabledWithSomethingInsideReportsAnEntry) {
  MakeWalker();
  GameObject* zone = MakeZone(Vector3::zero());
  auto* box = zone->GetComponent<engine::BoxCollider>();
  // Switched off before the first step, so the overlap that already exists is not reported yet.
  box->set_enabled(false);
  PhysicsSteps(2);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  box->set_enabled(true);
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
  // Disabling the collider ends the contact; the disabled side still hears of it.
  box->set_enabled(false);
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Exit(zone)", "zone.Exit(walker)"));
}

TEST_F(Triggers, DeactivatingAnObjectInsideSendsExitToTheOtherSide) {
  GameObject* walker = MakeWalker();
  MakeZone(Vector3::zero());
  PhysicsSteps(1);
  // Throws away the entry lines, so that the next check sees only the exit.
  TakeEvents();
  walker->SetActive(false);
  PhysicsSteps(1);
  // The inactive object hears nothing, unlike an object whose collider alone is disabled, which
  // still gets its Exit.
  EXPECT_THAT(TakeEvents(), ElementsAre("zone.Exit(walker)"));
  walker->SetActive(true);
  PhysicsSteps(1);
  // Coming back counts as a new entry and not as a continued stay.
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
}

TEST_F(Triggers, IgnoredPairsAndLayersNeverMeet) {
  GameObject* walker = MakeWalker();
  GameObject* zone = MakeZone(Vector3::zero());
  auto* controller = walker->GetComponent<engine::CharacterController>();
  auto* box = zone->GetComponent<engine::BoxCollider>();

  engine::Physics::IgnoreCollision(controller, box);
  // The pair is asked for in the opposite order to the one it was set in, since the setting has no
  // direction.
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(box, controller));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  engine::Physics::IgnoreCollision(controller, box, false);
  PhysicsSteps(1);
  // The two overlapped all along. Lifting the ignore makes the next step treat them as newly met.
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));

  // Switching their layers apart while inside ends the contact.
  walker->set_layer(8);
  zone->set_layer(13);
  // Layers are symmetric too: set as (13, 8) and read back as (8, 13).
  engine::Physics::IgnoreLayerCollision(13, 8);
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 13));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Exit(zone)", "zone.Exit(walker)"));
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  engine::Physics::IgnoreLayerCollision(8, 13, false);
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
}

TEST_F(Triggers, TwoCollidersWithoutABodyNeverReportEachOther) {
  // A trigger, but with no body or controller on either side the pair is skipped.
  MakeZone(Vector3::zero(), "a");
  GameObject* wall = GameObject::Create("wall");
  wall->AddComponent<engine::BoxCollider>();
  wall->AddComponent<PhysicsProbe>();
  PhysicsSteps(2);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // A kinematic body makes the wall count.
  wall->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  PhysicsSteps(1);
  // The body was added while the two already overlapped, and the next step still reports an entry.
  EXPECT_THAT(TakeEvents(), ElementsAre("a.Enter(wall)", "wall.Enter(a)"));
}

TEST_F(Triggers, AChildColliderReportsToItsBodysObjectToo) {
  GameObject* chest = GameObject::Create("chest");
  // The body sits on the parent and the collider on the child, so the two messages of that side go
  // to different objects.
  chest->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  chest->AddComponent<PhysicsProbe>();
  GameObject* part = GameObject::Create("part");
  part->transform()->SetParent(chest->transform());
  part->AddComponent<engine::SphereCollider>();
  part->AddComponent<PhysicsProbe>();
  MakeZone(Vector3::zero());
  PhysicsSteps(1);
  // The collider's own object hears first, then the object with the body. The zone is told once,
  // and is given the part and not the chest.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("part.Enter(zone)", "chest.Enter(zone)", "zone.Enter(part)"));
}

TEST_F(Triggers, ADetectionSwitchedOffControllerIsNotMet) {
  GameObject* walker = MakeWalker();
  MakeZone(Vector3::zero());
  PhysicsSteps(1);
  TakeEvents();
  walker->GetComponent<engine::CharacterController>()->set_detectCollisions(false);
  PhysicsSteps(1);
  // The walker stays active, so it gets its own Exit as well.
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Exit(zone)", "zone.Exit(walker)"));
}

TEST_F(Triggers, AThrowingHookEndsOnlyItself) {
  // The walker is older, so its hook throws first. The zone's message must still arrive, and the
  // exception ends up as a single logged error.
  MakeWalker()->GetComponent<PhysicsProbe>()->onEnter = [](engine::Collider*) {
    throw std::runtime_error("boom");
  };
  MakeZone(Vector3::zero());
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], ::testing::HasSubstr("boom"));
}

TEST_F(Triggers, ADestroyedColliderLeavesQuietly) {
  MakeWalker();
  GameObject* zone = MakeZone(Vector3::zero());
  // A hook may destroy the other object while the events of the step are delivered.
  zone->GetComponent<PhysicsProbe>()->onEnter = [](engine::Collider* other) {
    // The zone hears second, so walker.Enter is already logged when the walker is destroyed here.
    engine::Object::DestroyImmediate(other->gameObject());
  };
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
  PhysicsSteps(2);
  // No Stay or Exit follows for a pair that lost one side by destruction.
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Triggers, CopiesOfATemplateTakePart) {
  MakeWalker();
  // The template stays at x = 10, out of the walker's reach, so only its copy can produce events.
  GameObject* zone = MakeZone(Vector3(10.0f, 0.0f, 0.0f));
  GameObject* copy =
      engine::Instantiate(*zone, Vector3(0.5f, 0.0f, 0.0f), engine::Quaternion::identity());
  PhysicsSteps(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone(Clone))", "zone(Clone).Enter(walker)"));
  // The original is still alone at its old place, so copying did not move it.
  EXPECT_EQ(engine::Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 0.1f).size(), 1u);
  EXPECT_TRUE(copy->GetComponent<engine::BoxCollider>()->isTrigger());
}

TEST_F(Triggers, ShapesMeetByTheirOwnGeometry) {
  // Each shape is placed just inside and just outside the walker's reach (radius 0.5).
  struct Case {
    const char* shape;
    float inside;
    float outside;
  };
  // The walker and each shape reach 0.5 towards each other, so they touch at a distance of 1.0.
  // The two distances lie 0.05 to either side of that.
  for (const Case& c :
       {Case{"sphere", 0.95f, 1.05f}, Case{"capsule", 0.95f, 1.05f}, Case{"box", 0.95f, 1.05f}}) {
    SCOPED_TRACE(c.shape);
    GameObject* walker = MakeWalker();
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<PhysicsProbe>();
    engine::Collider* collider = nullptr;
    if (std::string(c.shape) == "sphere") {
      collider = zone->AddComponent<engine::SphereCollider>();
    } else if (std::string(c.shape) == "capsule") {
      auto* capsule = zone->AddComponent<engine::CapsuleCollider>();
      capsule->set_direction(2);  // lying along z, its side towards the walker
      collider = capsule;
    } else {
      collider = zone->AddComponent<engine::BoxCollider>();
    }
    collider->set_isTrigger(true);
    zone->transform()->set_position(Vector3(c.inside, 0.0f, 0.0f));
    PhysicsSteps(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("walker.Enter(zone)", "zone.Enter(walker)"));
    zone->transform()->set_position(Vector3(c.outside, 0.0f, 0.0f));
    PhysicsSteps(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("walker.Exit(zone)", "zone.Exit(walker)"));
    engine::Object::DestroyImmediate(walker);
    engine::Object::DestroyImmediate(zone);
    // Lets a step pass without the destroyed pair and drains the log, so that the next shape
    // starts with no leftover lines.
    PhysicsSteps(1);
    TakeEvents();
  }
}

}  // namespace
}  // namespace physics_test
