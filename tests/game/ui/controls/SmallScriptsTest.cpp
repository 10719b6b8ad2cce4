/*
 * Checks several small scripts, each in a scene of one or a few objects stepped by a handful of
 * frames. The font switcher needs the most care: its chosen font and its "already chosen" flag are
 * static, so they pass from one switcher to the next and the tests have to reset or rely on them.
 * The other tests compare a computed layout, a few flags, log lines and a rebuild counter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/controls/DebugTarskManager.h"
#include "game/ui/controls/DontDestroy.h"
#include "game/ui/controls/FontSwicher.h"
#include "game/ui/controls/PopUp.h"
#include "game/ui/controls/ShowSkin.h"
#include "game/ui/controls/TextCorrectorapFont.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Screen.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UILabel.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Rect;
using ::testing::ElementsAre;

class SmallScriptsTest : public testing_support::RuntimeFixture {};

// A switcher on an object with the reference font, and the four language fonts.
FontSwicher* MakeSwitcher(std::vector<UIFont*>& fonts) {
  GameObject* go = GameObject::Create("FontSwicher");
  // Inactive until its font list is filled, so the script's creation step runs on a complete
  // object.
  go->SetActive(false);
  go->AddComponent<UIFont>();
  auto* switcher = go->AddComponent<FontSwicher>();
  // The order matters: the tests refer to these fonts by index, 0 for "en" up to 3 for "fr".
  for (const char* name : {"en", "ja", "pt", "fr"}) {
    UIFont* font = GameObject::Create(name)->AddComponent<UIFont>();
    fonts.push_back(font);
    switcher->localized_fonts.emplace_back(font);
  }
  go->SetActive(true);
  return switcher;
}

TEST_F(SmallScriptsTest, TheFontIsPickedByLanguageOncePerRun) {
  std::vector<UIFont*> fonts;
  MakeSwitcher(fonts);
  // Set after the switcher was activated but before a frame has passed, so the choice must be made
  // on the first frame. Portuguese leads to fonts[2].
  Localization::set_language("Portuguese");
  StepFrames(1);
  EXPECT_EQ(FontSwicher::font.get(), fonts[2]);
  EXPECT_TRUE(FontSwicher::seted);
  EXPECT_EQ(GameObject::Find("FontSwicher"), nullptr);

  // A later scene's switcher removes itself at once and changes nothing.
  std::vector<UIFont*> later;
  // The flag is still set from the first switcher, so this one leaves the font from the earlier
  // list in place.
  MakeSwitcher(later);
  StepFrames(1);
  EXPECT_EQ(FontSwicher::font.get(), fonts[2]);
  EXPECT_EQ(GameObject::Find("FontSwicher"), nullptr);
}

TEST_F(SmallScriptsTest, EachLanguageTakesItsFontAndAMissingOneKeepsTheFontFoundOnCreation) {
  struct Case {
    const char* language;
    size_t fonts;
    int expected;  // index into the fonts, -1 for the switcher's own
  };
  const Case cases[] = {{"English", 4, 0}, {"Japanese", 4, 1}, {"French", 4, 3}, {"French", 3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " with " + std::to_string(c.fonts) + " fonts");
    // Without this reset the switchers after the first would remove themselves and every case
    // would see the first case's font.
    FontSwicher::seted = false;
    std::vector<UIFont*> fonts;
    // Cutting the list to three drops index 3, the French font, which produces the -1 case. The
    // fonts vector keeps all four for comparison.
    MakeSwitcher(fonts)->localized_fonts.resize(c.fonts);
    Localization::set_language(c.language);
    StepFrames(1);
    if (c.expected < 0) {
      // The font found on creation went with the switcher's object.
      EXPECT_THAT(fonts, ::testing::Not(::testing::Contains(FontSwicher::font.get())));
    } else {
      EXPECT_EQ(FontSwicher::font.get(), fonts[static_cast<size_t>(c.expected)]);
    }
  }
}

TEST_F(SmallScriptsTest, TheSkinViewerLaysOutOneToggleACellAndBreaksRowsByTheScreen) {
  engine::Screen::SetResolution(500, 400);
  auto* viewer = GameObject::Create("skin")->AddComponent<ShowSkin>();
  viewer->skin.name = "Main";
  // Each style name becomes one toggle, in this order and in capitals.
  viewer->skin.styles = {"button", "box", "label", "toggle", "window"};
  viewer->skin.windowPaddingLeft = 6;
  viewer->skin.windowPaddingTop = 20;
  viewer->skin.windowPaddingRight = 10;
  StepFrames(1);

  // The window leaves 30 at each side and 20 above and below: 500 − 60 = 440 and 400 − 40 = 360.
  // Inside it, cells start at the left and top padding, so columns lie at 6, 126 and 246. After
  // the third cell 120 × 3 = 360 exceeds 350, so "TOGGLE" opens a second row 45 lower, at 65.
  EXPECT_EQ(viewer->window(), Rect(30, 20, 440, 360));
  // 120 per column: a row ends once 120 × the next column passes 500 − 100 − 40 − 10 = 350.
  EXPECT_THAT(viewer->toggles(), ElementsAre(ShowSkin::Toggle{"BUTTON", Rect(6, 20, 100, 30)},
                                             ShowSkin::Toggle{"BOX", Rect(126, 20, 100, 30)},
                                             ShowSkin::Toggle{"LABEL", Rect(246, 20, 100, 30)},
                                             ShowSkin::Toggle{"TOGGLE", Rect(6, 65, 100, 30)},
                                             ShowSkin::Toggle{"WINDOW", Rect(126, 65, 100, 30)}));
}

TEST_F(SmallScriptsTest, OlderScriptsKeepTheirFewDuties) {
  GameObject* old = GameObject::Create("PopUpOld");
  auto* popup = old->AddComponent<PopUp>();
  popup->CreatePopUpButtons("t", "d", 200, 4, nullptr);
  EXPECT_TRUE(popup->withAction);
  // The dismissal is sent as a message, so its handler must be declared under this name and clear
  // the flag set by the creation call.
  old->SendMessage("OnDismiss");
  EXPECT_FALSE(popup->withAction);
  old->SendMessage("Confirm");
  EXPECT_THAT(Logged(), ElementsAre("Confirm"));

  GameObject::Create("debug")->AddComponent<DebugTarskManager>();
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<DontDestroy>();
  StepFrames(1);
  // The debug object removes itself within the first frame.
  EXPECT_EQ(GameObject::Find("debug"), nullptr);
  // An object that is to survive scene loads is recognised by having left the active scene.
  EXPECT_NE(kept->scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(SmallScriptsTest, ALabelIsRebuiltOnceAfterEachEnable) {
  GameObject* label = GameObject::Create("label");
  auto* text = label->AddComponent<UILabel>();
  auto* corrector = GameObject::Create("corrector")->AddComponent<TextCorrectorapFont>();
  corrector->go = label;
  StepFrames(1);
  // The count after the first frame is the baseline, since adding the label may already have
  // caused rebuilds of its own.
  const int32_t once = text->rebuildCount();
  StepFrames(3);
  EXPECT_EQ(text->rebuildCount(), once);
  // Off and on again within one frame counts as a new enable. Two more frames follow, yet the
  // counter may rise by just one.
  corrector->gameObject()->SetActive(false);
  corrector->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(text->rebuildCount(), once + 1);
  EXPECT_TRUE(corrector->updated);
}

}  // namespace
}  // namespace game_test
