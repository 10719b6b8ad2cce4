#include "game/core/items/StoreItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/GrelkUtils.h"
#include "game/core/Profile.h"
#include "game/core/items/ItemInfo.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/shop/IAP.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "utility/DebugU.h"

ENGINE_REGISTER_COMPONENT(StoreItem);

void StoreItem::DeclareFields(engine::FieldTable& fields) {
  fields.Add("itemObject", &StoreItem::itemObject);
  fields.Add("itemID", &StoreItem::itemID);
  fields.Add("type", &StoreItem::type);
  fields.Add("itemIndex", &StoreItem::itemIndex);
  fields.Add("currentState", &StoreItem::currentState);
  fields.Add("itemLevel", &StoreItem::itemLevel);
  fields.Add("itemCost", &StoreItem::itemCost);
  fields.Add("upgradeCost", &StoreItem::upgradeCost);
  fields.Add("useForgeUpgrade", &StoreItem::useForgeUpgrade);
  fields.Add("forgeUpgradeCost", &StoreItem::forgeUpgradeCost);
  fields.Add("itemForgeCost", &StoreItem::itemForgeCost);
  fields.Add("starsToUnlock", &StoreItem::starsToUnlock);
  fields.Add("statsToShow", &StoreItem::statsToShow);
  fields.Add("playerTarget", &StoreItem::playerTarget);
  fields.Add("globalsTarget", &StoreItem::globalsTarget);
  fields.Add("m_lockedSprite", &StoreItem::m_lockedSprite);
  fields.Add("m_unlockedSprite", &StoreItem::m_unlockedSprite);
  fields.Add("m_ownedSprite", &StoreItem::m_ownedSprite);
  fields.Add("m_equipedSprite", &StoreItem::m_equipedSprite);
  fields.Add("skill", &StoreItem::skill);
  fields.Add("playerSkillCtrl", &StoreItem::playerSkillCtrl);
  fields.Add("panelSkills", &StoreItem::panelSkills);
  fields.Add("storeSkill", &StoreItem::storeSkill);
  fields.Add("itemSlots", &StoreItem::itemSlots);
  fields.Add("consumableCurrentQt", &StoreItem::consumableCurrentQt);
  fields.Add("consumableQtMax", &StoreItem::consumableQtMax);
  fields.Add("consumableWholeLevel", &StoreItem::consumableWholeLevel);
  fields.Add("consumableDuration", &StoreItem::consumableDuration);
  fields.Add("consumableEffect", &StoreItem::consumableEffect);
  fields.Add("consumableEffectOffsetY", &StoreItem::consumableEffectOffsetY);
  fields.Add("consumableIsPotion", &StoreItem::consumableIsPotion);
  fields.Add("forgeStoneType", &StoreItem::forgeStoneType);
  fields.Add("forgeStoneAmount", &StoreItem::forgeStoneAmount);
  fields.Add("goldAmount", &StoreItem::goldAmount);
  fields.Add("gemAmount", &StoreItem::gemAmount);
  fields.Add("productID", &StoreItem::productID);
  fields.Add("itemIAPIndex", &StoreItem::itemIAPIndex);
  fields.Add("analytics", &StoreItem::analytics);
  fields.Add("statArmor", &StoreItem::statArmor);
  fields.Add("statHP", &StoreItem::statHP);
  fields.Add("statMana", &StoreItem::statMana);
  fields.Add("statAttack", &StoreItem::statAttack);
  fields.Add("statSkillPower", &StoreItem::statSkillPower);
}

namespace {

using engine::PlayerPrefs;

const engine::StaticsRegistration kReset{"StoreItem", [] {
                                           StoreItem::m_itemsDict.clear();
                                           StoreItem::currentWeaponEquipped = nullptr;
                                           StoreItem::currentArmorEquipped = nullptr;
                                         }};

ItemSlots* FindItemSlots() {
  engine::GameObject* bar = engine::GameObject::Find("ItemSlots");
  return bar == nullptr ? nullptr : bar->GetComponent<ItemSlots>();
}

std::string StateText(StoreItem::State state) {
  return base::EnumText(state, EnumMembers(state));
}

// The state saved under the card's id. Only member names and member numbers are
// states: any other text, "7" included, would sell an owned weapon again, so it
// is reported and reads as the kind's default state.
StoreItem::State SavedState(const StoreItem& item) {
  const bool consumable = item.type == StoreItem::ItemType::Consumable;
  const StoreItem::State fallback =
      consumable ? StoreItem::State::Owned : StoreItem::State::Available;
  const std::string text = PlayerPrefs::GetString(item.itemID, consumable ? "1" : "0");
  StoreItem::State state = fallback;
  if (base::TryParseEnum(text, EnumMembers(state), state)) {
    for (const base::EnumMember& member : EnumMembers(state)) {
      if (member.value == static_cast<int64_t>(state)) return state;
    }
  }
  engine::Debug::LogError("(StoreItem) the saved state \"" + text + "\" under \"" + item.itemID +
                              "\" names no state; it reads as " + StateText(fallback),
                          &item);
  return fallback;
}

// Quantities stop at the largest int instead of overflowing.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

StoreItem* StoreItem::GetItem(const std::string& id) {
  auto found = m_itemsDict.find(id);
  return found == m_itemsDict.end() ? nullptr : found->second.get();
}

void StoreItem::SetItemLevel(int32_t level) {
  itemLevel = level;
  if (type == ItemType::Skill) {
    if (!skill && itemObject) skill = itemObject->GetComponent<Skill>();
    engine::Require(skill.get(), "skill")->SetSkillLevel(level);
  }
  PlayerPrefs::SetInt(itemLevelKey(), level);
  PlayerPrefs::Save();
}

int32_t StoreItem::GetItemIndex(const std::string& name) const {
  if (IsGear()) return itemIndex;
  return GrelkUtils::GetItemIndex(name);
}

void StoreItem::Start() {
  playerTarget = engine::GameObject::FindWithTag("Player");
  globalsTarget = engine::GameObject::Find("_Main Camera");

  switch (type) {
    case ItemType::Weapon:
      if (itemIndex == 0) {
        if (Constants::tutorialItemEquiped) {
          engine::Require(TutorialController::instance.get(), "TutorialController.instance")
              ->UnequipTutorialItems();
        }
        currentState = State::Owned;
        if (!currentWeaponEquipped) EquipItem(-1, false);
      }
      break;
    case ItemType::Skill:
      if (engine::GameObject* hero = playerTarget.get()) {
        playerSkillCtrl = hero->GetComponent<SkillController>();
      }
      panelSkills = engine::GameObject::Find("01PanelSkills");
      if (panelSkills) storeSkill = panelSkills->GetComponent<StoreSkill>();
      useForgeUpgrade = false;
      if (!itemObject) {
        engine::Debug::LogError(
            "(StoreItem) Error: A skill card needs a skill object in its item object field", this);
      } else {
        skill = itemObject->GetComponent<Skill>();
        if (skill) itemID = skill->skillID;
      }
      break;
    case ItemType::Accessory:
      itemSlots = FindItemSlots();
      break;
    case ItemType::Consumable:
      itemSlots = FindItemSlots();
      currentState = State::Owned;
      break;
    case ItemType::Gold:
      if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::REGULAR && IAP::instance) {
        productID = IAP::instance->m_productsGoldRegular.at(static_cast<size_t>(itemIAPIndex));
      }
      gemAmount = 0;
      goldAmount = Constants::IAP_GOLD_PACK_VALUE.at(static_cast<size_t>(itemIAPIndex));
      break;
    case ItemType::Gem:
      if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::REGULAR && IAP::instance) {
        productID = IAP::instance->m_productsGemRegular.at(static_cast<size_t>(itemIAPIndex));
      }
      goldAmount = 0;
      gemAmount = Constants::IAP_GEM_PACK_VALUE.at(static_cast<size_t>(itemIAPIndex));
      break;
    default:
      break;
  }

  if (engine::GameObject* holder = engine::GameObject::Find("Analytics")) {
    analytics = holder->GetComponent<Flurry>();
  }
  if (IsGear() && PlayerPrefs::GetString(itemID, "0") == "Equipped") EquipItem(-1, false);
  Init();
}

void StoreItem::Init() {
  currentState = SavedState(*this);
  // Every consumable's stock, in a slot or not: AddQuantity adds to it.
  if (type == ItemType::Consumable) consumableCurrentQt = PlayerPrefs::GetInt(itemQtKey(), 0);

  if (IsGear()) {
    const int32_t stars = PlayerPrefs::GetInt(PLAYERPREF_TOTAL_STARS, 0);
    if (currentState == State::Available && stars < starsToUnlock) {
      currentState = State::Locked;
      SaveState();
    } else if (currentState == State::Locked && stars >= starsToUnlock) {
      currentState = State::Available;
      SaveState();
    }
    PlayerPrefs::Save();
  }

  const int32_t level = PlayerPrefs::GetInt(itemLevelKey(), 1);
  SetItemLevel(level < 2 ? 1 : level);

  if (currentState == State::Equipped) {
    if (type == ItemType::Accessory || type == ItemType::Consumable) {
      const int32_t slot = PlayerPrefs::GetInt(itemSlotKey(), -1);
      if (slot == -1) {
        engine::Debug::LogError(
            "(StoreItem) Error: Slot not found for a consumable item(" + std::to_string(slot) + ")",
            this);
      } else {
        Slots().EquipConsumable(this, slot);
      }
    } else if (IsGear()) {
      EquipItem(-1, false);
    }
  }

  if (type != ItemType::Skill && type != ItemType::Gold && type != ItemType::Gem) {
    m_itemsDict[itemID] = this;
  }
}

void StoreItem::BuyItem() {
  // A locked card sells nothing, whatever its kind.
  if (currentState == State::Locked) return;
  if (type == ItemType::Skill &&
      (currentState == State::Owned || currentState == State::Equipped)) {
    const SkillController* controller = playerSkillCtrl.get();
    if (controller != nullptr && controller->currentState == SkillController::SKILL_STATE::IDLE) {
      SkillStore().ShowEquipSkillPanel();
    }
    return;
  }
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
    if (consumableCurrentQt >= consumableQtMax) return;
  } else if (currentState == State::Owned) {
    EquipItem(-1, false);
    return;
  } else if (currentState == State::Equipped) {
    if (IsGear() && itemLevel < Constants::MAX_ITEM_LEVEL) {
      if (useForgeUpgrade) {
        engine::GameObject* self = gameObject();
        engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowForge", self);
      } else {
        UpgradeItem();
      }
    }
    return;
  }

  if (!Profile::Charge(itemCost)) {
    if (type == ItemType::Weapon || type == ItemType::Skill || type == ItemType::Armor ||
        type == ItemType::Accessory || type == ItemType::Consumable) {
      ReportItemEvent(PlayEvents::EVENT_PURCHASEFAIL);
    }
    return;
  }

  switch (type) {
    case ItemType::Consumable:
      consumableCurrentQt = SaturatingAdd(PlayerPrefs::GetInt(itemQtKey(), 0), 1);
      PlayerPrefs::SetInt(itemQtKey(), consumableCurrentQt);
      engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowItemSlots", true);
      Slots().AutoEquipConsumable(this, false);
      ReportItemEvent(PlayEvents::EVENT_BOUGHT);
      break;
    case ItemType::Gold:
      Profile::AddGold(goldAmount, true);
      break;
    case ItemType::Gem:
      Profile::AddGem(gemAmount, true);
      break;
    case ItemType::ForgeStone:
      Profile::AddMaterial(forgeStoneType, forgeStoneAmount);
      Profile::SaveMaterial();
      break;
    case ItemType::Weapon:
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Skill:
      currentState = State::Owned;
      SaveState();
      SetItemLevel(0);
      if (type == ItemType::Accessory) Slots().AutoEquipConsumable(this, false);
      if (type == ItemType::Skill) {
        SetItemLevel(1);
        SkillStore().AutoEquipSkill(itemObject.get());
        engine::Require(AchievementsManager::instance.get(), "AchievementsManager.instance")
            ->AddToKey("UpgradeSkillCount", 1, true, true);
      }
      ReportItemEvent(PlayEvents::EVENT_BOUGHT);
      break;
  }

  PlayerPrefs::Save();
  SendToGlobals("UpdateGoldUI");
}

void StoreItem::EquipItem() {
  EquipItem(-1, false);
}

void StoreItem::EquipItemTutorial(int32_t slot) {
  EquipItem(slot, true);
}

void StoreItem::EquipItem(int32_t slot, bool tutorial) {
  if (type == ItemType::Accessory || type == ItemType::Consumable) {
    PlayerPrefs::SetString(itemID, "Equipped");
    PlayerPrefs::SetInt(itemSlotKey(), slot);
    Slots().UpdateSlotShow();
    if (type == ItemType::Accessory) ReportItemEvent(PlayEvents::EVENT_USE);
  } else if (IsGear() &&
             (currentState == State::Owned || currentState == State::Equipped || tutorial)) {
    engine::GameObject* hero = engine::Require(playerTarget.get(), "playerTarget");
    if (type == ItemType::Armor) {
      if (StoreItem* previous = currentArmorEquipped.get()) previous->UnEquipItem(false);
      PlayerPrefs::SetString(itemID, "Equipped");
      currentArmorEquipped = this;
      hero->SendMessage("ChangeArmor", itemIndex);
    } else {
      engine::Require(itemObject.get(), "itemObject")->SetActive(true);
      if (StoreItem* previous = currentWeaponEquipped.get()) previous->UnEquipItem(false);
      PlayerPrefs::SetString(itemID, "Equipped");
      currentWeaponEquipped = this;
      ItemInfo info;
      info.itemIndex = itemIndex;
      hero->SendMessage("ChangeWeapon", info);
    }
    engine::Require(itemObject.get(), "itemObject")->SetActive(true);
    SendStatMods("ActivateStatMods", itemLevel);
  } else if (type == ItemType::Skill && !tutorial &&
             (currentState == State::Owned || currentState == State::Equipped)) {
    PlayerPrefs::SetString(itemID, "Equipped");
    PlayerPrefs::SetInt(itemSlotKey(), slot);
  } else if (type == ItemType::Skill && tutorial) {
    SetItemLevel(1);
    SkillStore().AutoEquipSkill(itemObject.get());
  }
  currentState = State::Equipped;
  PlayerPrefs::Save();
}

void StoreItem::UnEquipItem(bool tutorial) {
  currentState = tutorial ? State::Available : State::Owned;
  SaveState();
  if (IsGear()) {
    if (type == ItemType::Armor) {
      currentArmorEquipped = nullptr;
    } else {
      currentWeaponEquipped = nullptr;
    }
    SendStatMods("DeactivateStatMods", itemLevel);
  } else if (type == ItemType::Skill) {
    PlayerPrefs::DeleteKey(itemSlotKey());
    if (tutorial) SetItemLevel(1);
  }
  PlayerPrefs::Save();
}

UPGRADE_RETURN StoreItem::UpgradeItem() {
  // A negative level has no upgrade price to index.
  if (currentState == State::Available || currentState == State::Locked ||
      itemLevel >= Constants::MAX_ITEM_LEVEL || itemLevel < 0) {
    return UPGRADE_RETURN::UNAVAIABLE;
  }
  ItemCost& entry = upgradeCost[static_cast<size_t>(itemLevel)];
  const bool paid = useForgeUpgrade ? Profile::Charge(itemForgeCost) : Profile::Charge(entry);
  if (!paid) return UPGRADE_RETURN::FAILED_BY_CHARGE;

  if (useForgeUpgrade) {
    entry.currency = itemForgeCost.currency;
    entry.cost = itemForgeCost.currencyCost;
  }
  SendToGlobals("UpdateGoldUI");

  const float chance = useForgeUpgrade ? itemForgeCost.successChance : 100.0f;
  if (!(chance >= engine::Random::Range(0.0f, 100.0f))) {
    ReportItemEvent(PlayEvents::EVENT_UPGRADE);
    return UPGRADE_RETURN::FAILED_BY_RANDOM;
  }

  const int32_t oldLevel = itemLevel;
  SetItemLevel(itemLevel + 1);
  if (type == ItemType::Skill) {
    SkillStore().ShowUpgradeSkillPanel();
    engine::Require(AchievementsManager::instance.get(), "AchievementsManager.instance")
        ->AddToKey("UpgradeSkillCount", 1, true, true);
  } else if (type == ItemType::Accessory) {
    ItemSlots& slots = Slots();
    const int32_t slot = slots.FindEquippedSlot(this);
    if (slot >= 0) {
      slots.RemoveModifier(slot);
      slots.ActivateModifier(slot);
    }
  } else if (IsGear()) {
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
  // A card arms only gold and gems: anything an earlier offer armed goes first.
  shop->ResetProducts();
  shop->goldAmount = goldAmount;
  shop->gemAmount = gemAmount;
  if (Brumel::DebugU::enabled()) engine::Debug::Log(productID + " PURCHASE", this);
  if (Constants::IAP_VERSION != Constants::IAP_VERSIONS::NONE) {
    const size_t pack = static_cast<size_t>(itemIAPIndex);
    if (type == ItemType::Gem) {
      shop->BuyProduct(shop->m_productsGemRegular.at(pack));
    } else if (type == ItemType::Gold) {
      shop->BuyProduct(shop->m_productsGoldRegular.at(pack));
    }
  }
  if (Flurry* holder = analytics.get()) {
    holder->AddData(Constants::EVENTLOG_IAP_CLICK, productID);
    holder->SendData(Constants::EVENTLOG_PURCHASE);
  }
}

void StoreItem::AddQuantity(int32_t qt) {
  if (type != ItemType::Consumable) return;
  consumableCurrentQt = std::min(SaturatingAdd(consumableCurrentQt, qt), consumableQtMax);
  PlayerPrefs::SetInt(itemQtKey(), consumableCurrentQt);
}

ItemSlots& StoreItem::Slots() const {
  return *engine::Require(itemSlots.get(), "itemSlots");
}

StoreSkill& StoreItem::SkillStore() const {
  return *engine::Require(storeSkill.get(), "storeSkill");
}

void StoreItem::SaveState() const {
  PlayerPrefs::SetString(itemID, StateText(currentState));
}

void StoreItem::SendToGlobals(std::string_view message) const {
  engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage(message);
}

void StoreItem::ReportItemEvent(uint16_t eventType) const {
  PlayEvents::IncrementItemEvent(static_cast<int32_t>(type), GetItemIndex(itemID), eventType, 1);
}

void StoreItem::SendStatMods(std::string_view message, int32_t level) const {
  if (engine::GameObject* item = itemObject.get()) {
    item->SendMessage(message, level, engine::SendMessageOptions::DontRequireReceiver);
  }
}

void StoreItem::UpdateQtLabels() {}
