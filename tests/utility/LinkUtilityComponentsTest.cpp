#include <gtest/gtest.h>

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/LinkUtilityComponents.h"

namespace {

// Content files name components of every layer; the one list keeps them all.
TEST(LinkUtilityComponents, KeepsTheComponentsOfEveryLayerNamed) {
  Brumel::LinkUtilityComponents();
  for (const char* name :
       {"BoxCollider", "Rigidbody", "UILabel", "UIButtonMessage", "TweenLight", "SceneLoader",
        "OrientationManager", "BWayPointFollow", "SimpleObjectPool"}) {
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
