/*
 * Plays a SceneLoaderTransitionFade on its own, without a loader, and follows the alpha of its
 * CanvasGroup and the calls of its finish action. Play makes the first fade step at once, later
 * steps come one per frame from scaled time, and the finish action runs in the frame after the end
 * value is reached. Further tests change one condition each: no length, a time scale of zero, a
 * second Play, or no CanvasGroup. The last one checks that the scene components can be found by
 * name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/media/CanvasGroup.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/scene/LinkSceneComponents.h"
#include "utility/scene/SceneLoaderTransitionFade.h"

namespace utility_test {
namespace {

using Brumel::SceneLoaderTransitionFade;
using engine::CanvasGroup;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// A fifth of the 0.1 second fade, so each frame moves alpha by 0.2.
constexpr double kFrame = 0.02;

class TransitionFade : public testing_support::RuntimeFixture {
 protected:
  TransitionFade() {
    GameObject* go = GameObject::Create("Curtain");
    canvas = go->AddComponent<CanvasGroup>();
    fade = go->AddComponent<SceneLoaderTransitionFade>();
    fade->m_duration = 0.1f;
  }

  // Plays and counts the finish action's calls.
  void Play(bool forward) {
    fade->Play(forward, [this] { ++finished; });
  }

  CanvasGroup* canvas = nullptr;
  SceneLoaderTransitionFade* fade = nullptr;
  int finished = 0;
};

TEST_F(TransitionFade, ForwardRisesWithScaledTimeAndFinishesOneFrameAfterReachingOpaque) {
  canvas->set_alpha(0.0f);
  StepFrames(1, kFrame);  // a frame so that the fade's first step sees a frame time
  Play(true);
  std::vector<float> alphas{canvas->alpha()};
  std::vector<int> finishes{finished};
  for (int i = 0; i < 6; ++i) {
    StepFrames(1, kFrame);
    alphas.push_back(canvas->alpha());
    finishes.push_back(finished);
  }
  EXPECT_THAT(alphas, ElementsAre(FloatEq(0.2f), FloatEq(0.4f), FloatEq(0.6f), FloatEq(0.8f),
                                  FloatEq(1.0f), FloatEq(1.0f), FloatEq(1.0f)));
  // Five steps reach 1 (rounding may need a sixth); the routine ends at the next frame.
  EXPECT_EQ(finishes.back(), 1);
  // Index 0 is the state right after Play, so index 3 is three frames later, at alpha 0.8.
  EXPECT_EQ(finishes[3], 0);
}

TEST_F(TransitionFade, BackwardEndsClear) {
  canvas->set_alpha(1.0f);
  StepFrames(1, kFrame);
  Play(false);
  StepFrames(10, kFrame);
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TransitionFade, NoLengthCutsToTheEndAndFinishesAtTheNextFrame) {
  fade->m_duration = 0.0f;
  StepFrames(1, kFrame);
  canvas->set_alpha(0.0f);
  Play(true);
  EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);
  EXPECT_EQ(finished, 0);
  StepFrames(1, kFrame);
  EXPECT_EQ(finished, 1);
}

// Length and scaled frame time are both 0, so a fraction made from them would be 0 / 0; alpha must
// still land on the end value.
TEST_F(TransitionFade, NoLengthStillCutsWhileTimeStandsStill) {
  fade->m_duration = 0.0f;
  engine::Time::set_timeScale(0.0f);
  StepFrames(1, kFrame);
  canvas->set_alpha(1.0f);
  Play(false);
  StepFrames(1, kFrame);
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TransitionFade, StandsStillWhileTheTimeScaleIsZero) {
  canvas->set_alpha(0.0f);
  engine::Time::set_timeScale(0.0f);
  StepFrames(1, kFrame);
  Play(true);
  StepFrames(20, kFrame);
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
  EXPECT_EQ(finished, 0);
  // The fade was held, not ended: once time runs again it goes on from 0 and calls its finish
  // action.
  engine::Time::set_timeScale(1.0f);
  StepFrames(10, kFrame);
  EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TransitionFade, ANewPlayCancelsTheRunningOneAndDropsItsFinishAction) {
  canvas->set_alpha(0.0f);
  StepFrames(1, kFrame);
  int forwardFinished = 0;
  fade->PlayForward([&] { ++forwardFinished; });
  StepFrames(2, kFrame);
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.6f);
  // Alpha is 0.6 here. Going on from there would give 0.4, while starting over from 1 gives 1 -
  // 0.2 = 0.8.
  fade->PlayBackward([this] { ++finished; });
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.8f) << "the backward fade starts over from opaque";
  StepFrames(10, kFrame);
  EXPECT_EQ(forwardFinished, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
}

TEST_F(TransitionFade, AMissingCanvasGroupIsReportedAndTheFinishActionStillRuns) {
  GameObject* bare = GameObject::Create("Bare");
  auto* alone = bare->AddComponent<SceneLoaderTransitionFade>();
  StepFrames(1, kFrame);
  alone->PlayForward([this] { ++finished; });
  StepFrames(2, kFrame);
  // The loader waiting on it goes on rather than hanging under a broken curtain.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Errors().size(), 1u);
}

// Needs no runtime fixture: once LinkSceneComponents has run, the registry is only asked by name.
TEST(SceneTransitionRegistry, ContentFilesCanNameTheLoaderComponents) {
  Brumel::LinkSceneComponents();
  for (const char* name : {"SceneLoader", "SceneLoaderTransitionFade", "UILoaderProgress"}) {
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace utility_test
