/*
 * Builds store cards out of bare widgets and checks what StoreItem writes on them. A test saves
 * the player's state in PlayerPrefs or Profile, makes the card and steps one frame, after which
 * the labels, sprites, stars and button show the result. The saved values must therefore be in
 * place before the frame, or the card has to be refreshed by Init or the UpdateQtLabels message.
 * Two static helpers, StatLineText and LockedStarsText, are also checked directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/hero/ItemBuffs.h"
#include "game/core/Profile.h"
#include "game/core/items/StoreItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using Type = StoreItem::ItemType;
using State = StoreItem::State;

// The shift is how far the label is moved left of its base place for a line of this kind.
struct LineCase {
  float amount;
  StatModifierType kind;
  std::string text;
  int32_t shift;
};

// Additive amounts are rounded and padded to two digits, so 5 gives 05 and 12.4 gives 12, while a
// per-second amount keeps its fraction. A maximum of 0 counts as not positive: it takes the e90000
// colour and has no plus sign. An Instant buff has no line at all.
TEST(StoreItemStatLine, WritesEachKindOfLineWithItsShift) {
  const std::vector<LineCase> cases = {
      {5.0f, StatModifierType::Additive, "[3ce900]+[3ce900]05", 20},
      {-3.0f, StatModifierType::Additive, "[e90000][e90000]-03", 20},
      {12.4f, StatModifierType::Additive, "[3ce900]+[3ce900]12", 20},
      {1.5f, StatModifierType::AdditivePerSecond, "+1.5/sec", 10},
      {-2.0f, StatModifierType::AdditivePerSecond, "-2/sec", 10},
      {40.0f, StatModifierType::AdditiveMaxValue, "[3ce900]MAX +40", 5},
      {0.0f, StatModifierType::AdditiveMaxValue, "[e90000]MAX0", 5},
      {7.0f, StatModifierType::Instant, "", 0},
  };
  for (const LineCase& c : cases) {
    // Starts at a value that no case expects, so a kind that leaves the shift unset is caught,
    // even the one whose shift is 0.
    int32_t shift = -1;
    EXPECT_EQ(StoreItem::StatLineText(c.amount, c.kind, shift), c.text) << c.amount;
    EXPECT_EQ(shift, c.shift) << c.text;
  }
}

class StoreItemCardTest : public testing_support::RuntimeFixture {
 protected:
  // The tagged hero and the camera are made before any card, so they already exist when a card is
  // first stepped.
  StoreItemCardTest() {
    GameObject::Create("Hero")->set_tag("Player");
    GameObject::Create("_Main Camera");
  }

  // A weapon card with its four stat places, five icons (hidden to begin with,
  // as the card objects have them) and a button with a label.
  StoreItem* Weapon(const std::string& id) {
    // The buffs sit on a separate item object that the card reaches through itemObject. Each list
    // has six amounts because the item's level indexes it directly: levels 0 to 5 need entries 0
    // to 5.
    GameObject* item = GameObject::Create(id + "_object");
    ItemBuffs* itemBuffs = item->AddComponent<ItemBuffs>();
    StatModifierByLevel damage;
    damage.StatName = StatType::Damage;
    damage.ModifierType = StatModifierType::Additive;
    damage.Amount = {1, 2, 3, 4, 5, 6};
    StatModifierByLevel hp;
    hp.StatName = StatType::Hp;
    hp.ModifierType = StatModifierType::AdditiveMaxValue;
    hp.Amount = {10, 20, 30, 40, 50, 60};
    itemBuffs->buffsByLevel = {damage, hp};
    // The item is inactive when the card reads its buffs, so that read must not depend on the item
    // being active.
    item->SetActive(false);

    GameObject* card = GameObject::Create(id + "_card");
    GameObject* button = GameObject::Create("Button_buy");
    button->transform()->SetParent(card->transform(), false);
    button->AddComponent<UIButton>();
    // The fields are filled in after the component is added, so the card must not be stepped until
    // this method has returned.
    StoreItem* store = button->AddComponent<StoreItem>();
    // The ID is also the key of the saved state: AXE holds the state text and AXE_LEVEL the level.
    store->itemID = id;
    store->type = Type::Weapon;
    store->itemIndex = 1;
    store->itemObject = item;
    store->itemCost = ItemCost(250, ItemCost::CURRENCY_TYPE::Gold);
    store->buttonLabel = Widget<UILabel>(card, "label_button");
    store->buttonLocked = Widget<UISprite>(card, "button_bg")->gameObject();
    store->coinSprite = Widget<UISprite>(card, "sprite_coin")->gameObject();
    store->iconArmor = Icon(card, "icon_armor");
    store->iconHp = Icon(card, "icon_hp");
    store->iconDamage = Icon(card, "icon_damage");
    store->iconMana = Icon(card, "icon_mana");
    store->iconSkills = Icon(card, "icon_skills");
    store->label01 = Widget<UILabel>(card, "label01");
    store->label02 = Widget<UILabel>(card, "label02");
    store->label03 = Widget<UILabel>(card, "label03");
    store->label04 = Widget<UILabel>(card, "label04");
    GameObject* stars = GameObject::Create("stars");
    stars->transform()->SetParent(card->transform(), false);
    // Five stars, one for each level up to the top, start fully transparent, so a star seen at
    // alpha 1 was lit by the card.
    for (int i = 0; i < 5; ++i) {
      GameObject* star = GameObject::Create("star");
      star->transform()->SetParent(stars->transform(), false);
      star->AddComponent<UISprite>()->set_alpha(0.0f);
    }
    store->starGridGO = stars;
    return store;
  }

  // Parents the child without keeping its world position, so the local positions checked later are
  // relative to the card.
  template <typename T>
  T* Widget(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child->AddComponent<T>();
  }

  GameObject* Icon(GameObject* parent, const std::string& name) {
    UISprite* sprite = Widget<UISprite>(parent, name);
    // The depth of -1 is the starting state the card has to cope with when it shows an icon.
    sprite->set_depth(-1);
    return sprite->gameObject();
  }

  static std::string Sprite(const engine::Ref<GameObject>& holder) {
    return holder->GetComponent<UISprite>()->spriteName();
  }
};

// Damage at level 2 reads entry 2 of {1, 2, 3, 4, 5, 6}, which is 3 and is written as 03; Hp reads
// 30 in the same way.
TEST_F(StoreItemCardTest, AnEquippedWeaponShowsItsStatsAtItsLevelAndHidesTheOtherIcons) {
  PlayerPrefs::SetString("AXE", "Equipped");
  PlayerPrefs::SetInt("AXE_LEVEL", 2);
  StoreItem* axe = Weapon("AXE");
  StepFrames(1);

  // The item's own level indexes the amounts, not the level minus one.
  EXPECT_EQ(axe->label01->text(), "[3ce900]+[3ce900]03");
  EXPECT_EQ(axe->label02->text(), "[3ce900]MAX +30");
  // Each x is the base place of the column minus the shift of its line: -37 - 20 for the additive
  // line and 53 - 5 for the maximum.
  EXPECT_EQ(axe->label01->transform()->localPosition().x, -37.0f - 20.0f);
  EXPECT_EQ(axe->label02->transform()->localPosition().x, 53.0f - 5.0f);
  EXPECT_EQ(axe->iconDamage->transform()->localPosition().x, -80.0f);
  EXPECT_EQ(axe->iconHp->transform()->localPosition().x, 7.0f);
  // The item has no buff for these three stats. Their icons are hidden by a scale of 0, so their
  // active flag says nothing about whether they show.
  for (GameObject* missing : {axe->iconArmor.get(), axe->iconMana.get(), axe->iconSkills.get()}) {
    EXPECT_EQ(missing->transform()->localScale().x, 0.0f) << missing->name();
  }
  EXPECT_EQ(axe->iconDamage->transform()->localScale().x, 1.0f);

  EXPECT_EQ(axe->buttonLabel->text(), Localization::Get("STR_UPGRADE"));
  EXPECT_EQ(Sprite(axe->buttonLocked), "button_green_2");
  EXPECT_FALSE(axe->coinSprite->activeSelf());
  EXPECT_TRUE(axe->GetComponent<UIButton>()->isEnabled());
  // The children come in the order they were added, so level 2 lights the first two stars and
  // leaves the third dark.
  const std::vector<UISprite*> stars = axe->starGridGO->GetComponentsInChildren<UISprite>(true);
  EXPECT_EQ(stars[0]->alpha(), 1.0f);
  EXPECT_EQ(stars[1]->alpha(), 1.0f);
  EXPECT_EQ(stars[2]->alpha(), 0.0f);
}

// Level 5 is the last one, so there is no upgrade to offer: the label changes from upgrade to
// equipped and the button stops taking clicks.
TEST_F(StoreItemCardTest, AnEquippedWeaponAtTheTopLevelShowsEquippedOnADisabledButton) {
  PlayerPrefs::SetString("AXE", "Equipped");
  PlayerPrefs::SetInt("AXE_LEVEL", 5);
  StoreItem* axe = Weapon("AXE");
  StepFrames(1);
  EXPECT_EQ(axe->buttonLabel->text(), Localization::Get("STR_EQUIPPED"));
  EXPECT_FALSE(axe->GetComponent<UIButton>()->isEnabled());
}

// Nothing is saved under either ID, so the star total decides: 20 stars reach the 14 that AXE
// needs but not the 30 of CLUB.
TEST_F(StoreItemCardTest, AnAvailableWeaponShowsItsPriceWithTheCoinAndALockedOneIsEmpty) {
  PlayerPrefs::SetInt("totalStars", 20);
  StoreItem* axe = Weapon("AXE");
  axe->starsToUnlock = 14;
  StoreItem* club = Weapon("CLUB");
  club->starsToUnlock = 30;
  StepFrames(1);

  EXPECT_EQ(axe->currentState, State::Available);
  EXPECT_EQ(axe->buttonLabel->text(), "250");
  EXPECT_EQ(axe->buttonLabel->transform()->localPosition().x, 12.0f);
  EXPECT_TRUE(axe->coinSprite->activeSelf());
  EXPECT_EQ(Sprite(axe->coinSprite), "icon_coin");
  EXPECT_EQ(Sprite(axe->buttonLocked), "button_green_2");

  EXPECT_EQ(club->currentState, State::Locked);
  EXPECT_EQ(club->buttonLabel->text(), "");
  EXPECT_EQ(Sprite(club->buttonLocked), "button_disabled");
}

struct LockedTextCase {
  int32_t saved;
  std::string text;
};

// The text depends on the difference between the stars needed and those saved. With 10 needed, 9
// saved leaves 1 and takes the singular text, while 4 saved leaves 6 and takes the plural.
TEST_F(StoreItemCardTest, TheLockedOverlaySaysHowManyStarsAreMissing) {
  const std::vector<LockedTextCase> cases = {
      {9, Localization::Format("STR_LOCKED_STAR", 1)},
      {4, Localization::Format("STR_LOCKED_STARS", 6)},
      {0, Localization::Format("STR_LOCKED_STARS", 10)},
  };
  // If both keys gave the same text, the cases below could not show that the right one was chosen.
  EXPECT_NE(Localization::Get("STR_LOCKED_STAR"), Localization::Get("STR_LOCKED_STARS"));
  for (const LockedTextCase& c : cases) {
    EXPECT_EQ(StoreItem::LockedStarsText(10, c.saved), c.text) << c.saved;
  }

  PlayerPrefs::SetInt("totalStars", 9);
  StoreItem* axe = Weapon("AXE");
  axe->starsToUnlock = 10;
  GameObject* panel = GameObject::Create("panel_locked");
  // The overlay hangs on the card, beside the button that holds the StoreItem, and not under the
  // button itself.
  panel->transform()->SetParent(axe->transform()->parent(), false);
  GameObject* required = GameObject::Create("label_level_required");
  required->transform()->SetParent(panel->transform(), false);
  UILabel* label = required->AddComponent<UILabel>();
  axe->panelLocked = panel;
  StepFrames(1);
  EXPECT_EQ(label->text(), cases[0].text);
  EXPECT_EQ(panel->transform()->localPosition().y, -151.0f);

  // Enough stars later: the overlay goes.
  PlayerPrefs::SetInt("totalStars", 10);
  // Changing the saved total does not update the card by itself here; Init reads it again and
  // works out the state anew.
  axe->Init();
  EXPECT_EQ(axe->currentState, State::Available);
  EXPECT_FALSE(panel->activeSelf());
}

// The cap applies to the label: 150 stones in the profile read as 99, and 7 is written without a
// leading zero.
TEST_F(StoreItemCardTest, AForgeStoneCountShowsAtMostNinetyNine) {
  GameObject* button = GameObject::Create("Button_buy");
  StoreItem* stones = button->AddComponent<StoreItem>();
  stones->itemID = "FORGESTONE_BLUE";
  stones->type = Type::ForgeStone;
  stones->forgeStoneType = ItemForgeCost::UPGRADE_MATERIAL::Blue;
  stones->consumableQtLabel = Widget<UILabel>(button, "label_qt");
  Profile::SetMaterial(ItemForgeCost::UPGRADE_MATERIAL::Blue, 150);
  StepFrames(1);
  EXPECT_EQ(stones->consumableQtLabel->text(), "99");
  Profile::SetMaterial(ItemForgeCost::UPGRADE_MATERIAL::Blue, 7);
  // The handler is found by its name as text, so renaming the method would not be caught by the
  // compiler, but the label would still read 99 here.
  button->SendMessage("UpdateQtLabels");
  EXPECT_EQ(stones->consumableQtLabel->text(), "7");
}

}  // namespace
}  // namespace game_test
