/*
 * Runs small scene scripts in a bare test runtime: a bouncing drop, a door, rotators, a chest,
 * lights, a debug camera and level bounds. The tests build their own objects, step frames or
 * seconds, then read what the scripts left on transforms, clips, materials or gizmo lines. Time
 * moves only when a test steps it, so the order of placing, stepping and checking is part of what
 * is tested. The fixture supplies the screen, a main camera and named clips.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/dungeon/flow/DroppableMover.h"
#include "game/dungeon/flow/FenceTextureOffset.h"
#include "game/dungeon/flow/FuelCellGlowLookAt.h"
#include "game/dungeon/flow/HideAfterLoad.h"
#include "game/dungeon/flow/LevelAttributes.h"
#include "game/dungeon/flow/ObjectRotator.h"
#include "game/dungeon/flow/Open_Close_Script.h"
#include "game/dungeon/flow/animation.h"
#include "game/dungeon/flow/cameraMove.h"
#include "game/dungeon/flow/disableLightToRender.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/AnimationClip.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Gizmos.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sees the light as the camera renders, after the script that hides it.
class LightProbe : public engine::Behaviour {
  ENGINE_COMPONENT(LightProbe, engine::Behaviour)

 public:
  void OnPreRender() override { during = light->enabled(); }
  void OnPostRender() override { after = light->enabled(); }
  engine::Light* light = nullptr;
  // Both flags start at the opposite of what the test expects, so a render callback that never
  // runs fails it too.
  bool during = true;
  bool after = false;
};

class SceneScripts : public testing_support::RuntimeFixture {
 protected:
  // A fixed square screen puts a point straight ahead of the camera at pixel (500, 500), which the
  // pointer test relies on.
  SceneScripts() { engine::Screen::SetResolution(1000, 1000); }

  static engine::Camera* MakeMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    return go->AddComponent<engine::Camera>();
  }

  static engine::Animation* WithClips(GameObject& go, std::vector<std::string> names) {
    auto* player = go.AddComponent<engine::Animation>();
    for (std::string& name : names) {
      auto clip = std::make_shared<engine::AnimationClip>();
      clip->name = std::move(name);
      // One second is long enough for a clip to be still playing a few frames after it started,
      // which is what IsPlaying is asked.
      clip->length = 1.0f;
      player->AddClip(clip);
    }
    return player;
  }
};

TEST_F(SceneScripts, ABouncedMoverFollowsAParabolaAndStopsAtItsMask) {
  GameObject* floor = GameObject::Create("floor");
  // Centred at -0.5 with a height of 1, the floor has its top at y = 0, where the path of the
  // mover should end.
  floor->transform()->set_position(Vector3(0.0f, -0.5f, 0.0f));
  floor->AddComponent<engine::BoxCollider>()->set_size(Vector3(100.0f, 1.0f, 100.0f));
  GameObject* chest = GameObject::Create("chest");
  chest->transform()->set_position(Vector3(0.0f, 0.5f, 0.0f));
  auto* mover = chest->AddComponent<DroppableMover>();
  // Bit 0 alone, so the mover looks for ground on layer 0 only.
  mover->collisionMask = 1 << 0;
  mover->Bounce(Vector3(2.0f, 5.0f, 0.0f));

  float highest = 0.0f;
  // The mover disables itself on landing, which ends the loop; the cap of 120 frames keeps a mover
  // that never lands from hanging the test.
  for (int frame = 0; frame < 120 && mover->enabled(); ++frame) {
    StepFrames(1);
    highest = std::max(highest, mover->position.y);
  }
  ASSERT_FALSE(mover->enabled());
  // Up v²/2g = 1.25 above its start, then down to the floor, drawn 0.75 above its path.
  EXPECT_NEAR(highest, 1.75f, 0.05f);
  EXPECT_GE(mover->position.y, 0.0f);
  EXPECT_NEAR(chest->transform()->position().y, mover->position.y + 0.75f, 1e-5f);
  // It lands after (5 + sqrt(35)) / 10 s.
  EXPECT_NEAR(mover->position.x, 2.0f * 1.0916f, 0.1f);
  // The landing time is the positive root of 0.5 + 5t - 5t² = 0, about 1.0916 s, so at 2 units per
  // second the mover has travelled about 2.18 along x. From here the position must stay exactly
  // the same.
  const Vector3 stopped = chest->transform()->position();
  StepFrames(30);
  EXPECT_EQ(chest->transform()->position(), stopped);
}

TEST_F(SceneScripts, TheDoorOpensOnceForTheHero) {
  GameObject* door = GameObject::Create("door");
  door->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
  engine::Animation* player = WithClips(*door, {"Open"});
  auto* script = door->AddComponent<Open_Close_Script>();
  GameObject* hero = GameObject::Create("hero");
  hero->set_tag("Player");
  hero->transform()->set_position(Vector3(0.0f, 0.0f, 5.0f));
  auto* body = hero->AddComponent<engine::CharacterController>();
  // The hero starts 5 units away and is given two frames there, so that the later move to the
  // origin counts as an entry.
  StepFrames(2);
  EXPECT_FALSE(script->isOpen);
  for (int entry = 0; entry < 2; ++entry) {
    hero->transform()->set_position(Vector3::zero());
    StepFrames(3);
    EXPECT_TRUE(script->isOpen);
    // The first entry plays the clip; on the second the door is already open and the clip must
    // stay silent.
    EXPECT_EQ(player->IsPlaying("Open"), entry == 0);
    // Without this stop the clip from the first entry could still be running and pass for a second
    // opening.
    player->Stop();
    hero->transform()->set_position(Vector3(0.0f, 0.0f, 5.0f));
    StepFrames(3);
  }
  (void)body;
}

TEST_F(SceneScripts, RotatorsAndLookAtsRestWhileOffScreen) {
  MakeMainCamera();
  GameObject* spinner = GameObject::Create("spinner");
  spinner->transform()->set_position(Vector3(0.0f, 0.0f, 10.0f));
  spinner->AddComponent<engine::Renderer>();
  auto* rotator = spinner->AddComponent<ObjectRotator>();
  GameObject* glow = GameObject::Create("glow");
  glow->transform()->set_position(Vector3(3.0f, 0.0f, 10.0f));
  glow->AddComponent<engine::Renderer>();
  auto* look = glow->AddComponent<FuelCellGlowLookAt>();
  StepFrames(60);
  EXPECT_TRUE(rotator->enabled());
  // Sixty frames turn the spinner by 45 degrees about y.
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 45.0f, 0.5f);
  // Faces the camera at the origin: it looks back along -z and a little left.
  EXPECT_LT(glow->transform()->forward().z, 0.0f);

  spinner->transform()->set_position(Vector3(0.0f, 0.0f, -10.0f));  // behind the camera
  glow->transform()->set_position(Vector3(0.0f, 0.0f, -10.0f));
  StepFrames(1);
  EXPECT_FALSE(rotator->enabled());
  EXPECT_FALSE(look->enabled());
  // Both poses are taken after the frame in which the scripts switched themselves off, so the
  // later comparison can be exact.
  const float angle = spinner->transform()->eulerAngles().y;
  const engine::Quaternion facing = glow->transform()->rotation();
  StepFrames(60);
  EXPECT_EQ(spinner->transform()->eulerAngles().y, angle);
  EXPECT_EQ(glow->transform()->rotation(), facing);

  spinner->transform()->set_position(Vector3(0.0f, 0.0f, 10.0f));
  // Nothing in the test enables the rotator again; coming back into view has to do it.
  StepFrames(2);
  EXPECT_TRUE(rotator->enabled());
}

TEST_F(SceneScripts, HideAfterLoadWaitsLongerWhileThePauseHoldsTime) {
  GameObject* banner = GameObject::Create("banner");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(banner->transform());
  banner->AddComponent<HideAfterLoad>()->waitTime = 1.0f;
  StepSeconds(0.5);
  engine::Time::set_timeScale(0.0f);
  StepSeconds(2.0);
  EXPECT_TRUE(banner->activeSelf());
  engine::Time::set_timeScale(1.0f);
  // Only running time counts: 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the
  // wait of 1 s. The 2 s under the pause add nothing.
  StepSeconds(0.6);
  EXPECT_FALSE(banner->activeSelf());
  // activeSelf ignores the parent, so this shows that the child was switched off itself and not
  // merely hidden along with the banner.
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FLOAT_EQ(banner->transform()->position().y, -1000.0f);
}

TEST_F(SceneScripts, EveryPointerEntryOpensAndLaterClosesTheChest) {
  MakeMainCamera();
  GameObject* chest = GameObject::Create("chest");
  chest->transform()->set_position(Vector3(0.0f, 0.0f, 10.0f));
  chest->AddComponent<engine::BoxCollider>();
  engine::Animation* player = WithClips(*chest, {"open", "close"});
  chest->AddComponent<animation>();
  // The chest lies on the camera's axis, so this comes out at the middle of the screen.
  const Vector3 onChest = engine::Camera::main()->WorldToScreenPoint(Vector3(0.0f, 0.0f, 10.0f));
  engine::Input::SetMousePosition(onChest);
  StepFrames(1);
  EXPECT_TRUE(player->IsPlaying("open"));
  // The pointer has to leave the chest, here for the screen's corner, before a return can count as
  // a new entry.
  engine::Input::SetMousePosition(Vector3::zero());
  StepSeconds(0.5);
  engine::Input::SetMousePosition(onChest);  // a second entry, a second routine
  StepSeconds(1.3);
  EXPECT_TRUE(player->IsPlaying("close"));
  StepSeconds(0.1);
  // Stops the close started by the first entry, at about 1.9 s. A close playing again at about 2.4
  // s can then come only from the second entry, made at about 0.5 s.
  player->Stop();
  StepSeconds(0.5);
  EXPECT_TRUE(player->IsPlaying("close"));
}

TEST_F(SceneScripts, ALightStaysOutOfOneCamera) {
  GameObject* lamp = GameObject::Create("lamp");
  lamp->set_tag("Light");
  auto* light = lamp->AddComponent<engine::Light>();
  engine::Camera* camera = MakeMainCamera();
  camera->gameObject()->AddComponent<disableLightToRender>();
  // Added after disableLightToRender so that its callbacks run second and see the light as that
  // script left it.
  auto* probe = camera->gameObject()->AddComponent<LightProbe>();
  probe->light = light;
  StepFrames(1);
  EXPECT_FALSE(probe->during);
  EXPECT_TRUE(probe->after);
  // Between frames the light is on again, so other cameras are not affected.
  EXPECT_TRUE(light->enabled());
}

TEST_F(SceneScripts, TheDebugCameraTurnsWithTheMouseAndFliesWithTheAxes) {
  GameObject* go = GameObject::Create("debug camera");
  auto* move = go->AddComponent<cameraMove>();
  engine::Input::SetAxis("Mouse X", 30.0f);
  StepFrames(1);
  // An axis value of 30 held for one frame gives 90 degrees, a factor of 3. That yaw turns the
  // forward direction from +z to +x.
  EXPECT_FLOAT_EQ(move->X, 90.0f);
  EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-5f);
  // The mouse axis is cleared first, or the camera would go on turning while it flies and would
  // not end up 20 units along x.
  engine::Input::SetAxis("Mouse X", 0.0f);
  engine::Input::SetAxis("Vertical", 1.0f);
  StepFrames(60);
  EXPECT_NEAR(go->transform()->position().x, 20.0f, 0.01f);
}

TEST_F(SceneScripts, TheFenceScrollsWithTheGameTime) {
  GameObject* fence = GameObject::Create("fence");
  auto* renderer = fence->AddComponent<engine::Renderer>();
  renderer->set_sharedMaterial(std::make_shared<engine::Material>());
  fence->AddComponent<FenceTextureOffset>();
  StepSeconds(1.0);
  const engine::Vector2 offset = renderer->material()->mainTextureOffset();
  // The texture moves a quarter of its size per second, by the same amount on both axes.
  EXPECT_NEAR(offset.x, 0.25f, 0.01f);
  EXPECT_EQ(offset.x, offset.y);
}

TEST_F(SceneScripts, LevelAttributesMakeBoundariesAndOutlineInTheEditorOnly) {
  EXPECT_EQ(LevelAttributes::GetInstance(), nullptr);
  // Asking for the instance while no level exists returns null and logs exactly one error.
  EXPECT_EQ(Errors().size(), 1u);
  GameObject* level = GameObject::Create("level");
  auto* attributes = level->AddComponent<LevelAttributes>();
  // Given as x, y, width and height, so the area runs from (-10, -5) to (10, 5); the outline's
  // corners below follow from that.
  attributes->bounds = engine::Rect(-10.0f, -5.0f, 20.0f, 10.0f);
  StepFrames(1);
  EXPECT_EQ(LevelAttributes::GetInstance(), attributes);
  GameObject* created = GameObject::Find("Created Boundaries");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->transform()->parent(), level->transform());
  EXPECT_EQ(created->transform()->childCount(), 4);
  EXPECT_NE(GameObject::Find("Bottom Boundary (Including Fallout Buffer)")
                ->GetComponent<engine::BoxCollider>(),
            nullptr);
  EXPECT_THAT(engine::Gizmos::lines(), IsEmpty());

  // The same component drew nothing in the frame before; only the editor flag makes the four
  // outline lines appear.
  engine::Application::set_isEditor(true);
  StepFrames(1);
  const auto& lines = engine::Gizmos::lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].from, Vector3(-10.0f, -5.0f, 0.0f));
  EXPECT_EQ(lines[1].to, Vector3(10.0f, 5.0f, 0.0f));
  EXPECT_FLOAT_EQ(lines[0].color.g, 0.74f);

  attributes->set_enabled(false);
  // The shared instance is cleared by disabling the component itself, with no frame in between.
  EXPECT_FALSE(LevelAttributes::instance);
}

}  // namespace
