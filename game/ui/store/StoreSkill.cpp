/*
 * Runs the skill shop from a selected card, a panel state and a row of equip slots. OnEnable
 * starts a coroutine that waits for the default card, loads the saved slots and then selects that
 * card. Selecting, switching panels and equipping lead to UpdateSkillStoreDraw, which copies the
 * card's data through GetSkillInfo before the drawing methods read the copies. Slot changes go
 * through UpdateEquippedSkill, so the slot arrays, the card and the hero's controller change
 * together.
 */
#include "game/ui/store/StoreSkill.h"

#include <algorithm>
#include <string>

#include "game/ui/controls/ChildWidgets.h"
#include "game/ui/controls/UIButtonState.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "utility/DebugU.h"

ENGINE_REGISTER_COMPONENT(StoreSkill);

namespace {

using ChildWidgets::ChildComponent;
using ChildWidgets::SetText;

using Type = ItemUpgrade::UpgradeType;

void SetAlpha(const engine::Ref<UISprite>& sprite, float alpha) {
  if (UISprite* found = sprite.get()) found->set_alpha(alpha);
}

// The icon map is reached through a pointer, so InitIcons has to come first. A type without an
// entry gives an empty name.
std::string IconOf(Type type) {
  ItemUpgrade::InitIcons();
  auto found = ItemUpgrade::statIconsDct->find(type);
  return found == ItemUpgrade::statIconsDct->end() ? std::string{} : found->second;
}

void DebugLog(const std::string& text, const engine::Object* context) {
  if (Brumel::DebugU::enabled()) engine::Debug::Log(text, context);
}

}  // namespace

void StoreSkill::DeclareFields(engine::FieldTable& fields) {
  fields.Add("panelSkillDetails", &StoreSkill::panelSkillDetails);
  fields.Add("panelSkillEquip", &StoreSkill::panelSkillEquip);
  fields.Add("panelSkillUpgrade", &StoreSkill::panelSkillUpgrade);
  fields.Add("detailsNameLabel", &StoreSkill::detailsNameLabel);
  fields.Add("detailsDescLabel", &StoreSkill::detailsDescLabel);
  fields.Add("buyButton", &StoreSkill::buyButton);
  fields.Add("goToUpgradeButton", &StoreSkill::goToUpgradeButton);
  fields.Add("detailsSkillStatsGrid", &StoreSkill::detailsSkillStatsGrid);
  fields.Add("tableEquipSlots", &StoreSkill::tableEquipSlots);
  fields.Add("tryToFindNewSpotOnOverEquip", &StoreSkill::tryToFindNewSpotOnOverEquip);
  fields.Add("upgradeButton", &StoreSkill::upgradeButton);
  fields.Add("upgradeSkillStatsGrid", &StoreSkill::upgradeSkillStatsGrid);
  fields.Add("defaultSelectedSkill", &StoreSkill::defaultSelectedSkill);
}

void StoreSkill::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"SelectSkill", &StoreSkill::SelectSkill},
      {"ShowDetailSkillPanel", &StoreSkill::ShowDetailSkillPanel},
      {"ShowEquipSkillPanel", &StoreSkill::ShowEquipSkillPanel},
      {"ShowUpgradeSkillPanel", &StoreSkill::ShowUpgradeSkillPanel},
      {"EquipSkill01", &StoreSkill::EquipSkill01},
      {"EquipSkill02", &StoreSkill::EquipSkill02},
      {"EquipSkill03", &StoreSkill::EquipSkill03},
      {"EquipSkill04", &StoreSkill::EquipSkill04},
      {"AutoEquipSkill", &StoreSkill::AutoEquipSkill},
  });
}

void StoreSkill::Awake() {
  // The hero the hub keeps: look-ups no longer see a variant queued for destroy.
  playerTarget = engine::GameObject::FindWithTag("Player");
  // Without a hero or its controller the shop still works: UpdateEquippedSkill then changes only
  // the cards and its own arrays.
  if (engine::GameObject* hero = playerTarget.get()) {
    playerSkillCtrl = hero->GetComponent<SkillController>();
  }
  itemUpgrade = GetComponent<ItemUpgrade>();
  if (engine::GameObject* buy = buyButton.get()) {
    messageBuyButton = buy->GetComponent<UIButtonMessage>();
    // A reference that is already set is kept; the buy button stands in only for an empty one.
    if (!buttonBuySkill) buttonBuySkill = buy;
  }
  if (engine::GameObject* go = goToUpgradeButton.get()) {
    goToUpgradeButtonLabel = go->GetComponentInChildren<UILabel>(true);
  }
  if (engine::GameObject* grid = detailsSkillStatsGrid.get()) {
    const std::vector<UISprite*> icons = grid->GetComponentsInChildren<UISprite>(true);
    const std::vector<UILabel*> labels = grid->GetComponentsInChildren<UILabel>(true);
    // Icons and labels are paired by the order in which they are found, so the i-th of each must
    // belong to the same row. Surplus widgets are ignored, and missing ones leave empty references
    // that the drawing code passes over.
    for (size_t i = 0; i < kStatRows && i < icons.size(); ++i) detailsSkillStatsIcon[i] = icons[i];
    for (size_t i = 0; i < kStatRows && i < labels.size(); ++i)
      detailsSkillStatsLabel[i] = labels[i];
  }
  if (engine::GameObject* table = tableEquipSlots.get()) {
    const engine::Transform* at = table->transform();
    // The child order of the table is the slot numbering: the first child shows slot 0.
    for (size_t i = 0; i < kSlots && static_cast<int>(i) < at->childCount(); ++i) {
      engine::GameObject* slot = at->GetChild(static_cast<int>(i))->gameObject();
      buttonEquipSlots[i] = slot;
      spriteEquipSlots[i] = ChildComponent<UISprite>(slot, "sprite_skill_img");
    }
  }
  if (engine::GameObject* up = upgradeButton.get()) {
    messageUpgradeButton = up->GetComponent<UIButtonMessage>();
    upgradeButtonLabel = up->GetComponentInChildren<UILabel>(true);
    upgradeButtonCoin = ChildComponent<UISprite>(up, "sprite_coin");
  }
  if (engine::GameObject* grid = upgradeSkillStatsGrid.get()) {
    const engine::Transform* at = grid->transform();
    // Here each row's widgets are looked up by name inside the row itself, so an icon and its two
    // labels stay together whatever their order.
    for (size_t i = 0; i < kStatRows && static_cast<int>(i) < at->childCount(); ++i) {
      engine::GameObject* row = at->GetChild(static_cast<int>(i))->gameObject();
      upgradeSkillStats[i] = row;
      upgradeSkillStatsIcon[i] = ChildComponent<UISprite>(row, "sprite_stat_icon");
      upgradeSkillStatsLabel[i] = ChildComponent<UILabel>(row, "label_value");
      upgradeSkillStatsUpgradeLabel[i] = ChildComponent<UILabel>(row, "label_value_upgrade");
    }
  }
}

void StoreSkill::OnEnable() {
  skillsStarted_ = false;
  StartCoroutine("WaitForSkillsStart", WaitForSkillsStart());
}

// The name must be the one OnEnable started the routine under.
void StoreSkill::OnDisable() {
  StopCoroutine("WaitForSkillsStart");
}

engine::Routine StoreSkill::WaitForSkillsStart() {
  DebugLog("Wait for Skill ", this);
  // Frame by frame: the shop is open with the clock stopped, when no physics
  // step comes.
  while (true) {
    // The card is looked up again on each pass, so it may appear or receive its id later. With no
    // default card the wait lasts until OnDisable.
    const StoreItem* card = ItemOf(defaultSelectedSkill.get());
    if (card != nullptr && !card->itemID.empty()) break;
    co_await engine::NextFrame{};
  }
  DebugLog("Wait for Skill DONE", this);
  // Slots are loaded before the selection because selecting already draws the panel from the
  // cards' states.
  LoadEquippedSkills();
  SelectSkill(defaultSelectedSkill.get());
  // This runs at each opening, but only a card still in the Available state is bought, so a
  // default skill already owned is left as it is.
  if (StoreItem* card = ItemOf(defaultSelectedSkill.get());
      card != nullptr && card->currentState == StoreItem::State::Available) {
    card->BuyItem();
  }
  // TutorialController's UnequipTutorialSkills clears this flag, so the call is not repeated at
  // the next opening. While no tutorial instance exists, the flag stays set.
  if (Constants::tutorialSkillEquiped) {
    if (TutorialController* tutorial = TutorialController::instance.get()) {
      tutorial->UnequipTutorialSkills();
    }
  }
  skillsStarted_ = true;
}

// Gives null both for no object and for an object without a StoreItem, so callers need a single
// test.
StoreItem* StoreSkill::ItemOf(engine::GameObject* card) const {
  return card == nullptr ? nullptr : card->GetComponent<StoreItem>();
}

void StoreSkill::LoadEquippedSkills() {
  for (StoreItem* card : GetComponentsInChildren<StoreItem>(true)) {
    if (card->type != StoreItem::ItemType::Skill ||
        card->currentState != StoreItem::State::Equipped) {
      continue;
    }
    // An equipped card with no saved slot number is taken to be in slot 0.
    const int32_t slot = engine::PlayerPrefs::GetInt(card->itemSlotKey(), 0);
    DebugLog("Loading Equiped skill " + card->gameObject()->name() + " " + std::to_string(slot),
             this);
    // Valid slots run from 0 to EquippableSkillsLimit - 1. A number outside them would index past
    // the arrays, so that card is logged and skipped while the others still load.
    if (slot < 0 || slot >= EquippableSkillsLimit) {
      engine::Debug::Log("(StoreSkill) Error loading equipped skill " + card->itemID +
                             ": Unusable slot (" + std::to_string(slot) + ")",
                         this);
      continue;
    }
    // Calls the slot update directly instead of EquipSkill, so that loading neither moves other
    // skills about nor switches to the equip panel.
    UpdateEquippedSkill(slot, card->gameObject());
  }
}

void StoreSkill::SelectSkill(engine::GameObject* skillGO) {
  // The old card's glow must go off before its reference is replaced, since the redraw only turns
  // a glow on.
  if (StoreItem* previous = selectedStoreItem.get()) previous->SelectedGlowActive(false);
  selectedSkillGO = skillGO;
  selectedStoreItem = ItemOf(skillGO);
  // The buy and upgrade buttons send their messages to the selected card, so both have to be
  // pointed at it with each selection. A null selection leaves them without a target, and the
  // redraw below then returns early.
  for (const engine::Ref<UIButtonMessage>& button : {messageBuyButton, messageUpgradeButton}) {
    if (UIButtonMessage* found = button.get()) found->target = skillGO;
  }
  StoreSkillState = PanelStates::Details;
  UpdateSkillStoreDraw();
}

void StoreSkill::ShowDetailSkillPanel() {
  StoreSkillState = PanelStates::Details;
  UpdateSkillStoreDraw();
}

void StoreSkill::ShowEquipSkillPanel() {
  StoreSkillState = PanelStates::Equip;
  UpdateSkillStoreDraw();
}

// Opens only for an owned or equipped skill below the top level, the same condition under which
// UpdateGoToUpgradeButton enables its button. When refused, the current panel stays.
void StoreSkill::ShowUpgradeSkillPanel() {
  const StoreItem* card = selectedStoreItem.get();
  if (card == nullptr) return;
  const bool owned = card->currentState == StoreItem::State::Owned ||
                     card->currentState == StoreItem::State::Equipped;
  if (!owned || card->itemLevel >= Constants::MAX_ITEM_LEVEL) return;
  StoreSkillState = PanelStates::Upgrade;
  UpdateSkillStoreDraw();
}

// Slots count from 0 while the message names count from 1, so EquipSkill03 fills slot 2.
void StoreSkill::EquipSelected(int32_t slot) {
  EquipSkill(slot, selectedSkillGO.get());
}

void StoreSkill::EquipSkill01() {
  EquipSelected(0);
}

void StoreSkill::EquipSkill02() {
  EquipSelected(1);
}

void StoreSkill::EquipSkill03() {
  EquipSelected(2);
}

void StoreSkill::EquipSkill04() {
  EquipSelected(3);
}

// Empties the target slot, removes the skill from wherever else it sits, then places it. With A,
// B, C and an empty slot, putting B into slot 0 clears slots 0 and 1 and puts B in slot 0. If
// tryToFindNewSpotOnOverEquip is set, A then goes to slot 1, the first empty one, giving B, A, C.
// If it is not set, A stays unequipped.
void StoreSkill::EquipSkill(int32_t slot, engine::GameObject* skillGO) {
  const StoreItem* card = ItemOf(skillGO);
  if (card == nullptr || slot < 0 || slot >= EquippableSkillsLimit) return;
  const size_t at = static_cast<size_t>(slot);
  // Fetched before the slot is cleared, because clearing drops the reference and the card may
  // still need a new place.
  engine::GameObject* pushedOut = equippedSkillsGO[at].get();
  if (pushedOut != nullptr) UpdateEquippedSkill(slot, nullptr);
  for (size_t i = 0; i < kSlots; ++i) {
    // The stored id is the Skill's skillID where there is one, so a skill is recognised here only
    // if that equals the card's itemID.
    if (equippedSkillsGO[i] && equippedSkillsID[i] == card->itemID) {
      UpdateEquippedSkill(static_cast<int32_t>(i), nullptr);
    }
  }
  UpdateEquippedSkill(slot, skillGO);
  // Putting a card back into its own slot also pushes it out for a moment; the last test keeps it
  // from being placed a second time.
  if (tryToFindNewSpotOnOverEquip && pushedOut != nullptr && pushedOut != skillGO) {
    for (size_t i = 0; i < kSlots; ++i) {
      if (!equippedSkillsGO[i]) {
        UpdateEquippedSkill(static_cast<int32_t>(i), pushedOut);
        break;
      }
    }
  }
  StoreSkillState = PanelStates::Equip;
  UpdateSkillStoreDraw();
}

// An object with a StoreItem fills the slot; null, or an object without one, clears it. The slot
// is not range-checked, so callers must do that. Filling does not unequip the card that was there
// before, which is why EquipSkill clears first.
void StoreSkill::UpdateEquippedSkill(int32_t slot, engine::GameObject* skillGO) {
  const size_t at = static_cast<size_t>(slot);
  SkillController* controller = playerSkillCtrl.get();
  if (StoreItem* card = ItemOf(skillGO)) {
    equippedSkillsGO[at] = skillGO;
    equippedSkillsStoreItem[at] = card;
    Skill* skill = card->itemObject ? card->itemObject->GetComponent<Skill>() : nullptr;
    equippedSkillsSkill[at] = skill;
    // UpdateSkillImages also uses this id as the sprite name. A card without a Skill falls back on
    // its item id.
    equippedSkillsID[at] = skill == nullptr ? card->itemID : skill->skillID;
    card->EquipItem(slot, false);
    if (controller != nullptr) controller->EquipSkill(slot, skill);
    return;
  }
  // The old card is reached through the slot's own reference, so it has to be told before the
  // entries are emptied.
  if (StoreItem* previous = equippedSkillsStoreItem[at].get()) previous->UnEquipItem(false);
  if (controller != nullptr) controller->UnequipSkill(slot);
  equippedSkillsGO[at] = nullptr;
  equippedSkillsStoreItem[at] = nullptr;
  equippedSkillsSkill[at] = nullptr;
  equippedSkillsID[at].clear();
}

void StoreSkill::AutoEquipSkill(engine::GameObject* skillGO) {
  for (size_t i = 0; i < kSlots; ++i) {
    if (!equippedSkillsGO[i]) {
      EquipSkill(static_cast<int32_t>(i), skillGO);
      break;
    }
  }
  // EquipSkill ends on the equip panel, so the state is set back afterwards to keep the player on
  // the details.
  StoreSkillState = PanelStates::Details;
  UpdateSkillStoreDraw();
}

// Needs a selected card; UpdateSkillStoreDraw checks for one before calling. The copies are taken
// anew at each redraw, so a level or state changed on the card shows up only after the next
// redraw.
void StoreSkill::GetSkillInfo() {
  StoreItem* card = selectedStoreItem.get();
  selectedSkillID = card->itemID;
  selectedSkillLevel = card->itemLevel;
  selectedSkillState = card->currentState;
  selectedSkill = card->itemObject ? card->itemObject->GetComponent<Skill>() : nullptr;
}

void StoreSkill::UpdateSkillStoreDraw() {
  StoreItem* card = selectedStoreItem.get();
  if (card == nullptr) return;
  GetSkillInfo();
  auto show = [this](PanelStates state) {
    // The order must follow the PanelStates values, because the loop below compares the state with
    // the array index. For Equip, value 1, the second panel goes on and the other two go off.
    const std::array<engine::GameObject*, 3> panels = {
        panelSkillDetails.get(), panelSkillEquip.get(), panelSkillUpgrade.get()};
    for (size_t i = 0; i < panels.size(); ++i) {
      if (panels[i] != nullptr) panels[i]->SetActive(static_cast<size_t>(state) == i);
    }
  };
  show(StoreSkillState);
  switch (StoreSkillState) {
    case PanelStates::Details:
      DrawSkillOnCard();
      card->UpdateBuyButton();
      UpdateGoToUpgradeButton();
      break;
    case PanelStates::Equip:
      UpdateSkillImages();
      break;
    case PanelStates::Upgrade:
      DrawSkillUpgradeInfo();
      UpdateUpgradeButton();
      // Drawing has just switched rows on and off, so the grid is laid out only afterwards.
      if (engine::GameObject* grid = upgradeSkillStatsGrid.get()) {
        if (UIGrid* layout = grid->GetComponent<UIGrid>()) layout->Reposition();
      }
      break;
  }
  card->SelectedGlowActive(true);
}

void StoreSkill::DrawSkillOnCard() {
  const StoreItem* card = selectedStoreItem.get();
  SetText(detailsNameLabel, Localization::Get(selectedSkillID + "_NAME"));
  SetText(detailsDescLabel, Localization::Get(selectedSkillID + "_DESC"));
  const Skill* skill = selectedSkill.get();
  // Level 0 is shown with the figures of level 1.
  const int32_t level = std::max(selectedSkillLevel, 1);
  size_t row = 0;
  for (; row < card->statsToShow.size() && row < kStatRows; ++row) {
    const Type type = card->statsToShow[row];
    const float value = skill == nullptr ? 0.0f : ItemUpgrade::GetAmountByType(type, *skill, level);
    std::string text = base::ToString(value);
    // The test is on the printed text, so the word for instant replaces a duration that prints as
    // exactly "0".
    if (type == Type::SkillDuration && text == "0") {
      text = Localization::Get("STR_STAT_DURATION_INSTANT");
    }
    SetText(detailsSkillStatsLabel[row], text);
    SetAlpha(detailsSkillStatsIcon[row], 1.0f);
    if (UISprite* icon = detailsSkillStatsIcon[row].get()) icon->set_spriteName(IconOf(type));
  }
  // Carries on from the row where the first loop stopped and blanks the rest, so nothing remains
  // from a card with more stats.
  for (; row < kStatRows; ++row) {
    SetAlpha(detailsSkillStatsIcon[row], 0.0f);
    SetText(detailsSkillStatsLabel[row], "");
  }
}

// The label depends on the level alone, the button on ownership too: a skill not yet owned and
// below the top level reads as upgradable but stays disabled.
void StoreSkill::UpdateGoToUpgradeButton() {
  const bool top = selectedSkillLevel >= Constants::MAX_ITEM_LEVEL;
  SetText(goToUpgradeButtonLabel, Localization::Get(top ? "STR_MAX_LEVEL" : "STR_UPGRADE"));
  const bool owned = selectedSkillState == StoreItem::State::Owned ||
                     selectedSkillState == StoreItem::State::Equipped;
  SetButtonActive(goToUpgradeButton.get(), !top && owned);
}

void StoreSkill::UpdateSkillImages() {
  for (size_t i = 0; i < kSlots; ++i) {
    UISprite* sprite = spriteEquipSlots[i].get();
    if (sprite == nullptr) continue;
    if (equippedSkillsGO[i]) {
      sprite->set_spriteName(equippedSkillsID[i]);
      sprite->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
      // An empty slot keeps its last sprite and is only tinted black, which is why a filled slot
      // must set the colour back to white.
      sprite->set_color(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
  }
}

void StoreSkill::DrawSkillUpgradeInfo() {
  // Rows are hidden first, so a card with no upgradable stats, or without a Skill, leaves the list
  // empty.
  for (const engine::Ref<engine::GameObject>& row : upgradeSkillStats) {
    if (engine::GameObject* found = row.get()) found->SetActive(false);
  }
  // The raised level is written back to the field, so UpdateUpgradeButton, which runs next, looks
  // up the price for level 1 and not level 0.
  selectedSkillLevel = std::max(selectedSkillLevel, 1);
  const StoreItem* card = selectedStoreItem.get();
  const Skill* skill = selectedSkill.get();
  const size_t n = card->statsToUpgrade.size();
  if (n == 0 || skill == nullptr) return;
  // Short lists start lower down: one or two stats begin at row 2, three or four at row 1, five or
  // more at row 0. Three stats therefore fill rows 1 to 3.
  const size_t first = n < 3 ? 2 : (n < 5 ? 1 : 0);
  const bool top = selectedSkillLevel >= Constants::MAX_ITEM_LEVEL;
  for (size_t i = 0; i < n && first + i < kStatRows; ++i) {
    const size_t row = first + i;
    const Type type = card->statsToUpgrade[i];
    if (engine::GameObject* found = upgradeSkillStats[row].get()) found->SetActive(true);
    SetText(upgradeSkillStatsLabel[row],
            base::ToString(ItemUpgrade::GetAmountByType(type, *skill, selectedSkillLevel)));
    // At the top level no figures for a further level are requested; the text says so instead.
    SetText(upgradeSkillStatsUpgradeLabel[row], top ? Localization::Get("STR_MAX_LEVEL")
                                                    : base::ToString(ItemUpgrade::GetAmountByType(
                                                          type, *skill, selectedSkillLevel + 1)));
    SetAlpha(upgradeSkillStatsIcon[row], 1.0f);
    if (UISprite* icon = upgradeSkillStatsIcon[row].get()) icon->set_spriteName(IconOf(type));
  }
}

void StoreSkill::UpdateUpgradeButton() {
  const StoreItem* card = selectedStoreItem.get();
  // Must come before the price look-up, because the level is used as an index there. A negative
  // level takes the same way out.
  if (selectedSkillLevel >= Constants::MAX_ITEM_LEVEL || selectedSkillLevel < 0) {
    SetText(upgradeButtonLabel, Localization::Get("STR_MAX_LEVEL"));
    SetAlpha(upgradeButtonCoin, 0.0f);
    SetButtonActive(upgradeButton.get(), false);
    return;
  }
  // The entry at the current level is the price of the next one: at level 2, entry 2 pays for
  // level 3. The list needs an entry for each level that gets here.
  const ItemCost& price = card->upgradeCost[static_cast<size_t>(selectedSkillLevel)];
  SetText(upgradeButtonLabel, std::to_string(price.cost));
  if (UISprite* coin = upgradeButtonCoin.get()) {
    coin->set_spriteName(price.currency == ItemCost::CURRENCY_TYPE::Gem ? "icon_gem" : "icon_coin");
    // Undoes the hiding done for a skill at the top level.
    coin->set_alpha(1.0f);
  }
  SetButtonActive(upgradeButton.get(), true);
}

void StoreSkill::SetButtonActive(engine::GameObject* button, bool active) {
  if (button == nullptr) return;
  if (UIButtonState* state = button->GetComponent<UIButtonState>()) state->SetEnable(active);
}
