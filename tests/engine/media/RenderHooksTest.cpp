/*
 * Checks the order in which render hooks reach behaviours and when gizmo drawing happens.
 * Listeners append their name and hook to one global list as the runtime steps a frame, and the
 * tests compare the whole list, so a missing, extra or misplaced call fails. Gizmo lines are read
 * back from the engine's own record instead.
 */
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Gizmos.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> g_heard;

class RenderListener : public engine::Behaviour {
  ENGINE_COMPONENT(RenderListener, engine::Behaviour)

 public:
  void OnPreRender() override { g_heard.push_back(name() + " pre"); }
  void OnPostRender() override { g_heard.push_back(name() + " post"); }
  void OnGUI() override { g_heard.push_back(name() + " gui"); }
  void OnDrawGizmos() override {
    engine::Gizmos::set_color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine::Gizmos::DrawLine(engine::Vector3::zero(), engine::Vector3::up());
  }
};

class RenderHooks : public testing_support::RuntimeFixture {
 protected:
  // The list is global and outlives a test, so each test starts by emptying it.
  RenderHooks() { g_heard.clear(); }

  // The listener sits on the camera's own object, because the pre and post hooks go to behaviours
  // beside the camera that renders.
  RenderListener* MakeCamera(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::Camera>();
    return go->AddComponent<RenderListener>();
  }
};

TEST_F(RenderHooks, EachCameraHearsAroundItsRenderBeforeTheGui) {
  MakeCamera("first");
  RenderListener* second = MakeCamera("second");
  // Without a camera on its object, this listener hears just the GUI hook.
  GameObject::Create("plain")->AddComponent<RenderListener>();
  StepFrames(1);
  EXPECT_THAT(g_heard, ElementsAre("first pre", "first post", "second pre", "second post",
                                   "first gui", "second gui", "plain gui"));
  // A disabled camera renders nothing, and a disabled listener hears nothing.
  g_heard.clear();
  // The two switches are crossed: "second" loses its camera but still hears the GUI, while "first"
  // still renders but its listener is silent.
  second->GetComponent<engine::Camera>()->set_enabled(false);
  GameObject::Find("first")->GetComponent<RenderListener>()->set_enabled(false);
  StepFrames(1);
  EXPECT_THAT(g_heard, ElementsAre("second gui", "plain gui"));
}

TEST_F(RenderHooks, SceneViewDrawingRunsInTheEditorOnlyAndIsRecorded) {
  GameObject::Create("plain")->AddComponent<RenderListener>();
  StepFrames(1);
  EXPECT_THAT(engine::Gizmos::lines(), IsEmpty());
  engine::Application::set_isEditor(true);
  // Two frames leave one line, so the record holds the latest frame's drawing and does not grow.
  StepFrames(2);
  ASSERT_EQ(engine::Gizmos::lines().size(), 1u);
  EXPECT_EQ(engine::Gizmos::lines()[0].to, engine::Vector3::up());
  EXPECT_EQ(engine::Gizmos::lines()[0].color.r, 1.0f);
}

}  // namespace
