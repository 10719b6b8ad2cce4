/*
 * Checks the camera's projections between world, viewport and screen, the choice of the main
 * camera, and whether renderers count as seen. The fixture fixes a square screen of 1000 pixels
 * and a 90 degree field of view, so that expected coordinates can be worked out by hand.
 * Visibility is queried directly on a renderer, while the callbacks to behaviours arrive only as
 * frames are stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Renderer.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Renderer;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The projections go through trigonometry and division, so components are compared with a
// tolerance instead of exactly.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Records the callbacks in order, so that a repeated or missing one shows up in the list. It has
// to sit on the same object as the renderer it listens to.
class SightWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(SightWatcher, engine::Behaviour)

 public:
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
  std::vector<std::string> heard;
};

class CameraTest : public testing_support::RuntimeFixture {
 protected:
  // A square screen gives an aspect of 1, so horizontal and vertical extents match.
  CameraTest() { engine::Screen::SetResolution(1000, 1000); }

  Camera* MakeCamera(const char* name = "Main Camera", bool tagged = true) {
    GameObject* go = GameObject::Create(name);
    if (tagged) go->set_tag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    // At 90 degrees the tangent of the half angle is 1, so the view reaches as far to each side as
    // the point is deep: at depth 10 the edges are at -10 and 10.
    camera->set_fieldOfView(90.0f);
    return camera;
  }

  Renderer* MakeRenderer(const Vector3& at) {
    GameObject* go = GameObject::Create("chest");
    go->transform()->set_position(at);
    return go->AddComponent<Renderer>();
  }
};

// ---------------------------------------------------------------- projections

TEST_F(CameraTest, PerspectiveProjectionMapsThroughTheFieldOfView) {
  Camera* camera = MakeCamera();
  // At depth 2 the right edge is at x = 2, so x = 1 is halfway from the centre to the edge: 0.5 +
  // 0.5 / 2 = 0.75. The third component carries the depth in world units.
  ExpectNear(camera->WorldToViewportPoint({1.0f, 0.0f, 2.0f}), {0.75f, 0.5f, 2.0f});
  ExpectNear(camera->WorldToScreenPoint({1.0f, 0.0f, 2.0f}), {750.0f, 500.0f, 2.0f});
  // At depth 4 the bottom edge is y = -4, which lands on pixel row 0: screen y grows upwards.
  ExpectNear(camera->WorldToScreenPoint({0.0f, -4.0f, 4.0f}), {500.0f, 0.0f, 4.0f});
  // The inverse needs the depth in z, since a pixel alone names a whole line of points.
  ExpectNear(camera->ScreenToWorldPoint({750.0f, 500.0f, 2.0f}), {1.0f, 0.0f, 2.0f});
}

TEST_F(CameraTest, AScreenRayStartsOnTheNearPlaneAndRunsThroughThePoint) {
  Camera* camera = MakeCamera();
  camera->transform()->set_position({0.0f, 1.0f, 0.0f});
  const engine::Ray ray = camera->ScreenPointToRay({750.0f, 500.0f, 0.0f});
  // The near plane is at 0.3, where halfway to the edge is x = 0.15. The camera's own height of 1
  // carries over into y.
  ExpectNear(ray.origin, {0.15f, 1.0f, 0.3f});
  EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-6f);
  // At depth 2 the ray meets the point that projects onto (750, 500).
  ExpectNear(ray.GetPoint((2.0f - 0.3f) / ray.direction.z), {1.0f, 1.0f, 2.0f});
}

TEST_F(CameraTest, OrthographicProjectionUsesTheHalfHeight) {
  Camera* camera = MakeCamera();
  camera->set_orthographic(true);
  camera->set_orthographicSize(5.0f);
  // A half height of 5 with aspect 1 makes the view span -5 to 5 both ways, whatever the depth. So
  // x = 2.5 maps to 0.75 and y = -5 to 0.
  ExpectNear(camera->WorldToViewportPoint({2.5f, -5.0f, 10.0f}), {0.75f, 0.0f, 10.0f});
  const engine::Ray ray = camera->ScreenPointToRay({750.0f, 0.0f, 0.0f});
  ExpectNear(ray.origin, {2.5f, -5.0f, 0.3f});
  // Orthographic rays are all parallel to the view; only their origin changes with the pixel.
  ExpectNear(ray.direction, Vector3::forward());
}

TEST_F(CameraTest, TheViewportSetsThePixelRectAndTheAspect) {
  Camera* camera = MakeCamera();
  // The right half of the screen: 500 by 1000 pixels, hence an aspect of 0.5.
  camera->set_rect({0.5f, 0.0f, 0.5f, 1.0f});
  EXPECT_EQ(camera->pixelRect(), engine::Rect(500.0f, 0.0f, 500.0f, 1000.0f));
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  EXPECT_EQ(camera->pixelWidth(), 500);
  // The middle of the view is the middle of its half of the screen.
  ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 3.0f}), {750.0f, 500.0f, 3.0f});
  // An aspect set by hand overrides the one derived from the pixel rect until ResetAspect brings
  // that back.
  camera->set_aspect(2.0f);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(CameraTest, ATurnedCameraLooksAlongItsForwardAxis) {
  Camera* camera = MakeCamera();
  camera->transform()->set_position({0.0f, 0.0f, -10.0f});
  camera->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  // A yaw of 90 degrees turns forward from +z to +x, so a point 5 units along x from the camera
  // lies in the centre at depth 5.
  ExpectNear(camera->WorldToViewportPoint({5.0f, 0.0f, -10.0f}), {0.5f, 0.5f, 5.0f});
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Created first but untagged, so it must be passed over as main while still being listed among
  // the enabled cameras.
  Camera* other = MakeCamera("UI Camera", false);
  Camera* first = MakeCamera("Main Camera");
  Camera* second = MakeCamera("Spare Camera");
  EXPECT_EQ(Camera::main(), first);
  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  // An inactive object takes its camera out just as disabling the component does.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_THAT(Camera::allCameras(), ElementsAre(other));
}

// ---------------------------------------------------------------- visibility

struct SightCase {
  // Becomes part of the generated test name, so it must be unique and made of letters, digits or
  // underscores, without spaces.
  const char* label;
  Vector3 at;
  bool visible;
};

class CameraSight : public CameraTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(CameraSight, ARendererIsSeenWhenItsBoxMeetsTheFrustum) {
  MakeCamera();
  EXPECT_EQ(MakeRenderer(GetParam().at)->isVisible(), GetParam().visible);
}

// The view edge at depth 10 is x = 10. The renderer at 10.4 has its centre outside, so it is seen
// only because its box reaches in; likewise the one at the origin has its centre in front of the
// near plane at 0.3 but its box extends past it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraSight,
    ::testing::Values(SightCase{"Ahead", {0.0f, 0.0f, 10.0f}, true},
                      SightCase{"Behind", {0.0f, 0.0f, -10.0f}, false},
                      SightCase{"FarToTheSide", {30.0f, 0.0f, 10.0f}, false},
                      SightCase{"PokingInAtTheEdge", {10.4f, 0.0f, 10.0f}, true},
                      SightCase{"BeyondTheFarPlane", {0.0f, 0.0f, 2000.0f}, false},
                      SightCase{"StraddlingTheNearPlane", {0.0f, 0.0f, 0.0f}, true}),
    [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.label); });

TEST_F(CameraTest, NoEnabledCameraOrAHiddenLayerMeansUnseen) {
  Renderer* renderer = MakeRenderer({0.0f, 0.0f, 10.0f});
  EXPECT_FALSE(renderer->isVisible());
  Camera* camera = MakeCamera();
  EXPECT_TRUE(renderer->isVisible());
  renderer->gameObject()->set_layer(5);
  // Clears bit 5 alone, so this camera draws every layer but the renderer's. The later -1 sets all
  // bits again.
  camera->set_cullingMask(~(1 << 5));
  EXPECT_FALSE(renderer->isVisible());
  camera->set_cullingMask(-1);
  renderer->set_enabled(false);
  EXPECT_FALSE(renderer->isVisible());
  // Each condition is restored before the next is tried, so that a single cause explains each
  // unseen result.
  renderer->set_enabled(true);
  camera->set_enabled(false);
  EXPECT_FALSE(renderer->isVisible());
}

TEST_F(CameraTest, BehavioursHearOnceWhenTheirRendererComesIntoAndOutOfSight) {
  MakeCamera();
  Renderer* renderer = MakeRenderer({0.0f, 0.0f, -10.0f});
  auto* watcher = renderer->gameObject()->AddComponent<SightWatcher>();
  // Starting out of sight is no change, so nothing is reported.
  StepFrames(2);
  EXPECT_THAT(watcher->heard, IsEmpty());
  renderer->transform()->set_position({0.0f, 0.0f, 10.0f});
  // Several frames are stepped after each move to show that only the change is reported, not each
  // frame spent in or out of sight.
  StepFrames(3);
  EXPECT_THAT(watcher->heard, ElementsAre("visible"));
  renderer->transform()->set_position({0.0f, 0.0f, -10.0f});
  StepFrames(3);
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible"));
}

TEST_F(CameraTest, ATestMayForceVisibility) {
  Renderer* renderer = MakeRenderer({0.0f, 0.0f, -10.0f});
  auto* watcher = renderer->gameObject()->AddComponent<SightWatcher>();
  // No camera exists in this test, so only the forced value can make the renderer visible. An
  // empty optional hands the decision back to the normal check.
  renderer->set_forcedVisibility(true);
  EXPECT_TRUE(renderer->isVisible());
  // A frame has to pass under each setting, or the watcher would not hear of the change.
  StepFrames(1);
  renderer->set_forcedVisibility(std::nullopt);
  StepFrames(1);
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible"));
}

}  // namespace
}  // namespace engine_test
