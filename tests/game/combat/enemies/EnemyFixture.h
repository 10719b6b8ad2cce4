#pragma once

#include <string>

#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/stats/StatController.h"
#include "tests/game/core/hub/HubFixture.h"

namespace enemy_test {

// The game scene with its hub, hero and UI root, started, on the virtual clock;
// the hero stands at the origin facing +z with 1,000 life and no armour.
// Enemies come from the installed templates.
class EnemyFixture : public hub_test::HubFixture {
 protected:
  EnemyFixture();

  // A copy of "Prefabs/<name>" set up by "Init" at `at`, facing -z (towards the
  // hero when it stands in front of it), not yet started.
  enemy01* Spawn(const std::string& name, engine::Vector3 at = engine::Vector3(0, 0, 5),
                 EnemySpawnPoint* spawnPoint = nullptr);
  float HeroLife() const;
  // Frames until `done` holds or `seconds` pass; true when it held.
  template <typename Done>
  bool StepUntil(Done&& done, double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }

  engine::GameObject* hero = nullptr;
  PlayerController* player = nullptr;
};

}  // namespace enemy_test
