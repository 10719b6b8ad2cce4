/*
 * Checks that a collider hears the pointer come onto it, once per entry. World points are turned
 * into mouse positions through the main camera, the runtime is stepped, and behaviours on two
 * boxes append their names to a global list. The list's order and length show both which box was
 * entered and that staying on it adds nothing.
 */
#include "platform/engine/physics/PointerHover.h"

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> g_entered;

class Hoverable : public engine::Behaviour {
  ENGINE_COMPONENT(Hoverable, engine::Behaviour)

 public:
  void OnMouseEnter() override { g_entered.push_back(name()); }
};

class PointerHoverTest : public testing_support::RuntimeFixture {
 protected:
  PointerHoverTest() {
    g_entered.clear();
    engine::Screen::SetResolution(1000, 1000);
    // The tag is what makes Camera::main() find this camera. It stays at the origin looking along
    // z, with the boxes 10 ahead and 2 to each side.
    GameObject* camera = GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>();
    MakeBox("left", Vector3(-2.0f, 0.0f, 10.0f), false);
    MakeBox("right", Vector3(2.0f, 0.0f, 10.0f), true);
  }

  static void MakeBox(const char* name, const Vector3& at, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->AddComponent<engine::BoxCollider>()->set_isTrigger(trigger);
    go->AddComponent<Hoverable>();
  }
  // Where a world point shows on the screen.
  static void PointAt(const Vector3& world) {
    // Needs an active main camera, so a test that switches the camera off must point first.
    Input::SetMousePosition(engine::Camera::main()->WorldToScreenPoint(world));
  }
};

TEST_F(PointerHoverTest, ColliderHearsWhenThePointerComesOntoIt) {
  // The unit boxes end at x = -1.5 and 1.5, so the middle lies clear of both.
  PointAt(Vector3(0.0f, 0.0f, 10.0f));  // between the boxes
  StepFrames(1);
  EXPECT_THAT(g_entered, IsEmpty());
  PointAt(Vector3(-2.0f, 0.0f, 10.0f));
  StepFrames(2);                        // staying on it is no second entry
  PointAt(Vector3(2.0f, 0.0f, 10.0f));  // triggers count too
  StepFrames(1);
  PointAt(Vector3(-2.0f, 0.0f, 10.0f));
  StepFrames(1);
  // The second "left" shows that coming back after leaving counts as a new entry.
  EXPECT_THAT(g_entered, ElementsAre("left", "right", "left"));
}

TEST_F(PointerHoverTest, NoMainCameraNoEntry) {
  PointAt(Vector3(-2.0f, 0.0f, 10.0f));
  // The pointer already lies over the left box, so the empty list is due to the missing camera and
  // not to a miss.
  GameObject::Find("Main Camera")->SetActive(false);
  StepFrames(1);
  EXPECT_THAT(g_entered, IsEmpty());
}

}  // namespace
