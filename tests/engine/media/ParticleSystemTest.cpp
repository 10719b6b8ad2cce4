/*
 * Checks the clock and the life states of particle systems on a parent and its child, stepping the
 * runtime in fixed frames. Playing, being alive and being stopped are separate answers: emission
 * ends first, and the system counts as stopped once its particles have faded. Calls on the parent
 * reach the child unless a false argument limits them to one system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/ParticleSystem.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// An eighth of a second is exact in binary, so frame sums carry no rounding: 8 frames are exactly
// the duration of 1 and 4 frames the lifetime of 0.5.
constexpr double kFrame = 0.125;

class ParticleSystemTest : public testing_support::RuntimeFixture {
 protected:
  // Both systems get the same short, non-looping settings, so a difference between them can come
  // only from the calls a test makes.
  ParticleSystemTest() {
    GameObject* effect = GameObject::Create("Enemies_HitEffect");
    root_ = effect->AddComponent<ParticleSystem>();
    GameObject* child = GameObject::Create("sparks");
    child->transform()->SetParent(effect->transform());
    child_ = child->AddComponent<ParticleSystem>();
    for (ParticleSystem* s : {root_, child_}) {
      s->set_duration(1.0f);
      s->set_loop(false);
      s->set_startLifetime(0.5f);
    }
  }
  void Frames(int count) { StepFrames(count, kFrame); }

  ParticleSystem* root_;
  ParticleSystem* child_;
};

TEST_F(ParticleSystemTest, AOneCycleEffectEndsAfterItsDurationAndFadesAfterTheLifetime) {
  root_->Play();
  EXPECT_TRUE(child_->isPlaying());
  // Seven frames make 0.875, just short of the duration; the eighth reaches 1.0 and ends the
  // cycle.
  Frames(7);
  EXPECT_TRUE(root_->isPlaying());
  Frames(1);
  EXPECT_FALSE(root_->isPlaying());
  EXPECT_TRUE(root_->IsAlive());
  EXPECT_FALSE(root_->isStopped());
  Frames(4);
  EXPECT_FALSE(root_->IsAlive());
  EXPECT_TRUE(root_->isStopped());
}

TEST_F(ParticleSystemTest, ALoopingEffectWrapsItsTime) {
  root_->set_loop(true);
  root_->Play(false);
  EXPECT_FALSE(child_->isPlaying());
  // Ten frames make 1.25, which wraps to 0.25 in a cycle of 1.
  Frames(10);
  EXPECT_TRUE(root_->isPlaying());
  EXPECT_FLOAT_EQ(root_->time(), 0.25f);
}

TEST_F(ParticleSystemTest, StopLeavesParticlesAliveUntilClear) {
  root_->Play();
  Frames(1);
  root_->Stop();
  EXPECT_FALSE(root_->isPlaying());
  EXPECT_TRUE(root_->IsAlive());
  root_->Clear();
  EXPECT_FALSE(root_->IsAlive());
  // False asks about the child alone, which shows that Clear went down to it.
  EXPECT_FALSE(child_->IsAlive(false));
}

TEST_F(ParticleSystemTest, SimulateMovesTimeWithoutStartingOrAtScaledTimeZero) {
  // The last argument restarts from zero, so the time becomes exactly 0.005; the later call
  // without a restart adds 0.25 to reach 0.255.
  root_->Simulate(0.005f, true, true);
  EXPECT_FLOAT_EQ(child_->time(), 0.005f);
  EXPECT_FALSE(root_->isPlaying());
  // Play goes on from the simulated time and does not rewind it.
  root_->Play();
  EXPECT_FLOAT_EQ(root_->time(), 0.005f);

  engine::Time::set_timeScale(0.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(root_->time(), 0.005f);
  root_->Simulate(0.25f, true, false);
  EXPECT_FLOAT_EQ(root_->time(), 0.255f);
  EXPECT_TRUE(root_->isPlaying());
}

TEST_F(ParticleSystemTest, AnInactiveEffectStandsStill) {
  root_->Play();
  root_->gameObject()->SetActive(false);
  Frames(4);
  EXPECT_FLOAT_EQ(root_->time(), 0.0f);
}

}  // namespace
}  // namespace engine_test
