/*
 * Measures how fast and which way the hero moves for a given stick position and player state, on a
 * floor in the stepped physics scene. The tests write the stick and the state directly, step
 * frames and then read the transform. Speed is worked out from distance covered, so SetUp first
 * lets the hero settle on the floor; a fall during a measurement would mix landing into the
 * result.
 */
#include "game/combat/hero/CameraRelativeControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/game/combat/hero/HeroFixture.h"

namespace hero_test {
namespace {

class MovementTest : public HeroFixture {
 protected:
  void SetUp() override {
    // A floor, so that the hero stands and moves at ground speed.
    auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
    // A box 1 high centred at y = -0.5 puts the walking surface at y = 0.
    floor->set_size({200, 1, 200});
    floor->transform()->set_position({0, -0.5f, 0});
    MakeHero();
    hero->transform()->set_position({0, 1.1f, 0});
    StepSeconds(0.6);
  }

  // Horizontal speed over half a second with the stick held at `s`, in `held`.
  float SpeedWith(engine::Vector2 s, STATE held) {
    stick->position = s;
    const engine::Vector3 start = hero->transform()->position();
    for (int i = 0; i < 30; ++i) {
      // Written again before each frame because a step may change the state, and the measurement
      // needs the whole half second in `held`.
      player->state = held;
      StepFrames(1);
    }
    engine::Vector3 moved = hero->transform()->position() - start;
    moved.y = 0;
    stick->position = {0, 0};
    // Thirty frames of 1/60 s make 0.5 s, so 2.5 units covered reads as a speed of 5.
    return moved.magnitude() / 0.5f;
  }
};

TEST_F(MovementTest, SpeedByStickStateAndStat) {
  struct Case {
    engine::Vector2 stick;
    STATE state;
    float speedStat;
    float expected;
  };
  const float diagonal = std::sqrt(0.5f);
  // The diagonal stick has length 1 but is expected to give 5 * 0.707 = 3.54, not 5. A speed stat
  // of 2 adds to the walking speed: 5 + 2 = 7.
  const Case cases[] = {
      {{0, 1}, STATE::WALK, 0, 5.0f},  {{diagonal, diagonal}, STATE::WALK, 0, 5.0f * diagonal},
      {{0, 1}, STATE::RUN, 0, 8.0f},   {{0, 1}, STATE::ATTACK, 0, 0.25f},
      {{0, 1}, STATE::WALK, 2, 7.0f},  {{0, 1}, STATE::DEFEND, 0, 0.0f},
      {{0, 1}, STATE::SKILL, 0, 0.0f},
  };
  for (const Case& c : cases) {
    stats->GetStatEntry(StatType::MovementSpeed)->StartingValue = c.speedStat;
    // The base was written straight into the entry, so the stat has to be recalculated before the
    // move can see it.
    stats->CalcStatValue(StatType::MovementSpeed);
    EXPECT_NEAR(SpeedWith(c.stick, c.state), c.expected, 0.05f)
        << c.stick.x << "," << c.stick.y << " state " << static_cast<int>(c.state);
  }
}

TEST_F(MovementTest, TheFemaleWarriorStandsStillWhileSwinging) {
  player->playerType = PlayerController::PLAYER_TYPE::FEMALE_WARRIOR;
  EXPECT_NEAR(SpeedWith({0, 1}, STATE::ATTACK), 0.0f, 1e-4f);
}

TEST_F(MovementTest, TurningFollowsTheStickExceptWhileReviving) {
  stick->position = {1, 0};
  player->state = STATE::SKILL;
  StepFrames(1);
  EXPECT_NEAR(hero->transform()->forward().x, 1.0f, 1e-4f);
  // Facing is reset to +z so that a turn towards the stick's -x would show as z dropping from 1 to
  // 0.
  hero->transform()->set_forward({0, 0, 1});
  stick->position = {-1, 0};
  player->state = STATE::RESPAWN;
  StepFrames(1);
  EXPECT_NEAR(hero->transform()->forward().z, 1.0f, 1e-4f);
}

TEST_F(MovementTest, ARestingStickGivesNoNaN) {
  stick->position = {0, 0};
  StepFrames(3);
  const engine::Vector3 at = hero->transform()->position();
  EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
  // A centred stick has zero length; dividing by that length would give NaN and spread it into the
  // position.
  EXPECT_FALSE(std::isnan(input->speed));
  EXPECT_EQ(player->state, STATE::IDLE);
}

}  // namespace
}  // namespace hero_test
