/*
 * Covers three small components: one that removes objects not meant for the current platform, one
 * that advances particles in real time while the game is almost stopped, and an animator state
 * behaviour that passes its callbacks on to controllers on the same object. Application, Time and
 * DebugU hold global settings, which the tests set before the step that reads them. The forwarding
 * tests collect calls in one shared list, so the order between several controllers can be
 * compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/AnimationClip.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/ParticleSystem.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/behaviours/AnimationStateBehavior.h"
#include "utility/behaviours/IAnimationController.h"
#include "utility/behaviours/TargetEnabled.h"
#include "utility/behaviours/UnscaledTimeParticle.h"

namespace utility_test {
namespace {

using Brumel::AnimationStateBehavior;
using Brumel::IAnimationController;
using Brumel::TargetEnabled;
using Brumel::TargetEnabledHandle;
using Brumel::UnscaledTimeParticle;
using engine::Application;
using engine::GameObject;
using engine::RuntimePlatform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SmallBehavioursTest : public testing_support::RuntimeFixture {};

// Flags as an editor sets them: on an inactive object, which then wakes.
struct TargetCase {
  const char* label;
  RuntimePlatform platform;
  bool editor;
  bool debugSwitch;
  bool android, iOS, standalone, web, debugOnly;
  // The expected outcome: true when the object has been switched off after waking.
  bool removed;
};

TEST_F(SmallBehavioursTest, TargetEnabledRemovesObjectsNotWantedWhereTheGameRuns) {
  const auto windows = static_cast<RuntimePlatform>(2);
  const auto webgl = static_cast<RuntimePlatform>(17);
  const TargetCase cases[] = {
      {"android, nothing wanted", RuntimePlatform::Android, false, false, false, false, false,
       false, false, true},
      {"android wanted", RuntimePlatform::Android, false, false, true, false, false, false, false,
       false},
      {"android wanted, debug only, switch off", RuntimePlatform::Android, false, false, true,
       false, false, false, true, true},
      {"android wanted, debug only, switch on", RuntimePlatform::Android, false, true, true, false,
       false, false, true, false},
      {"iOS wants only iOS", RuntimePlatform::IPhonePlayer, false, false, false, true, false, false,
       false, false},
      {"iOS, only android wanted", RuntimePlatform::IPhonePlayer, false, false, true, false, false,
       false, false, true},
      {"windows player, standalone wanted", windows, false, false, false, false, true, false, false,
       false},
      {"windows player, nothing wanted", windows, false, false, false, false, false, false, false,
       true},
      {"web player, web wanted", webgl, false, false, false, false, false, true, false, false},
      {"editor, nothing wanted, debug only", RuntimePlatform::LinuxEditor, true, false, false,
       false, false, false, true, false},
      {"linux player has no test, debug only", RuntimePlatform::LinuxPlayer, false, false, false,
       false, false, false, true, true},
  };
  // In the table, "debug only" narrows a wanted platform: Android wanted with the DebugU switch
  // off is removed, and with it on is kept. The editor keeps the object even with nothing wanted
  // and the switch off.
  for (const TargetCase& c : cases) {
    Application::set_platform(c.platform);
    Application::set_isEditor(c.editor);
    Brumel::DebugU::set_enabled(c.debugSwitch);
    GameObject* go = GameObject::Create(c.label);
    // The component decides when it wakes. On an active object that would happen inside
    // AddComponent, before the flags below were set.
    go->SetActive(false);
    auto* target = go->AddComponent<TargetEnabled>();
    target->set_Android(c.android);
    target->set_iOS(c.iOS);
    target->set_Standalone(c.standalone);
    target->set_Web(c.web);
    target->set_Debug(c.debugOnly);
    go->SetActive(true);
    // The default action deactivates the object instead of destroying it, so it can still be asked
    // for its state here.
    EXPECT_EQ(!go->activeSelf(), c.removed) << c.label;
    // Destroyed at once, so that no object is left over when the next case changes the platform.
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(SmallBehavioursTest, TargetEnabledDestroysWhenToldTo) {
  Application::set_platform(RuntimePlatform::Android);
  GameObject* go = GameObject::Create("debug panel");
  go->SetActive(false);
  // No platform flag is set, so on Android the object is unwanted and the chosen action applies.
  go->AddComponent<TargetEnabled>()->set_action(TargetEnabledHandle::Destroy);
  go->SetActive(true);
  const engine::Ref<GameObject> handle(go);
  EXPECT_TRUE(handle);  // until the frame ends
  StepFrames(1);
  EXPECT_FALSE(handle);
}

TEST_F(SmallBehavioursTest, UnscaledParticlesRunOnRealTimeOnlyBelowAHundredthOfTimeScale) {
  GameObject* go = GameObject::Create("sparks");
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  // Long enough that the system cannot finish during the few short frames of the test.
  particles->set_duration(100.0f);
  particles->Play();
  go->AddComponent<UnscaledTimeParticle>();
  // One frame passes before anything is measured, so that starting up does not disturb the first
  // reading.
  StepFrames(1, 0.1);

  // With a scale of 0.005 the engine adds 0.1 * 0.005 = 0.0005 and the component adds the full
  // 0.1, together 0.1005.
  engine::Time::set_timeScale(0.005f);
  float before = particles->time();
  StepFrames(1, 0.1);
  // Real time, and the engine's own scaled step on top.
  EXPECT_NEAR(particles->time() - before, 0.1f + 0.0005f, 1e-5f);
  EXPECT_TRUE(particles->isPlaying());

  // Exactly 0.01 is not below the limit, so only the engine's scaled step remains: 0.1 * 0.01 =
  // 0.001.
  engine::Time::set_timeScale(0.01f);
  before = particles->time();
  StepFrames(1, 0.1);
  EXPECT_NEAR(particles->time() - before, 0.001f, 1e-5f);
}

// Shared by all Controller objects so that the order of calls across them is kept. The fixture's
// constructor empties it, otherwise one test would see the calls of another.
std::vector<std::string> g_calls;

class Controller : public engine::Behaviour, public IAnimationController {
  ENGINE_COMPONENT(Controller, engine::Behaviour)

 public:
  explicit Controller(std::string name = "") : name_(std::move(name)) {}
  void OnStateEnter(const engine::AnimatorStateInfo& info, int32_t layer) override {
    Note("enter", info, layer);
  }
  void OnStateExit(const engine::AnimatorStateInfo& info, int32_t layer) override {
    Note("exit", info, layer);
  }
  void OnStateUpdate(const engine::AnimatorStateInfo& info, int32_t layer) override {
    Note("update", info, layer);
  }

 private:
  void Note(const char* what, const engine::AnimatorStateInfo& info, int32_t layer) {
    // Builds entries such as "a enter attack 0". A callback from any state but "attack" would show
    // as "?", which makes a wrongly forwarded state visible.
    g_calls.push_back(name_ + " " + what + (info.IsName("attack") ? " attack " : " ? ") +
                      std::to_string(layer));
  }
  std::string name_;
};

class AnimationStateBehaviorTest : public testing_support::RuntimeFixture {
 protected:
  AnimationStateBehaviorTest() { g_calls.clear(); }

  // "idle" plays first; "attack" carries the forwarding behaviour.
  engine::Animator* Make(GameObject* go) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->layers.resize(1);
    engine::AnimatorState idle;
    idle.name = "idle";
    engine::AnimatorState attack;
    attack.name = "attack";
    // The state holds a factory, not a finished behaviour. The new object is owned by the returned
    // unique_ptr; forwarder_ only observes it, points to the latest one made, and is valid only
    // while its owner keeps it. The lambda captures the fixture, which must therefore outlive the
    // controller.
    attack.behaviours.push_back([this] {
      auto made = std::make_unique<AnimationStateBehavior>();
      forwarder_ = made.get();
      return made;
    });
    controller->layers[0].states = {idle, attack};
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
  }

  AnimationStateBehavior* forwarder_ = nullptr;
};

TEST_F(AnimationStateBehaviorTest, ForwardsToTheControllersFoundAtTheFirstCallback) {
  GameObject* go = GameObject::Create("hero");
  // One controller is added before the animator and one after it. Both must be found, because the
  // search waits for the first callback.
  go->AddComponent<Controller>("a");
  engine::Animator* animator = Make(go);
  go->AddComponent<Controller>("b");
  StepFrames(1);
  EXPECT_THAT(g_calls, IsEmpty());  // idle has no forwarding behaviour

  animator->Play("attack");
  StepFrames(1);
  // Added after the first callback, when the list of controllers is already cached, so it receives
  // nothing, not even the later exit.
  go->AddComponent<Controller>("late");
  StepFrames(1);
  animator->Play("idle");
  StepFrames(1);
  // Still null if the factory never ran, and the calls below would then go through a null pointer.
  ASSERT_NE(forwarder_, nullptr);
  EXPECT_EQ(forwarder_->controllersCount(), 2);
  EXPECT_TRUE(forwarder_->cached());
  // Every callback reaches a and b in component order; "late" never.
  ASSERT_GE(g_calls.size(), 4u);
  // The number of updates in between is left open, so only the two enter calls at the front and
  // the two exit calls at the back are compared by position.
  EXPECT_EQ(g_calls[0], "a enter attack 0");
  EXPECT_EQ(g_calls[1], "b enter attack 0");
  EXPECT_EQ(g_calls[g_calls.size() - 2], "a exit attack 0");
  EXPECT_EQ(g_calls.back(), "b exit attack 0");
  for (const std::string& call : g_calls) EXPECT_EQ(call.find("late"), std::string::npos);
}

TEST_F(AnimationStateBehaviorTest, ObjectWithoutControllersIsLeftAlone) {
  GameObject* go = GameObject::Create("crate");
  engine::Animator* animator = Make(go);
  animator->Play("attack");
  StepFrames(2);
  ASSERT_NE(forwarder_, nullptr);
  // An empty search result still counts as cached, so finding no controllers is a finished search
  // and not an error.
  EXPECT_TRUE(forwarder_->cached());
  EXPECT_EQ(forwarder_->controllersCount(), 0);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(AnimationStateBehaviorTest, DestroyedControllerIsPassedOver) {
  GameObject* go = GameObject::Create("hero");
  auto* doomed = go->AddComponent<Controller>("a");
  go->AddComponent<Controller>("b");
  engine::Animator* animator = Make(go);
  animator->Play("attack");
  StepFrames(1);
  // The first frame has already cached both controllers, so this leaves an entry in the cache
  // whose object is gone.
  engine::Object::DestroyImmediate(doomed);
  // Drops the enter calls from the first frame, so that the list holds only what the next frame
  // forwards.
  g_calls.clear();
  StepFrames(1);
  EXPECT_THAT(g_calls, ElementsAre("b update attack 0"));
}

}  // namespace
}  // namespace utility_test
