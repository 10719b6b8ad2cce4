/*
 * Checks the order and timing of the engine's object lifecycle by comparing what probes write to a
 * shared journal with the exact list expected. A test builds objects, lets the fixture step frames
 * of a chosen length, then reads the journal, the error log or a weak handle. Creation hooks run
 * inside the call that adds a component, while start, update and teardown hooks need a stepped
 * frame or an immediate destroy. Because the journal outlives a single test, it is emptied before
 * each one, and again inside a test wherever setup entries would blur the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public testing_support::RuntimeFixture {
 protected:
  // The journal is a static that lives as long as the process, so entries of an earlier test would
  // otherwise show up in this one's exact lists.
  Lifecycle() { Journal().clear(); }
  // Frames too short to hold a physics step, for journals without them.
  void StepShortFrames(int frames) { StepFrames(frames, 0.004); }
};

// Runs a callback from one hook, so a test can act at an exact point of the frame.
class Hooked : public Probe {
  ENGINE_COMPONENT(Hooked, Probe)

 public:
  // Each callback runs after the base class has written its entry, so whatever the callback causes
  // appears later in the journal than the hook itself. An unset callback is skipped, since calling
  // an empty std::function throws.
  std::function<void(Hooked&)> onAwake, onStart, onUpdate;
  void Awake() override {
    Probe::Awake();
    if (onAwake) onAwake(*this);
  }
  void Start() override {
    Probe::Start();
    if (onStart) onStart(*this);
  }
  void Update() override {
    Probe::Update();
    if (onUpdate) onUpdate(*this);
  }
};

TEST_F(Lifecycle, OneFrameRunsThePhasesInOrder) {
  // On an active object, adding the component runs Awake and OnEnable before the call returns;
  // Start waits for the first frame.
  GameObject::Create("a")->AddComponent<Probe>();
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
  Journal().clear();
  // 0.05 s of scaled time holds two physics steps of 0.02 s.
  runtime().Step(0.05);
  EXPECT_THAT(Journal(), ElementsAre("a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update",
                                     "a.LateUpdate", "a.OnGUI"));
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
  GameObject::Create("a")->AddComponent<Probe>();
  auto physicsSteps = [] {
    return std::count(Journal().begin(), Journal().end(), "a.FixedUpdate");
  };
  struct Case {
    float scale;
    double frame;
    int frames;
    long steps;
  };
  // Steps are frames times length times scale, divided by 0.02 s. Ten frames of 0.01 s give 0.1 s
  // and 5 steps; ten of 0.04 s at half scale give 0.2 s and 10 steps; scale zero gives none. Each
  // total is a whole number of steps, so no remainder carries over to the next case, which reuses
  // the same probe.
  for (const Case& c :
       {Case{1.0f, 0.01, 10, 5}, Case{0.0f, 0.1, 10, 0}, Case{0.5f, 0.04, 10, 10}}) {
    Journal().clear();
    engine::Time::set_timeScale(c.scale);
    StepFrames(c.frames, c.frame);
    EXPECT_EQ(physicsSteps(), c.steps) << "time scale " << c.scale;
  }
}

TEST_F(Lifecycle, AnInactiveObjectAwakesWhenFirstActivated) {
  GameObject* go = GameObject::Create("a");
  // Deactivated before the probe is added, because on an active object Awake would run inside
  // AddComponent.
  go->SetActive(false);
  go->AddComponent<Probe>();
  StepShortFrames(1);
  EXPECT_THAT(Journal(), IsEmpty());
  go->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
  // Switching off and on again before the first frame repeats OnDisable and OnEnable, but not
  // Awake, and Start still comes just once.
  go->SetActive(false);
  go->SetActive(true);
  StepShortFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                     "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
}

TEST_F(Lifecycle, ADisabledBehaviourAwakesButStartsOnlyOnceEnabled) {
  GameObject* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>();
  // Awake and OnEnable have already run by now, so disabling adds OnDisable. Start stays pending
  // through both frames and runs in the first frame after the behaviour is enabled again.
  probe->set_enabled(false);
  StepShortFrames(2);
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  Journal().clear();
  probe->set_enabled(true);
  StepShortFrames(1);
  EXPECT_THAT(Journal(),
              ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsBeforeTheLateUpdatesOfThatFrame) {
  auto* maker = GameObject::Create("maker")->AddComponent<Hooked>();
  bool made = false;
  // The new object gets Awake and OnEnable inside this callback, in the middle of the update
  // phase. Its Start follows before any LateUpdate, and it joins LateUpdate and OnGUI of the same
  // frame, but it gets no Update until the next one.
  maker->onUpdate = [&](Hooked&) {
    if (!made) GameObject::Create("new")->AddComponent<Probe>();
    made = true;
  };
  StepFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("maker.Awake", "maker.OnEnable", "maker.Start", "maker.Update",
                                     "new.Awake", "new.OnEnable", "new.Start", "maker.LateUpdate",
                                     "new.LateUpdate", "maker.OnGUI", "new.OnGUI"));
}

TEST_F(Lifecycle, StartsRunInCreationOrder) {
  GameObject* first = GameObject::Create("first");
  first->SetActive(false);
  first->AddComponent<Probe>();
  GameObject::Create("second")->AddComponent<Probe>();
  first->SetActive(true);  // enabled after "second", made before it
  // Drops the Awake and OnEnable entries, so that the first two entries left are the Starts. They
  // follow creation order although "second" was enabled earlier.
  Journal().clear();
  StepFrames(1);
  EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"first.Start", "second.Start"}));
  EXPECT_EQ(Journal()[0], "first.Start");
  EXPECT_EQ(Journal()[1], "second.Start");
}

TEST_F(Lifecycle, InstantiateRunsCreationHooksInsideTheCallAndCopiesTheSubtree) {
  GameObject* original = GameObject::Create("arrow");
  // The label is given explicitly because a probe without one reports its object's name. The
  // copy's hooks are journalled as "original" and not "arrow(Clone)", which shows that the
  // component's own data was copied.
  original->AddComponent<Probe>("original");
  GameObject* tip = GameObject::Create("tip");
  tip->transform()->SetParent(original->transform(), false);
  tip->transform()->set_localPosition({0, 0, 2});
  tip->AddComponent<Probe>("tip");
  Journal().clear();

  // No frame is stepped after this call, so the hooks expected below must have run inside it,
  // parent before child.
  GameObject* copy =
      engine::Instantiate(*original, engine::Vector3(10, 0, 0), engine::Quaternion::identity());
  EXPECT_THAT(Journal(),
              ElementsAre("original.Awake", "original.OnEnable", "tip.Awake", "tip.OnEnable"));
  EXPECT_EQ(copy->name(), "arrow(Clone)");
  // Stops the test here if the child is absent, since the next lines use GetChild(0).
  ASSERT_EQ(copy->transform()->childCount(), 1);
  EXPECT_EQ(copy->transform()->GetChild(0)->name(), "tip");
  // The child keeps its local offset under the new parent: (10, 0, 0) plus (0, 0, 2) with no
  // rotation gives (10, 0, 2).
  EXPECT_EQ(copy->transform()->GetChild(0)->position(), engine::Vector3(10, 0, 2));
  EXPECT_NE(copy->GetComponent<Probe>(), original->GetComponent<Probe>());
}

TEST_F(Lifecycle, InstantiatingAnInactiveTemplateRunsNoHooks) {
  GameObject* original = GameObject::Create("pooled");
  // The copy takes over the inactive state, so its Awake stays pending just as it does for the
  // template. Deactivating before adding the probe keeps the template's own hooks out of the
  // journal.
  original->SetActive(false);
  original->AddComponent<Probe>();
  GameObject* copy = engine::Instantiate(*original);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Lifecycle, LookupsPassOverObjectsWhoseDestroyIsQueued) {
  GameObject* first = GameObject::Create("Hero");
  first->set_tag("Player");
  GameObject* second = GameObject::Create("Hero");
  second->set_tag("Player");
  auto* probe = second->AddComponent<Probe>();
  GameObject* later = GameObject::Create("late");
  engine::Object::Destroy(later, 5.0f);
  // "first" was created earlier and shares its name and tag with "second", so a look-up that still
  // counted it could return the wrong object. No frame is stepped in this test, so the destroy is
  // still only queued during all the checks.
  engine::Object::Destroy(first);
  EXPECT_EQ(GameObject::Find("Hero"), second);
  EXPECT_EQ(GameObject::FindWithTag("Player"), second);
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("Player"), ElementsAre(second));
  EXPECT_EQ(engine::FindObjectOfType<Probe>(), probe);
  // A destroy with a delay leaves the object found until it is due.
  EXPECT_EQ(GameObject::Find("late"), later);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("doomed");
  go->AddComponent<Probe>();
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(go->transform());
  auto* childProbe = child->AddComponent<Probe>();
  const Ref<GameObject> handle(go);
  const Ref<Probe> childHandle(childProbe);
  // Gets Start out of the way, so the journal below holds just the frame in which the destroy
  // takes effect.
  StepShortFrames(1);
  Journal().clear();

  engine::Object::Destroy(go);
  // It still answers through its handle, but look-ups pass over it and its children.
  EXPECT_TRUE(handle);
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  StepShortFrames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  // It still ran its frame before it went.
  EXPECT_THAT(Journal(),
              ElementsAre("doomed.Update", "child.Update", "doomed.LateUpdate", "child.LateUpdate",
                          "doomed.OnGUI", "child.OnGUI", "doomed.OnDisable", "child.OnDisable",
                          "doomed.OnDestroy", "child.OnDestroy"));
}

TEST_F(Lifecycle, DestroyWithADelayWaitsScaledSeconds) {
  GameObject* go = GameObject::Create("later");
  const Ref<GameObject> handle(go);
  engine::Object::Destroy(go, 0.5f);
  // After 0.4 s the delay of 0.5 s has not run out; another 0.2 s brings the total to 0.6 s.
  // Checking on either side of the due time avoids depending on how sums of 0.1 round at exactly
  // 0.5.
  StepSeconds(0.4, 0.1);
  EXPECT_TRUE(handle);
  StepSeconds(0.2, 0.1);
  EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DestroyImmediateIsAtOnceAndSafeFromWithinTheObjectsOwnHook) {
  auto* self = GameObject::Create("self")->AddComponent<Hooked>();
  const Ref<Hooked> handle(self);
  // The running lambda is itself stored in the component being destroyed, so the component has to
  // stay in memory until the hook returns.
  self->onUpdate = [](Hooked& h) {
    engine::Object::DestroyImmediate(h.gameObject());
    // Still readable in the rest of this call, though gone from the scene.
    EXPECT_EQ(GameObject::Find("self"), nullptr);
    EXPECT_EQ(h.label(), "self");
  };
  // The second frame would expose a further Update. The journal ends with OnDestroy, without even
  // the LateUpdate of the first frame.
  StepFrames(2);
  EXPECT_FALSE(handle);
  EXPECT_THAT(Journal(), ElementsAre("self.Awake", "self.OnEnable", "self.Start", "self.Update",
                                     "self.OnDisable", "self.OnDestroy"));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("holder");
  auto* probe = go->AddComponent<Probe>();
  engine::Object::DestroyImmediate(probe);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(GameObject::Find("holder"), go);
  // An object cannot lose its Transform, so this request is turned down with a logged error that
  // names the object.
  engine::Object::DestroyImmediate(go->transform());
  EXPECT_THAT(Errors(), ElementsAre("Can't destroy Transform component of 'holder'. Destroy the "
                                    "game object instead."));
}

TEST_F(Lifecycle, AnObjectDestroyedInItsCreationHookDuringASceneLoadIsGoneBeforeAnyStart) {
  GameObject* seenByStart = reinterpret_cast<GameObject*>(1);
  engine::SceneManager::RegisterScene("level", [&] {
    auto* variant = GameObject::Create("variant")->AddComponent<Hooked>();
    variant->gameObject()->set_tag("Player");
    // Setting the callback after AddComponent works only because a scene load holds back Awake
    // until the builder has returned. Outside a load, Awake would already have run with no
    // callback set.
    variant->onAwake = [](Hooked& h) { engine::Object::Destroy(h.gameObject()); };
    // Shares the tag with "variant" but is created after it, so finding "hero" in Start shows that
    // the destroyed object is no longer found.
    GameObject::Create("hero")->set_tag("Player");
    auto* reader = GameObject::Create("reader")->AddComponent<Hooked>();
    reader->onStart = [&](Hooked&) { seenByStart = GameObject::FindWithTag("Player"); };
  });
  runtime().LoadSceneNow("level", engine::LoadSceneMode::Single);
  StepFrames(1);
  ASSERT_NE(seenByStart, nullptr);
  EXPECT_EQ(seenByStart->name(), "hero");
}

TEST_F(Lifecycle, OnASceneLoadEveryObjectExistsBeforeAnyCreationHook) {
  std::vector<std::string> foundInAwake;
  engine::SceneManager::RegisterScene("level", [&] {
    auto* first = GameObject::Create("first")->AddComponent<Hooked>();
    // Looks for an object that the builder creates after this one. It can be found only if
    // creation hooks wait until the whole scene has been built.
    first->onAwake = [&](Hooked&) {
      foundInAwake.push_back(GameObject::Find("last") != nullptr ? "last found" : "last missing");
    };
    GameObject::Create("last")->AddComponent<Probe>();
  });
  runtime().LoadSceneNow("level", engine::LoadSceneMode::Single);
  EXPECT_THAT(foundInAwake, ElementsAre("last found"));
  EXPECT_THAT(Journal(),
              ElementsAre("first.Awake", "first.OnEnable", "last.Awake", "last.OnEnable"));
}

TEST_F(Lifecycle, PauseAndQuitReachEveryActiveBehaviour) {
  GameObject::Create("on")->AddComponent<Probe>();
  GameObject* off = GameObject::Create("off");
  off->AddComponent<Probe>();
  // The OnDisable this causes is cleared below. From then on "off" must stay silent, for pause and
  // quit as well as for frame hooks.
  off->SetActive(false);
  StepShortFrames(1);
  Journal().clear();
  runtime().SendApplicationPause(true);
  runtime().SendApplicationPause(false);
  // Quit is a request: the following frame still runs its phases, and the quit hook comes after
  // OnGUI.
  engine::Application::Quit();
  StepShortFrames(1);
  EXPECT_THAT(Journal(), ElementsAre("on.Pause", "on.Resume", "on.Update", "on.LateUpdate",
                                     "on.OnGUI", "on.Quit"));
}

TEST_F(Lifecycle, PauseAndQuitCommitThePreferenceStore) {
  // "gold" is committed by the pause and "gems" by the quit, which needs the stepped frame to take
  // effect. "stars" is set after both, so closing the store loses it, and the reads that follow
  // see just the committed values.
  engine::PlayerPrefs::SetInt("gold", 120);
  runtime().SendApplicationPause(true);
  engine::PlayerPrefs::SetInt("gems", 4);
  engine::Application::Quit();
  StepFrames(1);
  engine::PlayerPrefs::SetInt("stars", 9);
  engine::PlayerPrefs::Close();  // as a killed process would
  EXPECT_EQ(engine::PlayerPrefs::GetInt("gold"), 120);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("gems"), 4);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("stars"));
}

TEST_F(Lifecycle, ExceptionsEndOnlyTheCallbackTheyEscape) {
  auto* thrower = GameObject::Create("thrower")->AddComponent<Hooked>();
  // The exception is caught around the single hook call and logged as "Class.Hook: text". The
  // other object's Update and the thrower's own LateUpdate still run in that frame.
  thrower->onUpdate = [](Hooked&) { throw std::runtime_error("boom"); };
  GameObject::Create("after")->AddComponent<Probe>();
  StepFrames(1);
  EXPECT_THAT(Errors(), ElementsAre("Hooked.Update: boom"));
  EXPECT_THAT(Journal(), ::testing::Contains("after.Update"));
  EXPECT_THAT(Journal(), ::testing::Contains("thrower.LateUpdate"));
}

TEST_F(Lifecycle, RequireReportsAMissingObjectAsANullReference) {
  auto* needy = GameObject::Create("needy")->AddComponent<Hooked>();
  // No object has this name, so Find gives null. Require turns that into an error naming what is
  // missing, logged in the same "Class.Hook: text" form as an escaped exception.
  needy->onStart = [](Hooked&) { engine::Require(GameObject::Find("Dungeon"), "Dungeon"); };
  StepFrames(1);
  EXPECT_THAT(Errors(), ElementsAre("Hooked.Start: NullReferenceException: Dungeon is missing"));
}

}  // namespace
}  // namespace engine_test
