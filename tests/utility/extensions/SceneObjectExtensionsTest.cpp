#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/BehaviourExtensions.h"
#include "utility/IPauseable.h"
#include "utility/SceneObjectExtensions.h"

namespace utility_test {
namespace {

using Brumel::SceneObjectExtensions;
using engine::GameObject;

std::vector<std::string>* g_pauses = nullptr;

class PauseProbe : public engine::Behaviour, public Brumel::IPauseable {
  ENGINE_COMPONENT(PauseProbe, engine::Behaviour)

 public:
  void SetPaused(bool value) override {
    if (g_pauses != nullptr) g_pauses->push_back(label + (value ? " paused" : " resumed"));
  }
  std::string label;
};

class Plain : public engine::Behaviour {
  ENGINE_COMPONENT(Plain, engine::Behaviour)
};

class SceneObjectExtensionsTest : public testing_support::RuntimeFixture {
 protected:
  SceneObjectExtensionsTest() { g_pauses = &pauses; }
  ~SceneObjectExtensionsTest() override { g_pauses = nullptr; }

  static GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->set_parent(parent->transform());
    return child;
  }
  static PauseProbe* Probe(GameObject* go, const std::string& label) {
    PauseProbe* probe = go->AddComponent<PauseProbe>();
    probe->label = label;
    return probe;
  }

  std::vector<std::string> pauses;
};

TEST_F(SceneObjectExtensionsTest, SetLayerRecursivelyReachesEveryDescendantInactiveOnesToo) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = Child(root, "child");
  GameObject* grandChild = Child(child, "grandChild");
  GameObject* hidden = Child(root, "hidden");
  hidden->SetActive(false);
  GameObject* outside = GameObject::Create("outside");

  SceneObjectExtensions::SetLayerRecursively(child, 5);
  EXPECT_EQ(root->layer(), 0);
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(grandChild->layer(), 5);

  SceneObjectExtensions::SetLayerRecursively(root, 9);
  for (GameObject* go : {root, child, grandChild, hidden}) EXPECT_EQ(go->layer(), 9) << go->name();
  EXPECT_EQ(outside->layer(), 0);
}

TEST_F(SceneObjectExtensionsTest, SetActiveObjectsSetsEachInOrderAndStopsAtAMissingOne) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  const std::vector<GameObject*> all{a, b, c};
  SceneObjectExtensions::SetActiveObjects(all, false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(c->activeSelf());

  const std::vector<GameObject*> withGap{a, nullptr, c};
  EXPECT_THROW(SceneObjectExtensions::SetActiveObjects(withGap, true),
               engine::NullReferenceException);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(c->activeSelf());
}

TEST_F(SceneObjectExtensionsTest, PausesTheFirstPauseableOfEachActiveObjectInCreationOrder) {
  GameObject* first = GameObject::Create("first");
  first->AddComponent<Plain>();
  Probe(first, "first.a");
  Probe(first, "first.b");
  GameObject* hidden = GameObject::Create("hidden");
  Probe(hidden, "hidden");
  hidden->SetActive(false);
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = Child(parent, "child");
  Probe(child, "child");
  GameObject::Create("none")->AddComponent<Plain>();

  SceneObjectExtensions::SetPauseableObjectsPaused(true);
  SceneObjectExtensions::SetPauseableObjectsPaused(false);

  EXPECT_EQ(pauses, (std::vector<std::string>{"first.a paused", "child paused", "first.a resumed",
                                              "child resumed"}));
}

TEST_F(SceneObjectExtensionsTest, GetInterfaceFindsTheFirstImplementingComponent) {
  GameObject* go = GameObject::Create("go");
  go->AddComponent<Plain>();
  EXPECT_EQ(SceneObjectExtensions::GetInterface<Brumel::IPauseable>(go), nullptr);
  PauseProbe* first = Probe(go, "first");
  Probe(go, "second");
  EXPECT_EQ(SceneObjectExtensions::GetInterface<Brumel::IPauseable>(go),
            static_cast<Brumel::IPauseable*>(first));
  EXPECT_THROW(SceneObjectExtensions::GetInterface<Brumel::IPauseable>(nullptr),
               engine::NullReferenceException);
}

TEST_F(SceneObjectExtensionsTest, BehaviourPrintWritesNothing) {
  Plain* plain = GameObject::Create("go")->AddComponent<Plain>();
  ClearLog();
  Brumel::BehaviourExtensions::print(plain, "hello");
  EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace utility_test
