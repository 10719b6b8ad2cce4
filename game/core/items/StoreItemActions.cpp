/*
 * Turns a press on the card, or a call from another screen, into a charge, a new state and saved
 * preferences. BuyItem settles by kind and state what a press means: cases that cost nothing, and
 * upgrades, leave early for EquipItem, UpgradeItem, the slot bar or the forge, and only a real
 * purchase reaches its own charge. Ownership, levels and quantities change after Profile::Charge
 * has succeeded. The worn weapon and armour are shared by all cards through currentWeaponEquipped
 * and currentArmorEquipped, and equipping one card takes the previous one off through them.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/Profile.h"
#include "game/core/items/ItemInfo.h"
#include "game/core/items/StoreItem.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/shop/IAP.h"
#include "game/ui/store/StoreSkill.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/analytics/WebTracker.h"
#include "utility/DebugU.h"

// Buying, equipping and upgrading: what the buy button, the forge, the slots,
// the skill store and the tutorial ask of an item.

namespace {

using engine::PlayerPrefs;

// Quantities stop at the largest int instead of overflowing.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  // The sum is formed in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives
  // 2147483648 and is then cut back to 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string CurrencyText(ItemCost::CURRENCY_TYPE currency) {
  return ToString(currency);
}

}  // namespace

// The tests run from the cases that sell nothing to the one that does. What reaches the charge is
// an item that is still Available, or a consumable that is not Owned and is below its limit.
void StoreItem::BuyItem() {
  // A locked card sells nothing, whatever its kind.
  if (currentState == State::Locked) {
    if (IsGear()) BuyButtonUnlocked(Constants::STORE_STATE_LOCKED);
    return;
  }
  // A skill already bought is never charged again; the press opens the panel for placing it, and
  // only while the hero's skill controller is idle.
  if (type == ItemType::Skill &&
      (currentState == State::Owned || currentState == State::Equipped)) {
    UpdateBuyButton();
    const SkillController* controller = playerSkillCtrl.get();
    if (controller != nullptr && controller->currentState == SkillController::SKILL_STATE::IDLE) {
      SkillStore().ShowEquipSkillPanel();
    }
    return;
  }
  // A worn accessory uses the press for its next level. At the top level, or when merely owned,
  // the press selects it for the slots instead.
  if (type == ItemType::Accessory) {
    if (currentState == State::Equipped) {
      if (itemLevel >= Constants::MAX_ITEM_LEVEL) {
        Slots().SelectConsumable(this);
      } else if (useForgeUpgrade) {
        engine::GameObject* self = gameObject();
        engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowForge", self);
      } else {
        UpgradeItem();
      }
      return;
    }
    if (currentState == State::Owned) {
      Slots().SelectConsumable(this);
      return;
    }
  } else if (type == ItemType::Consumable) {
    if (currentState == State::Owned) {
      Slots().SelectConsumable(this);
      return;
    }
    // An equipped consumable can be bought again until the limit: with a limit of 5, a count of 4
    // goes on to the charge and a count of 5 stops here.
    if (consumableCurrentQt >= consumableQtMax) return;
  } else if (currentState == State::Owned) {
    EquipItem(-1, false);
    return;
  } else if (currentState == State::Equipped) {
    // Worn gear at the top level has nothing left to sell, so the press ends without any effect.
    if (IsGear() && itemLevel < Constants::MAX_ITEM_LEVEL) {
      BuyButtonUnlocked(Constants::STORE_STATE_EQUIPPED);
      if (useForgeUpgrade) {
        engine::GameObject* self = gameObject();
        engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowForge", self);
      } else {
        UpgradeItem();
      }
    }
    return;
  }

  // Nothing has been granted yet, so a refused charge needs no undoing. Gold, gem and forge stone
  // cards end here without an event.
  if (!Profile::Charge(itemCost)) {
    if (type == ItemType::Weapon || type == ItemType::Skill || type == ItemType::Armor ||
        type == ItemType::Accessory || type == ItemType::Consumable) {
      ReportItemEvent(PlayEvents::EVENT_PURCHASEFAIL);
    }
    return;
  }

  const std::string currency = CurrencyText(itemCost.currency);
  services::WebTracker::Current().LogEvent(Constants::ANALYTICS_CAT_BUY, itemID, currency,
                                           itemCost.cost);
  services::GameAnalytics::Current().NewResourceEvent(
      services::ResourceFlowType::Sink, currency, static_cast<float>(itemCost.cost),
      "Store_" + base::EnumText(type, EnumMembers(type)), itemID);

  switch (type) {
    case ItemType::Consumable:
      // The count starts from the saved value, not from the card's field, and is stored before
      // UpdateQtLabels, which reads it back from PlayerPrefs.
      consumableCurrentQt = SaturatingAdd(PlayerPrefs::GetInt(itemQtKey(), 0), 1);
      PlayerPrefs::SetInt(itemQtKey(), consumableCurrentQt);
      engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowItemSlots", true);
      Slots().AutoEquipConsumable(this, false);
      UpdateQtLabels();
      ReportItemEvent(PlayEvents::EVENT_BOUGHT);
      break;
    // Gold, gems and forge stones leave currentState alone, so the same card can be bought again
    // and again.
    case ItemType::Gold:
      Profile::AddGold(goldAmount, true);
      break;
    case ItemType::Gem:
      Profile::AddGem(gemAmount, true);
      break;
    case ItemType::ForgeStone:
      Profile::AddMaterial(forgeStoneType, forgeStoneAmount);
      Profile::SaveMaterial();
      UpdateQtLabels();
      break;
    case ItemType::Weapon:
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Skill:
      currentState = State::Owned;
      SaveState();
      SetItemLevel(0);
      if (type == ItemType::Accessory) Slots().AutoEquipConsumable(this, false);
      // A skill starts at level 1 where the other kinds start at 0, and its purchase counts
      // towards the same achievement key as a later upgrade.
      if (type == ItemType::Skill) {
        SetItemLevel(1);
        UpdateLockedOverlay();
        SkillStore().AutoEquipSkill(gameObject());
        engine::Require(AchievementsManager::instance.get(), "AchievementsManager.instance")
            ->AddToKey("UpgradeSkillCount", 1, true, true);
      }
      ReportItemEvent(PlayEvents::EVENT_BOUGHT);
      break;
  }

  PlayerPrefs::Save();
  SendToGlobals("UpdateGoldUI");
  // Drawn last, so the button shows the state and level that the purchase left behind.
  UpdateBuyButton();
}

void StoreItem::EquipItem() {
  EquipItem(-1, false);
}

void StoreItem::EquipItemTutorial(int32_t slot) {
  EquipItem(slot, true);
}

// The slot is saved for accessories, consumables and skills; weapons and armour ignore it, which
// is why their callers can pass -1. With tutorial set, gear is put on even when it is not owned,
// and a skill goes through the store's automatic placing.
void StoreItem::EquipItem(int32_t slot, bool tutorial) {
  if (type == ItemType::Accessory || type == ItemType::Consumable) {
    PlayerPrefs::SetString(itemID, "Equipped");
    PlayerPrefs::SetInt(itemSlotKey(), slot);
    Slots().UpdateSlotShow();
    if (type == ItemType::Accessory) ReportItemEvent(PlayEvents::EVENT_USE);
  } else if (IsGear() &&
             (currentState == State::Owned || currentState == State::Equipped || tutorial)) {
    engine::GameObject* hero = engine::Require(playerTarget.get(), "playerTarget");
    if (tutorial) UpdateLockedOverlay();
    // Equipping the card already worn (its start and its Init both do) must not
    // add the item's buffs a second time.
    const bool alreadyWorn =
        (type == ItemType::Armor ? currentArmorEquipped : currentWeaponEquipped).get() == this;
    if (type == ItemType::Armor) {
      // The old card must come off before this one is recorded: UnEquipItem clears
      // currentArmorEquipped and would otherwise wipe out the new entry.
      if (StoreItem* previous = currentArmorEquipped.get();
          previous != nullptr && previous != this) {
        previous->UnEquipItem(false);
      }
      UpdateBuyButton();
      PlayerPrefs::SetString(itemID, "Equipped");
      // alreadyWorn has to be worked out before this assignment, because afterwards the comparison
      // with this card would always be true.
      currentArmorEquipped = this;
      hero->SendMessage("ChangeArmor", itemIndex);
    } else {
      engine::Require(itemObject.get(), "itemObject")->SetActive(true);
      if (StoreItem* previous = currentWeaponEquipped.get();
          previous != nullptr && previous != this) {
        previous->UnEquipItem(false);
      }
      UpdateBuyButton();
      PlayerPrefs::SetString(itemID, "Equipped");
      currentWeaponEquipped = this;
      ItemInfo info;
      info.itemIndex = itemIndex;
      hero->SendMessage("ChangeWeapon", info);
    }
    engine::Require(itemObject.get(), "itemObject")->SetActive(true);
    // The level sent here must be matched later by a DeactivateStatMods with the same level, which
    // UnEquipItem and UpgradeItem both send.
    if (!alreadyWorn) SendStatMods("ActivateStatMods", itemLevel);
  } else if (type == ItemType::Skill && !tutorial &&
             (currentState == State::Owned || currentState == State::Equipped)) {
    EquippedGlowActive(true);
    PlayerPrefs::SetString(itemID, "Equipped");
    PlayerPrefs::SetInt(itemSlotKey(), slot);
  } else if (type == ItemType::Skill && tutorial) {
    SetItemLevel(1);
    UpdateLockedOverlay();
    SkillStore().AutoEquipSkill(gameObject());
  }
  // Set before the final UpdateBuyButton, which picks sprite and text from it.
  currentState = State::Equipped;
  PlayerPrefs::Save();
  UpdateBuyButton();
}

// Ending a tutorial puts the item back to Available, as if it had not been bought; otherwise it
// stays Owned.
void StoreItem::UnEquipItem(bool tutorial) {
  currentState = tutorial ? State::Available : State::Owned;
  SaveState();
  if (IsGear()) {
    BuyButtonUnlocked(tutorial ? Constants::STORE_STATE_AVAILABLE : Constants::STORE_STATE_OWNED);
    if (UILabel* label = buttonLabel.get()) {
      label->set_text(Constants::STORE_ITEM_BUTTON[tutorial ? 0 : 1]);
    }
    if (type == ItemType::Armor) {
      currentArmorEquipped = nullptr;
    } else {
      currentWeaponEquipped = nullptr;
    }
    SendStatMods("DeactivateStatMods", itemLevel);
  } else if (type == ItemType::Skill) {
    // Drops the slot that EquipItem saved for the skill.
    PlayerPrefs::DeleteKey(itemSlotKey());
    EquippedGlowActive(false);
    if (tutorial) SetItemLevel(1);
  }
  PlayerPrefs::Save();
  UpdateBuyButton();
}

// The current level picks the price: an item at level 2 pays upgradeCost[2] and becomes level 3.
// Payment comes before the chance roll, so a failed roll still costs the full price.
UPGRADE_RETURN StoreItem::UpgradeItem() {
  // A negative level has no upgrade price to index.
  if (currentState == State::Available || currentState == State::Locked ||
      itemLevel >= Constants::MAX_ITEM_LEVEL || itemLevel < 0) {
    return UPGRADE_RETURN::UNAVAIABLE;
  }
  // A reference, not a copy: the forge price written through it below stays on the card, and
  // UpdateBuyButton takes the currency icon from it. After going from 2 to 3, level 3 reads this
  // same upgradeCost[2].
  ItemCost& entry = upgradeCost[static_cast<size_t>(itemLevel)];
  const bool paid = useForgeUpgrade ? Profile::Charge(itemForgeCost) : Profile::Charge(entry);
  if (!paid) return UPGRADE_RETURN::FAILED_BY_CHARGE;

  if (useForgeUpgrade) {
    entry.currency = itemForgeCost.currency;
    entry.cost = itemForgeCost.currencyCost;
  }
  services::GameAnalytics::Current().NewResourceEvent(
      services::ResourceFlowType::Sink, CurrencyText(entry.currency),
      static_cast<float>(entry.cost), "Upgrade", itemID);
  // Sent before the roll, so the gold display is brought up to date even when the upgrade fails.
  SendToGlobals("UpdateGoldUI");

  const float chance = useForgeUpgrade ? itemForgeCost.successChance : 100.0f;
  // With a chance of 70, a roll of 42.5 succeeds and 85 fails; a plain upgrade has 100 and cannot
  // lose. Written as a negated comparison, a chance that is not a number counts as a failure.
  if (!(chance >= engine::Random::Range(0.0f, 100.0f))) {
    ReportItemEvent(PlayEvents::EVENT_UPGRADE);
    return UPGRADE_RETURN::FAILED_BY_RANDOM;
  }

  // Kept because SetItemLevel overwrites the level, and the old modifiers must be withdrawn at the
  // level they were added with.
  const int32_t oldLevel = itemLevel;
  SetItemLevel(itemLevel + 1);
  if (type == ItemType::Skill) {
    SkillStore().ShowUpgradeSkillPanel();
    engine::Require(AchievementsManager::instance.get(), "AchievementsManager.instance")
        ->AddToKey("UpgradeSkillCount", 1, true, true);
  } else if (type == ItemType::Accessory) {
    ItemSlots& slots = Slots();
    // A negative slot means the accessory is not on the bar, so there is no modifier to renew.
    const int32_t slot = slots.FindEquippedSlot(this);
    if (slot >= 0) {
      slots.RemoveModifier(slot);
      slots.ActivateModifier(slot);
    }
  } else if (IsGear()) {
    // Going from 2 to 3 withdraws the buffs of level 2 and then adds those of level 3; without the
    // first step both would count.
    SendStatMods("DeactivateStatMods", oldLevel);
    SendStatMods("ActivateStatMods", itemLevel);
  }
  ReportItemEvent(PlayEvents::EVENT_UPGRADE);
  return UPGRADE_RETURN::SUCCESS;
}

void StoreItem::BuyIAPItem() {
  if (productID.empty()) return;
  IAP* shop = IAP::instance.get();
  if (shop == nullptr) return;
  // The shop holds a single pair of amounts, so they are replaced with this pack's before the
  // product is asked for.
  shop->goldAmount = goldAmount;
  shop->gemAmount = gemAmount;
  if (Brumel::DebugU::enabled()) engine::Debug::Log(productID + " PURCHASE", this);
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::NONE) {
    // The index counts within the list of the card's own kind, gems and gold apart, and at() is
    // the checked lookup.
    const size_t pack = static_cast<size_t>(itemIAPIndex);
    if (type == ItemType::Gem) {
      shop->BuyProduct(shop->m_productsGemRegular.at(pack));
    } else if (type == ItemType::Gold) {
      shop->BuyProduct(shop->m_productsGoldRegular.at(pack));
    }
  }
  // Records the press, not a finished purchase; it is also sent when IAP_VERSION is NONE and
  // nothing was ordered.
  if (Flurry* holder = analytics.get()) {
    holder->AddData(Constants::EVENTLOG_IAP_CLICK, productID);
    holder->SendData(Constants::EVENTLOG_PURCHASE);
  }
}

void StoreItem::AddQuantity(int32_t qt) {
  if (type != ItemType::Consumable) return;
  // With 8 held and a limit of 10, adding 5 gives 10 and the rest is dropped.
  consumableCurrentQt = std::min(SaturatingAdd(consumableCurrentQt, qt), consumableQtMax);
  // Must come before UpdateQtLabels, which reloads the field from this key and would otherwise
  // bring back the old count.
  PlayerPrefs::SetInt(itemQtKey(), consumableCurrentQt);
  UpdateQtLabels();
}
