/*
 * Runs three item slots whose taps mean different things depending on whether game time is
 * running. While time stands still, a chosen card is placed by EquipConsumable; while it runs,
 * UseConsumable spends one unit. Both lead to ActivateModifier, which gives the hero a shared
 * modifier object that the slot also keeps, and Update watches that object to learn when a timed
 * item is over. itemInUse guards a working slot against reuse or replacement. Changes to a slot
 * end in UpdateSlotShow, which redraws the whole row from the current state.
 */
#include "game/ui/store/ItemSlots.h"

#include <string>

#include "game/core/Constants.h"
#include "game/core/GrelkUtils.h"
#include "game/core/items/IconDictionary.h"
#include "game/core/items/StoreItem.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(ItemSlots);

namespace {

using Type = StoreItem::ItemType;

// Gives null both for an index past the end and for an empty reference. The widget lists are
// vectors and may be shorter than kSlots, so callers need just one null check.
template <typename T>
T* Entry(const std::vector<engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

// True when the item ends by countdown. The whole-level flag wins over a positive duration, so
// such an item is not ended by Update.
bool Timed(const StoreItem& item) {
  return !item.consumableWholeLevel && item.consumableDuration > 0.0f;
}

// True when use occupies the slot for a while. An item with no whole-level flag and duration 0 is
// instant: it never marks the slot as in use and can be tapped again at once.
bool Lasting(const StoreItem& item) {
  return item.consumableWholeLevel || item.consumableDuration > 0.0f;
}

}  // namespace

// Each name is a string separate from the member it is tied to, so renaming a member leaves the
// declared name as it was.
void ItemSlots::DeclareFields(engine::FieldTable& fields) {
  fields.Add("closeButton", &ItemSlots::closeButton);
  fields.Add("itemSlotsGrid", &ItemSlots::itemSlotsGrid);
  fields.Add("equippedItemsIcons", &ItemSlots::equippedItemsIcons);
  fields.Add("equippedItemsQtLabel", &ItemSlots::equippedItemsQtLabel);
  fields.Add("equippedItemsQtBg", &ItemSlots::equippedItemsQtBg);
  fields.Add("equippedItemsBorder", &ItemSlots::equippedItemsBorder);
  fields.Add("colorActive", &ItemSlots::colorActive);
  fields.Add("colorGreyed", &ItemSlots::colorGreyed);
  fields.Add("colorBlack", &ItemSlots::colorBlack);
}

void ItemSlots::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ShowSlots", &ItemSlots::ShowSlots},
      {"Slot1Button", &ItemSlots::Slot1Button},
      {"Slot2Button", &ItemSlots::Slot2Button},
      {"Slot3Button", &ItemSlots::Slot3Button},
      {"CloseButton", &ItemSlots::CloseButton},
  });
}

// Fetches the tweens once, so that Start can switch them off and BorderGlow can reach them without
// a component lookup. A slot without a border keeps an empty tween reference.
void ItemSlots::Awake() {
  panelTween = GetComponent<TweenPosition>();
  for (size_t i = 0; i < kSlots; ++i) {
    if (engine::GameObject* border = Entry(equippedItemsBorder, i)) {
      equippedItemsBorderTween[i] = border->GetComponent<TweenColor>();
    }
  }
}

// Looks up only what is still empty, so it can be called before each use. A hero who was absent at
// Start is picked up by a later call.
void ItemSlots::FindHero() {
  if (!playerTarget) playerTarget = engine::GameObject::FindWithTag("Player");
  if (!globalsTarget) globalsTarget = engine::GameObject::Find("_Main Camera");
  if (!playerStatCtrl && playerTarget) {
    playerStatCtrl = playerTarget->GetComponent<StatController>();
  }
}

void ItemSlots::Start() {
  FindHero();
  itemInUse = {};
  for (const engine::Ref<TweenColor>& tween : equippedItemsBorderTween) {
    if (TweenColor* found = tween.get()) found->set_enabled(false);
  }
  engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowItemSlots", false);
}

void ItemSlots::Update() {
  const bool running = engine::Time::timeScale() != 0.0f;
  if (!inGame && running) {
    // Set before the redraw, because UpdateSlotShow reads inGame to grey out empty items and hide
    // the close button.
    inGame = true;
    UpdateSlotShow();
  }
  inGame = running;
  for (size_t i = 0; i < kSlots; ++i) {
    const StoreItem* item = equippedItems[i].get();
    if (!itemInUse[i] || item == nullptr || !Timed(*item)) continue;
    // This is the same object the hero was given, so its Duration shows the time left. When it
    // reaches 0, the flag is cleared and the icon loses its grey, unless no units remain.
    const StatModifier* given = activeModifiers_[i].get();
    if (given == nullptr || given->Duration <= 0.0f) {
      itemInUse[i] = false;
      UpdateSlotShow();
    }
  }
}

// Tells whether equipping is also recorded on the card itself. In the three modes listed, the
// slots change without touching the card's equipped state.
bool ItemSlots::ModeKeepsSlots() const {
  const Constants::GAME_MODE mode = Constants::gameMode;
  return mode != Constants::GAME_MODE::SURVIVAL && mode != Constants::GAME_MODE::TOURNAMENT &&
         mode != Constants::GAME_MODE::CASH_TOURNAMENT;
}

// Null means an empty slot or a number outside 0 to 2, so callers can pass an unchecked slot.
StoreItem* ItemSlots::At(int32_t slot) const {
  if (slot < 0 || slot >= ITEM_MAX_SLOTS) return nullptr;
  return equippedItems[static_cast<size_t>(slot)].get();
}

void ItemSlots::ShowSlots(bool show) {
  const Constants::GAME_MODE mode = Constants::gameMode;
  const bool tournament =
      mode == Constants::GAME_MODE::TOURNAMENT || mode == Constants::GAME_MODE::CASH_TOURNAMENT;
  // The tournaments have no such button: the row goes without it.
  if (!tournament && !freeGoldButton)
    freeGoldButton = engine::GameObject::Find("ButtonFreeGemsGold");
  engine::GameObject* freeGold = tournament ? nullptr : freeGoldButton.get();
  if (show) {
    if (freeGold != nullptr) freeGold->SetActive(false);
    if (engine::GameObject* grid = itemSlotsGrid.get()) grid->SetActive(true);
    if (engine::GameObject* close = closeButton.get()) close->SetActive(true);
    // The grid is activated before the panel slides in. On hiding, it is not deactivated here; the
    // panel only slides back.
    if (TweenPosition* tween = panelTween.get()) tween->PlayForward();
  } else {
    if (freeGold != nullptr) freeGold->SetActive(true);
    if (TweenPosition* tween = panelTween.get()) tween->PlayReverse();
    BorderGlow(false);
  }
  UpdateSlotShow();
}

void ItemSlots::Slot1Button() {
  SlotButtons(0);
}

void ItemSlots::Slot2Button() {
  SlotButtons(1);
}

void ItemSlots::Slot3Button() {
  SlotButtons(2);
}

void ItemSlots::SlotButtons(int32_t slot) {
  if (slot < 0 || slot >= ITEM_MAX_SLOTS) return;
  // In play, the picked card is ignored and the tap goes to the item already in the slot.
  if (inGame) {
    if (At(slot) != nullptr) UseConsumable(slot);
    return;
  }
  StoreItem* picked = selectedItem.get();
  // A slot at work refuses the card, and the selection stays, so the player can still tap another
  // slot.
  if (picked == nullptr || itemInUse[static_cast<size_t>(slot)]) return;
  EquipConsumable(picked, slot);
  selectedItem = nullptr;
  BorderGlow(false);
}

void ItemSlots::CloseButton() {
  engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowItemSlots", false);
}

void ItemSlots::SelectConsumable(StoreItem* item) {
  // Stays set even if the automatic placing below succeeds. If the card lands in slot 0, a tap on
  // slot 2 then moves it there.
  selectedItem = item;
  FindHero();
  engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ShowItemSlots", true);
  AutoEquipConsumable(item, false);
}

// Picks a slot without asking: first one holding the same itemID, else the lowest that is empty or
// has run out. If none fits, the borders glow and, unless forceEquip is set, the choice is left to
// a tap.
void ItemSlots::AutoEquipConsumable(StoreItem* item, bool forceEquip) {
  if (item == nullptr) return;
  int32_t chosen = -1;
  // Runs downwards so that a lower candidate overwrites a higher one. With slot 0 stocked and
  // slots 1 and 2 empty, chosen becomes 2, then 1, and stays 1.
  for (int32_t slot = ITEM_MAX_SLOTS - 1; slot >= 0; --slot) {
    const StoreItem* held = At(slot);
    // Tested before the itemID, since the very same card would match that too and needs no
    // placing.
    if (held == item) {
      BorderGlow(false);
      return;
    }
    if (held != nullptr && held->itemID == item->itemID) {
      chosen = slot;
      break;
    }
    if (held == nullptr || held->consumableCurrentQt < 1) chosen = slot;
  }
  if (chosen >= 0) {
    EquipConsumable(item, chosen);
    BorderGlow(false);
    return;
  }
  BorderGlow(true);
  // Integer division maps the draw to a slot: 9 gives 0, 10 gives 1 and 28 gives 2.
  if (forceEquip) EquipConsumable(item, engine::Random::Range(1, 29) / 10);
}

void ItemSlots::EquipConsumable(StoreItem* item, int32_t slot) {
  if (slot < 0 || slot >= ITEM_MAX_SLOTS) {
    engine::Debug::Log("(ItemSlots) Error: Trying to equip an item in an unusable slot(" +
                           std::to_string(slot) + ")",
                       this);
    return;
  }
  if (item == nullptr) return;
  const size_t at = static_cast<size_t>(slot);
  // An item at work stays where it works: moving it would drop the slot's
  // bookkeeping while its modifier goes on.
  const int32_t current = FindEquippedSlot(item);
  if (current >= 0 && current != slot && itemInUse[static_cast<size_t>(current)]) return;
  // An occupant at work is not replaced, and placing a card where it already sits changes nothing.
  // Any other occupant is taken out properly first, so its modifier does not outlive it.
  if (StoreItem* held = equippedItems[at].get()) {
    if (itemInUse[at]) return;
    if (held == item) return;
    UnequipConsumable(slot);
  }
  // Keeps a card in one slot at most. This has to come before EquipItem below, because
  // UnequipConsumable calls UnEquipItem on the same card and would undo the new state.
  for (int32_t other = 0; other < ITEM_MAX_SLOTS; ++other) {
    if (other != slot && At(other) == item) UnequipConsumable(other);
  }
  equippedItems[at] = item;
  if (ModeKeepsSlots()) {
    item->EquipItem(slot, false);
    item->UpdateBuyButton();
  }
  // An accessory works from the moment it is placed. The slot must be filled by now, since
  // ActivateModifier finds the item through the slot.
  if (item->type == Type::Accessory) ActivateModifier(slot);
  UpdateSlotShow();
}

// Does nothing for a slot that is not in use, so it can be called on every slot without checks.
void ItemSlots::EndWork(size_t slot) {
  if (!itemInUse[slot]) return;
  RemoveModifier(static_cast<int32_t>(slot));
  itemInUse[slot] = false;
}

void ItemSlots::UnequipConsumable(int32_t slot) {
  StoreItem* item = At(slot);
  if (item == nullptr) return;
  const size_t at = static_cast<size_t>(slot);
  EndWork(at);
  // Equipping an accessory does not set itemInUse, so EndWork may have skipped it and its modifier
  // needs this removal of its own.
  if (item->type == Type::Accessory) RemoveModifier(slot);
  if (ModeKeepsSlots()) item->UnEquipItem(false);
  // Cleared only after the removals, which look the item up through the slot. With the slot
  // emptied first, they would return early and leave the modifier on the hero.
  equippedItems[at] = nullptr;
  UpdateSlotShow();
}

void ItemSlots::UseConsumable(int32_t slot) {
  StoreItem* item = At(slot);
  if (item == nullptr) return;
  const size_t at = static_cast<size_t>(slot);
  if (item->consumableCurrentQt > 0) {
    if (Lasting(*item)) {
      // A second tap on a working item leaves before anything is spent. With 2 units, the first
      // tap leaves 1, and further taps keep it at 1 until the work ends.
      if (itemInUse[at]) return;
      itemInUse[at] = true;
    }
    ActivateModifier(slot);
    --item->consumableCurrentQt;
    if (AchievementsManager* achievements = AchievementsManager::instance.get()) {
      achievements->AddToKey(item->consumableIsPotion ? "PotionsUsedCount" : "ScrollRuneUsedCount",
                             1, true, true);
    }
    if (ChallengeManager* challenges = ChallengeManager::instance.get()) {
      challenges->AddCount(
          1, static_cast<int32_t>(item->consumableIsPotion
                                      ? ChallengeManager::ChallengeType::PotionsUsed
                                      : ChallengeManager::ChallengeType::ScrollsUsed));
    }
    PlayEvents::IncrementItemEvent(static_cast<int32_t>(item->type),
                                   GrelkUtils::GetItemIndex(item->itemID), PlayEvents::EVENT_USE,
                                   1);
    // Stores the count after the decrement, so the saved number matches the one the slot shows.
    engine::PlayerPrefs::SetInt(item->itemQtKey(), item->consumableCurrentQt);
  }
  engine::PlayerPrefs::Save();
  UpdateSlotShow();
}

// Ends whole-level items, which Update never ends, along with timed ones still running. An
// accessory that is merely equipped is not in use and keeps its modifier.
void ItemSlots::NewGameStarted() {
  for (size_t i = 0; i < kSlots; ++i) EndWork(i);
}

void ItemSlots::ActivateModifier(int32_t slot) {
  StoreItem* item = At(slot);
  if (item == nullptr) return;
  engine::Debug::Log("(ActivateModifier) Activating effect of " + item->itemID, this);
  FindHero();
  if (item->type == Type::Accessory) {
    const size_t level = static_cast<size_t>(std::max(item->itemLevel, 0));
    // A level past the table leaves the card's modifier as it was. With five amounts, level 4 is
    // converted and level 5 is not.
    if (level < item->accessoryModifier.Amount.size()) {
      item->consumableModifier = *item->accessoryModifier.TransformToStatModifier(
          item->itemLevel, item->consumableDuration);
    }
  } else {
    // The duration is refreshed from the card, so each use starts with the full time.
    item->consumableModifier.Duration = item->consumableDuration;
  }
  // A copy, so the countdown does not eat into the card's own modifier. The slot and the hero
  // share this one object, which lets Update see it expire and RemoveModifier name exactly the one
  // given.
  auto given = std::make_shared<StatModifier>(item->consumableModifier);
  activeModifiers_[static_cast<size_t>(slot)] = given;
  if (StatController* stats = playerStatCtrl.get()) stats->AddModifier(given);
  ActivateEffect(slot);
}

void ItemSlots::ActivateEffect(int32_t slot) {
  StoreItem* item = At(slot);
  if (item == nullptr || !item->consumableEffect) return;
  engine::GameObject* hero = playerTarget.get();
  engine::GameObject* effect =
      engine::Instantiate(*item->consumableEffect, hero == nullptr ? nullptr : hero->transform());
  // Set after parenting, so the offset is measured from the hero and the effect moves along with
  // him. Without a hero, the effect has no parent.
  effect->transform()->set_localPosition(
      engine::Vector3(0.0f, item->consumableEffectOffsetY, 0.0f));
  instatiatedEffect[static_cast<size_t>(slot)] = effect;
  // Only consumables get a scheduled end here; an accessory's effect stays until RemoveModifier.
  // Duration 10 removes the effect after 10, duration 0 uses the particle system's length, and
  // with neither it goes at once.
  if (item->type == Type::Consumable) {
    float life = item->consumableDuration;
    if (life <= 0.0f) {
      const engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
      life = particles == nullptr ? 0.0f : particles->duration();
    }
    RemoveEffect(slot, life);
  }
}

void ItemSlots::RemoveModifier(int32_t slot) {
  StoreItem* item = At(slot);
  if (item == nullptr) return;
  FindHero();
  std::shared_ptr<StatModifier>& given = activeModifiers_[static_cast<size_t>(slot)];
  if (StatController* stats = playerStatCtrl.get(); stats != nullptr && given) {
    stats->RemoveModifier(*given);
  }
  // Empties the slot's own entry, since given is a reference into the array. A repeated call then
  // finds nothing to take from the hero.
  given.reset();
  RemoveEffect(slot, 0.0f);
}

void ItemSlots::RemoveEffect(int32_t slot) {
  RemoveEffect(slot, 0.0f);
}

void ItemSlots::RemoveEffect(int32_t slot, float timeToRemove) {
  if (slot < 0 || slot >= ITEM_MAX_SLOTS) return;
  if (engine::GameObject* effect = instatiatedEffect[static_cast<size_t>(slot)].get()) {
    engine::Object::Destroy(effect, timeToRemove);
  }
}

int32_t ItemSlots::FindEquippedSlot(StoreItem* item) {
  for (int32_t slot = 0; slot < ITEM_MAX_SLOTS; ++slot) {
    // The null test matters because an empty slot also yields null, and a null item would
    // otherwise match it.
    if (item != nullptr && At(slot) == item) return slot;
  }
  return -1;
}

void ItemSlots::UpdateSlotShow() {
  for (size_t i = 0; i < kSlots; ++i) {
    UISprite* icon = Entry(equippedItemsIcons, i);
    UILabel* qt = Entry(equippedItemsQtLabel, i);
    UISprite* qtBg = Entry(equippedItemsQtBg, i);
    // Every slot is first reset to its empty look, so one that has just lost its item shows no old
    // count or colour.
    if (qtBg != nullptr) qtBg->set_alpha(0.0f);
    if (qt != nullptr) qt->set_text("");
    if (icon != nullptr) icon->set_color(colorBlack);
    const StoreItem* item = equippedItems[i].get();
    if (item == nullptr) continue;
    if (icon != nullptr) {
      auto found = IconDictionary::consumableID_IconsDct.find(item->itemID);
      // An itemID without an icon entry keeps the sprite name already set.
      if (found != IconDictionary::consumableID_IconsDct.end()) icon->set_spriteName(found->second);
      icon->set_color(colorActive);
    }
    if (item->type != Type::Consumable) continue;
    if (qtBg != nullptr) qtBg->set_alpha(0.7f);
    if (qt != nullptr) qt->set_text(std::to_string(item->consumableCurrentQt));
    // An item with no units left is greyed only in play. In the store it stays bright, and its
    // count shows 0.
    const bool greyed = itemInUse[i] || (inGame && item->consumableCurrentQt <= 0);
    if (greyed && icon != nullptr) icon->set_color(colorGreyed);
  }
  if (inGame) {
    if (engine::GameObject* close = closeButton.get()) close->SetActive(false);
    BorderGlow(false);
  }
}

void ItemSlots::BorderGlow(bool play) {
  for (size_t i = 0; i < kSlots; ++i) {
    TweenColor* tween = equippedItemsBorderTween[i].get();
    if (play) {
      if (tween != nullptr) tween->PlayForward();
      continue;
    }
    if (engine::GameObject* border = Entry(equippedItemsBorder, i)) {
      // The colour is put back by hand, because switching a tween off leaves the border at
      // whatever shade it had reached.
      if (UIWidget* widget = border->GetComponent<UIWidget>()) widget->set_color(colorActive);
    }
    if (tween != nullptr) tween->set_enabled(false);
  }
}
