/*
 * Checks how a component class built on AutoSingleton finds, creates and gives up its one
 * instance. Asking through instance takes an active component already in the scene or else makes a
 * new object, while hasInstance only reports what is registered. The captured log serves as
 * evidence too, since creation and disposal each write a message and taking a placed component
 * writes none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/AutoSingleton.h"
#include "utility/BrumelClass.h"
#include "utility/DebugU.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty component, so that the behaviour seen in the tests comes from the base. Its kind gives
// the #80C74F used in the editor message.
class Courier : public Brumel::AutoSingleton<Courier> {
  ENGINE_COMPONENT(Courier, Brumel::AutoSingleton<Courier>)
  BRUMEL_CLASS(Courier, InstantiatedManager)
};

class AutoSingletonBase : public testing_support::RuntimeFixture {
 protected:
  AutoSingletonBase() {
    SceneManager::RegisterScene("empty", [] {});
    DebugU::set_enabled(true);
    // Writing the switch logs a warning of its own, which would otherwise be the first entry in
    // the exact comparisons of the tests.
    ClearLog();
  }

  static std::vector<GameObject*> ObjectsNamed(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* go : engine::Runtime::Current().objects()) {
      if (go != nullptr && go->name() == name) found.push_back(go);
    }
    return found;
  }
};

TEST_F(AutoSingletonBase, FirstUseMakesOneObjectThatSurvivesSceneLoads) {
  EXPECT_FALSE(Courier::hasInstance());
  Courier* courier = Courier::instance();
  ASSERT_NE(courier, nullptr);
  EXPECT_EQ(Courier::instance(), courier);
  EXPECT_EQ(ObjectsNamed("_Courier").size(), 1u);
  EXPECT_EQ(courier->gameObject()->scene().name(), "DontDestroyOnLoad");
  EXPECT_THAT(Logged(), ElementsAre("[AutoSingleton<Courier>] An instance of Courier has been "
                                    "instantiated as _Courier;"));
  SceneManager::LoadScene("empty");
  StepFrames(1);
  EXPECT_EQ(Courier::instance(), courier);
}

TEST_F(AutoSingletonBase, TheEditorColoursBothClassesOfTheMessage) {
  // The flag must be set before the first use, because the message is written when the object is
  // made.
  engine::Application::set_isEditor(true);
  Courier::instance();
  EXPECT_THAT(Logged(), ElementsAre("[<color=#A082FF>AutoSingleton</color><<color=#80C74F>Courier<"
                                    "/color>>] An instance of Courier has been instantiated as "
                                    "_Courier;"));
}

TEST_F(AutoSingletonBase, TakesAnActiveObjectOfTheSceneFirstWithoutKeepingIt) {
  GameObject* hidden = GameObject::Create("Hidden");
  // The inactive object is made first, so getting Placed shows that it was skipped and not merely
  // later in order.
  hidden->SetActive(false);
  hidden->AddComponent<Courier>();
  Courier* placed = GameObject::Create("Placed")->AddComponent<Courier>();
  EXPECT_FALSE(Courier::hasInstance()) << "it registers only through instance";
  EXPECT_EQ(Courier::instance(), placed);
  EXPECT_EQ(placed->gameObject()->scene().name(), SceneManager::GetActiveScene().name());
  EXPECT_TRUE(ObjectsNamed("_Courier").empty());
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(AutoSingletonBase, DisposeRemovesTheComponentAtTheEndOfTheFrameAndTheNextUseMakesANewOne) {
  Courier* courier = Courier::instance();
  const Ref<GameObject> first(courier->gameObject());
  ClearLog();
  courier->Dispose();
  EXPECT_THAT(Warnings(),
              ElementsAre("[AutoSingleton<Courier>] An instance of Courier has been disposed;"));
  EXPECT_TRUE(Courier::hasInstance());
  StepFrames(1);
  EXPECT_FALSE(Courier::hasInstance());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetComponent<Courier>(), nullptr);
  Courier* next = Courier::instance();
  EXPECT_NE(next->gameObject(), first.get());
  // Only the component was removed: the first object stays behind under its name and the new one
  // joins it, which makes two.
  EXPECT_EQ(ObjectsNamed("_Courier").size(), 2u);
}

TEST_F(AutoSingletonBase, DisposeWithNoInstanceDoesNothing) {
  Courier* placed = GameObject::Create("Placed")->AddComponent<Courier>();
  // The component was never fetched through instance, so no instance is registered, and disposing
  // leaves even this component in place.
  placed->Dispose();
  StepFrames(1);
  EXPECT_NE(GameObject::Find("Placed")->GetComponent<Courier>(), nullptr);
  EXPECT_THAT(Logged(), IsEmpty());
}

}  // namespace
}  // namespace utility_test
