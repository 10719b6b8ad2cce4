/*
 * Checks how label text with colour codes is stripped and split into runs, and how widgets limit
 * and combine their values. The LabelMarkup tests call static functions on plain strings and need
 * no engine runtime. The WidgetTest cases build small object trees to check clamping of alpha,
 * fill and size, the multiplying of panel alpha, and the rebuilding of labels when a font changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/LabelMarkup.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"

namespace widgets_test {
namespace {

using engine::Color;
using engine::GameObject;

// Source text, and what must be left of it once the colour codes are gone.
struct StripCase {
  std::string text;
  std::string shown;
};

class LabelMarkupStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(LabelMarkupStrip, RemovesOnlyColourCodes) {
  EXPECT_EQ(LabelMarkup::Strip(GetParam().text), GetParam().shown);
}

// A code is six hex digits of either case in brackets, or [-]. Text such as [2], [dd00] or
// [dd00zz] does not fit and stays visible, while a [-] is removed even when no colour is open.
INSTANTIATE_TEST_SUITE_P(Texts, LabelMarkupStrip,
                         ::testing::Values(StripCase{"plain", "plain"},
                                           StripCase{"[dd0000]red[-] rest", "red rest"},
                                           StripCase{"100 [00ff00](+100)[-]", "100 (+100)"},
                                           StripCase{"level [2] of [10]", "level [2] of [10]"},
                                           StripCase{"[DD00aa]mixed case[-]", "mixed case"},
                                           StripCase{"[dd00zz]not hex[-]", "[dd00zz]not hex"},
                                           StripCase{"[dd00]short", "[dd00]short"},
                                           StripCase{"[000000]@ [00ff00]120", "@ 120"},
                                           StripCase{"[-]stray close", "stray close"},
                                           StripCase{"unclosed [", "unclosed ["}));

// Colours behave like a stack. Red opens for b and blue for c; the first [-] returns to red for d,
// and the second leaves nothing open, so e has no colour, just like a.
TEST(LabelMarkupParse, ColoursNestAndCloseBackToTheOuterColour) {
  const auto runs = LabelMarkup::Parse("a[ff0000]b[0000ff]c[-]d[-]e");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(*runs[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_EQ(*runs[2].color, Color(0, 0, 1, 1));
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_EQ(*runs[3].color, Color(1, 0, 0, 1));
  EXPECT_EQ(runs[4].text, "e");
  EXPECT_FALSE(runs[4].color.has_value());
}

TEST(LabelMarkupParse, ReadsEachChannelAsAByte) {
  size_t length = 0;
  // The length returned covers the code alone: "[3ce900]" is 8 characters, and the "05" after it
  // is not read. Channel 3c is 60, so red is 60/255.
  const auto color = LabelMarkup::ParseColor("[3ce900]05", length);
  ASSERT_TRUE(color.has_value());
  EXPECT_EQ(length, 8u);
  EXPECT_EQ(*color, Color(0x3c / 255.0f, 0xe9 / 255.0f, 0.0f, 1.0f));
}

class WidgetTest : public testing_support::RuntimeFixture {};

TEST_F(WidgetTest, LabelShowsTextWithoutCodesUnlessEncodingIsOff) {
  GameObject* go = GameObject::Create("label");
  auto* label = go->AddComponent<UILabel>();
  label->set_text("[dd0000]12[-] gold");
  EXPECT_EQ(label->processedText(), "12 gold");
  EXPECT_EQ(Widgets::Text(go), "12 gold");
  EXPECT_EQ(label->text(), "[dd0000]12[-] gold");

  label->supportEncoding = false;
  // The text is set after the flag, so it is processed with encoding off: the codes stay in and
  // the whole string is a single run.
  label->set_text("[dd0000]12[-]");
  EXPECT_EQ(label->processedText(), "[dd0000]12[-]");
  ASSERT_EQ(label->runs().size(), 1u);
}

TEST_F(WidgetTest, AlphaStaysWithinZeroAndOneAndPanelsMultiplyIt) {
  // Builds a chain of two panels, the root's and inner's, with the sprite below both, so that the
  // sprite's final alpha depends on two parents.
  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<UIRoot>();
  auto* outer = root->AddComponent<UIPanel>();
  GameObject* inner = GameObject::Create("inner");
  inner->transform()->SetParent(root->transform());
  auto* innerPanel = inner->AddComponent<UIPanel>();
  GameObject* go = GameObject::Create("sprite");
  go->transform()->SetParent(inner->transform());
  auto* sprite = go->AddComponent<UISprite>();

  sprite->set_alpha(1.7f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  // Alpha can also arrive as part of a colour, and that way in has to clamp too: 3 becomes 1.
  sprite->set_color(Color(1, 1, 1, 3));
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  sprite->set_alpha(-0.5f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);

  sprite->set_alpha(0.5f);
  outer->set_alpha(0.5f);
  // Clamped to 1, this panel leaves the product at 0.5 * 0.5 * 1 = 0.25. Used unclamped, 2.0 would
  // give 0.5.
  innerPanel->set_alpha(2.0f);
  EXPECT_FLOAT_EQ(innerPanel->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(sprite->finalAlpha(), 0.25f);
  // The sprite belongs to its nearest panel, although the outer one still affects its final alpha.
  EXPECT_EQ(sprite->panel(), innerPanel);
  EXPECT_EQ(UIRoot::Find(*sprite), root->GetComponent<UIRoot>());
}

TEST_F(WidgetTest, SpriteFillAmountIsClamped) {
  auto* sprite = GameObject::Create("bar")->AddComponent<UISprite>();
  sprite->set_spriteName("icon_coin");
  EXPECT_EQ(sprite->spriteName(), "icon_coin");
  for (const auto& [given, kept] :
       std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}}) {
    sprite->set_fillAmount(given);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), kept) << given;
  }
}

TEST_F(WidgetTest, SizeNeverGoesNegative) {
  auto* label = GameObject::Create("label")->AddComponent<UILabel>();
  label->SetDimensions(-5, 40);
  EXPECT_EQ(label->width(), 0);
  EXPECT_EQ(label->height(), 40);
}

TEST_F(WidgetTest, FontReplacementRebuildsLabelsThatUseIt) {
  GameObject* fonts = GameObject::Create("fonts");
  auto* reference = fonts->AddComponent<UIFont>();
  auto* latin = fonts->AddComponent<UIFont>();
  auto* japanese = fonts->AddComponent<UIFont>();
  // The label draws through reference, which forwards to latin, while the other label uses
  // japanese directly. The two thus meet a later change of replacement from different sides.
  reference->set_replacement(latin);
  auto* label = GameObject::Create("label")->AddComponent<UILabel>();
  auto* other = GameObject::Create("other")->AddComponent<UILabel>();
  label->set_font(reference);
  other->set_font(japanese);
  EXPECT_EQ(label->activeFont(), latin);

  // Counts are compared with a starting value, because setting the font may already have caused
  // rebuilds. Changing the replacement and announcing it must together cost one rebuild per label,
  // not two.
  const int before = label->rebuildCount();
  const int otherBefore = other->rebuildCount();
  reference->set_replacement(japanese);
  UIFont::OnFontChanged(reference);
  EXPECT_EQ(label->activeFont(), japanese);
  EXPECT_EQ(label->rebuildCount(), before + 1);
  EXPECT_EQ(other->rebuildCount(), otherBefore + 1);  // it draws with the changed font too

  // reference already forwards to japanese, so the reverse link would close a circle. It is
  // refused and the replacement stays null.
  japanese->set_replacement(reference);  // would loop
  EXPECT_EQ(japanese->replacement(), nullptr);

  const int beforeToggle = label->rebuildCount();
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);  // switching a label off and on rebuilds it
  EXPECT_EQ(label->rebuildCount(), beforeToggle + 1);
}

}  // namespace
}  // namespace widgets_test
