/*
 * Brings a store card to life: its saved state, level and stock, the stats it lists and the gear
 * it puts on the hero. Start gathers scene objects and the data of the card's kind, then hands
 * over to Init, which loads the saved state, settles the star lock, restores the level, equips
 * again what was equipped and draws the card. The preferences are the lasting record and the state
 * is keyed by itemID, so the id must be final before Init. Init also enters most kinds of card in
 * a class-wide map, which GetItem searches.
 */
#include "game/core/items/StoreItem.h"
#include "game/ui/store/StoreSkill.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/GrelkUtils.h"
#include "game/core/Profile.h"
#include "game/core/items/IconDictionary.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/shop/IAP.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"

namespace {

using engine::PlayerPrefs;

// The card map and the equipped pointers are shared by all cards, so without this reset they would
// carry over.
const engine::StaticsRegistration kReset{"StoreItem", [] {
                                           StoreItem::m_itemsDict.clear();
                                           StoreItem::currentWeaponEquipped = nullptr;
                                           StoreItem::currentArmorEquipped = nullptr;
                                         }};

// Null stands for both a missing object and an object without the component. Start stores it as it
// is, and Slots() checks it at the point of use.
ItemSlots* FindItemSlots() {
  engine::GameObject* bar = engine::GameObject::Find("ItemSlots");
  return bar == nullptr ? nullptr : bar->GetComponent<ItemSlots>();
}

// SaveState writes this text and SavedState parses it back, so renaming a state member makes
// existing saves unreadable.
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
  // With nothing saved, the default is itself a number in text form and takes the same route
  // through the parser as a saved name.
  const std::string text = PlayerPrefs::GetString(item.itemID, consumable ? "1" : "0");
  StoreItem::State state = fallback;
  if (base::TryParseEnum(text, EnumMembers(state), state)) {
    for (const base::EnumMember& member : EnumMembers(state)) {
      // A successful parse may still hold a number that belongs to no member, so the value is
      // looked up in the member list before it is accepted.
      if (member.value == static_cast<int64_t>(state)) return state;
    }
  }
  engine::Debug::LogError("(StoreItem) the saved state \"" + text + "\" under \"" + item.itemID +
                              "\" names no state; it reads as " + StateText(fallback),
                          &item);
  // Returns the fallback and not `state`, which may by now hold the rejected number. The bad text
  // stays in the preferences, so the error repeats on each read until SaveState replaces it.
  return fallback;
}

}  // namespace

// Null also comes back for a card whose Init has not run yet, and for skill, gold and gem cards,
// which Init leaves out of the map.
StoreItem* StoreItem::GetItem(const std::string& id) {
  auto found = m_itemsDict.find(id);
  return found == m_itemsDict.end() ? nullptr : found->second.get();
}

// Keeps the card, the skill, the preferences and the display in step; assigning itemLevel directly
// skips all but the first. The level is stored as given, and one below 1 is raised only when
// SavedLevel reads it back.
void StoreItem::SetItemLevel(int32_t level) {
  itemLevel = level;
  if (type == ItemType::Skill) {
    if (!skill && itemObject) skill = itemObject->GetComponent<Skill>();
    engine::Require(skill.get(), "skill")->SetSkillLevel(level);
  }
  PlayerPrefs::SetInt(itemLevelKey(), level);
  PlayerPrefs::Save();
  DrawItemLevelStars();
  UpdateCardInfo();
}

int32_t StoreItem::GetItemIndex(const std::string& name) const {
  // Gear carries its index in a field, so `name` is ignored for it. For other kinds the name
  // decides and itemIndex is not consulted.
  if (IsGear()) return itemIndex;
  return GrelkUtils::GetItemIndex(name);
}

ENGINE_REGISTER_COMPONENT(StoreItem);

// Being listed here does not mean that a value lasts: Start overwrites playerTarget and
// globalsTarget on every card, and goldAmount and gemAmount on gold and gem cards. The
// statsToUpgrade list and itemUpgrade are left out because Start fills them.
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
  fields.Add("itemImageTarget", &StoreItem::itemImageTarget);
  fields.Add("itemNameTarget", &StoreItem::itemNameTarget);
  fields.Add("itemDescTarget", &StoreItem::itemDescTarget);
  fields.Add("playerTarget", &StoreItem::playerTarget);
  fields.Add("globalsTarget", &StoreItem::globalsTarget);
  fields.Add("coinSprite", &StoreItem::coinSprite);
  fields.Add("panelLocked", &StoreItem::panelLocked);
  fields.Add("lockedOverlayLabel", &StoreItem::lockedOverlayLabel);
  fields.Add("buttonLocked", &StoreItem::buttonLocked);
  fields.Add("buttonUnlocked", &StoreItem::buttonUnlocked);
  fields.Add("buttonOwned", &StoreItem::buttonOwned);
  fields.Add("buttonEquipped", &StoreItem::buttonEquipped);
  fields.Add("m_lockedSprite", &StoreItem::m_lockedSprite);
  fields.Add("m_unlockedSprite", &StoreItem::m_unlockedSprite);
  fields.Add("m_ownedSprite", &StoreItem::m_ownedSprite);
  fields.Add("m_equipedSprite", &StoreItem::m_equipedSprite);
  fields.Add("skill", &StoreItem::skill);
  fields.Add("playerSkillCtrl", &StoreItem::playerSkillCtrl);
  fields.Add("panelSkills", &StoreItem::panelSkills);
  fields.Add("storeSkill", &StoreItem::storeSkill);
  fields.Add("buttonBuySkill", &StoreItem::buttonBuySkill);
  fields.Add("buttonUpgradeSkill", &StoreItem::buttonUpgradeSkill);
  fields.Add("selectedGlowSprite", &StoreItem::selectedGlowSprite);
  fields.Add("equippedGlowSprite", &StoreItem::equippedGlowSprite);
  fields.Add("lockedOverlaySprites", &StoreItem::lockedOverlaySprites);
  fields.Add("itemSlots", &StoreItem::itemSlots);
  fields.Add("consumableCurrentQt", &StoreItem::consumableCurrentQt);
  fields.Add("consumableQtMax", &StoreItem::consumableQtMax);
  fields.Add("consumableWholeLevel", &StoreItem::consumableWholeLevel);
  fields.Add("consumableDuration", &StoreItem::consumableDuration);
  fields.Add("consumableModifier", &StoreItem::consumableModifier);
  fields.Add("accessoryModifier", &StoreItem::accessoryModifier);
  fields.Add("consumableQtLabel", &StoreItem::consumableQtLabel);
  fields.Add("consumableEffect", &StoreItem::consumableEffect);
  fields.Add("consumableEffectOffsetY", &StoreItem::consumableEffectOffsetY);
  fields.Add("consumableAudioEffect", &StoreItem::consumableAudioEffect);
  fields.Add("consumableIsPotion", &StoreItem::consumableIsPotion);
  fields.Add("forgeStoneType", &StoreItem::forgeStoneType);
  fields.Add("forgeStoneAmount", &StoreItem::forgeStoneAmount);
  fields.Add("goldAmount", &StoreItem::goldAmount);
  fields.Add("gemAmount", &StoreItem::gemAmount);
  fields.Add("productID", &StoreItem::productID);
  fields.Add("itemIAPIndex", &StoreItem::itemIAPIndex);
  fields.Add("analytics", &StoreItem::analytics);
  fields.Add("parentCard", &StoreItem::parentCard);
  fields.Add("iconPosition01", &StoreItem::iconPosition01);
  fields.Add("iconPosition02", &StoreItem::iconPosition02);
  fields.Add("iconPosition03", &StoreItem::iconPosition03);
  fields.Add("iconPosition04", &StoreItem::iconPosition04);
  fields.Add("labelPosition01", &StoreItem::labelPosition01);
  fields.Add("labelPosition02", &StoreItem::labelPosition02);
  fields.Add("labelPosition03", &StoreItem::labelPosition03);
  fields.Add("labelPosition04", &StoreItem::labelPosition04);
  fields.Add("iconSize", &StoreItem::iconSize);
  fields.Add("statArmor", &StoreItem::statArmor);
  fields.Add("statHP", &StoreItem::statHP);
  fields.Add("statMana", &StoreItem::statMana);
  fields.Add("statAttack", &StoreItem::statAttack);
  fields.Add("statSkillPower", &StoreItem::statSkillPower);
  fields.Add("iconArmor", &StoreItem::iconArmor);
  fields.Add("iconHp", &StoreItem::iconHp);
  fields.Add("iconDamage", &StoreItem::iconDamage);
  fields.Add("iconMana", &StoreItem::iconMana);
  fields.Add("iconSkills", &StoreItem::iconSkills);
  fields.Add("label01", &StoreItem::label01);
  fields.Add("label02", &StoreItem::label02);
  fields.Add("label03", &StoreItem::label03);
  fields.Add("label04", &StoreItem::label04);
  fields.Add("buttonLabel", &StoreItem::buttonLabel);
  fields.Add("starGridGO", &StoreItem::starGridGO);
  fields.Add("starsGrid", &StoreItem::starsGrid);
}

void StoreItem::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"UpdateQtLabels", &StoreItem::UpdateQtLabels}});
}

void StoreItem::Awake() {
  // Awake comes before Start, so the price check has had its turn when Start tests priceSet to
  // decide on the plain buy text.
  if (type == ItemType::Gold || type == ItemType::Gem) CheckPrice();
}

int32_t StoreItem::SavedLevel() const {
  const int32_t level = PlayerPrefs::GetInt(itemLevelKey(), 1);
  // Buff amounts start at level 1 and lower levels throw, hence the floor: a stored -3 or 0 reads
  // as 1, and 2 stays 2. No upper limit is applied.
  return level < 2 ? 1 : level;
}

ItemBuffs* StoreItem::Buffs() const {
  engine::GameObject* item = itemObject.get();
  return item == nullptr ? nullptr : item->GetComponent<ItemBuffs>();
}

// Appends without clearing or looking for duplicates, so a second call on the same card would list
// its stats twice. It needs the ItemUpgrade maps filled and, on a skill card, `skill` already set.
void StoreItem::FillStatsToUpgrade() {
  auto add = [this](const ItemUpgrade::StatTable& table, StatType stat) {
    auto found = table.find(stat);
    // A stat with no entry in the map, such as MovementSpeed, is skipped without a log entry.
    if (found != table.end()) statsToUpgrade.push_back(found->second);
  };
  if (type == ItemType::Skill) {
    const Skill* owner = skill.get();
    if (owner == nullptr) return;
    for (ItemUpgrade::UpgradeType changing :
         {ItemUpgrade::UpgradeType::SkillDamage, ItemUpgrade::UpgradeType::SkillManaCost,
          ItemUpgrade::UpgradeType::SkillDuration}) {
      // Only figures that differ between levels 1 and 5 are listed: a mana cost of 20 at both
      // stays out. The buffs below are added without this test.
      if (ItemUpgrade::StatAmountChanges(changing, *owner)) statsToUpgrade.push_back(changing);
    }
    for (const StatModifierByLevel& buff : owner->casterBuffs) {
      // Through casterBuffsDct this buff would become CasterBuffHP, with the plain health icon and
      // a search by stat. All three conditions must hold, so other skills' instant health buffs
      // still take the ordinary route.
      if (buff.ModifierType == StatModifierType::Instant && buff.StatName == StatType::Hp &&
          owner->skillID == "SKILL_VAMPIRISM") {
        statsToUpgrade.push_back(ItemUpgrade::UpgradeType::VampirismHP);
      } else {
        add(ItemUpgrade::casterBuffsDct, buff.StatName);
      }
    }
    for (const StatModifierByLevel& buff : owner->enemyBuffs) {
      add(ItemUpgrade::enemyBuffsDct, buff.StatName);
    }
  } else if (const ItemBuffs* itemBuffs = Buffs()) {
    for (const StatModifierByLevel& buff : itemBuffs->buffsByLevel) {
      add(ItemUpgrade::statBuffsDct, buff.StatName);
    }
  }
}

// Runs in two parts: the switch prepares what differs by kind, and the tail, shared by all kinds,
// equips saved gear and calls Init. Anything Init relies on has to be set before that.
void StoreItem::Start() {
  playerTarget = engine::GameObject::FindWithTag("Player");
  globalsTarget = engine::GameObject::Find("_Main Camera");
  SetupNewSpriteMethod();
  // The buffs an equip below adds are those of the saved level; Init reads the
  // same level and leaves them as they are.
  if (IsGear()) itemLevel = SavedLevel();

  switch (type) {
    case ItemType::Weapon:
    case ItemType::Armor:
      FillStatsToUpgrade();
      FillStarGrid();
      if (type == ItemType::Weapon && itemIndex == 0) {
        if (Constants::tutorialItemEquiped) {
          engine::Require(TutorialController::instance.get(), "TutorialController.instance")
              ->UnequipTutorialItems();
        }
        currentState = State::Owned;
        // The equipped weapon is shared by all cards, so weapon 0 is put on only when no card has
        // equipped one by now.
        if (!currentWeaponEquipped) EquipItem(-1, false);
      }
      break;
    case ItemType::Skill: {
      if (engine::GameObject* hero = playerTarget.get()) {
        playerSkillCtrl = hero->GetComponent<SkillController>();
      }
      panelSkills = engine::GameObject::Find("01PanelSkills");
      if (panelSkills) storeSkill = panelSkills->GetComponent<StoreSkill>();
      // Each link of this chain may be missing from the scene and then leaves its field as it was;
      // SkillStore() checks the store when it is needed.
      if (StoreSkill* store = storeSkill.get()) {
        buttonBuySkill = store->buttonBuySkill;
        if (engine::GameObject* buy = buttonBuySkill.get()) {
          buttonLabel = buy->GetComponentInChildren<UILabel>(true);
        }
      }
      // Looks a path up below the skill panel and gives null when the panel or the child is
      // missing. It reads panelSkills at each call, so that field has to be assigned first.
      auto child = [this](std::string_view path) -> engine::GameObject* {
        engine::GameObject* panel = panelSkills.get();
        engine::Transform* found = panel == nullptr ? nullptr : panel->transform()->Find(path);
        return found == nullptr ? nullptr : found->gameObject();
      };
      // A coin sprite assigned beforehand is kept, while the four button backgrounds below are
      // replaced on every skill card.
      if (!coinSprite) coinSprite = child("_skill_details/Button_buy_skill/sprite_coin");
      buttonEquipped = child("_skill_details/Button_buy_skill/Background_equipped");
      buttonLocked = child("_skill_details/Button_buy_skill/Background_locked");
      buttonOwned = child("_skill_details/Button_buy_skill/Background_owned");
      buttonUnlocked = child("_skill_details/Button_buy_skill/Background_unlocked");
      FillStarGrid();
      // Overrides the declared field, so a skill card does not use the forge whatever was entered
      // for it.
      useForgeUpgrade = false;
      if (!itemObject) {
        engine::Debug::LogError(
            "(StoreItem) Error: A skill card needs a skill object in its item object field", this);
      } else {
        skill = itemObject->GetComponent<Skill>();
        // The skill supplies the id, replacing the one entered on the card. This has to precede
        // Init, which reads the saved state under that id.
        if (skill) itemID = skill->skillID;
        if (UISprite* picture = itemImageTarget.get()) picture->set_spriteName(itemID);
        if (panelSkills) itemUpgrade = panelSkills->GetComponent<ItemUpgrade>();
        FillStatsToUpgrade();
      }
      break;
    }
    case ItemType::Accessory:
    case ItemType::Consumable: {
      itemSlots = FindItemSlots();
      auto icon = IconDictionary::consumableID_IconsDct.find(itemID);
      if (UISprite* picture = itemImageTarget.get();
          picture != nullptr && icon != IconDictionary::consumableID_IconsDct.end()) {
        // An id without an icon entry leaves the picture as it was.
        picture->set_spriteName(icon->second);
      }
      if (type == ItemType::Accessory) {
        // An accessory has one modifier of its own instead of a buff list, so its single stat is
        // looked up here and FillStatsToUpgrade is not called.
        auto found = ItemUpgrade::statBuffsDct.find(accessoryModifier.StatName);
        if (found != ItemUpgrade::statBuffsDct.end()) statsToUpgrade.push_back(found->second);
        FillStarGrid();
      } else {
        currentState = State::Owned;
      }
      break;
    }
    case ItemType::Gold:
    case ItemType::Gem: {
      const bool gold = type == ItemType::Gold;
      if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::REGULAR && IAP::instance) {
        const auto& products =
            gold ? IAP::instance->m_productsGoldRegular : IAP::instance->m_productsGemRegular;
        // A negative index becomes huge in the cast, so at() throws for it just as for one past
        // the end. In other builds, or without an IAP instance, the declared productID stays.
        productID = products.at(static_cast<size_t>(itemIAPIndex));
      }
      if (itemCost.cost <= 0) {
        if (engine::GameObject* coin = coinSprite.get()) coin->SetActive(false);
      }
      if (!priceSet) {
        if (UILabel* label = buttonLabel.get()) label->set_text(Localization::Get("STR_IAP_BUY"));
      }
      const size_t pack = static_cast<size_t>(itemIAPIndex);
      // The amount of the other currency is forced to 0, so a gold card with index 2 grants the
      // third gold pack and no gems, whatever was declared.
      goldAmount = gold ? Constants::IAP_GOLD_PACK_VALUE.at(pack) : 0;
      gemAmount = gold ? 0 : Constants::IAP_GEM_PACK_VALUE.at(pack);
      break;
    }
    case ItemType::ForgeStone:
      break;
  }

  if (engine::GameObject* holder = engine::GameObject::Find("Analytics")) {
    analytics = holder->GetComponent<Flurry>();
  }
  // Compares the raw saved text, because currentState is not loaded until Init.
  if (IsGear() && PlayerPrefs::GetString(itemID, "0") == "Equipped") EquipItem(-1, false);
  // Comes last because Init uses the id, the slots and the skill gathered above.
  Init();
}

void StoreItem::Init() {
  // From here on the saved state replaces whatever Start put in currentState.
  currentState = SavedState(*this);
  // Every consumable's stock, in a slot or not: AddQuantity adds to it.
  if (type == ItemType::Consumable) consumableCurrentQt = PlayerPrefs::GetInt(itemQtKey(), 0);

  if (IsGear()) {
    const int32_t stars = PlayerPrefs::GetInt(PLAYERPREF_TOTAL_STARS, 0);
    // The lock is worked out again from the star total on each start. With starsToUnlock at 30, 29
    // stars turn Available into Locked and 30 turn it back. Owned and equipped gear matches
    // neither branch, so raising the threshold does not take it away.
    if (currentState == State::Available && stars < starsToUnlock) {
      currentState = State::Locked;
      SaveState();
    } else if (currentState == State::Locked && stars >= starsToUnlock) {
      currentState = State::Available;
      SaveState();
    }
    PlayerPrefs::Save();
  }

  // Reading the level and setting it again is no empty round trip: it stores a level that
  // SavedLevel had to raise, passes the level to a skill and redraws the stars.
  SetItemLevel(SavedLevel());

  if (currentState == State::Equipped) {
    if (type == ItemType::Accessory || type == ItemType::Consumable) {
      // The default of -1 marks an absent slot entry. Such an item is reported and keeps its
      // Equipped state, but goes into no slot.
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

  // Drawn only now, after the lock, level and equipment have been settled.
  DrawCard();
  if (type == ItemType::Skill) CheckSkillScale();

  if (type != ItemType::Skill && type != ItemType::Gold && type != ItemType::Gem) {
    // Registered last, so GetItem finds only cards whose saved data is loaded. A later card with
    // the same id replaces the earlier one.
    m_itemsDict[itemID] = this;
  }
}

// Start tolerates a scene without the slot bar; the check here moves the complaint to the first
// use and lets callers work with a reference.
ItemSlots& StoreItem::Slots() const {
  return *engine::Require(itemSlots.get(), "itemSlots");
}

StoreSkill& StoreItem::SkillStore() const {
  return *engine::Require(storeSkill.get(), "storeSkill");
}

// Writes without flushing, so the caller follows up with PlayerPrefs::Save, as Init does after its
// lock check.
void StoreItem::SaveState() const {
  PlayerPrefs::SetString(itemID, StateText(currentState));
}

void StoreItem::SendToGlobals(std::string_view message) const {
  // The target is looked up in Start, so this cannot be relied on before Start has run.
  engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage(message);
}

void StoreItem::ReportItemEvent(uint16_t eventType) const {
  // The kind goes out as its enum number, so renumbering ItemType would change what the counted
  // events mean.
  PlayEvents::IncrementItemEvent(static_cast<int32_t>(type), GetItemIndex(itemID), eventType, 1);
}

// The level is an argument and not itemLevel, so a caller can name a level other than the current
// one. A card without an item object sends nothing.
void StoreItem::SendStatMods(std::string_view message, int32_t level) const {
  if (engine::GameObject* item = itemObject.get()) {
    item->SendMessage(message, level, engine::SendMessageOptions::DontRequireReceiver);
  }
}
