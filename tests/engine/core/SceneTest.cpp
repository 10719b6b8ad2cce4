/*
 * Drives scene loading through simulated frames and checks when a load lands, which objects
 * outlive it, and what look-ups by name, tag, path and component return. The fixture's StepFrames
 * advances the runtime, runtime() reaches the immediate load, and Errors() holds the messages
 * collected so far. A load asked for through SceneManager needs a stepped frame before its objects
 * can be found, while LoadSceneNow takes effect at once. The scenes are registered before each
 * test body runs, so tests may load them by name or by build index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;

class Scenes : public testing_support::RuntimeFixture {
 protected:
  // Each builder makes one object with a name of its own, so finding that name proves that the
  // scene was built. The build order gives boot index 0, menu_new index 1 and "dungeon 1" index 2,
  // and the tests below rely on those numbers.
  Scenes() {
    SceneManager::RegisterScene("boot", [] { GameObject::Create("Boot"); });
    SceneManager::RegisterScene("menu_new", [] { GameObject::Create("MenuFlag"); });
    SceneManager::RegisterScene("dungeon 1", [] { GameObject::Create("Dungeon"); });
    SceneManager::SetBuildOrder({"boot", "menu_new", "dungeon 1"});
  }
};

TEST_F(Scenes, ALoadAskedForDuringAFrameHappensAtTheStartOfTheNext) {
  SceneManager::LoadScene("menu_new");
  // The request alone must build nothing; the load waits until the next frame begins.
  EXPECT_EQ(GameObject::Find("MenuFlag"), nullptr);
  StepFrames(1);
  EXPECT_NE(GameObject::Find("MenuFlag"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu_new");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(Scenes, ASingleLoadReplacesTheScenesAndKeepsObjectsMarkedToSurvive) {
  runtime().LoadSceneNow("boot", LoadSceneMode::Single);
  GameObject* kept = GameObject::Create("_RoutineHost");
  // The mark has to be set before the load, because a Single load destroys whatever still belongs
  // to the old scene.
  engine::Object::DontDestroyOnLoad(kept);
  // The load destroys this object, so it is held through a Ref, which then tests false where a raw
  // pointer would dangle.
  const Ref<GameObject> boot(GameObject::Find("Boot"));
  SceneManager::LoadScene(2);
  StepFrames(1);
  EXPECT_FALSE(boot);
  EXPECT_EQ(GameObject::Find("_RoutineHost"), kept);
  // Marking moved the object out of boot into a scene of its own, which is why replacing boot did
  // not touch it.
  EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
  EXPECT_NE(GameObject::Find("Dungeon"), nullptr);
}

TEST_F(Scenes, AnAdditiveLoadKeepsTheActiveSceneAndCanBeUnloaded) {
  runtime().LoadSceneNow("menu_new", LoadSceneMode::Single);
  SceneManager::LoadScene("dungeon 1", LoadSceneMode::Additive);
  StepFrames(1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu_new");
  EXPECT_NE(GameObject::Find("MenuFlag"), nullptr);
  EXPECT_NE(GameObject::Find("Dungeon"), nullptr);
  // Unloading acts at once: Dungeon is gone on the next line with no frame stepped in between.
  EXPECT_TRUE(SceneManager::UnloadScene("dungeon 1"));
  EXPECT_EQ(GameObject::Find("Dungeon"), nullptr);
  EXPECT_FALSE(SceneManager::UnloadScene("menu_new"));  // the last one stays
}

TEST_F(Scenes, TheLoadedEventCarriesNameAndIndexAfterTheCreationHooks) {
  std::vector<std::string> events;
  // The entry packs name, index, mode and a look-up into one string. Its last word is "built" only
  // if the scene's creation lambda has already run when the event fires.
  SceneManager::sceneLoaded().Add([&](engine::Scene scene, LoadSceneMode mode) {
    events.push_back(scene.name() + " " + std::to_string(scene.buildIndex()) + " " +
                     (mode == LoadSceneMode::Single ? "single" : "additive") +
                     (GameObject::Find("Dungeon") != nullptr ? " built" : " empty"));
  });
  SceneManager::LoadScene("dungeon 1");
  StepFrames(1);
  EXPECT_THAT(events, ElementsAre("dungeon 1 2 single built"));
}

TEST_F(Scenes, AnUnknownSceneIsAnError) {
  SceneManager::LoadScene("multiplayer");
  // The build order ends at index 2, so 7 is out of range. Neither call throws, and each adds its
  // error straight away, without a frame.
  SceneManager::LoadScene(7);
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0],
            "Scene 'multiplayer' couldn't be loaded because it has not been added to the build "
            "settings");
}

// Asks for another scene from inside a coroutine and then waits a frame, to show that the request
// lets the routine run on to its next wait while the load itself ends it.
class Booter : public engine::Behaviour {
  ENGINE_COMPONENT(Booter, engine::Behaviour)

 public:
  void Start() override { StartCoroutine(Boot()); }
  engine::Routine Boot() {
    engine::SceneManager::LoadScene("menu_new");
    steps.push_back("asked");
    // The load comes at the start of the next frame and destroys this behaviour, so the routine is
    // not resumed past this point.
    co_await engine::NextFrame{};
    steps.push_back("never: the scene went");
  }
  // Static so that the record outlives the component, which the load destroys. It also outlives a
  // test, so a test must clear it first.
  static inline std::vector<std::string> steps;
};

TEST_F(Scenes, ARoutineRunsOnAfterAskingForAnotherScene) {
  Booter::steps.clear();
  // Registering the same name again replaces the fixture's builder, so boot now comes with a
  // Booter.
  SceneManager::RegisterScene("boot", [] { GameObject::Create("Boot")->AddComponent<Booter>(); });
  runtime().LoadSceneNow("boot", LoadSceneMode::Single);
  StepFrames(1);
  EXPECT_THAT(Booter::steps, ElementsAre("asked"));
  StepFrames(2);
  EXPECT_NE(GameObject::Find("MenuFlag"), nullptr);
  EXPECT_THAT(Booter::steps, ElementsAre("asked"));
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsOnASingleLoad) {
  StepFrames(4, 0.25);
  SceneManager::LoadScene("menu_new");
  StepFrames(1, 0.25);
  StepFrames(2, 0.25);
  // Seven frames of 0.25 have passed, giving 1.75. The level clock counts only the two frames
  // after the one that loaded the scene, giving 0.5.
  EXPECT_FLOAT_EQ(engine::Time::time(), 1.75f);
  EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.5f);
}

TEST_F(Scenes, LookUpsSeeActiveObjectsOnlyInCreationOrder) {
  runtime().DefineTag("DOOR");
  GameObject* first = GameObject::Create("door");
  first->set_tag("DOOR");
  GameObject* second = GameObject::Create("door");
  second->set_tag("DOOR");
  GameObject* hidden = GameObject::Create("door");
  hidden->set_tag("DOOR");
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("door"), first);
  EXPECT_EQ(GameObject::FindWithTag("DOOR"), first);
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("DOOR"), ElementsAre(first, second));
  first->SetActive(false);
  EXPECT_EQ(GameObject::Find("door"), second);

  // A rejected tag leaves the old one in place and logs an error.
  second->set_tag("Doorway");  // not defined by the project
  EXPECT_EQ(second->tag(), "DOOR");
  EXPECT_THAT(Errors(), ElementsAre("Tag: Doorway is not defined."));
}

TEST_F(Scenes, PathLookUpsFindChildrenAndInactiveOnesByTransform) {
  GameObject* store = GameObject::Create("Store");
  GameObject* details = GameObject::Create("_skill_details");
  details->transform()->SetParent(store->transform());
  GameObject* button = GameObject::Create("Button_buy_skill");
  button->transform()->SetParent(details->transform());
  GameObject* coin = GameObject::Create("sprite_coin");
  coin->transform()->SetParent(button->transform());
  coin->SetActive(false);

  // A transform's Find walks the child path whether or not the objects are active, so it reaches
  // the inactive coin; GameObject::Find returns null for the same object.
  EXPECT_EQ(store->transform()->Find("_skill_details/Button_buy_skill/sprite_coin"),
            coin->transform());
  EXPECT_EQ(store->transform()->Find("_skill_details/nothing"), nullptr);
  EXPECT_EQ(GameObject::Find("Store/_skill_details/Button_buy_skill"), button);
  EXPECT_EQ(GameObject::Find("/_skill_details/Button_buy_skill"), nullptr);  // not a root
  EXPECT_EQ(GameObject::Find("Store/_skill_details/Button_buy_skill/sprite_coin"), nullptr);
}

TEST_F(Scenes, ComponentLookUpsInTheSubtree) {
  class Marker : public engine::Behaviour {
    ENGINE_COMPONENT(Marker, engine::Behaviour)
  };
  GameObject* root = GameObject::Create("root");
  GameObject* off = GameObject::Create("off");
  off->transform()->SetParent(root->transform());
  auto* hidden = off->AddComponent<Marker>();
  off->SetActive(false);
  GameObject* on = GameObject::Create("on");
  on->transform()->SetParent(root->transform());
  auto* shown = on->AddComponent<Marker>();

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), shown);
  // Passing true includes inactive objects. The hidden marker then comes first, because its object
  // was parented to the root first.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), hidden);
  EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(hidden, shown));
  // The search starts at the object itself, so it returns this object's own transform and not the
  // root's.
  EXPECT_EQ(on->GetComponentInParent<engine::Transform>(), on->transform());
  EXPECT_EQ(root->GetComponent<engine::Behaviour>(), nullptr);
  EXPECT_EQ(on->GetComponent<engine::Behaviour>(), shown);  // by base class
}

}  // namespace
}  // namespace engine_test
