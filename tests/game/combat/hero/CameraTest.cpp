/*
 * Steps a camera frame by frame and checks where its shake and its two follow components leave it.
 * A shake switches SmoothFollow off while it runs and on again at its end, so the two share one
 * camera object. No test sets a follow target by hand: the components have to find the hero, so a
 * frame must pass after both exist before the target can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/hero/CameraShake.h"
#include "game/combat/hero/SmoothFollow.h"
#include "game/combat/hero/SmoothFollowMP.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;

class CameraTest : public testing_support::RuntimeFixture {
 protected:
  // The hero stands away from the origin, so a follow that ignored its target would settle in the
  // wrong place.
  GameObject* MakeHero() {
    GameObject* hero = GameObject::Create("Hero");
    hero->set_tag("Player");
    hero->transform()->set_position({3, 0, 4});
    return hero;
  }
};

TEST_F(CameraTest, AShakeStaysInItsBoundsAndFadesAndASecondIsDropped) {
  // A fixed seed makes the random sequence the same in each run.
  engine::Random::InitState(7);
  GameObject* camera = GameObject::Create("_Main Camera");
  camera->transform()->set_position({1, 2, 3});
  auto* follow = camera->AddComponent<SmoothFollow>();
  auto* shake = camera->AddComponent<CameraShake>();
  shake->Shake(0.2f, 0.2f);
  // Had this call replaced the first, the shake would outlast the 0.25 s limit checked below.
  shake->Shake(5.0f, 5.0f);
  EXPECT_FALSE(follow->enabled());
  float elapsed = 0.02f;
  while (shake->isShaking()) {
    const engine::Vector3 at = camera->transform()->position();
    const float p = elapsed / 0.2f;
    // The bound stays at 0.2 for three quarters of the time, then falls to zero. At 0.1 s p is 0.5
    // and the bound 0.2; at 0.18 s p is 0.9, the clamp gives 0.6 and the bound is 0.08.
    const float bound = 0.2f * (1.0f - std::clamp(4.0f * p - 3.0f, 0.0f, 1.0f)) + 1e-5f;
    EXPECT_LE(std::fabs(at.x - 1), bound) << elapsed;
    EXPECT_LE(std::fabs(at.y - 2), bound) << elapsed;
    EXPECT_EQ(at.z, 3.0f);
    StepFrames(1, 0.02);
    elapsed += 0.02f;
  }
  // Ten or eleven steps of 0.02 s, as the float sum of the steps falls.
  EXPECT_LE(elapsed, 0.25f);
  EXPECT_TRUE(follow->enabled());
}

TEST_F(CameraTest, APausedGameHoldsTheFollowAndTheShake) {
  GameObject* hero = MakeHero();
  GameObject* camera = GameObject::Create("_Main Camera");
  auto* follow = camera->AddComponent<SmoothFollow>();
  auto* shake = camera->AddComponent<CameraShake>();
  StepFrames(1);
  ASSERT_EQ(follow->m_target.get(), hero->transform());
  StepSeconds(3);
  engine::Time::set_timeScale(0.0f);
  const engine::Vector3 before = camera->transform()->position();
  hero->transform()->set_position({20, 0, 20});
  shake->Shake(1, 1);
  // No frame runs between the two readings, so the difference comes from Shake itself, which moves
  // the camera at once even at time scale 0.
  const engine::Vector3 shaken = camera->transform()->position();
  StepSeconds(1);
  EXPECT_TRUE(shake->isShaking());
  EXPECT_EQ(camera->transform()->position(), shaken);
  EXPECT_NE(before, shaken);
}

TEST_F(CameraTest, TheFollowSettlesBehindAndAboveItsTarget) {
  MakeHero();
  GameObject* camera = GameObject::Create("_Main Camera");
  camera->AddComponent<SmoothFollow>();
  // Long enough for the smoothing to die out: the camera ends 5 above the hero and 10 behind, at z
  // = 4 - 10 = -6.
  StepSeconds(10);
  const engine::Vector3 at = camera->transform()->position();
  EXPECT_NEAR(at.x, 3, 1e-3f);
  EXPECT_NEAR(at.y, 5, 1e-3f);
  EXPECT_NEAR(at.z, 4 - 10, 1e-3f);
}

TEST_F(CameraTest, TheMultiplayerFollowWaitsForTheHero) {
  GameObject* camera = GameObject::Create("Camera");
  auto* follow = camera->AddComponent<SmoothFollowMP>();
  StepFrames(3);
  EXPECT_FALSE(follow->target);
  GameObject* hero = MakeHero();
  // One frame is enough to bind a hero who appears late, so the search must go on after the
  // earlier empty frames.
  StepFrames(1);
  EXPECT_EQ(follow->target.get(), hero->transform());
}

}  // namespace
