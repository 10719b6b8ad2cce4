/*
 * Presses the back key in small hand-built scenes and checks which object, if one does, receives
 * the "Send" message. The fixture places a popup and a handler once per test, and the tests add
 * panels and buttons around them. Buttons carry a component that appends its object's name to a
 * static list, so the outcome is read from that list and from whether the popup is still open. The
 * last test calls the handler's search function directly, without a key.
 */
#include "game/ui/controls/BackButtonHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "tests/support/UIFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A button that records being pressed by the back key.
class Pressed : public engine::Behaviour {
  ENGINE_COMPONENT(Pressed, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"Send", &Pressed::Send}});
  }
  void Send() { presses.push_back(gameObject()->name()); }
  // Static, so the list is shared by all buttons and outlives each test; the fixture's constructor
  // and the case loop clear it before use.
  static inline std::vector<std::string> presses;
};

class BackKeyTest : public testing_support::UIFixture {
 protected:
  BackKeyTest() {
    Pressed::presses.clear();
    Place("Prefabs/PopUp");
    GameObject::Create("Handler")->AddComponent<BackButtonHandler>();
  }

  // A panel with a back button (tagged, under a plain child) unless told not.
  static GameObject* Panel(const std::string& name, bool withBack = true) {
    GameObject* panel = GameObject::Create(name);
    GameObject* frame = Child(panel, "Frame");
    // The button's name derives from the panel's, so "ItemForge" yields "ItemForge back" and a
    // recorded press tells which panel was chosen.
    if (withBack) Child(frame, name + " back", true);
    return panel;
  }
  static GameObject* Child(GameObject* parent, const std::string& name, bool back = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    if (back) {
      go->set_tag("BackButton");
      go->AddComponent<Pressed>();
    }
    return go;
  }
};

struct BackCase {
  const char* name;
  // A trailing '-' asks for a panel without its back button; other names not handled specially in
  // the loop become panels with one.
  std::vector<std::string> open;  // objects in the scene, in order
  float timeScale;
  std::vector<std::string> pressed;
  bool popupAfter;
};

TEST_F(BackKeyTest, TheKeyGoesToTheFirstOfTutorialPopupPanelBackButtonAndPause) {
  // Most cases open two rivals to fix the order between them. An open panel lacking a back button
  // still uses up the key: with "Panel_about-" and "loose" nothing is pressed, although "loose"
  // alone would qualify.
  const BackCase cases[] = {
      {"tutorial over all", {"TutorialPanel", "PopUp", "ItemForge", "btnPause"}, 1, {}, true},
      {"popup over the forge", {"PopUp", "ItemForge"}, 0, {}, false},
      {"forge before about", {"Panel_about", "ItemForge"}, 0, {"ItemForge back"}, false},
      {"about before settings", {"Panel_Settings", "Panel_about"}, 0, {"Panel_about back"}, false},
      {"settings", {"Panel_Settings", "loose"}, 0, {"Panel_Settings back"}, false},
      {"a panel without its back button", {"Panel_about-", "loose"}, 0, {}, false},
      {"any back button", {"loose", "btnPause"}, 1, {"loose"}, false},
      {"pause while playing", {"btnPause"}, 1, {"btnPause"}, false},
      {"no pause while paused", {"btnPause"}, 0, {}, false},
      {"nothing open", {}, 1, {}, false},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pressed::presses.clear();
    std::vector<GameObject*> made;
    for (const std::string& name : c.open) {
      if (name == "PopUp") {
        PopUpManager::instance->Show("t", "m", PopUpManager::PopUpButtons::YES, nullptr, nullptr,
                                     0.0f);
      } else if (name == "loose" || name == "btnPause") {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Pressed>();
        // "btnPause" stays untagged, so the key can reach it by its name but not as a general back
        // button.
        if (name == "loose") go->set_tag("BackButton");
        made.push_back(go);
      } else if (name == "TutorialPanel") {
        made.push_back(GameObject::Create(name));
      } else if (name.back() == '-') {
        // The mark is cut off, so the handler meets the real panel name: "Panel_about-" becomes
        // "Panel_about".
        made.push_back(Panel(name.substr(0, name.size() - 1), false));
      } else {
        made.push_back(Panel(name));
      }
    }
    engine::Time::set_timeScale(c.timeScale);
    Back();
    EXPECT_THAT(Pressed::presses, ElementsAreArray(c.pressed));
    EXPECT_EQ(Popup().has_value(), c.popupAfter);
    // The popup is shared by the cases and the tutorial case leaves it open, so it is closed here
    // before the next one.
    PopUpManager::instance->Hide();
    // Immediate destruction keeps this case's names from being found in the next.
    for (GameObject* go : made) engine::Object::DestroyImmediate(go);
  }
}

TEST_F(BackKeyTest, OnlyTheFrameTheKeyGoesDownCountsAndTheSpaceBarIsABackKeyToo) {
  GameObject* pause = GameObject::Create("btnPause");
  pause->AddComponent<Pressed>();
  engine::Input::SimulateKeyDown(engine::KeyCode::Space);
  // Five frames pass after one key press; a handler that reacted to a held key would record
  // "btnPause" more than once.
  StepFrames(5);
  EXPECT_THAT(Pressed::presses, ElementsAre("btnPause"));
}

TEST_F(BackKeyTest, APanelsBackButtonIsFoundSelfFirstThenDepthFirst) {
  GameObject* panel = Panel("Panel_about", false);
  GameObject* first = Child(panel, "first");
  // "deep" is one level lower than "second" but under the earlier child, so a breadth-first search
  // would return "second" and fail.
  Child(first, "deep", true);
  Child(panel, "second", true);
  EXPECT_EQ(BackButtonHandler::FindFirstChildActiveBackButton(panel)->name(), "deep");
  // Switching off the parent takes "deep" out of the search too, though its own object was not
  // switched off.
  first->SetActive(false);
  EXPECT_EQ(BackButtonHandler::FindFirstChildActiveBackButton(panel)->name(), "second");
  panel->set_tag("BackButton");
  EXPECT_EQ(BackButtonHandler::FindFirstChildActiveBackButton(panel), panel);
  EXPECT_EQ(BackButtonHandler::FindFirstChildActiveBackButton(nullptr), nullptr);
}

}  // namespace
}  // namespace game_test
