/*
 * Checks how a transform combines its local pose with its parent's, and how parenting affects both
 * the pose and the active state. Expected values are small enough to work out by hand, and vectors
 * are compared with a tolerance because rotation leaves rounding behind. No frame is stepped, so
 * each change must show in the very next read.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class Transforms : public testing_support::RuntimeFixture {};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Transforms, WorldPoseComposesParentRotationScaleAndPosition) {
  GameObject* dungeon = GameObject::Create("Dungeon");
  dungeon->transform()->set_localScale({2, 2, 2});
  dungeon->transform()->set_position({0, 0, 10});
  dungeon->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
  GameObject* piece = GameObject::Create("piece");
  piece->transform()->SetParent(dungeon->transform(), false);
  // The local point is scaled to (20, 0, 0), turned to (0, 0, -20), then moved by the parent's
  // position to (0, 0, -10). Another order of these steps would end elsewhere.
  piece->transform()->set_localPosition({10, 0, 0});

  // Turning 90 degrees about y takes +x to -z.
  ExpectNear(piece->transform()->position(), {0, 0, -10});
  ExpectNear(piece->transform()->forward(), {1, 0, 0});
  ExpectNear(piece->transform()->InverseTransformPoint(piece->transform()->position()), {0, 0, 0});
  // The inverse undoes the steps backwards: subtracting the position gives (0, 0, -20), turning
  // back gives (20, 0, 0), and halving gives (10, 0, 0).
  ExpectNear(dungeon->transform()->InverseTransformPoint({0, 0, -10}), {10, 0, 0});
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseUnlessToldNotTo) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_position({5, 0, 0});
  GameObject* kept = GameObject::Create("kept");
  kept->transform()->set_position({1, 2, 3});
  kept->transform()->SetParent(parent->transform());
  ExpectNear(kept->transform()->position(), {1, 2, 3});
  // The world position stays, so the local one absorbs the parent's offset: 1 - 5 = -4.
  ExpectNear(kept->transform()->localPosition(), {-4, 2, 3});

  GameObject* moved = GameObject::Create("moved");
  moved->transform()->set_position({1, 2, 3});
  moved->transform()->SetParent(parent->transform(), false);
  // With false the local position stays at (1, 2, 3) and the parent's 5 is added to x.
  ExpectNear(moved->transform()->position(), {6, 2, 3});
  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_EQ(moved->transform()->GetSiblingIndex(), 1);
}

TEST_F(Transforms, LookAtAndRotate) {
  GameObject* go = GameObject::Create("eye");
  go->transform()->LookAt(Vector3(0, 0, -5));
  ExpectNear(go->transform()->forward(), {0, 0, -1});
  go->transform()->set_rotation(Quaternion::identity());
  go->transform()->Rotate(Vector3(0, 90, 0));
  ExpectNear(go->transform()->forward(), {1, 0, 0});
  ExpectNear(go->transform()->eulerAngles(), {0, 90, 0});
}

TEST_F(Transforms, ReparentingUnderAnInactiveObjectDeactivatesInHierarchy) {
  GameObject* pool = GameObject::Create("_chestsPool");
  pool->SetActive(false);
  GameObject* chest = GameObject::Create("chest");
  chest->transform()->SetParent(pool->transform());
  // The chest's own flag is untouched; it is the inactive parent that switches it off in the
  // hierarchy, and Find goes by the hierarchy.
  EXPECT_TRUE(chest->activeSelf());
  EXPECT_FALSE(chest->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("chest"), nullptr);
}

}  // namespace
}  // namespace engine_test
