/*
 * Drives SceneLoader through whole scene changes, frame by frame, and checks which scenes are
 * loaded, which one is active and what is reported on the way. A request loads the SceneLoader
 * scene, whose loader component unloads the old scene, loads the target, makes it active and then
 * goes away with its own scene. If a matching transition kind is named, a fade covers the old
 * scene before it is unloaded and uncovers the target afterwards. Refused requests must leave Menu
 * loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/media/CanvasGroup.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/scene/SceneLoader.h"
#include "utility/scene/SceneLoaderTransitionFade.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using Brumel::SceneLoader;
using Brumel::SceneLoaderTransitionFade;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One physics step per frame, so that waits for the physics step resume every frame.
constexpr double kFrame = 0.02;

// A fade of another kind, to show that the kind must match exactly.
class SlowFade : public SceneLoaderTransitionFade {
  // Gives SlowFade a type distinct from its base, so that a request can ask for this component and
  // not the plain fade.
  ENGINE_COMPONENT(SlowFade, SceneLoaderTransitionFade)
};

class SceneLoaderFlow : public testing_support::RuntimeFixture {
 protected:
  SceneLoaderFlow() {
    SceneManager::RegisterScene("Menu", [] { GameObject::Create("MenuRoot"); });
    // The body runs when the loader scene is loaded, not here, so a test can still set smooth
    // before its request and have it take effect.
    SceneManager::RegisterScene("SceneLoader", [this] {
      GameObject* go = GameObject::Create("Loader");
      go->AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
      auto* fade = go->AddComponent<SceneLoaderTransitionFade>();
      // At 0.02 seconds a frame, 0.1 seconds make five fade steps of 0.2.
      fade->m_duration = 0.1f;
      // Both fades share one object and one CanvasGroup; the kind named in the request decides
      // which is played.
      go->AddComponent<SlowFade>()->m_duration = 0.1f;
      SceneLoader* loader = go->AddComponent<SceneLoader>();
      loader->set_smoothProgress(smooth);
      loader->onUpdateLoader().Add([this](float p) { reported.push_back(p); });
      // Notes whether the old scene is still loaded when the event is raised, so the text shows
      // that the event comes before the unloading.
      loader->onWillUnloadLastScene().Add([this](Scene old) {
        events.push_back("will unload " + old.name() + (old.isLoaded() ? " (loaded)" : ""));
      });
      loader->onFinishTransitionEnd().Add([this] {
        events.push_back(
            std::string("finished, loader ") +
            (SceneManager::GetSceneByName("SceneLoader").isLoaded() ? "loaded" : "gone"));
      });
    });
    SceneManager::RegisterScene("Level", [] { GameObject::Create("LevelRoot"); });
    SceneManager::RegisterScene("Arena", [] { GameObject::Create("ArenaRoot"); });
    // Fixes the indices: Menu 0, SceneLoader 1, Level 2, Arena 3. Tests that load by number rest
    // on this order.
    SceneManager::SetBuildOrder({"Menu", "SceneLoader", "Level", "Arena"});
    runtime().LoadSceneNow("Menu", LoadSceneMode::Single);
    ClearLog();
  }

  static bool Loaded(const std::string& name) {
    return SceneManager::GetSceneByName(name).isLoaded();
  }
  static std::string Active() { return SceneManager::GetActiveScene().name(); }

  // Frames until the loader is idle again; how many it took, or -1.
  int RunToIdle(int limit = 400) {
    for (int frame = 1; frame <= limit; ++frame) {
      StepFrames(1, kFrame);
      if (!SceneLoader::loading()) return frame;
    }
    return -1;
  }

  bool smooth = false;
  std::vector<float> reported;
  std::vector<std::string> events;
};

TEST_F(SceneLoaderFlow, WithoutATransitionTheOldSceneGoesInTheFirstFrame) {
  SceneLoader::LoadScene("Level");
  EXPECT_TRUE(SceneLoader::loading());
  StepFrames(1, kFrame);  // the loader scene loads and starts
  EXPECT_FALSE(Loaded("Menu"));
  EXPECT_TRUE(Loaded("SceneLoader"));
  EXPECT_EQ(Active(), "SceneLoader");
  EXPECT_FALSE(Loaded("Level"));
  EXPECT_THAT(events, ElementsAre("will unload Menu (loaded)"));

  StepFrames(1, kFrame);  // the target loads; the load finishes at this frame's end
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_FALSE(Loaded("SceneLoader"));
  EXPECT_FALSE(SceneLoader::loading());
  EXPECT_EQ(Active(), "Level");
  EXPECT_THAT(events, ElementsAre("will unload Menu (loaded)", "finished, loader loaded"));
  // The half reached between the two frames, checked in a test below, is not among the reports.
  EXPECT_THAT(reported, ElementsAre(0.0f, 1.0f)) << "the raw progress, without smoothing";
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SceneLoaderFlow, LoadsByBuildIndex) {
  SceneLoader::LoadScene(3);
  // The same two frames as by name: one to enter the loader scene and drop Menu, one for the
  // target.
  EXPECT_EQ(RunToIdle(), 2);
  EXPECT_EQ(Active(), "Arena");
  EXPECT_FALSE(Loaded("Menu"));
}

TEST_F(SceneLoaderFlow, OnlyTheAssetReleaseCountsBeforeTheTargetLoads) {
  SceneLoader::LoadScene("Level");
  StepFrames(1, kFrame);
  ASSERT_TRUE(SceneLoader::hasInstance());
  // Half of the progress stands for the release of assets, done by now, and the other half for the
  // target, still at 0.
  EXPECT_FLOAT_EQ(SceneLoader::instance()->rawProgress(), 0.5f);
}

TEST_F(SceneLoaderFlow, SmoothedProgressClimbsTowardsTheRawAndJumpsToOnePast99Hundredths) {
  smooth = true;
  SceneLoader::LoadScene("Level");
  const int frames = RunToIdle();
  ASSERT_GT(frames, 0);
  EXPECT_EQ(Active(), "Level");

  // First report before anything ran, then from the target's frame on the raw
  // progress is 1 and each frame closes 4.2 x 0.02 of the gap.
  std::vector<float> expected{0.0f};
  // The lists are compared exactly, so even a changed order of float operations here could break
  // the match. The factor is 0.02 x 4.2 = 0.084, which gives 0.084, then 0.084 + 0.916 x 0.084 =
  // 0.160944, and so on; the 53rd step passes 0.99 and is set to 1.
  float p = 0.0f;
  const float delta = static_cast<float>(kFrame);
  while (p < 1.0f) {
    p += (1.0f - p) * delta * 4.2f;
    if (p > 1.0f) p = 1.0f;
    if (p > 0.99f) p = 1.0f;
    expected.push_back(p);
  }
  // The first report and 53 steps make 54 entries, so the load takes 55 frames.
  EXPECT_EQ(reported, expected);
  // The load finishes in the frame after the progress reached 1.
  EXPECT_EQ(frames, static_cast<int>(expected.size()) + 1);
}

TEST_F(SceneLoaderFlow, AFadeCoversTheOldSceneBeforeItGoesAndUncoversTheNewOne) {
  SceneLoader::LoadScene("Level", &SceneLoaderTransitionFade::StaticType());
  StepFrames(1, kFrame);
  ASSERT_TRUE(SceneLoader::hasInstance());
  EXPECT_TRUE(SceneLoader::instance()->hasTransition());
  auto* canvas = GameObject::Find("Loader")->GetComponent<engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.2f);
  EXPECT_TRUE(Loaded("Menu")) << "still under the fade";

  // The old scene goes in the frame after the fade has reached opaque.
  bool opaque = false;
  // opaque holds the state before each step. If Menu outlives the step taken at full alpha, the
  // next round finds opaque true and fails.
  for (int frame = 0; frame < 20 && Loaded("Menu"); ++frame) {
    EXPECT_FALSE(opaque) << "the fade ends the frame after it reaches opaque";
    opaque = canvas->alpha() >= 1.0f;
    StepFrames(1, kFrame);
  }
  EXPECT_TRUE(opaque);
  EXPECT_FALSE(Loaded("Menu"));
  EXPECT_EQ(Active(), "SceneLoader");

  for (int frame = 0; frame < 5 && !Loaded("Level"); ++frame) StepFrames(1, kFrame);
  ASSERT_TRUE(Loaded("Level"));
  // At the end of the frame it loaded in, the target is made active and the fade back begins.
  EXPECT_EQ(Active(), "Level");
  // The load counts as running until the fade back has ended, though the target is already active.
  EXPECT_TRUE(SceneLoader::loading());
  EXPECT_LT(canvas->alpha(), 1.0f);
  EXPECT_TRUE(Loaded("SceneLoader"));

  EXPECT_GT(RunToIdle(), 0);
  EXPECT_FALSE(Loaded("SceneLoader"));
  EXPECT_EQ(Active(), "Level");
  EXPECT_THAT(events, ElementsAre("will unload Menu (loaded)", "finished, loader loaded"));
}

TEST_F(SceneLoaderFlow, ATransitionKindMustMatchExactly) {
  // The base of the fades is a kind no component has exactly.
  SceneLoader::LoadScene("Level", &Brumel::SceneLoaderTransition::StaticType());
  StepFrames(1, kFrame);
  ASSERT_TRUE(SceneLoader::hasInstance());
  // Without a match the load goes on as if no transition had been named: Menu goes in the first
  // frame, and one more frame ends the load.
  EXPECT_FALSE(SceneLoader::instance()->hasTransition());
  EXPECT_FALSE(Loaded("Menu"));
  EXPECT_EQ(RunToIdle(), 1);
}

TEST_F(SceneLoaderFlow, ASubclassKindPicksItsOwnComponentOverTheFadeBeforeIt) {
  // The plain fade comes first on the object but is no SlowFade, so the search has to go past it.
  SceneLoader::LoadScene("Level", &SlowFade::StaticType());
  StepFrames(1, kFrame);
  ASSERT_TRUE(SceneLoader::hasInstance());
  EXPECT_TRUE(SceneLoader::instance()->hasTransition());
  EXPECT_TRUE(Loaded("Menu"));
  EXPECT_GT(RunToIdle(), 0);
  EXPECT_EQ(Active(), "Level");
}

TEST_F(SceneLoaderFlow, ASecondRequestWhileLoadingIsDroppedAndTheFirstTargetStays) {
  DebugU::set_enabled(true);
  ClearLog();
  // This request marks the loader as busy at once, before any frame is stepped. The next two, one
  // by name and one by index, are both refused with the same warning.
  SceneLoader::LoadScene("Level");
  SceneLoader::LoadScene("Arena");
  SceneLoader::LoadScene(3);
  EXPECT_THAT(Warnings(), ElementsAre("[SceneLoader] There is another Loader operation running;",
                                      "[SceneLoader] There is another Loader operation running;"));
  EXPECT_GT(RunToIdle(), 0);
  EXPECT_EQ(Active(), "Level");
  EXPECT_FALSE(Loaded("Arena"));
}

TEST_F(SceneLoaderFlow, ALoaderSceneEnteredAnotherWayLoadsTheForcedTarget) {
  // Names a target but no scene to unload, since the loader scene is entered here without
  // SceneLoader::LoadScene.
  SceneLoader::ForceSetTarget(3);
  SceneManager::LoadScene("SceneLoader", LoadSceneMode::Additive);
  StepFrames(1, kFrame);
  EXPECT_TRUE(Loaded("Menu")) << "no old scene was named";
  StepFrames(1, kFrame);
  EXPECT_TRUE(Loaded("Arena"));
  EXPECT_FALSE(Loaded("SceneLoader"));
  EXPECT_EQ(Active(), "Arena");
}

TEST_F(SceneLoaderFlow, TargetsAreResetAfterALoad) {
  SceneLoader::LoadScene("Level");
  EXPECT_GT(RunToIdle(), 0);
  // With the targets reset, a loader scene entered by hand has index -1 to load.
  SceneManager::LoadScene("SceneLoader", LoadSceneMode::Additive);
  // One frame more than a load without a transition needs, so the loader scene would be gone by
  // now if the load could finish. The error must also appear just once over these frames.
  StepFrames(3, kFrame);
  EXPECT_TRUE(Loaded("SceneLoader"));
  EXPECT_THAT(Errors(), ElementsAre("Scene with build index -1 couldn't be loaded because it has "
                                    "not been added to the build settings"));
}

TEST_F(SceneLoaderFlow, TheEditorColoursTheClassNameAsAController) {
  engine::Application::set_isEditor(true);
  SceneLoader::LoadScene("SceneLoader");
  EXPECT_THAT(Errors(), ElementsAre("[<color=#FFCD22>SceneLoader</color>] Invalid operation, you "
                                    "can't load the Loader scene;"));
}

struct Refusal {
  const char* label;
  bool debug;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*request)();
  std::vector<std::string> errors;
};

class SceneLoaderRefusal : public SceneLoaderFlow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SceneLoaderRefusal, StartsNoLoad) {
  const Refusal& refusal = GetParam();
  DebugU::set_enabled(refusal.debug);
  ClearLog();
  refusal.request();
  EXPECT_FALSE(SceneLoader::loading());
  EXPECT_EQ(Errors(), refusal.errors);
  // A load without a transition is over after two frames, so one started by mistake would have
  // taken Menu away by now.
  StepFrames(2, kFrame);
  EXPECT_FALSE(Loaded("SceneLoader"));
  EXPECT_TRUE(Loaded("Menu"));
}

// With four scenes in the build, 4 is the first index past the end. The messages for the loader
// scene and for a bad index need the debug switch, while the one for an empty name is written even
// with it off. The lambda at the end makes each label a part of the test's name, so labels must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, SceneLoaderRefusal,
    ::testing::Values(
        Refusal{"LoaderByNameDebug",
                true,
                [] { SceneLoader::LoadScene("SceneLoader"); },
                {"[SceneLoader] Invalid operation, you can't load the Loader scene;"}},
        Refusal{"LoaderByNameQuiet", false, [] { SceneLoader::LoadScene("SceneLoader"); }, {}},
        Refusal{"EmptyNameQuiet",
                false,
                [] { SceneLoader::LoadScene(""); },
                {"[SceneLoader] Scene name to be loaded is null;"}},
        Refusal{"IndexPastTheBuild",
                true,
                [] { SceneLoader::LoadScene(4); },
                {"[SceneLoader] Scene index to be loaded is out of range;"}},
        Refusal{"NegativeIndex",
                true,
                [] { SceneLoader::LoadScene(-1); },
                {"[SceneLoader] Scene index to be loaded is out of range;"}},
        Refusal{"IndexPastTheBuildQuiet", false, [] { SceneLoader::LoadScene(4); }, {}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace utility_test
