/*
 * Checks that widget components stored in a content file arrive with the right field values and
 * references, and that copies of the loaded tree then work. Tests take the loaded template from
 * Shipped and find objects in it by path. Field values are read on the template itself, before any
 * component has woken, whereas behaviour is tested on an instantiated copy after a frame has been
 * stepped. A separate test checks the component registry by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/LinkWidgetComponents.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIAnchor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIButtonColor.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIFollowTarget.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIJoystick.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILocalize.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/widgets/Recorder.h"

namespace widgets_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kTemplate = "Tests/widget_components";

class WidgetFields : public testing_support::RuntimeFixture {
 protected:
  // Runs before each test body, so it comes ahead of the registry lookups and the loading of the
  // template.
  WidgetFields() { LinkWidgetComponents(); }

  // Returns the loaded template, not a copy. The expectations here record a failure but do not
  // stop the test, so callers assert on the pointer before they use it. Any error logged while
  // loading also counts as a failure.
  GameObject* Shipped() {
    GameObject* ui = engine::Resources::Load(kTemplate);
    EXPECT_NE(ui, nullptr);
    EXPECT_THAT(Errors(), IsEmpty());
    return ui;
  }

  // Takes a path below the root, such as "bar/fill", and returns null when nothing is found there.
  static GameObject* Child(GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
  }
};

// Content names components by string, so a widget must be found under its name and report that
// same name as its type. The assertion on a name that is not found ends the test, and the trace
// tells which one it was.
TEST_F(WidgetFields, TheRegistryNamesEveryWidget) {
  for (const char* name :
       {"UIRoot",        "UIPanel",        "UIWidget",        "UILabel",         "UISprite",
        "UIButtonColor", "UIButton",       "UIButtonMessage", "UIEventListener", "UILocalize",
        "TweenAlpha",    "TweenColor",     "TweenPosition",   "TweenRotation",   "TweenScale",
        "UIGrid",        "UITable",        "UIScrollView",    "UIProgressBar",   "UISlider",
        "UIAnchor",      "UIFollowTarget", "UIJoystick",      "UIFont",          "SpringPanel"}) {
    SCOPED_TRACE(name);
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type->name(), name);
    // The name must stand for one component alone, or a lookup could not tell which was meant.
    EXPECT_FALSE(entry->ambiguous);
  }
}

// Pairs the path of an object, empty for the root, with the checks to run on it. The check also
// gets the root, so that a reference held by one object can be compared with another object in the
// same tree.
struct FieldCase {
  const char* object;
  std::function<void(GameObject& go, GameObject& root)> check;
};

// Read on the template itself: nothing there has woken, so each value is the file's.
TEST_F(WidgetFields, EveryKindArrivesWithItsValues) {
  // Each check is a lambda of its own, so a failed ASSERT leaves only that lambda and the
  // remaining objects are still checked.
  const std::vector<FieldCase> cases = {
      {"",
       [](GameObject& go, GameObject&) {
         const auto* root = go.GetComponent<UIRoot>();
         ASSERT_NE(root, nullptr);
         EXPECT_EQ(root->manualWidth, 1920);
         EXPECT_EQ(root->manualHeight, 1080);
         const auto* panel = go.GetComponent<UIPanel>();
         ASSERT_NE(panel, nullptr);
         EXPECT_EQ(panel->alpha(), 0.5f);
         EXPECT_EQ(panel->depth(), 4);
       }},
      {"widget",
       [](GameObject& go, GameObject&) {
         const auto* widget = go.GetComponent<UIWidget>();
         ASSERT_NE(widget, nullptr);
         EXPECT_EQ(widget->color(), Color(1, 0, 0, 0.5f));
         EXPECT_EQ(widget->depth(), 2);
         EXPECT_EQ(widget->width(), 64);
         EXPECT_EQ(widget->height(), 32);
       }},
      {"label",
       [](GameObject& go, GameObject&) {
         const auto* label = go.GetComponent<UILabel>();
         ASSERT_NE(label, nullptr);
         // The markup is kept as plain text in the field whether or not supportEncoding is on; the
         // setting matters when the text is shown.
         EXPECT_EQ(label->text(), "[ff0000]Hello[-]");
         EXPECT_FALSE(label->supportEncoding);
         EXPECT_EQ(label->color(), Color(0, 1, 0, 1));
         EXPECT_EQ(label->width(), 300);
       }},
      {"sprite",
       [](GameObject& go, GameObject&) {
         const auto* sprite = go.GetComponent<UISprite>();
         ASSERT_NE(sprite, nullptr);
         EXPECT_EQ(sprite->atlas(), "Main");
         EXPECT_EQ(sprite->spriteName(), "btn_ok");
         EXPECT_EQ(sprite->fillAmount(), 0.25f);
       }},
      {"button",
       [](GameObject& go, GameObject& root) {
         const auto* button = go.GetComponent<UIButton>();
         ASSERT_NE(button, nullptr);
         // A reference to another object must resolve to that very object in the loaded tree, so
         // pointers are compared and not names.
         EXPECT_EQ(button->tweenTarget.get(), Child(root, "sprite"));
         EXPECT_EQ(button->hover, Color(1, 1, 0, 1));
         EXPECT_EQ(button->pressed, Color(0.5f, 0.5f, 0.5f, 1));
         EXPECT_EQ(button->disabledColor, Color(0.2f, 0.2f, 0.2f, 1));
         // 0.3 has no exact binary form. Plain equality works here because the loaded value and
         // the literal are expected to round to the same float.
         EXPECT_EQ(button->duration, 0.3f);
         const auto* message = go.GetComponent<UIButtonMessage>();
         ASSERT_NE(message, nullptr);
         EXPECT_EQ(message->target.get(), Child(root, "receiver"));
         // The message is stored by name. The click test below relies on Recorder declaring
         // SelectSkill under exactly this string.
         EXPECT_EQ(message->functionName, "SelectSkill");
         EXPECT_EQ(message->trigger, UIButtonMessage::Trigger::OnClick);
         EXPECT_TRUE(message->includeChildren);
         EXPECT_NE(go.GetComponent<UIEventListener>(), nullptr);
       }},
      {"tinted",
       [](GameObject& go, GameObject&) {
         const auto* tint = go.GetComponent<UIButtonColor>();
         ASSERT_NE(tint, nullptr);
         EXPECT_EQ(tint->duration, 0.5f);
         // With nothing woken yet, the target is still null and no component has filled in a
         // default.
         EXPECT_EQ(tint->tweenTarget.get(), nullptr);
       }},
      {"localized",
       [](GameObject& go, GameObject&) {
         const auto* localize = go.GetComponent<UILocalize>();
         ASSERT_NE(localize, nullptr);
         EXPECT_EQ(localize->key, "Play");
       }},
      {"tweens",
       [](GameObject& go, GameObject&) {
         const auto* alpha = go.GetComponent<TweenAlpha>();
         ASSERT_NE(alpha, nullptr);
         EXPECT_EQ(alpha->from, 0.0f);
         EXPECT_EQ(alpha->to, 0.5f);
         // The fields from here down to enabled belong to tweens in general. They are checked on
         // this one alone, and the other kinds only on the fields that are their own.
         EXPECT_EQ(alpha->method, UITweener::Method::EaseOut);
         EXPECT_EQ(alpha->style, UITweener::Style::Loop);
         EXPECT_EQ(alpha->delay, 0.5f);
         EXPECT_EQ(alpha->duration, 2.0f);
         EXPECT_FALSE(alpha->ignoreTimeScale);
         EXPECT_TRUE(alpha->steeperCurves);
         EXPECT_EQ(alpha->tweenGroup, 3);
         // The enabled state is loaded too, so a tween can be stored switched off and wait to be
         // started.
         EXPECT_FALSE(alpha->enabled());
         const auto* color = go.GetComponent<TweenColor>();
         ASSERT_NE(color, nullptr);
         EXPECT_EQ(color->from, Color(1, 0, 0, 1));
         EXPECT_EQ(color->to, Color(0, 0, 1, 1));
         const auto* position = go.GetComponent<TweenPosition>();
         ASSERT_NE(position, nullptr);
         EXPECT_EQ(position->to, Vector3(10, 20, 0));
         EXPECT_TRUE(position->worldSpace);
         const auto* rotation = go.GetComponent<TweenRotation>();
         ASSERT_NE(rotation, nullptr);
         EXPECT_EQ(rotation->to, Vector3(0, 0, 90));
         EXPECT_TRUE(rotation->quaternionLerp);
         const auto* scale = go.GetComponent<TweenScale>();
         ASSERT_NE(scale, nullptr);
         EXPECT_EQ(scale->from, Vector3(1, 1, 1));
         EXPECT_EQ(scale->to, Vector3(2, 2, 2));
       }},
      {"grid",
       [](GameObject& go, GameObject&) {
         const auto* grid = go.GetComponent<UIGrid>();
         ASSERT_NE(grid, nullptr);
         EXPECT_EQ(grid->arrangement, UIGrid::Arrangement::Vertical);
         EXPECT_EQ(grid->sorting, UIGrid::Sorting::Alphabetic);
         EXPECT_EQ(grid->cellWidth, 120.0f);
         EXPECT_EQ(grid->cellHeight, 80.0f);
         EXPECT_EQ(grid->maxPerLine, 3);
         EXPECT_FALSE(grid->hideInactive);
         // Still set because no frame has run; a live grid would clear the flag when it lays out
         // its children.
         EXPECT_TRUE(grid->repositionNow);
       }},
      {"table",
       [](GameObject& go, GameObject&) {
         const auto* table = go.GetComponent<UITable>();
         ASSERT_NE(table, nullptr);
         EXPECT_EQ(table->columns, 2);
         EXPECT_EQ(table->direction, UITable::Direction::Up);
         EXPECT_EQ(table->sorting, UITable::Sorting::Alphabetic);
         EXPECT_EQ(table->padding, Vector2(4, 6));
         EXPECT_FALSE(table->hideInactive);
       }},
      {"scroll",
       [](GameObject& go, GameObject&) {
         const auto* scroll = go.GetComponent<UIScrollView>();
         ASSERT_NE(scroll, nullptr);
         EXPECT_EQ(scroll->movement, UIScrollView::Movement::Vertical);
       }},
      {"bar",
       [](GameObject& go, GameObject& root) {
         const auto* bar = go.GetComponent<UIProgressBar>();
         ASSERT_NE(bar, nullptr);
         // This reference is to a component, not an object, so it has to resolve to the sprite on
         // bar/fill.
         EXPECT_EQ(bar->foregroundWidget.get(), Child(root, "bar/fill")->GetComponent<UISprite>());
         // Only the stored value is checked at this point. Its effect on the sprite's fill appears
         // once a copy has started, in the last test.
         EXPECT_EQ(bar->value(), 0.25f);
       }},
      {"slider",
       [](GameObject& go, GameObject&) {
         const auto* slider = go.GetComponent<UISlider>();
         ASSERT_NE(slider, nullptr);
         EXPECT_EQ(slider->value(), 0.75f);
       }},
      {"anchor",
       [](GameObject& go, GameObject& root) {
         const auto* anchor = go.GetComponent<UIAnchor>();
         ASSERT_NE(anchor, nullptr);
         EXPECT_EQ(anchor->side, UIAnchor::Side::TopLeft);
         // The container is typed as a UIWidget, so the reference must lead to the widget
         // component of the named object.
         EXPECT_EQ(anchor->container.get(), Child(root, "widget")->GetComponent<UIWidget>());
         EXPECT_EQ(anchor->relativeOffset, Vector2(0.1f, 0.2f));
         EXPECT_EQ(anchor->pixelOffset, Vector2(5, -5));
         // Turned off here, unlike the default, under which an anchor disables itself after
         // placing its object once.
         EXPECT_FALSE(anchor->runOnlyOnce);
       }},
      {"follow",
       [](GameObject& go, GameObject& root) {
         const auto* follow = go.GetComponent<UIFollowTarget>();
         ASSERT_NE(follow, nullptr);
         // The target is a Transform, so it is compared with the receiver's transform and not with
         // the object.
         EXPECT_EQ(follow->target.get(), Child(root, "receiver")->transform());
         EXPECT_EQ(follow->offset, Vector3(0, 2, 0));
       }},
      {"joystick",
       [](GameObject& go, GameObject& root) {
         const auto* stick = go.GetComponent<UIJoystick>();
         ASSERT_NE(stick, nullptr);
         // A component may refer to its own object, and the reference must lead back to the same
         // transform.
         EXPECT_EQ(stick->target.get(), go.transform());
         EXPECT_EQ(stick->scale, Vector3(1, 1, 0));
         EXPECT_EQ(stick->radius, 60.0f);
         EXPECT_TRUE(stick->normalize);
         EXPECT_EQ(stick->deadZone, 4.0f);
         EXPECT_EQ(stick->fadeOutAlpha, 0.5f);
         EXPECT_EQ(stick->fadeOutDelay, 2.0f);
         // Lists of references are resolved element by element, here to a widget component and
         // below to a transform.
         EXPECT_THAT(stick->widgetsToFade,
                     ElementsAre(Child(root, "widget")->GetComponent<UIWidget>()));
         EXPECT_THAT(stick->widgetsToCenter, ElementsAre(Child(root, "receiver")->transform()));
         EXPECT_EQ(stick->doubleTapTimeWindow, 0.3f);
         EXPECT_EQ(stick->doubleTapMessageTarget.get(), Child(root, "receiver"));
         EXPECT_EQ(stick->doubleTabMethodeName, "OnDoubleTap");
       }},
      {"font", [](GameObject& go, GameObject&) { EXPECT_NE(go.GetComponent<UIFont>(), nullptr); }},
      {"spring",
       [](GameObject& go, GameObject&) {
         const auto* spring = go.GetComponent<SpringPanel>();
         ASSERT_NE(spring, nullptr);
         EXPECT_EQ(spring->target, Vector3(0, 5, 0));
         EXPECT_EQ(spring->strength, 4.0f);
       }},
  };
  // Loaded after the table is built, which is possible because the checks receive their objects as
  // arguments and capture nothing.
  GameObject* ui = Shipped();
  ASSERT_NE(ui, nullptr);
  for (const FieldCase& each : cases) {
    // An empty path would leave the trace blank, so the root gets a readable label.
    SCOPED_TRACE(*each.object != '\0' ? each.object : "(root)");
    // The root is used directly for an empty path, since Child searches below the root.
    GameObject* go = *each.object != '\0' ? Child(*ui, each.object) : ui;
    ASSERT_NE(go, nullptr);
    // Both pointers have been asserted by now, so the checks can take references.
    each.check(*go, *ui);
  }
}

// Follows the whole path of a click: the button's UIButtonMessage finds its target, sends
// SelectSkill to it, and the recorder there stores the button passed as the argument.
TEST_F(WidgetFields, ACopiedButtonSendsTheMessageTheFileNames) {
  GameObject* shipped = Shipped();
  ASSERT_NE(shipped, nullptr);
  GameObject* ui = engine::Instantiate(*shipped);
  // Sits on the copy's receiver. If the copied button still pointed at the template's receiver,
  // the list would stay empty and the test would fail.
  auto* recorder = Child(*ui, "receiver")->AddComponent<Recorder>();
  // Gives the copied components a frame to wake and start before the click is sent.
  StepFrames(1);
  GameObject* button = Child(*ui, "button");
  Widgets::Click(button);
  EXPECT_THAT(recorder->selected, ElementsAre(button));
}

// Complements the field checks by showing that the loaded values take effect once a copy is live,
// and that copying redirects references within the tree.
TEST_F(WidgetFields, CopiesWorkFromTheFilesValues) {
  GameObject* shipped = Shipped();
  ASSERT_NE(shipped, nullptr);
  GameObject* ui = engine::Instantiate(*shipped);
  StepFrames(1);
  // Without markup support the label shows its text as written.
  EXPECT_EQ(Widgets::Text(Child(*ui, "label")), "[ff0000]Hello[-]");
  // The bar fills its foreground sprite from its value when it starts.
  EXPECT_EQ(Child(*ui, "bar/fill")->GetComponent<UISprite>()->fillAmount(), 0.25f);
  // A copy's references point into the copy.
  EXPECT_EQ(Child(*ui, "button")->GetComponent<UIButtonMessage>()->target.get(),
            Child(*ui, "receiver"));
}

}  // namespace
}  // namespace widgets_test
