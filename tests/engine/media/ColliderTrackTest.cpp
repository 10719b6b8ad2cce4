// Clips that switch colliders: a gate whose bars become solid while "Close"
// plays and give way at the end of "Open", read from a template as the
// game's doors are.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"

namespace media_test {
namespace {

// wrapMode 1 plays a clip through once and 2 repeats it. The empty path in "Flicker" means the
// object that holds the Animation, while "nowhere" matches no child and so has no collider to
// switch.
constexpr const char* kGate = R"({
  "name": "gate",
  "components": [{"type": "Animation", "clips": [
    {"name": "Open", "length": 1, "wrapMode": 1,
     "colliderTracks": [{"path": "bars", "keys": [{"time": 1, "enabled": false}]}]},
    {"name": "Close", "length": 1, "wrapMode": 1,
     "colliderTracks": [{"path": "bars", "keys": [{"time": 0, "enabled": true}]}]},
    {"name": "Flicker", "length": 1, "wrapMode": 2,
     "colliderTracks": [{"path": "", "keys": [{"time": 0, "enabled": true},
                                              {"time": 0.5, "enabled": false}]},
                        {"path": "nowhere", "keys": [{"time": 0, "enabled": false}]}]}]},
    {"type": "BoxCollider", "isTrigger": true}],
  "children": [{"name": "bars", "components": [{"type": "BoxCollider", "enabled": false}]}]
})";

// The bases are built before the constructor body, so the content folder and the runtime are both
// ready when the template is written and loaded.
class ColliderTrackTest : public testing_support::TempContent,
                          public testing_support::RuntimeFixture {
 protected:
  ColliderTrackTest() {
    // The file must be written before Load looks it up; Load takes the path below Resources,
    // without the extension.
    Write("Resources/Prefabs/gate.json", kGate);
    gate = engine::Instantiate(*engine::Resources::Load("Prefabs/gate"));
    animation = gate->GetComponent<engine::Animation>();
    bars = gate->transform()->Find("bars")->gameObject()->GetComponent<engine::BoxCollider>();
    own = gate->GetComponent<engine::BoxCollider>();
  }
  engine::GameObject* gate = nullptr;
  engine::Animation* animation = nullptr;
  engine::BoxCollider* bars = nullptr;
  engine::BoxCollider* own = nullptr;
};

TEST_F(ColliderTrackTest, SwitchesTheChildsColliderWhereTheClipSaysAndKeepsIt) {
  EXPECT_FALSE(bars->enabled());  // as the file left it
  animation->Play("Close");
  StepFrames(1);
  EXPECT_TRUE(bars->enabled());
  // Two seconds run well past the one-second clip, so this shows that the end of a clip does not
  // put the collider back.
  StepSeconds(2.0);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(bars->enabled());
  animation->Play("Open");
  // The key sits at 1.0: at 0.9 the bars must still be solid, and at 1.1 they must have given way.
  StepSeconds(0.9);
  EXPECT_TRUE(bars->enabled());
  StepSeconds(0.2);
  EXPECT_FALSE(bars->enabled());
  // The track names "bars", so the gate's own collider must be left alone.
  EXPECT_TRUE(own->enabled());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ColliderTrackTest, ALoopingClipSwitchesOnEveryPassAndStandsStillWhilePaused) {
  animation->Play("Flicker");
  StepSeconds(0.25);
  EXPECT_TRUE(own->enabled());
  // The clip stands at 0.75 here, past the key at 0.5; the next half second brings it to 1.25,
  // which wraps to 0.25 and switches the collider on again.
  StepSeconds(0.5);
  EXPECT_FALSE(own->enabled());
  StepSeconds(0.5);
  EXPECT_TRUE(own->enabled());
  // With time running, another half second would reach 0.75 and switch the collider off, so
  // staying on proves the pause.
  engine::Time::set_timeScale(0.0f);
  StepSeconds(0.5);
  EXPECT_TRUE(own->enabled());
}

}  // namespace
}  // namespace media_test
