/*
 * Tests the camera components by setting a known screen size and comparing the resulting sizes,
 * positions and viewports with values worked out by hand. The tiled background depends on the
 * pixel camera, whose scale turns screen pixels into world units, while the follower, the
 * letterbox and the border work with an ordinary Camera. Some components act as soon as they are
 * added and others in a stepped frame, so the tests set their inputs before the step that reads
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/camera/CameraDrawBorder2D.h"
#include "utility/camera/LetterBox.h"
#include "utility/camera/PixelPerfectCamera2D.h"
#include "utility/camera/SmoothFollow2D.h"
#include "utility/camera/TiledBg2D.h"

namespace utility_test {
namespace {

using Brumel::LetterBox;
using Brumel::PixelPerfectCamera2D;
using Brumel::SmoothFollow2D;
using Brumel::TiledBg2D;
using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CameraUtilitiesTest : public testing_support::RuntimeFixture {
 protected:
  // The expected numbers below rest on this size unless a test sets another.
  CameraUtilitiesTest() { Screen::SetResolution(1920, 1080); }

  PixelPerfectCamera2D* MakePixelCamera(bool orthographic = true) {
    GameObject* go = GameObject::Create("camera");
    // The projection is set before the pixel camera is added, because that component computes its
    // scale while it is being added.
    go->AddComponent<Camera>()->set_orthographic(orthographic);
    return go->AddComponent<PixelPerfectCamera2D>();
  }
};

TEST_F(CameraUtilitiesTest, PixelCameraFitsTheNativeHeightOrWidth) {
  PixelPerfectCamera2D* pixel = MakePixelCamera();
  Camera* camera = pixel->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(pixel->scale(), 6.75f);
  // Half the screen height divided by the scale: 1080 * 0.5 / 6.75 = 80.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 80.0f);
  EXPECT_FLOAT_EQ(pixel->pixelsToUnits(), 6.75f);

  pixel->set_basedOn(PixelPerfectCamera2D::BasedOn::width);
  pixel->set_basePixelToUnits(2.0f);
  // Called after both setters, so that the new base and the new factor are used together. The
  // scale becomes 1920 / 240 = 8, and pixelsToUnits is 8 * 2 = 16.
  pixel->Resize();
  EXPECT_FLOAT_EQ(pixel->scale(), 8.0f);
  // 1920 * 0.5 / (8 * 2) / (1920 / 1080)
  EXPECT_NEAR(camera->orthographicSize(), 33.75f, 1e-4f);
  EXPECT_FLOAT_EQ(pixel->pixelsToUnits(), 16.0f);
}

TEST_F(CameraUtilitiesTest, PixelCameraLeavesAPerspectiveCameraAlone) {
  PixelPerfectCamera2D* pixel = MakePixelCamera(false);
  // Both values are still the ones from before any fitting, since a perspective view has no
  // orthographic size to adjust.
  EXPECT_FLOAT_EQ(pixel->scale(), 1.0f);
  EXPECT_FLOAT_EQ(pixel->GetComponent<Camera>()->orthographicSize(), 5.0f);
}

TEST_F(CameraUtilitiesTest, MainIsTheLastMadeThenAnyFoundThenNoneWithAWarning) {
  PixelPerfectCamera2D* first = MakePixelCamera();
  PixelPerfectCamera2D* second = MakePixelCamera();
  EXPECT_EQ(PixelPerfectCamera2D::main(), second);
  // Destroyed immediately, so that the next lookup has to fall back on the remaining camera
  // without a frame in between.
  engine::Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(PixelPerfectCamera2D::main(), first);
  engine::Object::DestroyImmediate(first->gameObject());
  Brumel::DebugU::set_enabled(false);
  ClearLog();
  EXPECT_EQ(PixelPerfectCamera2D::main(), nullptr);
  EXPECT_EQ(Warnings().size(), 1u);  // whatever the debug switch says
}

TEST_F(CameraUtilitiesTest, TiledBackgroundCoversTheScreenInWholeTiles) {
  MakePixelCamera();
  GameObject* quad = GameObject::Create("bg");
  auto* renderer = quad->AddComponent<engine::Renderer>();
  renderer->set_sharedMaterial(std::make_shared<engine::Material>("bg"));
  auto* tiled = quad->AddComponent<TiledBg2D>();
  tiled->set_scaleHor(true);
  StepFrames(1);  // starts and resizes to the screen
  // The width is 1920 / 6.75 = 284.4 units. Tiles of 32 units make that 8.9, rounded up to 9, so
  // the quad becomes 9 * 32 = 288 wide. The height is not scaled and stays one tile.
  EXPECT_EQ(quad->transform()->localScale(), Vector3(288.0f, 32.0f, 1.0f));
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureScale(), engine::Vector2(9.0f, 1.0f));

  tiled->set_scaleVer(true);
  // One tile is 32 * 6.75 = 216 pixels high, so a single extra row of pixels asks for a sixth
  // tile: 6 * 32 = 192.
  tiled->Resize(1920, 1081);  // 1081 / 216 is just over 5
  EXPECT_EQ(quad->transform()->localScale(), Vector3(288.0f, 192.0f, 1.0f));
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureScale(), engine::Vector2(9.0f, 6.0f));
}

TEST_F(CameraUtilitiesTest, TiledBackgroundWithoutPixelCameraWarnsAndChangesNothing) {
  GameObject* quad = GameObject::Create("bg");
  auto* tiled = quad->AddComponent<TiledBg2D>();
  tiled->Resize(100, 100);
  EXPECT_THAT(Warnings(), Contains("[TiledBg2D] No PixelPerfectCamera2D instantiated;"));
  EXPECT_EQ(quad->transform()->localScale(), Vector3::one());
}

class SmoothFollow2DTest : public CameraUtilitiesTest {
 protected:
  SmoothFollow2DTest() {
    target_ = GameObject::Create("hero")->transform();
    GameObject* go = GameObject::Create("follower");
    // The depth must be set before the component is added, because the follower keeps the z it
    // finds at that moment.
    go->transform()->set_position({0.0f, 0.0f, -10.0f});
    follow_ = go->AddComponent<SmoothFollow2D>();
    follow_->set_target(target_);
  }
  Vector3 position() const { return follow_->transform()->position(); }

  engine::Transform* target_ = nullptr;
  SmoothFollow2D* follow_ = nullptr;
};

TEST_F(SmoothFollow2DTest, StaysInsideTheDeadZoneAndClosesInOutsideIt) {
  // On x the distance of 0.5 is inside the dead zone and is ignored. On y the distance of 3 is
  // outside it, so the step is 3 * 4 * 0.1 = 1.2. The target's own z of 7 is never taken over.
  target_->set_position({0.5f, 3.0f, 7.0f});
  StepFrames(1, 0.1);
  EXPECT_FLOAT_EQ(position().x, 0.0f);
  EXPECT_FLOAT_EQ(position().y, 3.0f * 4.0f * 0.1f);
  EXPECT_FLOAT_EQ(position().z, -10.0f);  // the depth it had when made

  // Without smoothing the follower jumps straight to the target, and the 0.5 on x that was ignored
  // before is now followed too.
  follow_->m_smooth = false;
  StepFrames(1, 0.1);
  EXPECT_EQ(position(), Vector3(0.5f, 3.0f, -10.0f));
}

TEST_F(SmoothFollow2DTest, FollowingNeedsATarget) {
  EXPECT_TRUE(follow_->isFollowing());
  follow_->set_isFollowing(false);
  target_->set_position({5.0f, 5.0f, 0.0f});
  StepFrames(1, 0.1);
  EXPECT_EQ(position(), Vector3(0.0f, 0.0f, -10.0f));

  follow_->set_target(nullptr);
  // Without a target the request is refused, not remembered, which is why setting a target
  // afterwards does not start the movement.
  follow_->set_isFollowing(true);
  EXPECT_FALSE(follow_->isFollowing());
  follow_->set_target(target_);
  EXPECT_FALSE(follow_->isFollowing());  // stays off until set again
}

TEST_F(SmoothFollow2DTest, BoundsKeepTheViewInsideTheLevel) {
  GameObject* camGo = GameObject::Create("cam");
  camGo->transform()->set_position({0.0f, 0.0f, -5.0f});
  Camera* camera = camGo->AddComponent<Camera>();
  camera->set_orthographic(true);
  camera->set_orthographicSize(2.0f);  // a view 2 high each way and 2 * 16/9 wide
  GameObject* level = GameObject::Create("level");
  auto* box = level->AddComponent<engine::BoxCollider>();
  box->set_size({40.0f, 10.0f, 1.0f});
  // Brings the physics world up to date with the new box, so that the bounds read by
  // SetCameraLimit are current.
  engine::Physics::SyncTransforms();

  // The camera is set as an editor would, before the rig wakes.
  GameObject* rig = GameObject::Create("rig");
  rig->SetActive(false);
  auto* follow = rig->AddComponent<SmoothFollow2D>();
  EXPECT_FALSE(follow->hasBounds());
  follow->m_camera = camera;
  rig->SetActive(true);
  follow->SetCameraLimit(box);
  EXPECT_TRUE(follow->hasBounds());
  follow->set_target(target_);
  follow->m_smooth = false;

  const float halfWidth = 2.0f * 1920.0f / 1080.0f;
  // The target is far outside on both axes. The level spans -20 to 20 and -5 to 5, and the view
  // reaches about 3.56 and 2 from its centre, so the camera stops at about 16.44 and at -3.
  target_->set_position({100.0f, -100.0f, 0.0f});
  StepFrames(1);
  // The rig's own object stays; the camera moves.
  EXPECT_EQ(follow->transform()->position(), Vector3::zero());
  EXPECT_NEAR(camGo->transform()->position().x, 20.0f - halfWidth, 1e-4f);
  EXPECT_FLOAT_EQ(camGo->transform()->position().y, -5.0f + 2.0f);
  EXPECT_FLOAT_EQ(camGo->transform()->position().z, -5.0f);

  // Bounds narrower than the view: below the lower limit gives it, else the upper.
  box->set_size({2.0f, 10.0f, 1.0f});
  engine::Physics::SyncTransforms();
  follow->SetCameraLimit(box);
  // The level now spans only -1 to 1, so the lower limit, -1 + 3.56 = 2.56, lies above the upper
  // one, 1 - 3.56 = -2.56. A target at -50 is below the lower limit and gives 2.56.
  target_->set_position({-50.0f, 0.0f, 0.0f});
  StepFrames(1);
  EXPECT_NEAR(camGo->transform()->position().x, -1.0f + halfWidth, 1e-4f);
  // A target at 50 is not below the lower limit, so the upper one applies and gives about -2.56.
  target_->set_position({50.0f, 0.0f, 0.0f});
  StepFrames(1);
  EXPECT_NEAR(camGo->transform()->position().x, 1.0f - halfWidth, 1e-4f);
}

TEST_F(CameraUtilitiesTest, LetterBoxNarrowsTheViewportToABandOfTheAspect) {
  struct Case {
    LetterBox::Orientation orientation;
    LetterBox::AspectRatio ratio;
    float aspect;
  };
  // Portrait turns the ratio over, so 16 by 9 is expected as 9 / 16.
  const Case cases[] = {
      {LetterBox::Orientation::Landscape, LetterBox::AspectRatio::Aspect3by2, 1.5f},
      {LetterBox::Orientation::Landscape, LetterBox::AspectRatio::Aspect16by9, 16.0f / 9.0f},
      {LetterBox::Orientation::Landscape, LetterBox::AspectRatio::Aspect16by10, 1.6f},
      {LetterBox::Orientation::Portrait, LetterBox::AspectRatio::Aspect16by9, 9.0f / 16.0f},
  };
  Screen::SetResolution(2000, 1000);
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("cam");
    Camera* camera = go->AddComponent<Camera>();
    auto* box = go->AddComponent<LetterBox>();
    // Set between adding the component and the first frame, which is when the viewport is computed
    // from these fields.
    box->m_orientation = c.orientation;
    box->m_aspectRation = c.ratio;
    StepFrames(1);
    const float r = 2.0f / c.aspect;
    EXPECT_FLOAT_EQ(box->m_aspect, c.aspect);
    EXPECT_FLOAT_EQ(camera->rect().height, r);
    EXPECT_FLOAT_EQ(camera->rect().y, (1.0f - r) * 0.5f);
    EXPECT_FLOAT_EQ(camera->rect().x, 0.0f);
    EXPECT_FLOAT_EQ(camera->rect().width, 1.0f);
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(CameraUtilitiesTest, LetterBoxTakesTheMainCameraElseRemovesItself) {
  GameObject* mainGo = GameObject::Create("main");
  // The "ui" object has no camera of its own, so the letterbox must find this one by its tag.
  mainGo->set_tag("MainCamera");
  Camera* main = mainGo->AddComponent<Camera>();
  auto* box = GameObject::Create("ui")->AddComponent<LetterBox>();
  EXPECT_EQ(box->m_targetCamera.get(), main);

  engine::Object::DestroyImmediate(mainGo);
  Brumel::DebugU::set_enabled(true);
  ClearLog();
  GameObject* lone = GameObject::Create("lone");
  lone->AddComponent<LetterBox>();
  EXPECT_THAT(Warnings(), ElementsAre("No camare has been found."));
  // The component removes itself once the frame is over. Its object stays, which is why it can
  // still be asked for the component.
  StepFrames(1);
  EXPECT_EQ(lone->GetComponent<LetterBox>(), nullptr);

  Brumel::DebugU::set_enabled(false);
  ClearLog();
  GameObject::Create("quiet")->AddComponent<LetterBox>();
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(CameraUtilitiesTest, BorderOutlinesTheOrthographicViewInTheObjectsSpace) {
  GameObject* go = GameObject::Create("cam");
  go->transform()->set_position({10.0f, 0.0f, 0.0f});
  go->transform()->set_localScale({2.0f, 2.0f, 2.0f});
  Camera* camera = go->AddComponent<Camera>();
  camera->set_aspect(2.0f);
  camera->set_orthographicSize(3.0f);
  auto* border = go->AddComponent<Brumel::CameraDrawBorder2D>();
  std::vector<Brumel::SceneLine> lines;

  border->OnDrawSceneOverlay(lines);  // finds its camera, draws nothing yet
  EXPECT_EQ(border->m_targetCamera.get(), camera);
  EXPECT_THAT(lines, IsEmpty());
  border->OnDrawSceneOverlay(lines);  // perspective: nothing
  EXPECT_THAT(lines, IsEmpty());

  camera->set_orthographic(true);
  border->OnDrawSceneOverlay(lines);
  // Half the height is 3 and half the width is 3 * 2 = 6. These corners are in the object's own
  // space, before its position and scale are applied.
  EXPECT_EQ(border->topLeft, Vector3(6.0f, 3.0f, 0.0f));
  EXPECT_EQ(border->bottomRight, Vector3(-6.0f, -3.0f, 0.0f));
  ASSERT_EQ(lines.size(), 4u);
  // The same corners in the world, doubled by the scale and moved by 10 on x: 10 + 2 * 6 = 22, 10
  // - 2 * 6 = -2 and 2 * 3 = 6.
  const Vector3 tl{22.0f, 6.0f, 0.0f}, bl{22.0f, -6.0f, 0.0f};
  const Vector3 br{-2.0f, -6.0f, 0.0f}, tr{-2.0f, 6.0f, 0.0f};
  const std::pair<Vector3, Vector3> expected[] = {{tl, bl}, {bl, br}, {br, tr}, {tr, tl}};
  // The order matters as well: each line starts where the previous one ended, and the last returns
  // to the first corner.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].from, expected[i].first) << i;
    EXPECT_EQ(lines[i].to, expected[i].second) << i;
    EXPECT_FLOAT_EQ(lines[i].color.g, 0.5f);
  }
}

}  // namespace
}  // namespace utility_test
