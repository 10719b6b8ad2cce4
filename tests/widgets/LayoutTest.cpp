/*
 * Checks the layout widgets by building small object trees in code, letting the widgets run and
 * comparing positions, values and fill amounts with figures worked out by hand. Grids and tables
 * are laid out at once by a Reposition message, or by the grid itself during a stepped frame.
 * Anchors, springs and followers are checked after stepped frames, while the scroll view, bar and
 * slider are driven by direct calls or simulated touches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIAnchor.h"
#include "platform/widgets/UIFollowTarget.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/widgets/Recorder.h"

namespace widgets_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

class LayoutTest : public testing_support::RuntimeFixture {
 protected:
  // Puts the child at z = 5 so that a layout which overwrites z instead of keeping it fails the
  // position checks. With the default width of 0 no sprite is added, so the child has no size of
  // its own.
  GameObject* Child(GameObject* parent, const std::string& name, int width = 0, int height = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->set_localPosition(Vector3(0, 0, 5));
    if (width > 0) go->AddComponent<UISprite>()->SetDimensions(width, height);
    return go;
  }

  // Lists positions in child order, not in sorted or visual order, and includes inactive children.
  static std::vector<Vector3> Positions(GameObject* parent) {
    std::vector<Vector3> positions;
    for (int i = 0; i < parent->transform()->childCount(); ++i) {
      positions.push_back(parent->transform()->GetChild(i)->localPosition());
    }
    return positions;
  }
};

struct GridCase {
  UIGrid::Arrangement arrangement;
  int maxPerLine;
  std::vector<Vector3> positions;
};

class GridTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

// The message is handled before SendMessage returns, so the positions are read without stepping a
// frame.
TEST_P(GridTest, PlacesChildrenInCellsWhenToldToReposition) {
  GameObject* grid = GameObject::Create("UIGrid");
  auto* layout = grid->AddComponent<UIGrid>();
  layout->arrangement = GetParam().arrangement;
  layout->maxPerLine = GetParam().maxPerLine;
  layout->cellWidth = 100;
  layout->cellHeight = 50;
  for (const char* name : {"a", "b", "c"}) Child(grid, name);
  grid->SendMessage("Reposition");
  EXPECT_EQ(Positions(grid), GetParam().positions);
}

// A maxPerLine of 0 means one unbroken line. With Horizontal and 2, child c has index 2, so it
// goes to column 0 of row 1, which is (0, -50) as rows grow downwards. Vertical with 2 puts it in
// row 0 of column 1, at (100, 0).
INSTANTIATE_TEST_SUITE_P(
    Arrangements, GridTest,
    ::testing::Values(
        GridCase{UIGrid::Arrangement::Horizontal, 0, {{0, 0, 5}, {100, 0, 5}, {200, 0, 5}}},
        GridCase{UIGrid::Arrangement::Horizontal, 2, {{0, 0, 5}, {100, 0, 5}, {0, -50, 5}}},
        GridCase{UIGrid::Arrangement::Vertical, 0, {{0, 0, 5}, {0, -50, 5}, {0, -100, 5}}},
        GridCase{UIGrid::Arrangement::Vertical, 2, {{0, 0, 5}, {0, -50, 5}, {100, 0, 5}}}));

// The cell size is left at its default, so the expected x of 200 for the second cell depends on
// that default width.
TEST_F(LayoutTest, GridSkipsInactiveChildrenSortsByNameAndLaysOutWhenItStarts) {
  GameObject* grid = GameObject::Create("UIGrid");
  auto* layout = grid->AddComponent<UIGrid>();
  layout->sorting = UIGrid::Sorting::Alphabetic;
  GameObject* second = Child(grid, "02.WorldCard");
  GameObject* hidden = Child(grid, "00.Hidden");
  GameObject* first = Child(grid, "01.WorldCard");
  // Must happen before the first frame, because the grid lays out its children when it starts.
  // Otherwise 00.Hidden would sort first and take the cell at x = 0.
  hidden->SetActive(false);
  StepFrames(1);
  EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 0, 5));
  EXPECT_EQ(second->transform()->localPosition(), Vector3(200, 0, 5));
  EXPECT_EQ(hidden->transform()->localPosition(), Vector3(0, 0, 5));

  Child(grid, "00.New");
  // The grid has already started, so a new child moves nothing until this flag is set. 00.New then
  // sorts ahead of 01.WorldCard and pushes it to x = 200, and the grid clears the flag.
  layout->repositionNow = true;
  StepFrames(1);
  EXPECT_EQ(first->transform()->localPosition(), Vector3(200, 0, 5));
  EXPECT_FALSE(layout->repositionNow);
}

// Padding applies on both sides of a cell. Column 0 is max(100, 80) + 2 * 5 = 110 wide, so b
// starts at 110 + 5 = 115. Row 0 is max(20, 40) + 2 * 2 = 44 high, so c sits at -(44 + 2) = -46.
TEST_F(LayoutTest, TableSizesColumnsAndRowsByTheirLargestWidgets) {
  GameObject* table = GameObject::Create("table");
  auto* layout = table->AddComponent<UITable>();
  layout->columns = 2;
  layout->padding = Vector2(5, 2);
  Child(table, "a", 100, 20);
  Child(table, "b", 50, 40);
  Child(table, "c", 80, 10);
  table->SendMessage("Reposition");
  EXPECT_THAT(Positions(table),
              ElementsAre(Vector3(5, -2, 5), Vector3(115, -2, 5), Vector3(5, -46, 5)));
}

TEST_F(LayoutTest, ScrollViewMovesAlongItsAxisAndResetsToWhereItWoke) {
  GameObject* view = GameObject::Create("01PanelItems");
  view->transform()->set_localPosition(Vector3(10, 20, 0));
  auto* scroll = view->AddComponent<UIScrollView>();
  // Only x is taken: 10 - 300 = -290, while the 40 and the 7 are dropped. The drag below is a
  // further delta, giving -290 - 50 = -340.
  scroll->MoveRelative(Vector3(-300, 40, 7));
  EXPECT_EQ(view->transform()->localPosition(), Vector3(-290, 20, 0));
  Widgets::Press(view);
  Widgets::Drag(view, Vector2(-50, 0));
  EXPECT_EQ(view->transform()->localPosition(), Vector3(-340, 20, 0));
  // Leaves a spring running so that ResetPosition has to stop it as well. A live spring would pull
  // the view away from (10, 20, 0) during the five frames.
  SpringPanel::Begin(view, Vector3(0, -240, 0), 8.0f);
  scroll->ResetPosition();
  StepFrames(5);
  EXPECT_EQ(view->transform()->localPosition(), Vector3(10, 20, 0));
}

TEST_F(LayoutTest, SpringClosesInOnItsTargetOnRealTimeAndStopsThere) {
  GameObject* view = GameObject::Create("view");
  engine::Time::set_timeScale(0.0f);
  auto* recorder = view->AddComponent<Recorder>();
  SpringPanel* spring = SpringPanel::Begin(view, Vector3(-530, -112, 0), 5.0f);
  EventDelegate::Add(spring->onFinished, EventDelegate(recorder, "Ping"));
  StepFrames(1, 0.1);
  const float firstStep = view->transform()->localPosition().x;
  // Each step closes a share of 1 - exp(-strength * dt) of the gap. With strength 5 and 0.1 s that
  // is about 0.393, so x moves from 0 to about -208.5, even though the time scale is 0.
  EXPECT_NEAR(firstStep, -530.0f * (1.0f - std::exp(-0.5f)), 1e-2f);
  StepSeconds(3.0, 0.1);
  EXPECT_EQ(view->transform()->localPosition(), Vector3(-530, -112, 0));
  EXPECT_FALSE(spring->enabled());
  EXPECT_EQ(recorder->pings, 1);
}

// Setting 0.4 twice reports once, since only a changed value is reported; 7 and -1 are reported as
// the clamped 1 and 0. UIProgressBar::current() names the bar during the callback and is null
// again afterwards.
TEST_F(LayoutTest, ProgressBarClampsItsValueShowsItAsFillAndReportsChanges) {
  GameObject* bar = GameObject::Create("EnemyLifeBar");
  auto* sprite = bar->AddComponent<UISprite>();
  auto* progress = bar->AddComponent<UIProgressBar>();
  std::vector<float> seen;
  EventDelegate::Add(progress->onChange,
                     EventDelegate([&] { seen.push_back(UIProgressBar::current()->value()); }));
  progress->set_value(0.4f);
  progress->set_value(0.4f);
  progress->set_value(7.0f);
  progress->set_value(-1.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.4f, 1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.0f);
  EXPECT_EQ(UIProgressBar::current(), nullptr);
}

TEST_F(LayoutTest, SliderTakesItsValueFromTheTouch) {
  GameObject* go = GameObject::Create("slider");
  go->transform()->set_position(Vector3(100, 0, 0));
  auto* sprite = go->AddComponent<UISprite>();
  sprite->SetDimensions(200, 20);
  auto* slider = go->AddComponent<UISlider>();
  // The value is the distance from the object's x over the sprite's width: (150 - 100) / 200 =
  // 0.25. The drag then goes beyond the far end at 300, so the value stops at 1.
  Widgets::Press(go, Vector2(150, 0));
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  Widgets::Drag(go, Vector2(400, 5));
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 1.0f);
}

TEST_F(LayoutTest, AnchorPlacesItsObjectAtASideOfTheRootOrOfAContainer) {
  GameObject* root = GameObject::Create("UI Root (2D)");
  auto* uiRoot = root->AddComponent<UIRoot>();
  uiRoot->manualWidth = 800;
  uiRoot->manualHeight = 600;
  GameObject* pause = Child(root, "pause");
  auto* anchor = pause->AddComponent<UIAnchor>();
  anchor->side = UIAnchor::Side::TopRight;
  anchor->pixelOffset = Vector2(-40, -30);
  GameObject* boxObject = Child(root, "box");
  boxObject->transform()->set_position(Vector3(100, 100, 0));
  auto* box = boxObject->AddComponent<UISprite>();
  box->SetDimensions(200, 100);
  GameObject* label = Child(root, "label");
  auto* inBox = label->AddComponent<UIAnchor>();
  inBox->container = box;
  inBox->side = UIAnchor::Side::Bottom;
  inBox->relativeOffset = Vector2(0.25f, 0);
  StepFrames(1);
  // The root's top right corner is (800 / 2, 600 / 2) = (400, 300), and the pixel offset brings it
  // to (360, 270). The box's bottom centre is (100, 100 - 50), and the relative offset adds 0.25 *
  // 200 = 50 to x. Both objects keep their z of 5.
  EXPECT_EQ(pause->transform()->position(), Vector3(360, 270, 5));
  EXPECT_EQ(label->transform()->position(), Vector3(150, 50, 5));
  // An anchor left at its defaults places its object once and then switches itself off.
  EXPECT_FALSE(anchor->enabled());
}

TEST_F(LayoutTest, FollowerStaysOverItsTarget) {
  GameObject* enemy = GameObject::Create("enemy");
  GameObject* bar = GameObject::Create("EnemyLifeBar2");
  auto* follow = bar->AddComponent<UIFollowTarget>();
  follow->target = enemy->transform();
  follow->offset = Vector3(0, 2, 0);
  enemy->transform()->set_position(Vector3(5, 0, 3));
  StepFrames(1);
  EXPECT_EQ(bar->transform()->position(), Vector3(5, 2, 3));
  // Once the target is destroyed the follower has to notice that its reference is dead and stay
  // where it was last placed.
  engine::Object::DestroyImmediate(enemy);
  StepFrames(1);
  EXPECT_EQ(bar->transform()->position(), Vector3(5, 2, 3));
}

}  // namespace
}  // namespace widgets_test
