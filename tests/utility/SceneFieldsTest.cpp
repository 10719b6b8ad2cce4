// The library's scene components as a template file sets them up.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/timers/GameTimerManager.h"
#include "utility/tween/TweenPositionU.h"
#include "utility/tween/TweenRotationU.h"
#include "utility/tween/TweenScaleU.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// TempContent is the first base, so it is constructed before the runtime fixture and destroyed
// after it.
class SceneFields : public testing_support::TempContent, public testing_support::RuntimeFixture {};

TEST_F(SceneFields, TweenersAndTheTimerManagerCarryTheirSettings) {
  // The file has to exist before the load. The rotation and scale entries leave out "from", so
  // that the checks below also see the default of a missing field.
  Write("Resources/Tests/kit.json", R"({"name": "kit", "components": [
      {"type": "TweenPositionU", "from": [1, 2, 3], "to": [4, 5, 6], "worldSpace": true,
       "duration": 2},
      {"type": "TweenRotationU", "to": [0, 270, 0], "quaternionLerp": true},
      {"type": "TweenScaleU", "to": [2, 2, 2], "enabled": false},
      {"type": "GameTimerManager", "m_timersUpdateInterval": 0.5}]})");
  // The path is relative to Resources and has no extension.
  GameObject* kit = engine::Resources::Load("Tests/kit");
  // Stops here when the load failed, since the pointer is used below, and prints the captured
  // errors as the reason.
  ASSERT_NE(kit, nullptr) << ::testing::PrintToString(Errors());

  const auto& position = *kit->GetComponent<Brumel::TweenPositionU>();
  EXPECT_EQ(position.from, Vector3(1, 2, 3));
  EXPECT_EQ(position.to, Vector3(4, 5, 6));
  EXPECT_TRUE(position.worldSpace);
  EXPECT_EQ(position.duration, 2.0f);
  const auto& rotation = *kit->GetComponent<Brumel::TweenRotationU>();
  // Not in the file: a rotation starts from zero by default, and a scale, further down, from one.
  EXPECT_EQ(rotation.from, Vector3::zero());
  EXPECT_EQ(rotation.to, Vector3(0, 270, 0));
  EXPECT_TRUE(rotation.quaternionLerp);
  const auto& scale = *kit->GetComponent<Brumel::TweenScaleU>();
  EXPECT_EQ(scale.from, Vector3::one());
  EXPECT_EQ(scale.to, Vector3(2, 2, 2));
  EXPECT_FALSE(scale.enabled());
  EXPECT_EQ(kit->GetComponent<Brumel::Game::GameTimerManager>()->timersUpdateInterval(), 0.5f);
}

}  // namespace
