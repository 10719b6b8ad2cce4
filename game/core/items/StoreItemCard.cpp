/*
 * Shows the item's state, level, prices and counts on the card's widgets. DrawCard makes a full
 * pass, while the buying and equipping code calls single steps after a change. UpdateBuyButton
 * chooses text, currency icon and a STORE_STATE number, and BuyButtonUnlocked turns that number
 * into a sprite or a depth according to the item's kind. Widget references are tested before use,
 * so a card that lacks a part skips just that part.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/ItemForgeCost.h"
#include "game/core/items/StoreItem.h"
#include "game/ui/controls/ChildWidgets.h"
#include "platform/base/Format.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIButtonColor.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILocalize.h"

// The card's drawing: picture, stat lines, level stars, locked overlay,
// quantity and the buy button's look, text and currency icon.

namespace {

using ChildWidgets::Child;
using ChildWidgets::ChildComponent;
using engine::PlayerPrefs;
using engine::Vector3;

const engine::Color kPressedGrey(0.5f, 0.5f, 0.5f, 1.0f);

// A missing holder, or one without a UISprite, is passed over silently, so callers need not test
// for it.
void SetSpriteName(engine::GameObject* holder, const std::string& sprite) {
  if (holder == nullptr) return;
  if (UISprite* picture = holder->GetComponent<UISprite>()) picture->set_spriteName(sprite);
}

// Changes a copy of the position and writes it back, which keeps the label's y and z.
void SetLabelX(UILabel* label, float x) {
  if (label == nullptr) return;
  engine::Transform* at = label->transform();
  Vector3 position = at->localPosition();
  position.x = x;
  at->set_localPosition(position);
}

}  // namespace

// Points the button's colour tween at the look that this kind keeps visible. For weapons, armour,
// accessories and consumables that is buttonLocked, whose sprite BuyButtonUnlocked swaps for each
// state; packs and forge stones use buttonUnlocked. Skill cards are left as they are.
void StoreItem::SetupNewSpriteMethod() {
  UIButtonColor* colours = GetComponent<UIButtonColor>();
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Consumable:
      if (UIButton* button = GetComponent<UIButton>()) button->set_isEnabled(true);
      if (colours != nullptr) {
        colours->tweenTarget = buttonLocked;
        colours->set_defaultColor(engine::Color::white());
        colours->disabledColor = kPressedGrey;
        colours->pressed = kPressedGrey;
        colours->duration = 0.16f;
      }
      // buttonLocked alone carries all four states on these cards, so the other looks would only
      // cover it.
      for (engine::GameObject* look :
           {buttonUnlocked.get(), buttonOwned.get(), buttonEquipped.get()}) {
        if (look != nullptr) look->SetActive(false);
      }
      break;
    case ItemType::Gold:
    case ItemType::Gem:
    case ItemType::ForgeStone:
      if (colours != nullptr) {
        colours->tweenTarget = buttonUnlocked;
        colours->set_defaultColor(engine::Color::white());
        colours->disabledColor = kPressedGrey;
        colours->pressed = kPressedGrey;
        colours->duration = 0.16f;
      }
      break;
    case ItemType::Skill:
      break;
  }
}

void StoreItem::CheckPrice() {
  // The store's localised price comes through UpdatePrice once the purchase
  // manager knows it; until then the button keeps its own text.
}

void StoreItem::UpdatePrice(const std::string& productId, const std::string& price, float amount) {
  (void)amount;
  // A price for another product is ignored, and an empty one leaves both the button's text and
  // priceSet untouched.
  if (productId != productID || !itemObject || !buttonLabel || price.empty()) return;
  // The price arrives as finished text, so the numeric amount is not needed.
  buttonLabel->set_text(price);
  priceSet = true;
}

// Tells the player how many stars are still missing, not the total: 12 required with 11 collected
// gives 1 and the singular text, 12 with 9 gives 3 and the plural one.
std::string StoreItem::LockedStarsText(int32_t starsToUnlock, int32_t totalStars) {
  const int32_t missing = starsToUnlock - totalStars;
  return Localization::Format(missing == 1 ? "STR_LOCKED_STAR" : "STR_LOCKED_STARS", missing);
}

// A skill's overlay stays active and is faded through alpha, while the other kinds switch the
// whole panel on or off. The label also differs: skills show the full star requirement, the rest
// show what is missing.
void StoreItem::UpdateLockedOverlay() {
  const int32_t totalStars = PlayerPrefs::GetInt(PLAYERPREF_TOTAL_STARS, 0);
  std::string text;
  if (type == ItemType::Skill) {
    if (engine::GameObject* panel = panelLocked.get()) {
      // The list is gathered anew on each call; without clearing it, the same sprites would pile
      // up. The search includes inactive children.
      lockedOverlaySprites.clear();
      for (UISprite* sprite : panel->GetComponentsInChildren<UISprite>(true)) {
        lockedOverlaySprites.emplace_back(sprite);
      }
      lockedOverlayLabel = ChildComponent<UILabel>(panel, "label_level_required");
    }
    text = std::to_string(starsToUnlock);
    // An equipped skill matches neither branch, so its overlay keeps the alpha it had.
    if (currentState == State::Locked) {
      LockedOverlayActive(true);
    } else if (currentState != State::Equipped) {
      LockedOverlayActive(false);
    }
  } else if (engine::GameObject* panel = panelLocked.get()) {
    if (currentState != State::Locked) {
      // Undoes the shrinking done below while the card was locked, so that the level stars can be
      // seen again.
      if (engine::GameObject* grid = starsGrid.get()) {
        grid->transform()->set_localScale(Vector3::one());
      }
      panel->SetActive(false);
      return;
    }
    engine::Transform* at = panel->transform();
    const Vector3 position = at->localPosition();
    // Keeps the panel's own x and fixes only y and z.
    at->set_localPosition(Vector3(position.x, -151.0f, -20.0f));
    engine::Transform* parent = transform()->parent();
    if (engine::GameObject* grid =
            Child(parent == nullptr ? nullptr : parent->gameObject(), "grid_star_slots")) {
      // The grid is remembered so that a later unlocked draw can bring it back; scaling it to zero
      // hides the star slots behind the overlay without switching them off.
      starsGrid = grid;
      grid->transform()->set_localScale(Vector3::zero());
    }
    text = LockedStarsText(starsToUnlock, totalStars);
    lockedOverlayLabel = ChildComponent<UILabel>(panel, "label_level_required");
  }
  // For a skill the text is written even when the overlay is faded out; the label's alpha decides
  // whether it shows.
  if (UILabel* label = lockedOverlayLabel.get()) label->set_text(text);
}

// Works on the sprites UpdateLockedOverlay has gathered, so that must have run first. The
// background goes only to 0.82 and lets the card shine through a little.
void StoreItem::LockedOverlayActive(bool b) {
  for (const engine::Ref<UISprite>& ref : lockedOverlaySprites) {
    UISprite* sprite = ref.get();
    if (sprite == nullptr) continue;
    const bool background = sprite->gameObject()->name() == "sprite_locked_bg";
    sprite->set_alpha(b ? (background ? 0.82f : 1.0f) : 0.0f);
  }
  if (UILabel* label = lockedOverlayLabel.get()) label->set_alpha(b ? 1.0f : 0.0f);
}

// Builds the text and sets shift on every path, so the caller can use both without further tests.
// An amount of 10 as AdditivePerSecond gives "+10/sec" with a shift of 10. The bracketed codes
// colour the text, green for a gain and red otherwise, and zero counts as no gain.
std::string StoreItem::StatLineText(float amount, StatModifierType modifierType, int32_t& shift) {
  const bool gain = amount > 0.0f;
  switch (modifierType) {
    case StatModifierType::AdditiveMaxValue:
      shift = OFFSET_LABEL_MAX;
      return (gain ? "[3ce900]MAX +" : "[e90000]MAX") + base::ToString(amount);
    case StatModifierType::AdditivePerSecond:
      shift = OFFSET_LABEL_PERSECOND;
      return (gain ? "+" : "") + base::ToString(amount) + "/sec";
    case StatModifierType::Additive:
      shift = OFFSET_LABEL_ADDITIVE;
      return (gain ? "[3ce900]+[3ce900]" : "[e90000][e90000]") + base::ToString(amount, "00");
    case StatModifierType::Instant:
      break;
  }
  // Instant modifiers have no stat line: the text is empty and the label does not move.
  shift = 0;
  return {};
}

void StoreItem::SetLabelText(UILabel* label, float amount, StatModifierType modifierType) {
  if (label == nullptr || modifierType == StatModifierType::Instant) return;
  int32_t shift = 0;
  label->set_text(StatLineText(amount, modifierType, shift));
  // The shift is taken from where the label stands now, so the label must be put back to its base
  // place first. From x -37 an Additive line moves to -57; a second draw without the reset would
  // end at -77.
  SetLabelX(label, label->transform()->localPosition().x - static_cast<float>(shift));
}

void StoreItem::UpdateCardInfo() {
  // The separate fields are collected into arrays on each draw, so that buff number i can pick its
  // icon place, label place and label by index.
  iconPositions = {iconPosition01, iconPosition02, iconPosition03, iconPosition04};
  labelPositions = {labelPosition01, labelPosition02, labelPosition03, labelPosition04};
  labels = {label01, label02, label03, label04};

  if (IsGear()) {
    ItemBuffs* itemBuffs = Buffs();
    // An item without buffs gets an empty list, which also clears what an earlier draw had stored.
    buffs = itemBuffs == nullptr ? std::vector<StatModifierByLevel>{} : itemBuffs->buffsByLevel;
    // A card has four places; buffs past them are the designers' to avoid.
    const size_t lines = std::min<size_t>(buffs.size(), labels.size());
    for (size_t i = 0; i < lines; ++i) {
      const StatModifierByLevel& buff = buffs[i];
      // A negative level reads the first amount, and a level past the end of the table shows 0
      // instead of reading outside it.
      const size_t entry = static_cast<size_t>(std::max(itemLevel, 0));
      const float amount = entry < buff.Amount.size() ? buff.Amount[entry] : 0.0f;
      engine::GameObject* icon = nullptr;
      switch (buff.StatName) {
        case StatType::Armor:
          icon = iconArmor.get();
          break;
        case StatType::Hp:
          icon = iconHp.get();
          break;
        case StatType::Mana:
          icon = iconMana.get();
          break;
        case StatType::Damage:
          icon = iconDamage.get();
          break;
        case StatType::SkillPower:
          icon = iconSkills.get();
          break;
        default:
          break;
      }
      // A stat without an icon loses its whole line, and its place on the card stays empty because
      // the next buff uses the next index.
      if (icon == nullptr) continue;
      icon->transform()->set_localPosition(iconPositions[i]);
      // Depth 2 also marks the icon as used for the loop that follows.
      if (UISprite* sprite = icon->GetComponent<UISprite>()) sprite->set_depth(2);
      UILabel* label = labels[i].get();
      // Returns the label to its base place; SetLabelText then shifts it from there.
      if (label != nullptr) label->transform()->set_localPosition(labelPositions[i]);
      SetLabelText(label, amount, buff.ModifierType);
    }
    for (engine::GameObject* icon :
         {iconSkills.get(), iconDamage.get(), iconMana.get(), iconHp.get(), iconArmor.get()}) {
      if (icon == nullptr) continue;
      UISprite* sprite = icon->GetComponent<UISprite>();
      // The loop above has lifted the icons in use to depth 2, so an icon still below 0 belongs to
      // no buff drawn here and is shrunk to nothing. Raising its depth as well makes later draws
      // pass it by.
      if (sprite != nullptr && sprite->depth() < 0) {
        sprite->set_depth(2);
        icon->transform()->set_localScale(Vector3::zero());
      }
    }
  } else if (type == ItemType::Accessory) {
    if (UILabel* desc = itemDescTarget.get()) {
      // The text pattern comes from the localisation key, not from the label's present text, in
      // which an earlier amount has already been filled in. That lets the line be redrawn after an
      // upgrade.
      const UILocalize* localize = desc->GetComponent<UILocalize>();
      const std::string key = localize == nullptr ? std::string{} : localize->key;
      const size_t entry = static_cast<size_t>(std::max(itemLevel, 0));
      const float amount =
          entry < accessoryModifier.Amount.size() ? accessoryModifier.Amount[entry] : 0.0f;
      desc->set_text(Localization::Format(key, amount));
    }
  } else if (type == ItemType::ForgeStone) {
    const std::string colour = ItemForgeCost::UpgradeMaterialName(forgeStoneType);
    if (UILabel* name = itemNameTarget.get()) {
      name->set_text(
          Localization::Format("STR_SHOP_FORGESTONE", colour, Localization::Get("STR_FORGESTONE")));
    }
    if (UILabel* desc = itemDescTarget.get()) {
      desc->set_text(Localization::Format("STR_SHOP_FORGESTONE_DESC", forgeStoneAmount, colour));
    }
  }
}

void StoreItem::SetCoinSprite(const std::string& sprite) {
  SetSpriteName(coinSprite.get(), sprite);
}

// Chooses look, text and icon to match what BuyItem would do with a press in the same state.
void StoreItem::UpdateBuyButton() {
  // A gold or gem pack without an in-game cost is sold for real money. The early return keeps the
  // store price that UpdatePrice put on the label.
  const bool realMoneyPack =
      (type == ItemType::Gold || type == ItemType::Gem) && itemCost.cost <= 0;
  if (realMoneyPack) {
    SetLabelX(buttonLabel.get(), 0.0f);
    return;
  }
  // Used only for the currency icon; the number on the button comes from itemCost. Levels 0 and 1
  // take itemCost, level 3 takes upgradeCost[2], and a level above the maximum is held at the last
  // entry.
  const ItemCost& price =
      itemLevel < 2
          ? itemCost
          : upgradeCost[static_cast<size_t>(std::min(itemLevel, Constants::MAX_ITEM_LEVEL) - 1)];
  SetCoinSprite(price.currency == ItemCost::CURRENCY_TYPE::Gem ? "icon_gem" : "icon_coin");

  auto showCoin = [this](bool show) {
    if (engine::GameObject* coin = coinSprite.get()) coin->SetActive(show);
  };
  auto setText = [this](const std::string& text) {
    if (UILabel* label = buttonLabel.get()) label->set_text(text);
  };
  // While the hero's skill controller is not idle, bought skills show the locked look, because
  // BuyItem will not open the equip panel then.
  const bool skillBusy = type == ItemType::Skill && playerSkillCtrl &&
                         playerSkillCtrl->currentState != SkillController::SKILL_STATE::IDLE;
  bool priceShown = false;
  switch (currentState) {
    case State::Available:
      BuyButtonUnlocked(Constants::STORE_STATE_AVAILABLE);
      setText(std::to_string(itemCost.cost));
      showCoin(true);
      priceShown = true;
      break;
    case State::Owned:
      BuyButtonUnlocked(skillBusy ? Constants::STORE_STATE_LOCKED : Constants::STORE_STATE_OWNED);
      setText(Localization::Get("STR_EQUIP"));
      showCoin(false);
      break;
    case State::Equipped:
      // An equipped skill looks like an owned one, since a press opens the same panel for placing
      // it.
      if (type == ItemType::Skill) {
        BuyButtonUnlocked(skillBusy ? Constants::STORE_STATE_LOCKED : Constants::STORE_STATE_OWNED);
        setText(Localization::Get("STR_EQUIP"));
        showCoin(false);
        break;
      }
      BuyButtonUnlocked(Constants::STORE_STATE_EQUIPPED);
      // An equipped consumable keeps its price on show because the press buys one more.
      if (type == ItemType::Consumable) {
        setText(std::to_string(itemCost.cost));
        showCoin(true);
        priceShown = true;
      } else {
        showCoin(false);
        // Mirrors the level test in BuyItem: gear and accessories offer an upgrade below the
        // maximum and read as equipped once there.
        const bool upgradable =
            (IsGear() || type == ItemType::Accessory) && itemLevel < Constants::MAX_ITEM_LEVEL;
        setText(Localization::Get(upgradable ? "STR_UPGRADE" : "STR_EQUIPPED"));
      }
      break;
    case State::Locked:
      BuyButtonUnlocked(Constants::STORE_STATE_LOCKED);
      setText("");
      showCoin(true);
      priceShown = true;
      break;
  }
  // The label sits 12 to the right while the currency icon is shown and returns to 0 when the icon
  // is hidden.
  SetLabelX(buttonLabel.get(), priceShown ? 12.0f : 0.0f);
}

// One visible button gets another sprite name on gear, accessories and consumables; skills and
// gems have four stacked looks, of which one is lifted to the front. Gold and forge stone cards
// look the same in every state.
void StoreItem::BuyButtonUnlocked(int32_t state) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Consumable: {
      UIButton* button = GetComponent<UIButton>();
      // Enabled first, because an earlier call may have switched the button off for an item at its
      // top level.
      if (button != nullptr) button->set_isEnabled(true);
      // The locked sprite is the fallback for any state that matches none of the tests below.
      const std::string* sprite = &m_lockedSprite;
      if (state == Constants::STORE_STATE_AVAILABLE) sprite = &m_unlockedSprite;
      if (state == Constants::STORE_STATE_OWNED) sprite = &m_ownedSprite;
      if (state == Constants::STORE_STATE_EQUIPPED) sprite = &m_equipedSprite;
      SetSpriteName(buttonLocked.get(), *sprite);
      // A worn item at the top level has nothing more to sell. Consumables are left out because
      // they can be bought again while equipped.
      if (state == Constants::STORE_STATE_EQUIPPED && type != ItemType::Consumable &&
          itemLevel >= Constants::MAX_ITEM_LEVEL && button != nullptr) {
        button->set_isEnabled(false);
      }
      break;
    }
    case ItemType::Skill:
    case ItemType::Gem: {
      // The position in this array is compared with the state number, so the order must stay in
      // step with the STORE_STATE constants.
      const std::array<engine::GameObject*, 4> looks = {buttonLocked.get(), buttonUnlocked.get(),
                                                        buttonOwned.get(), buttonEquipped.get()};
      for (size_t i = 0; i < looks.size(); ++i) {
        UISprite* sprite = looks[i] == nullptr ? nullptr : looks[i]->GetComponent<UISprite>();
        // State 2 puts buttonOwned at depth 7 and the other three at 6; a number outside 0 to 3
        // leaves all four at 6.
        if (sprite != nullptr) sprite->set_depth(static_cast<int32_t>(i) == state ? 7 : 6);
      }
      break;
    }
    case ItemType::Gold:
    case ItemType::ForgeStone:
      break;
  }
}

void StoreItem::DrawItemLevelStars() {
  if (currentState == State::Locked) return;
  // An item not yet bought has no level to show, and only the first star is faded out here.
  if (currentState == State::Available) {
    if (UISprite* first = starGrid[0].get()) first->set_alpha(0.0f);
    return;
  }
  if (type == ItemType::Skill) {
    // One empty reference is enough to collect the whole grid again, which also covers stars that
    // no longer exist.
    const bool gone = std::any_of(starGrid.begin(), starGrid.end(),
                                  [](const engine::Ref<UISprite>& star) { return !star; });
    if (gone) FillStarGrid();
    for (size_t i = 0; i < starGrid.size(); ++i) {
      if (UISprite* star = starGrid[i].get()) {
        // Sets lit and unlit stars alike: at level 2 the stars 0 and 1 are shown and the rest
        // faded out.
        star->set_alpha(static_cast<int32_t>(i) < itemLevel ? 1.0f : 0.0f);
      }
    }
  } else if (IsGear() || type == ItemType::Accessory) {
    // The clamp keeps the loop inside starGrid: a level of -1 lights none, and one above the
    // maximum lights them all.
    const size_t lit = static_cast<size_t>(std::clamp(itemLevel, 0, Constants::MAX_ITEM_LEVEL));
    for (size_t i = 0; i < lit; ++i) {
      if (UISprite* star = starGrid[i].get()) star->set_alpha(1.0f);
    }
  }
}

void StoreItem::FillStarGrid() {
  // Emptied first, so no old reference remains in places the grid has no sprite for. Sprites
  // beyond the array's size are ignored.
  starGrid = {};
  if (engine::GameObject* grid = starGridGO.get()) {
    const std::vector<UISprite*> stars = grid->GetComponentsInChildren<UISprite>(true);
    for (size_t i = 0; i < stars.size() && i < starGrid.size(); ++i) starGrid[i] = stars[i];
  }
}

void StoreItem::UpdateQtLabels() {
  if (type == ItemType::ForgeStone) {
    const size_t colour = static_cast<size_t>(forgeStoneType);
    // Forge stones are counted in the shared Profile, not on the card, and a stone type outside
    // the table shows 0.
    const int32_t count = colour < Profile::m_material.size() ? Profile::m_material[colour] : 0;
    if (UILabel* label = consumableQtLabel.get())
      label->set_text(std::to_string(std::min(count, 99)));
  } else if (type == ItemType::Consumable) {
    // The saved count replaces the field, so code that changes the quantity must write it to
    // PlayerPrefs before calling this.
    consumableCurrentQt = PlayerPrefs::GetInt(itemQtKey(), 0);
    if (UILabel* label = consumableQtLabel.get())
      label->set_text(std::to_string(consumableCurrentQt));
    if (ItemSlots* slots = itemSlots.get()) slots->UpdateSlotShow();
  }
}

// Shrinks a skill card and tightens its grid when the camera's aspect is at or below
// ASPECT_RATIO_3_4; wider screens, or a scene without that camera, change nothing.
void StoreItem::CheckSkillScale() {
  engine::GameObject* hub = engine::GameObject::Find("_Main Camera");
  const engine::Camera* camera = hub == nullptr ? nullptr : hub->GetComponent<engine::Camera>();
  if (camera == nullptr || camera->aspect() > Constants::ASPECT_RATIO_3_4) return;
  transform()->set_localScale(Vector3(0.55f, 0.55f, 1.0f));
  engine::Transform* parent = transform()->parent();
  if (parent == nullptr) return;
  if (UIGrid* grid = parent->gameObject()->GetComponent<UIGrid>()) {
    // Set before Reposition, which lays the cards out by this width.
    grid->cellWidth = 120.0f;
    grid->Reposition();
  }
  if (engine::Transform* grandparent = parent->parent()) {
    Vector3 position = grandparent->localPosition();
    // A relative move: each call adds another 2.5, so four cards under one grandparent shift it by
    // 10 in all.
    position.x += 2.5f;
    grandparent->set_localPosition(position);
  }
}

void StoreItem::SelectedGlowActive(bool b) {
  if (UISprite* glow = selectedGlowSprite.get()) glow->set_alpha(b ? 1.0f : 0.0f);
}

void StoreItem::EquippedGlowActive(bool b) {
  if (UISprite* glow = equippedGlowSprite.get()) glow->set_alpha(b ? 1.0f : 0.0f);
}

void StoreItem::SetButtonActive(engine::GameObject* button, bool active) {
  (void)button;
  (void)active;
}

// State and level must be set beforehand, as the steps only read them. The pass can be repeated on
// the same card, because UpdateCardInfo puts each stat label back before shifting it.
void StoreItem::DrawCard() {
  UpdateLockedOverlay();
  UpdateCardInfo();
  UpdateBuyButton();
  DrawItemLevelStars();
  UpdateQtLabels();
}
