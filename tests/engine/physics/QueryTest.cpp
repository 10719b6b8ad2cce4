/*
 * Checks overlap and ray queries, and the layer table and collision matrix read from the project
 * file. The query tests place colliders around the origin and compare names or hit data; masks
 * hold one bit per layer, so layer 13 is 1 << 13 = 8192. The project tests point the application
 * at a temporary folder, reset the engine's statics so that the file is read again, and put the
 * old data path back at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/content/Project.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Queries : public PhysicsFixture {
 protected:
  // The layer, position and trigger flag belong to one new object per call, so the order of the
  // calls is the creation order that overlap results follow.
  template <typename T>
  T* Make(const char* name, const Vector3& position, int32_t layer = 0, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->set_layer(layer);
    go->transform()->set_position(position);
    T* collider = go->AddComponent<T>();
    collider->set_isTrigger(trigger);
    return collider;
  }
  // Keeps the order of the results, and duplicates too, so comparing names also checks both.
  static std::vector<std::string> Names(const std::vector<engine::Collider*>& found) {
    std::vector<std::string> names;
    for (engine::Collider* c : found) names.push_back(c->gameObject()->name());
    return names;
  }
};

TEST_F(Queries, OverlapSphereFiltersByMaskAndKeepsCreationOrder) {
  // Its surface begins at 6.4 - 0.5 = 5.9, inside the query radius of 6, while "enemy beyond"
  // begins at 6.5 and is left out. It is created first although it lies farthest away, so sorting
  // by distance would fail the test.
  Make<engine::SphereCollider>("enemy far", Vector3(0.0f, 0.0f, 6.4f), 13);
  Make<engine::BoxCollider>("enemy", Vector3(3.0f, 0.0f, 0.0f), 13);
  Make<engine::CapsuleCollider>("hero", Vector3(1.0f, 0.0f, 0.0f), 8);
  Make<engine::SphereCollider>("enemy trigger", Vector3(-2.0f, 0.0f, 0.0f), 13, true);
  Make<engine::SphereCollider>("enemy beyond", Vector3(0.0f, 0.0f, 7.0f), 13);

  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 6.0f, 8192)),
              ElementsAre("enemy far", "enemy", "enemy trigger"));
  // Without a mask the hero on layer 8 is found too.
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 6.0f)),
              ElementsAre("enemy far", "enemy", "hero", "enemy trigger"));
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 6.0f, 8192,
                                           engine::QueryTriggerInteraction::Ignore)),
              ElementsAre("enemy far", "enemy"));
  // This global switch decides for queries that do not say how to treat triggers; an explicit
  // Ignore or Collide overrides it.
  Physics::set_queriesHitTriggers(false);
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 6.0f, 8192)),
              ElementsAre("enemy far", "enemy"));
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 6.0f, 8192,
                                           engine::QueryTriggerInteraction::Collide)),
              ElementsAre("enemy far", "enemy", "enemy trigger"));
}

TEST_F(Queries, OverlapSphereSkipsWhatIsSwitchedOff) {
  // The three share one place, so position cannot explain why any of them is missing from a
  // result.
  auto* a = Make<engine::SphereCollider>("a", Vector3::zero());
  auto* b = Make<engine::SphereCollider>("b", Vector3::zero());
  auto* c = Make<engine::SphereCollider>("c", Vector3::zero());
  a->set_enabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1.0f)), ElementsAre("c"));
  // DestroyImmediate takes effect at once: the next query misses the object with no step in
  // between.
  engine::Object::DestroyImmediate(c->gameObject());
  EXPECT_THAT(Physics::OverlapSphere(Vector3::zero(), 1.0f), IsEmpty());
}

TEST_F(Queries, QueriesSeeTransformMovesAfterAStepOrASync) {
  auto* s = Make<engine::SphereCollider>("s", Vector3::zero());
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 1.0f).size(), 1u);
  s->transform()->set_position(Vector3(50.0f, 0.0f, 0.0f));
  // Brings the new position to the physics side without running a step.
  Physics::SyncTransforms();
  EXPECT_THAT(Physics::OverlapSphere(Vector3::zero(), 1.0f), IsEmpty());
  s->transform()->set_position(Vector3::zero());
  // Here a single physics step does the same work, with no explicit sync.
  PhysicsSteps(1);
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 1.0f).size(), 1u);
}

TEST_F(Queries, RaycastFindsTheNearestHitOfTheMaskWithinItsLength) {
  Make<engine::BoxCollider>("far wall", Vector3(0.0f, 0.0f, 10.0f));
  Make<engine::SphereCollider>("enemy", Vector3(0.0f, 0.0f, 5.0f), 13);
  // Its near face at 1.5 is closer than the other two, so a default ray that did not skip layer 2
  // would hit it first.
  Make<engine::BoxCollider>("ignored", Vector3(0.0f, 0.0f, 2.0f), 2);

  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider()->gameObject()->name(), "enemy");
  // The sphere's centre at 5 less its radius of 0.5.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.point, Vector3(0.0f, 0.0f, 4.5f));
  EXPECT_EQ(hit.normal, Vector3::back());

  // Mask 1 is the bit of layer 0, so the ray passes the enemy on layer 13 and meets the far wall
  // at 10 - 0.5 = 9.5.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, 1));
  EXPECT_EQ(hit.collider()->gameObject()->name(), "far wall");
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  // The lengths 9.4 and 9.6 lie on either side of that face at 9.5, which shows that the limit is
  // applied.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 9.4f, 1));
  EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 9.6f, 1));
  // The "Ignore Raycast" layer is found only when asked for.
  ASSERT_TRUE(
      Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers));
  EXPECT_EQ(hit.collider()->gameObject()->name(), "ignored");
}

TEST_F(Queries, RaycastMeetsEachShapeOnItsSurface) {
  // The distance runs from the origin of the ray to the surface. For the capsule hit from above
  // that is 4 - 1 = 3, as its top lies half its height over the centre; from the side at y = 0.3
  // the ray meets the straight part, so the normal has no vertical share.
  struct Case {
    const char* shape;
    Vector3 origin;
    Vector3 direction;
    float distance;
    Vector3 normal;
  };
  // A unit box, a sphere of radius 0.5 and an upright capsule (radius 0.5, height 2) at the origin.
  const Case cases[] = {
      {"box", Vector3(-5.0f, 0.2f, 0.1f), Vector3::right(), 4.5f, Vector3::left()},
      {"box", Vector3(0.0f, 5.0f, 0.0f), Vector3::down(), 4.5f, Vector3::up()},
      {"sphere", Vector3(0.0f, 0.0f, -3.0f), Vector3::forward(), 2.5f, Vector3::back()},
      {"capsule", Vector3(-3.0f, 0.3f, 0.0f), Vector3::right(), 2.5f, Vector3::left()},
      {"capsule", Vector3(0.0f, 4.0f, 0.0f), Vector3::down(), 3.0f, Vector3::up()},
  };
  for (const Case& c : cases) {
    // The start's x tells apart the two cases that share a shape name: -5 and 0 for the box, -3
    // and 0 for the capsule.
    SCOPED_TRACE(std::string(c.shape) + " from " + std::to_string(c.origin.x));
    GameObject* go = GameObject::Create(c.shape);
    if (std::string(c.shape) == "box") go->AddComponent<engine::BoxCollider>();
    if (std::string(c.shape) == "sphere") go->AddComponent<engine::SphereCollider>();
    if (std::string(c.shape) == "capsule") go->AddComponent<engine::CapsuleCollider>();
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 10.0f));
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_EQ(hit.normal, c.normal);
    // A ray that starts inside a collider does not meet it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), c.direction, 10.0f));
    // The next shape goes to the same place, so this one must be gone first or the ray could meet
    // it instead.
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(Queries, ScaledAndTurnedShapesAreMetWhereTheyAre) {
  GameObject* go = GameObject::Create("plank");
  // The scale makes the box 4 long, so it reaches 2 from the centre, and the turn moves that
  // length from x to z. A small sphere 1.9 out therefore touches along z but misses along x, where
  // the box ends at 0.5.
  go->transform()->set_localScale(Vector3(4.0f, 1.0f, 1.0f));
  go->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  go->transform()->set_position(Vector3(0.0f, 0.0f, 0.0f));
  go->AddComponent<engine::BoxCollider>();
  // Turned a quarter about y, the long side lies along z.
  EXPECT_FALSE(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 1.9f), 0.05f).empty());
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(1.9f, 0.0f, 0.0f), 0.05f).empty());
  const engine::Bounds bounds = go->GetComponent<engine::BoxCollider>()->bounds();
  EXPECT_NEAR(bounds.extents.z, 2.0f, 1e-5f);
  EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-5f);
}

TEST_F(Queries, LayersComeFromTheProjectFile) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("Enemy"), 13);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), 8);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(engine::LayerMask::LayerToName(2), "Ignore Raycast");
  // 40 lies beyond the 32 layers and gives an empty name.
  EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
  // Enemy gives 1 << 13 = 8192 and Player 1 << 8 = 256; the unknown name adds no bit.
  EXPECT_EQ(engine::LayerMask::GetMask({"Enemy", "Player", "Nowhere"}), 8192 | 256);
  const auto& tags = engine::Project::tags();
  for (const char* tag : {"Player", "Enemy", "ArrowTarget", "ArcadeRoom", "DOOR", "FURNITURE",
                          "Light", "MainCamera", "Floor collider", "LogicCollider"}) {
    EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
  }
}

TEST_F(Queries, TheProjectFileSetsTheCollisionMatrix) {
  // The data path is global, so it is saved here and put back at the end. The checks are EXPECT
  // and not ASSERT, so a failed one does not skip that last line.
  const std::string saved = engine::Application::dataPath();
  {
    // The inner block closes the stream, so the text is on disk before the engine reads it.
    std::ofstream out(dataFolder() + "/project.json");
    // A layer's number is its place in the list: Player is entry 8 and Enemy entry 13. Pairs may
    // use names or numbers, and 99 is out of range on purpose.
    out << R"({"layers": ["Default", "", "", "", "", "", "", "", "Player", "", "", "", "", "Enemy"],
               "ignoredLayerCollisions": [["Player", "Enemy"], [0, 99]]})";
  }
  engine::Application::set_dataPath(dataFolder());
  engine::Statics::ResetAll();
  // Asked in the reverse of the file's order, since the matrix is symmetric. The bad pair is
  // reported, but it does not stop the good one from applying.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_THAT(Errors(), ElementsAre(::testing::HasSubstr("unknown layer in [0,99]")));
  engine::Application::set_dataPath(saved);
}

TEST_F(Queries, AMissingProjectFileLeavesTheBuiltInLayers) {
  const std::string saved = engine::Application::dataPath();
  // The temporary folder has no project.json in this test, so the read fails on opening the file.
  engine::Application::set_dataPath(dataFolder());
  engine::Statics::ResetAll();
  EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
  // Enemy comes from the project file and not from the built-in layers, so it is unknown here.
  EXPECT_EQ(engine::LayerMask::NameToLayer("Enemy"), -1);
  EXPECT_THAT(Errors(), ElementsAre(::testing::HasSubstr("Project: cannot open")));
  engine::Application::set_dataPath(saved);
}

TEST_F(Queries, AProjectFileBeyondTheReadersLimitsLeavesTheBuiltInLayers) {
  const std::string saved = engine::Application::dataPath();
  // The first text holds a number too large for a double, the second nests arrays 200000 deep.
  // Both must end in a logged error, not a crash.
  for (const std::string& text :
       {std::string(R"({"scenes": ["boot"], "tags": [1e400]})"),
        R"({"scenes": [)" + std::string(200000, '[') + std::string(200000, ']') + "]}"}) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the reset; trunc drops the text of the previous round.
    std::ofstream(dataFolder() + "/project.json", std::ios::trunc) << text;
    engine::Application::set_dataPath(dataFolder());
    engine::Statics::ResetAll();
    // Cleared after the reset and before the first lookup, which reads the file, so the one
    // expected error belongs to this round's text.
    ClearLog();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    // The first text lists the scene "boot" ahead of the bad number, so an empty list shows that a
    // file with an error is dropped as a whole.
    EXPECT_TRUE(engine::Project::scenes().empty());
    EXPECT_THAT(Errors(), ElementsAre(::testing::AllOf(
                              ::testing::HasSubstr("Project: \"" + dataFolder() +
                                                   "/project.json\" is not readable: "),
                              ::testing::HasSubstr("; the built-in tags and layers apply"))));
  }
  engine::Application::set_dataPath(saved);
}

TEST_F(Queries, ABadLayerNumberIsAnErrorAndChangesNothing) {
  // Takes layer 0's whole row before the bad call, as a wrapped or clamped 32 would change an
  // entry in it.
  std::vector<bool> before;
  for (int32_t layer = 0; layer < 32; ++layer)
    before.push_back(Physics::GetIgnoreLayerCollision(0, layer));
  // 32 is the first number past the valid range of 0 to 31.
  Physics::IgnoreLayerCollision(32, 0);
  EXPECT_THAT(Errors(), ElementsAre("Layer numbers must be between 0 and 31, not 32"));
  for (int32_t layer = 0; layer < 32; ++layer) {
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(0, layer), before[static_cast<size_t>(layer)]);
  }
}

}  // namespace
}  // namespace physics_test
