/*
 * Runs the screen that upgrades one store item. Init takes the item's card, picks the cost of its
 * next step and its buffs, and lets UpdateShow rebuild the widgets from them. A payment button
 * puts the cost in its currency on the card, lets the card attempt the upgrade and shows the
 * outcome through ShowFeedback; OkButton then runs Init again. Levels and stone counts are read at
 * each rebuild, so a change to either needs Init to become visible. ShowFeedback and OnDisable
 * share a flag that tells whether the success effect has the game clock running.
 */
#include "game/ui/store/ItemForge.h"

#include <algorithm>
#include <string>

#include "game/core/Profile.h"
#include "game/core/items/IconDictionary.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/ui/controls/ChildWidgets.h"
#include "platform/base/Enum.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/services/analytics/WebTracker.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UILocalize.h"

ENGINE_REGISTER_COMPONENT(ItemForge);

namespace {

using ChildWidgets::ChildComponent;
using ChildWidgets::SetActive;
using ChildWidgets::SetText;

using Type = StoreItem::ItemType;

// A null name hides the sprite by its alpha, so its object stays active and a later name brings it
// back.
void ShowSprite(const engine::Ref<UISprite>& sprite, const std::string* name) {
  UISprite* found = sprite.get();
  if (found == nullptr) return;
  found->set_alpha(name == nullptr ? 0.0f : 1.0f);
  if (name != nullptr) found->set_spriteName(*name);
}

// The result points into the table itself; null means unknown, which ShowSprite takes as a request
// to hide.
const std::string* Lookup(const std::unordered_map<std::string, std::string>& table,
                          const std::string& id) {
  auto found = table.find(id);
  return found == table.end() ? nullptr : &found->second;
}

// A level outside the buff's list reads as 0: with five amounts, indexes 0 to 4 give their values
// and index 5 gives 0.
std::string AmountAt(const StatModifierByLevel& buff, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= buff.Amount.size()) return "0";
  return base::ToString(buff.Amount[static_cast<size_t>(index)]);
}

// The material's enum value is the index into the player's stones; a colour beyond the list counts
// as none owned.
int32_t Owned(ItemForgeCost::UPGRADE_MATERIAL material) {
  const size_t colour = static_cast<size_t>(material);
  return colour < Profile::m_material.size() ? Profile::m_material[colour] : 0;
}

}  // namespace

void ItemForge::DeclareFields(engine::FieldTable& fields) {
  fields.Add("titleLabel", &ItemForge::titleLabel);
  fields.Add("itemGO", &ItemForge::itemGO);
  fields.Add("weaponSprite", &ItemForge::weaponSprite);
  fields.Add("armorSprite", &ItemForge::armorSprite);
  fields.Add("accessorySprite", &ItemForge::accessorySprite);
  fields.Add("accessorySpriteBorder", &ItemForge::accessorySpriteBorder);
  fields.Add("effectsCamera", &ItemForge::effectsCamera);
  fields.Add("itemEffect", &ItemForge::itemEffect);
  fields.Add("goldButton", &ItemForge::goldButton);
  fields.Add("gemButton", &ItemForge::gemButton);
  fields.Add("okButton", &ItemForge::okButton);
  fields.Add("goldButtonValue", &ItemForge::goldButtonValue);
  fields.Add("goldButtonSuccess", &ItemForge::goldButtonSuccess);
  fields.Add("gemButtonValue", &ItemForge::gemButtonValue);
  fields.Add("gemButtonSuccess", &ItemForge::gemButtonSuccess);
  fields.Add("materialGO", &ItemForge::materialGO);
  fields.Add("materialSprite", &ItemForge::materialSprite);
  fields.Add("materialLabel", &ItemForge::materialLabel);
  fields.Add("materialButtonAmount", &ItemForge::materialButtonAmount);
  fields.Add("materialButtonCost", &ItemForge::materialButtonCost);
  fields.Add("materialButtonCurrency", &ItemForge::materialButtonCurrency);
  fields.Add("materialStoreItems", &ItemForge::materialStoreItems);
  fields.Add("levelCurrentLabel", &ItemForge::levelCurrentLabel);
  fields.Add("levelUpgradeLabel", &ItemForge::levelUpgradeLabel);
  fields.Add("forgeStatsGrid", &ItemForge::forgeStatsGrid);
}

void ItemForge::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"Init", &ItemForge::Init},
      {"GoldButton", &ItemForge::GoldButton},
      {"GemButton", &ItemForge::GemButton},
      {"MaterialButton", &ItemForge::MaterialButton},
      {"OkButton", &ItemForge::OkButton},
      {"CancelButton", &ItemForge::CancelButton},
  });
}

// Rows are bound by child order, and the three widgets in each by name. A grid with fewer children
// than kRows leaves the remaining references empty.
void ItemForge::Awake() {
  engine::GameObject* grid = forgeStatsGrid.get();
  if (grid == nullptr) return;
  const engine::Transform* at = grid->transform();
  for (size_t i = 0; i < kRows && static_cast<int>(i) < at->childCount(); ++i) {
    engine::GameObject* row = at->GetChild(static_cast<int>(i))->gameObject();
    forgeStatsList[i] = row;
    forgeStatIcon[i] = ChildComponent<UISprite>(row, "stat_sprite");
    forgeCurrentStats[i] = ChildComponent<UILabel>(row, "stat_current_label");
    forgeUpgradeStats[i] = ChildComponent<UILabel>(row, "stat_upgrade_label");
  }
}

// Needs a card that Init has accepted; the methods that call it rely on that.
StoreItem& ItemForge::Item() const {
  return *engine::Require(selectedItem.get(), "selectedItem");
}

void ItemForge::Init(engine::GameObject* item) {
  engine::Debug::Log("forge init1", this);
  StoreItem* found = item == nullptr ? nullptr : item->GetComponent<StoreItem>();
  // The previous selection is kept untouched when the object has no card.
  if (found == nullptr) {
    engine::Debug::LogWarning("(ItemForge) Nothing to forge: " +
                                  std::string(item == nullptr ? "no object" : item->name()) +
                                  " carries no item card",
                              this);
    return;
  }
  selectedItem = found;
  StoreItem& card = Item();
  // The entry at the current level prices the step to the next: at level 3, entry 3 pays for level
  // 4. At the top level no step is left, the old cost stays and UpdateShow prints no price from
  // it.
  if (card.itemLevel >= 0 && card.itemLevel < Constants::MAX_ITEM_LEVEL) {
    selectedForgeCost = card.forgeUpgradeCost[static_cast<size_t>(card.itemLevel)];
  }
  engine::Debug::Log("forge init2", this);
  // An accessory carries its single buff on the card. Other items carry a list on their item
  // object; without that object or its ItemBuffs the list is empty and no stat row shows.
  if (card.type == Type::Accessory) {
    accessoryBuffs = card.accessoryModifier;
    selectedItemBuffs.clear();
  } else {
    engine::GameObject* object = card.itemObject.get();
    const ItemBuffs* buffs = object == nullptr ? nullptr : object->GetComponent<ItemBuffs>();
    selectedItemBuffs = buffs == nullptr ? std::vector<StatModifierByLevel>{} : buffs->buffsByLevel;
  }
  UpdateShow();
  engine::Debug::Log("forge initend", this);
}

// Switches between the choice, with price buttons and materials, and the result, with the OK
// button in their place. The item picture stands 120 units to the left in the first and at its
// parent's origin in the second.
void ItemForge::ShowChoosing(bool choosing) {
  SetActive(materialGO, choosing);
  SetActive(goldButton, choosing);
  SetActive(gemButton, choosing);
  SetActive(okButton, !choosing);
  if (engine::GameObject* picture = itemGO.get()) {
    picture->transform()->set_localPosition(choosing ? engine::Vector3(-120.0f, 0.0f, 0.0f)
                                                     : engine::Vector3::zero());
  }
}

void ItemForge::UpdateShow() {
  StoreItem& card = Item();
  const int32_t level = card.itemLevel;
  const bool top = level >= Constants::MAX_ITEM_LEVEL;
  engine::Debug::Log("forge show1", this);
  ShowChoosing(true);
  // Everything is hidden first, so rows and pictures of the item shown before cannot linger.
  for (const engine::Ref<engine::GameObject>& row : forgeStatsList) SetActive(row, false);
  for (const engine::Ref<UISprite>& sprite :
       {weaponSprite, armorSprite, accessorySprite, accessorySpriteBorder}) {
    ShowSprite(sprite, nullptr);
  }

  const UILabel* name = card.itemNameTarget.get();
  const UILocalize* key = name == nullptr ? nullptr : name->GetComponent<UILocalize>();
  SetText(titleLabel, Localization::Get("STR_FORGE_TITLE") + ": " +
                          Localization::Get(key == nullptr ? std::string{} : key->key));
  engine::Debug::Log("forge show2", this);

  const bool knownWeapon = IconDictionary::weaponID_IconsDct.contains(card.itemID);
  engine::Debug::Log("get dict:" + base::EnumText(card.type, EnumMembers(card.type)) + " " +
                         card.itemID + " " + (knownWeapon ? "True" : "False"),
                     this);
  if (card.type == Type::Accessory) {
    const std::string* icon = Lookup(IconDictionary::consumableID_IconsDct, card.itemID);
    ShowSprite(accessorySprite, icon);
    if (UISprite* border = accessorySpriteBorder.get()) border->set_alpha(1.0f);
  } else if (card.type == Type::Armor) {
    ShowSprite(armorSprite, Lookup(IconDictionary::armorID_IconsDct, card.itemID));
  } else {
    ShowSprite(weaponSprite, Lookup(IconDictionary::weaponID_IconsDct, card.itemID));
  }
  SetText(levelCurrentLabel, "Level " + std::to_string(level));
  engine::Debug::Log("forge show3", this);

  const int32_t owned = Owned(selectedForgeCost.material);
  if (!top) {
    // The owned number turns red when stones are short: 3 owned of 5 shows a red 3 and a white /5.
    // Owning exactly 5 is enough and stays white.
    SetText(materialLabel,
            std::string(owned < selectedForgeCost.materialCost ? "[dd0000]" : "[ffffff]") +
                std::to_string(owned) + "[ffffff]/" +
                std::to_string(selectedForgeCost.materialCost));
    auto icon = IconDictionary::material_IconsDct.find(selectedForgeCost.material);
    if (UISprite* sprite = materialSprite.get();
        sprite != nullptr && icon != IconDictionary::material_IconsDct.end()) {
      sprite->set_spriteName(icon->second);
    }
    SetText(levelUpgradeLabel, "Level " + std::to_string(level + 1));
    SetText(goldButtonValue, std::to_string(selectedForgeCost.goldCost));
    SetText(goldButtonSuccess, Localization::Get("STR_SUCCESS") + " " +
                                   base::ToString(selectedForgeCost.goldSuccessChance) + "%");
    SetText(gemButtonValue, std::to_string(selectedForgeCost.gemCost));
    SetText(gemButtonSuccess, Localization::Get("STR_SUCCESS") + " " +
                                  base::ToString(selectedForgeCost.gemSuccessChance) + "%");
    // materialStoreItems must follow the order of the material enum, since BuyMaterial picks the
    // pack to buy by the same index.
    const size_t colour = static_cast<size_t>(selectedForgeCost.material);
    if (colour < materialStoreItems.size()) {
      if (const StoreItem* pack = materialStoreItems[colour].get()) {
        SetText(materialButtonAmount, "+ " + std::to_string(pack->forgeStoneAmount));
        SetText(materialButtonCost, std::to_string(pack->itemCost.cost));
        if (UISprite* currency = materialButtonCurrency.get()) {
          currency->set_spriteName(
              pack->itemCost.currency == ItemCost::CURRENCY_TYPE::Gem ? "icon_gem" : "icon_coin");
        }
      }
    }
  } else {
    SetText(materialLabel, std::to_string(owned) + "/--");
    SetText(levelUpgradeLabel, Localization::Get("STR_MAX_LEVEL") + " Level");
    SetText(goldButtonValue, Localization::Get("STR_MAX_LEVEL"));
    SetText(gemButtonValue, Localization::Get("STR_MAX_LEVEL"));
    SetText(goldButtonSuccess, "");
    SetText(gemButtonSuccess, "");
  }
  engine::Debug::Log("forge show4", this);

  // Rows: an accessory or a single buff sits in the middle row; more buffs
  // fill from the top.
  const bool accessory = card.type == Type::Accessory;
  const size_t count = accessory ? 1 : selectedItemBuffs.size();
  // For one buff first is 1, so i = 0 lands in row 1; for two buffs rows 0 and 1 are used. Buffs
  // that would pass kRows are left out.
  const size_t first = count == 1 ? 1 : 0;
  size_t shown = 0;
  for (size_t i = 0; i < count && first + i < kRows; ++i) {
    const size_t row = first + i;
    const StatModifierByLevel& buff = accessory ? accessoryBuffs : selectedItemBuffs[i];
    SetActive(forgeStatsList[row], true);
    ++shown;
    // The stat is picked by buff index, not by row, so a single buff in row 1 still uses entry 0.
    // InitIcons must come before statIconsDct is dereferenced.
    if (UISprite* icon = forgeStatIcon[row].get();
        icon != nullptr && i < card.statsToUpgrade.size()) {
      ItemUpgrade::InitIcons();
      auto found = ItemUpgrade::statIconsDct->find(card.statsToUpgrade[i]);
      if (found != ItemUpgrade::statIconsDct->end()) icon->set_spriteName(found->second);
    }
    SetText(forgeCurrentStats[row], AmountAt(buff, level));
    SetText(forgeUpgradeStats[row],
            top ? Localization::Get("STR_MAX_LEVEL") : AmountAt(buff, level + 1));
  }
  if (engine::GameObject* grid = forgeStatsGrid.get()) {
    grid->transform()->set_localPosition(engine::Vector3(0.0f, shown == 2 ? -60.0f : -42.0f, 0.0f));
  }
  engine::Debug::Log("forge showend", this);
}

// The cost in the chosen currency is put on the card before the card's own UpgradeItem runs.
// Success and bad luck get feedback; other results change nothing on this screen.
void ItemForge::UpgradeItem(ItemCost::CURRENCY_TYPE currency) {
  StoreItem& card = Item();
  if (std::optional<ItemForgeCost> cost = selectedForgeCost.TransformToItemForgeCost(currency)) {
    card.itemForgeCost = *cost;
  }
  switch (card.UpgradeItem()) {
    case UPGRADE_RETURN::SUCCESS:
      card.UpdateBuyButton();
      StartCoroutine("ShowFeedback", ShowFeedback(true));
      break;
    case UPGRADE_RETURN::FAILED_BY_RANDOM:
      StartCoroutine("ShowFeedback", ShowFeedback(false));
      break;
    default:
      break;
  }
}

// The event goes out after the attempt and whatever its result, so it carries the level the card
// holds by then, not the one it started from.
void ItemForge::PaymentButton(ItemCost::CURRENCY_TYPE currency, const char* action) {
  UpgradeItem(currency);
  const StoreItem& card = Item();
  services::WebTracker::Current().LogEvent("upgrade", action, card.itemID, card.itemLevel);
}

void ItemForge::GoldButton() {
  PaymentButton(ItemCost::CURRENCY_TYPE::Gold, "upgradeWithGold");
}

void ItemForge::GemButton() {
  PaymentButton(ItemCost::CURRENCY_TYPE::Gem, "upgradeWithGems");
}

// Failure needs no wait: the red result stays until OkButton. Success plays the effect for one
// second with the clock running, and leaves the upgrade column alone because UpdateShow has
// already filled it with the next level's values.
engine::Routine ItemForge::ShowFeedback(bool success) {
  ShowChoosing(false);
  if (!success) {
    SetText(titleLabel, Localization::Get("STR_FORGE_FAILED"));
    // The upgrade side repeats the card's current level and stats in red, since nothing was
    // gained.
    SetText(levelUpgradeLabel, "[dd0000]Level " + std::to_string(Item().itemLevel));
    for (size_t row = 0; row < kRows; ++row) {
      const engine::GameObject* shown = forgeStatsList[row].get();
      if (shown == nullptr || !shown->activeSelf()) continue;
      const UILabel* current = forgeCurrentStats[row].get();
      SetText(forgeUpgradeStats[row], "[dd0000]" + (current == nullptr ? "" : current->text()));
    }
    co_return;
  }
  engine::Time::set_timeScale(1.0f);
  // Set before the wait so that OnDisable can tell a close during the effect from an ordinary one.
  feedbackRunning_ = true;
  SetText(titleLabel, Localization::Get("STR_FORGE_SUCCESS"));
  SetActive(effectsCamera, true);
  if (engine::ParticleSystem* effect = itemEffect.get()) {
    effect->Play(true);
    if (engine::AudioSource* sound = effect->GetComponent<engine::AudioSource>()) sound->Play();
  }
  co_await engine::WaitForSeconds{1.0f};
  feedbackRunning_ = false;
  engine::Time::set_timeScale(0.0f);
}

// Takes over the end of ShowFeedback when the screen closes during its wait. Any other close
// returns at once and leaves the clock alone.
void ItemForge::OnDisable() {
  if (!feedbackRunning_) return;
  feedbackRunning_ = false;
  // Closed during the effect: over the open store the pause comes back; when
  // the hub's resume closed the store too, its running clock stays.
  if (engine::GameObject::Find("Store") != nullptr) engine::Time::set_timeScale(0.0f);
}

// Buys the pack of the colour the current step needs. Init then runs whatever the purchase gave,
// so the owned count and its red or white colour are worked out again.
void ItemForge::BuyMaterial() {
  const size_t colour = static_cast<size_t>(selectedForgeCost.material);
  StoreItem* pack = colour < materialStoreItems.size() ? materialStoreItems[colour].get() : nullptr;
  engine::Require(pack, "the stone card of the needed colour")->BuyItem();
  Init(Item().gameObject());
}

void ItemForge::MaterialButton() {
  BuyMaterial();
}

// Init reads the level again: after a success it offers the following step, after a failure the
// same one.
void ItemForge::OkButton() {
  Init(Item().gameObject());
}

void ItemForge::CancelButton() {
  // ShowFeedback turns this camera on and does not turn it off, so closing has to.
  SetActive(effectsCamera, false);
  gameObject()->SetActive(false);
}
