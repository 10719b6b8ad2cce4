/*
 * Exercises how Brumel::Singleton registers, finds and gives up its one instance per class, using
 * small components on simulated scene objects. A component's creation hook normally registers it,
 * but a lookup can also register an object whose hook has not run yet. Destruction and scene loads
 * take effect only when a frame is stepped, so the tests check the state on both sides of
 * StepFrames. The fixture registers two scenes, turns the DebugU switch on and then empties the
 * log, so that a test can compare the whole list of messages with the exact text it expects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/Singleton.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Overrides nothing, so it shows what the base's own creation hook does: register the object
// without making it survive scene loads.
class Keeper : public Brumel::Singleton<Keeper> {
  ENGINE_COMPONENT(Keeper, Brumel::Singleton<Keeper>)
};

// Keeps what its own creation hook made of the registration.
class Recorder : public Brumel::Singleton<Recorder> {
  ENGINE_COMPONENT(Recorder, Brumel::Singleton<Recorder>)

 public:
  void Awake() override { becameInstance = InitSinglenton(false) ? 1 : 0; }
  // The value -1 means that the hook never ran, which keeps that case apart from 0, where the hook
  // ran but InitSinglenton returned false.
  int becameInstance = -1;
};

class Anchor : public Brumel::Singleton<Anchor> {
  ENGINE_COMPONENT(Anchor, Brumel::Singleton<Anchor>)

 public:
  // Passing true also moves the object to the "DontDestroyOnLoad" scene, which is how it outlives
  // a scene load.
  void Awake() override { InitSinglenton(true); }
};

// Reads the recorder's instance from its own creation hook, before the
// recorder's hook has run.
class EarlyReader : public engine::Behaviour {
  ENGINE_COMPONENT(EarlyReader, engine::Behaviour)

 public:
  void Awake() override { found = Recorder::instance(); }
  Ref<Recorder> found;
};

class Other : public engine::Behaviour {
  ENGINE_COMPONENT(Other, engine::Behaviour)
};

class SingletonBase : public testing_support::RuntimeFixture {
 protected:
  SingletonBase() {
    SceneManager::RegisterScene("level", [] {
      // Reader is created first so that its hook looks for the recorder while the Recorder
      // component exists but is still unregistered.
      GameObject::Create("Reader")->AddComponent<EarlyReader>();
      GameObject::Create("Recorder")->AddComponent<Recorder>();
    });
    SceneManager::RegisterScene("empty", [] {});
    DebugU::set_enabled(true);
    ClearLog();
  }
};

TEST_F(SingletonBase, WithNoObjectInTheScenesReturnsNoneAndWarnsEachTimeWithoutMakingOne) {
  // Counted before the lookups, because a lookup that quietly created an object would raise the
  // number.
  const size_t objects = runtime().objects().size();
  EXPECT_EQ(Keeper::instance(), nullptr);
  EXPECT_EQ(Keeper::instance(), nullptr);
  EXPECT_FALSE(Keeper::hasInstance());
  EXPECT_EQ(runtime().objects().size(), objects);
  const std::string warning =
      "[Singleton<Keeper>] An instance of Keeper is needed in the scene, but there is none.";
  EXPECT_THAT(Warnings(), ElementsAre(warning, warning));
}

TEST_F(SingletonBase, WritesNothingWhileTheSwitchIsOff) {
  DebugU::set_enabled(false);
  ClearLog();
  EXPECT_EQ(Keeper::instance(), nullptr);
  GameObject::Create("First")->AddComponent<Keeper>();
  // A Ref tests false once its object is destroyed, so it can still be questioned after the frame,
  // when a raw pointer would dangle.
  const Ref<GameObject> second(GameObject::Create("Second"));
  second->AddComponent<Keeper>();
  StepFrames(1);
  // The switch silences only the messages: the duplicate is removed all the same.
  EXPECT_FALSE(second);
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(SingletonBase, TheEditorColoursTheBaseClassInItsMessages) {
  engine::Application::set_isEditor(true);
  Keeper::instance();
  // Only the base class name is wrapped in a colour tag; Keeper stays plain both in the prefix and
  // in the sentence.
  EXPECT_THAT(Warnings(), ElementsAre("[<color=#A082FF>Singleton</color><Keeper>] An instance of "
                                      "Keeper is needed in the scene, but there is none."));
}

TEST_F(SingletonBase, AnObjectRegistersWhenItIsCreatedAndNotToSurviveLoads) {
  Keeper* keeper = GameObject::Create("Keeper")->AddComponent<Keeper>();
  EXPECT_TRUE(Keeper::hasInstance());
  EXPECT_EQ(Keeper::instance(), keeper);
  EXPECT_EQ(keeper->gameObject()->scene().name(), SceneManager::GetActiveScene().name());
  EXPECT_FALSE(Anchor::hasInstance()) << "each class has its own instance";
}

TEST_F(SingletonBase, FindsAnActiveObjectThatIsNotYetRegistered) {
  GameObject* go = GameObject::Create("Keeper");
  go->SetActive(false);
  go->AddComponent<Keeper>();  // no creation hook while inactive
  // The component exists, but an inactive object does not count for the lookup, so the answer is
  // null until it is activated.
  EXPECT_EQ(Keeper::instance(), nullptr);
  go->SetActive(true);  // registers through its creation hook
  EXPECT_EQ(Keeper::instance(), go->GetComponent<Keeper>());
}

TEST_F(SingletonBase, ReadBeforeItsObjectWasCreatedRegistersThatObjectWhichThenKeepsItself) {
  runtime().LoadSceneNow("level", LoadSceneMode::Single);
  GameObject* reader = GameObject::Find("Reader");
  GameObject* recorderObject = GameObject::Find("Recorder");
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(recorderObject, nullptr);
  Recorder* recorder = recorderObject->GetComponent<Recorder>();
  EXPECT_EQ(reader->GetComponent<EarlyReader>()->found.get(), recorder);
  // The reader's lookup had already registered this object, so its own InitSinglenton call had
  // nothing left to do and returned false.
  EXPECT_EQ(recorder->becameInstance, 0);
  // A false result must not be taken for a duplicate. Had the hook destroyed its object, the loss
  // would show only after a frame, so one is stepped before looking again.
  StepFrames(1);
  ASSERT_NE(GameObject::Find("Recorder"), nullptr);
  EXPECT_EQ(Recorder::instance(), recorder);
  EXPECT_EQ(recorderObject->scene().name(), "level");
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SingletonBase, ASecondObjectDestroysItsWholeSceneObjectAndKeepsTheFirst) {
  Keeper* first = GameObject::Create("First")->AddComponent<Keeper>();
  const Ref<GameObject> second(GameObject::Create("Second"));
  // An unrelated component on the same object shows that the whole object goes, not just the
  // surplus Keeper.
  const Ref<Other> sibling(second->AddComponent<Other>());
  second->AddComponent<Keeper>();
  EXPECT_THAT(Warnings(),
              ElementsAre("[Singleton<Keeper>] An instance of Keeper already exist as First;"));
  EXPECT_TRUE(second) << "the destruction waits for the end of the frame";
  StepFrames(1);
  EXPECT_FALSE(second);
  EXPECT_FALSE(sibling);
  EXPECT_TRUE(Keeper::hasInstance());
  EXPECT_EQ(Keeper::instance(), first);
}

TEST_F(SingletonBase, DestroyingTheInstanceClearsTheRegistrationWhenItIsCarriedOut) {
  Keeper* keeper = GameObject::Create("Keeper")->AddComponent<Keeper>();
  engine::Object::Destroy(keeper->gameObject());
  // Destroy only marks the object, so the registration holds until the frame is stepped.
  EXPECT_TRUE(Keeper::hasInstance());
  StepFrames(1);
  EXPECT_FALSE(Keeper::hasInstance());
  EXPECT_EQ(Keeper::instance(), nullptr);
  // A cleared registration leaves room for a new object, which must not be treated as a duplicate
  // of the destroyed one.
  Keeper* next = GameObject::Create("Next")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::instance(), next);
}

TEST_F(SingletonBase, AnInstanceNotKeptGoesWithASceneLoadAndOneKeptSurvivesIt) {
  GameObject::Create("Keeper")->AddComponent<Keeper>();
  Anchor* anchor = GameObject::Create("Anchor")->AddComponent<Anchor>();
  EXPECT_EQ(anchor->gameObject()->scene().name(), "DontDestroyOnLoad");
  SceneManager::LoadScene("empty");
  // The requested load is carried out in this frame; it takes Keeper's scene away but not the one
  // Anchor was moved to.
  StepFrames(1);
  EXPECT_FALSE(Keeper::hasInstance());
  EXPECT_EQ(Anchor::instance(), anchor);
}

TEST_F(SingletonBase, InitSinglentonOnTheRegisteredObjectChangesNothing) {
  Recorder* recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
  EXPECT_EQ(recorder->becameInstance, 1);
  // Asking with true has no late effect: the call returns false and the object stays in its
  // ordinary scene, as checked after the frame.
  EXPECT_FALSE(recorder->InitSinglenton(true));
  StepFrames(1);
  EXPECT_EQ(Recorder::instance(), recorder);
  EXPECT_NE(recorder->gameObject()->scene().name(), "DontDestroyOnLoad");
  EXPECT_THAT(Warnings(), IsEmpty());
}

}  // namespace
}  // namespace utility_test
