/*
 * Drives StoreItem cards through saved preferences, purchases, equipping and upgrades, and checks
 * the outcome on the card, in PlayerPrefs, in Profile and in one shared list of notes. The
 * recording components push a line into that list for the calls they receive, so an expectation
 * can compare both which calls came and in what order. A test usually saves its preferences first,
 * makes a card, steps one frame so that the card starts and reads them, and only then presses it.
 * Started and Hold empty the list, so later expectations see only what the action in between
 * caused.
 */
#include "game/core/items/StoreItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/ItemInfo.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/services/shop/IAP.h"
#include "game/ui/popup/PopUpManager.h"
#include "game/ui/store/ItemSlots.h"
#include "game/ui/store/StoreSkill.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Currency = ItemCost::CURRENCY_TYPE;
using Material = ItemForgeCost::UPGRADE_MATERIAL;
using Type = StoreItem::ItemType;
using State = StoreItem::State;

// One list for the whole process, shared by every recorder and every test. It outlives each
// fixture, which is why the fixture's constructor empties it.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Stands in for the hero, the hub and an item object's buffs, noting what
// reaches them.
class ItemListener : public engine::Behaviour {
  ENGINE_COMPONENT(ItemListener, engine::Behaviour)

 public:
  // The strings are the names under which the messages are sent. A handler missing from this table
  // would leave its note out of the list, and the exact comparisons would fail.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({
        {"ChangeWeapon", &ItemListener::ChangeWeapon},
        {"ChangeArmor", &ItemListener::ChangeArmor},
        {"ShowForge", &ItemListener::ShowForge},
        {"ShowItemSlots", &ItemListener::ShowItemSlots},
        {"UpdateGoldUI", &ItemListener::UpdateGoldUI},
        {"ActivateStatMods", &ItemListener::ActivateStatMods},
        {"DeactivateStatMods", &ItemListener::DeactivateStatMods},
    });
  }
  // The weapon message carries a whole ItemInfo while the armour message carries a bare index;
  // only the index is noted, so both read alike, as in "ChangeWeapon 3" and "ChangeArmor 4".
  void ChangeWeapon(ItemInfo info) { Note("ChangeWeapon " + std::to_string(info.itemIndex)); }
  void ChangeArmor(int32_t index) { Note("ChangeArmor " + std::to_string(index)); }
  void ShowForge(GameObject* card) { Note("ShowForge " + card->name()); }
  void ShowItemSlots(bool show) { Note(show ? "ShowItemSlots true" : "ShowItemSlots false"); }
  void UpdateGoldUI() { Note("UpdateGoldUI"); }
  // The name of the object that got the message is part of the note, as in "Activate SWORD_object
  // 3" for level 3. The slot bar's note is a bare "Activate 1", so buffs and slots can be told
  // apart in the same list.
  void ActivateStatMods(int32_t level) { Note("Activate " + Who() + std::to_string(level)); }
  void DeactivateStatMods(int32_t level) { Note("Deactivate " + Who() + std::to_string(level)); }

 private:
  std::string Who() const { return gameObject()->name() + " "; }
  void Note(const std::string& text) { Heard().push_back(text); }
};

// The slot bar, noting the calls the cards make; the card sits in slot 1.
class RecordingSlots : public ItemSlots {
  ENGINE_COMPONENT(RecordingSlots, ItemSlots)

 public:
  void EquipConsumable(StoreItem* item, int32_t slot) override {
    Heard().push_back("EquipConsumable " + item->itemID + " " + std::to_string(slot));
  }
  // The suffix appears only for a forced call, so an expected "AutoEquip POTION" also proves that
  // forceEquip was false.
  void AutoEquipConsumable(StoreItem* item, bool forceEquip) override {
    Heard().push_back("AutoEquip " + item->itemID + (forceEquip ? " forced" : ""));
  }
  void SelectConsumable(StoreItem* item) override { Heard().push_back("Select " + item->itemID); }
  void UpdateSlotShow() override { Heard().push_back("UpdateSlotShow"); }
  // Gives slot 1 for any card, whatever slot was saved. A card saved in slot 2 is therefore
  // equipped with 2 but has its modifier renewed in slot 1.
  int32_t FindEquippedSlot(StoreItem*) override { return 1; }
  // The stand-in row neither hides itself nor redraws on its own.
  void Start() override {}
  void Update() override {}
  void RemoveModifier(int32_t slot) override {
    Heard().push_back("Remove " + std::to_string(slot));
  }
  void ActivateModifier(int32_t slot) override {
    Heard().push_back("Activate " + std::to_string(slot));
  }
};

class RecordingSkillStore : public StoreSkill {
  ENGINE_COMPONENT(RecordingSkillStore, StoreSkill)

 public:
  // Notes the name of the card's object and not its item id; for a card from SkillCard that is
  // "unset_button".
  void AutoEquipSkill(GameObject* skillGO) override {
    Heard().push_back("AutoEquipSkill " + skillGO->name());
  }
  void ShowEquipSkillPanel() override { Heard().push_back("ShowEquipSkillPanel"); }
  void ShowUpgradeSkillPanel() override { Heard().push_back("ShowUpgradeSkillPanel"); }
};

// The fixture does not create this one; only the starter weapon's test adds it to the scene.
class RecordingTutorial : public TutorialController {
  ENGINE_COMPONENT(RecordingTutorial, TutorialController)

 public:
  void UnequipTutorialItems() override { Heard().push_back("UnequipTutorialItems"); }
};

// Builds the surroundings a card talks to before any card exists: pop-ups, achievements,
// challenges, a hero tagged Player, the skill store, the camera and the slot bar. Each test then
// adds only its own cards.
class StoreItemTest : public testing_support::RuntimeFixture {
 protected:
  StoreItemTest() {
    Heard().clear();
    // Events sent from here on land in events_, whose increments the tests search for the reported
    // purchases and failures.
    PlayEvents::SetClient(&events_);
    GameObject::Create("PopUp")->AddComponent<PopUpManager>();
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
    GameObject* hero = GameObject::Create("Hero");
    hero->set_tag("Player");
    hero->AddComponent<ItemListener>();
    // Kept so that a test can switch the controller between running and idle, which decides
    // whether a skill card opens its panel.
    controller_ = hero->AddComponent<SkillController>();
    GameObject::Create("01PanelSkills")->AddComponent<RecordingSkillStore>();
    GameObject::Create("_Main Camera")->AddComponent<ItemListener>();
    GameObject::Create("ItemSlots")->AddComponent<RecordingSlots>();
  }

  // A card set up as the scene would have it; it starts on the next step.
  StoreItem* Card(const std::string& id, Type type, int32_t index = 1) {
    GameObject* item = GameObject::Create(id + "_object");
    // Buff messages sent to the item object are noted under that object's name.
    item->AddComponent<ItemListener>();
    // Starts inactive, so that a test can see equipping switch the object on.
    item->SetActive(false);
    GameObject* button = GameObject::Create(id + "_button");
    StoreItem* card = button->AddComponent<StoreItem>();
    card->itemID = id;
    card->type = type;
    card->itemIndex = index;
    card->itemObject = item;
    // The price behind the sums in the tests: 150 gold leaves 50 after one purchase, and 99 is one
    // short.
    card->itemCost = ItemCost(100, Currency::Gold);
    return card;
  }

  // Sets both balances and then drops all notes and events so far, so nothing from the setup is
  // mistaken for an effect of the press that follows.
  void Hold(int32_t gold, int32_t gem) {
    Profile::SetGold(gold);
    Profile::SetGem(gem);
    Heard().clear();
    events_.increments.clear();
  }

  // Runs the first frame of the cards made so far and forgets what their start caused. Tests that
  // check the start itself call Step instead, because their notes would be lost here.
  void Started() {
    Step();
    Heard().clear();
    events_.increments.clear();
  }

  void Step() { StepFrames(1); }

  // A skill card whose skill object carries the skill.
  StoreItem* SkillCard(const std::string& skillID) {
    // The id is a placeholder: when the card starts it takes the id of the Skill on its item
    // object. Preferences must therefore be saved under the skill's id, while the object names
    // keep "unset".
    StoreItem* card = Card("unset", Type::Skill);
    card->itemObject->AddComponent<Skill>()->skillID = skillID;
    return card;
  }

  RecordingEvents events_;
  SkillController* controller_ = nullptr;
};

// One row: the text saved under the card's id, the stars held, the state expected after the start,
// and the text expected to be saved by then.
struct LockCase {
  std::string saved;
  int32_t stars;
  State expected;
  std::string savedAfter;
};

class StarLockTest : public StoreItemTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(StarLockTest, GearLocksAndUnlocksByTheSavedStars) {
  const LockCase& c = GetParam();
  PlayerPrefs::SetString("SWORD", c.saved);
  PlayerPrefs::SetInt("totalStars", c.stars);
  StoreItem* card = Card("SWORD", Type::Weapon);
  // The limit is inclusive: 5 stars leave the card locked, 6 open it.
  card->starsToUnlock = 6;
  Step();
  EXPECT_EQ(card->currentState, c.expected);
  EXPECT_EQ(PlayerPrefs::GetString("SWORD"), c.savedAfter);
}

// The rows sit on both sides of the limit. A saved "Locked" turns into "Available" at 6 stars and
// is written back, while "Owned" stays owned even with 0 stars, so gear once bought is not locked
// again.
INSTANTIATE_TEST_SUITE_P(Stars, StarLockTest,
                         ::testing::Values(LockCase{"0", 5, State::Locked, "Locked"},
                                           LockCase{"Available", 6, State::Available, "Available"},
                                           LockCase{"Locked", 6, State::Available, "Available"},
                                           LockCase{"Locked", 5, State::Locked, "Locked"},
                                           LockCase{"Owned", 0, State::Owned, "Owned"}));

TEST_F(StoreItemTest, ASavedLevelBelowTwoReadsAsOneAndIsWrittenBack) {
  struct Case {
    bool saved;
    int32_t level;
    int32_t expected;
  };
  // The rows are no saved level, 0, 1 and 4. The first two must read as 1, and the last shows that
  // a valid level is left alone.
  const std::vector<Case> cases = {{false, 0, 1}, {true, 0, 1}, {true, 1, 1}, {true, 4, 4}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string id = "RING" + std::to_string(n++);
    if (c.saved) PlayerPrefs::SetInt(id + "_LEVEL", c.level);
    StoreItem* card = Card(id, Type::ForgeStone);
    Step();
    EXPECT_EQ(card->GetItemLevel(), c.expected) << id;
    // The fallback of -7 matches no expected level, so a key that was never written fails here
    // instead of passing by chance.
    EXPECT_EQ(PlayerPrefs::GetInt(card->itemLevelKey(), -7), c.expected) << id;
  }
}

TEST_F(StoreItemTest, TheRegistryKeepsTheLastCardOfAnIdAndSkipsSkillsAndPacks) {
  StoreItem* first = Card("STONE", Type::ForgeStone);
  // The first card starts in a frame of its own, which makes the second one the later to register.
  Step();
  StoreItem* second = Card("STONE", Type::ForgeStone);
  StoreItem* skill = SkillCard("SKILL");
  StoreItem* gold = Card("GOLD", Type::Gold);
  // A pack's index picks its entry in the tables of pack amounts and products, so the pack cards
  // here get a valid one.
  gold->itemIAPIndex = 0;
  StoreItem* gem = Card("GEM", Type::Gem);
  gem->itemIAPIndex = 0;
  Step();
  EXPECT_NE(first, second);
  EXPECT_EQ(StoreItem::GetItem("STONE"), second);
  EXPECT_EQ(StoreItem::GetItem("SKILL"), nullptr);
  EXPECT_EQ(StoreItem::GetItem("GOLD"), nullptr);
  EXPECT_EQ(StoreItem::GetItem("GEM"), nullptr);
  EXPECT_EQ(StoreItem::GetItem("NOPE"), nullptr);
  EXPECT_EQ(skill->itemID, "SKILL");

  // The first card is still alive, yet the id now finds nothing: a replaced card does not come
  // back when its successor is destroyed.
  engine::Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(StoreItem::GetItem("STONE"), nullptr);
}

TEST_F(StoreItemTest, ASavedStateThatIsNoStateIsReportedAndReadsAsTheKindsDefault) {
  struct Case {
    std::string saved;
    Type type;
    State expected;
  };
  // Covers numbers outside the range, a negative number, an unknown word and a name in the wrong
  // case. The consumable falls back to Owned, the other kinds here to Available.
  const std::vector<Case> cases = {
      {"7", Type::Weapon, State::Available},        {"Broken", Type::ForgeStone, State::Available},
      {"-1", Type::Armor, State::Available},        {"7", Type::Consumable, State::Owned},
      {"owned", Type::Accessory, State::Available},
  };
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  int n = 0;
  for (const Case& c : cases) {
    const std::string id = "ITEM" + std::to_string(n++);
    SCOPED_TRACE(id + " " + c.saved);
    PlayerPrefs::SetString(id, c.saved);
    // Cleared for each row, so the exact match below sees only the error of the card just made.
    engine::Debug::ClearCaptured();
    StoreItem* card = Card(id, c.type);
    Step();
    EXPECT_EQ(card->currentState, c.expected);
    // An unreadable state does not keep the card out of the registry.
    EXPECT_EQ(StoreItem::GetItem(id), card);
    std::vector<std::string> errors;
    for (const engine::LogEntry& e : engine::Debug::Captured()) {
      if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
    }
    EXPECT_THAT(errors, ElementsAre("(StoreItem) the saved state \"" + c.saved + "\" under \"" +
                                    id + "\" names no state; it reads as " +
                                    (c.expected == State::Owned ? "Owned" : "Available")));
  }
  engine::Debug::StopCapture();
  // Members by name and by number are states.
  PlayerPrefs::SetString("NAMED", "Owned");
  // A number is accepted when it is the value of a member; 2 reads as Equipped.
  PlayerPrefs::SetString("NUMBERED", "2");
  StoreItem* named = Card("NAMED", Type::ForgeStone);
  StoreItem* numbered = Card("NUMBERED", Type::ForgeStone);
  Step();
  EXPECT_EQ(named->currentState, State::Owned);
  EXPECT_EQ(numbered->currentState, State::Equipped);
}

// Presses one locked card of each of five kinds while the player can afford them all, so the lock
// alone is what refuses the sale. Money, materials, stock, saved states, notes and events must all
// stay as they were.
TEST_F(StoreItemTest, ALockedCardSellsNothingWhateverItsKind) {
  StoreItem* ring = Card("RING", Type::Accessory);
  StoreItem* potion = Card("POTION", Type::Consumable);
  potion->consumableQtMax = 5;
  StoreItem* stone = Card("STONE", Type::ForgeStone);
  stone->forgeStoneAmount = 3;
  StoreItem* skill = SkillCard("SKILL_FIRE");
  StoreItem* sword = Card("SWORD", Type::Weapon);
  for (const char* id : {"RING", "POTION", "STONE", "SKILL_FIRE", "SWORD"}) {
    PlayerPrefs::SetString(id, "Locked");
  }
  // No stars are saved, so a need of 1 keeps the sword locked. With enough stars the start would
  // turn its saved "Locked" into "Available" and the press would sell it.
  sword->starsToUnlock = 1;
  Started();
  Hold(1000, 1000);
  for (StoreItem* card : {ring, potion, stone, skill, sword}) {
    SCOPED_TRACE(card->itemID);
    // Checked before the press, since a card that was not locked would make the rest of the loop
    // meaningless.
    ASSERT_EQ(card->currentState, State::Locked);
    card->BuyItem();
    EXPECT_EQ(card->currentState, State::Locked);
    EXPECT_EQ(PlayerPrefs::GetString(card->itemID), "Locked");
  }
  EXPECT_EQ(Profile::gold(), 1000);
  EXPECT_EQ(Profile::gem(), 1000);
  EXPECT_THAT(Profile::material(), ElementsAre(0, 0, 0));
  EXPECT_EQ(potion->consumableCurrentQt, 0);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(events_.increments, IsEmpty());
}

TEST_F(StoreItemTest, AddingToAConsumableOutsideTheSlotsAddsToItsSavedStock) {
  PlayerPrefs::SetInt("POTION_QT", 5);
  // Only 47 below the largest int32_t, so adding 1000 would overflow a plain sum; the count must
  // stop at 2147483647.
  PlayerPrefs::SetInt("ELIXIR_QT", 2'147'483'600);
  StoreItem* potion = Card("POTION", Type::Consumable);
  potion->consumableQtMax = 10;
  StoreItem* elixir = Card("ELIXIR", Type::Consumable);
  elixir->consumableQtMax = std::numeric_limits<int32_t>::max();
  Started();
  // Nothing is saved under the potion's id, and a consumable then starts as Owned.
  ASSERT_EQ(potion->currentState, State::Owned);
  EXPECT_EQ(potion->consumableCurrentQt, 5);
  // 5 and 1 give 6, within the maximum of 10; the next 100 are cut so that the stock ends at
  // exactly 10.
  potion->AddQuantity(1);
  EXPECT_EQ(PlayerPrefs::GetInt("POTION_QT"), 6);
  potion->AddQuantity(100);
  EXPECT_EQ(PlayerPrefs::GetInt("POTION_QT"), 10);

  // Stops at the largest count rather than overflowing.
  elixir->AddQuantity(1000);
  EXPECT_EQ(elixir->consumableCurrentQt, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("ELIXIR_QT"), std::numeric_limits<int32_t>::max());
}

TEST_F(StoreItemTest, AnEquippedConsumableWithoutASlotLogsTheError) {
  // The state says Equipped but no slot is saved with it, so the start finds none and reports -1.
  PlayerPrefs::SetString("POTION", "Equipped");
  PlayerPrefs::SetInt("POTION_QT", 3);
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  StoreItem* card = Card("POTION", Type::Consumable);
  Step();
  std::vector<std::string> errors;
  for (const engine::LogEntry& e : engine::Debug::Captured()) {
    if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
  }
  engine::Debug::StopCapture();
  EXPECT_THAT(errors, ElementsAre("(StoreItem) Error: Slot not found for a consumable item(-1)"));
  // The error does not stop the start: the saved stock of 3 is still read.
  EXPECT_EQ(card->consumableCurrentQt, 3);
}

// Two presses do two different things. The first takes 100 of the 150 gold and leaves the sword
// Owned but not worn; the second costs nothing and equips it.
TEST_F(StoreItemTest, BuyingAWeaponOwnsItAtLevelZeroAndPressingAgainEquipsIt) {
  PlayerPrefs::SetString("OLD", "Equipped");
  StoreItem* old = Card("OLD", Type::Weapon, 2);
  StoreItem* sword = Card("SWORD", Type::Weapon, 3);
  Started();
  // A weapon saved as Equipped becomes the current weapon during its own start, without a press.
  ASSERT_EQ(StoreItem::currentWeaponEquipped.get(), old);
  Hold(150, 0);

  sword->BuyItem();
  EXPECT_EQ(Profile::gold(), 50);
  EXPECT_EQ(sword->currentState, State::Owned);
  EXPECT_EQ(sword->GetItemLevel(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("SWORD"), "Owned");
  // The fallback of -1 tells a level saved as 0 from a level that was never saved.
  EXPECT_EQ(PlayerPrefs::GetInt("SWORD_LEVEL", -1), 0);
  EXPECT_THAT(Heard(), ElementsAre("UpdateGoldUI"));

  Heard().clear();
  sword->BuyItem();
  // The order matters: the old weapon's buffs go at its level 1, then the hero changes weapon,
  // then the new buffs come at level 0. The old card drops back to Owned, so only one weapon stays
  // equipped.
  EXPECT_THAT(Heard(),
              ElementsAre("Deactivate OLD_object 1", "ChangeWeapon 3", "Activate SWORD_object 0"));
  EXPECT_EQ(sword->currentState, State::Equipped);
  EXPECT_EQ(old->currentState, State::Owned);
  EXPECT_EQ(PlayerPrefs::GetString("OLD"), "Owned");
  EXPECT_EQ(PlayerPrefs::GetString("SWORD"), "Equipped");
  EXPECT_EQ(StoreItem::currentWeaponEquipped.get(), sword);
  EXPECT_TRUE(sword->itemObject->activeSelf());
}

TEST_F(StoreItemTest, EquippingArmourTellsTheHeroAndReplacesTheWornArmour) {
  PlayerPrefs::SetString("PLATE", "Owned");
  PlayerPrefs::SetString("MAIL", "Owned");
  StoreItem* plate = Card("PLATE", Type::Armor, 4);
  StoreItem* mail = Card("MAIL", Type::Armor, 5);
  Started();
  plate->EquipItem();
  // Putting on the mail takes off the plate by itself; its buffs are removed before the hero hears
  // of the new armour.
  mail->EquipItem();
  EXPECT_THAT(Heard(),
              ElementsAre("ChangeArmor 4", "Activate PLATE_object 1", "Deactivate PLATE_object 1",
                          "ChangeArmor 5", "Activate MAIL_object 1"));
  EXPECT_EQ(StoreItem::currentArmorEquipped.get(), mail);
  EXPECT_EQ(plate->currentState, State::Owned);

  // With true the card goes back to Available and must be bought again, whereas armour that is
  // merely replaced stays Owned. The current armour is cleared as well.
  mail->UnEquipItem(true);
  EXPECT_EQ(mail->currentState, State::Available);
  EXPECT_EQ(PlayerPrefs::GetString("MAIL"), "Available");
  EXPECT_EQ(StoreItem::currentArmorEquipped.get(), nullptr);
}

TEST_F(StoreItemTest, AWeaponThatIsNeitherOwnedNorEquippedIsOnlyMarkedEquipped) {
  PlayerPrefs::SetInt("totalStars", 10);
  StoreItem* sword = Card("SWORD", Type::Weapon, 3);
  Started();
  // Called directly on a card that was not bought, this changes only the state: the hero gets no
  // message and the current weapon stays unset.
  sword->EquipItem();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(sword->currentState, State::Equipped);
  EXPECT_EQ(StoreItem::currentWeaponEquipped.get(), nullptr);
}

TEST_F(StoreItemTest, PressingAnEquippedWeaponAtTheTopLevelDoesNothing) {
  PlayerPrefs::SetString("SWORD", "Equipped");
  PlayerPrefs::SetInt("SWORD_LEVEL", Constants::MAX_ITEM_LEVEL);
  StoreItem* sword = Card("SWORD", Type::Weapon, 3);
  Started();
  // Plenty of money is held, so the unchanged gold shows that the top level stops the press and
  // not the price.
  Hold(1000, 1000);
  sword->BuyItem();
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Profile::gold(), 1000);
  EXPECT_EQ(sword->GetItemLevel(), Constants::MAX_ITEM_LEVEL);
}

TEST_F(StoreItemTest, PressingAnEquippedWeaponBelowTheTopLevelOpensTheForge) {
  PlayerPrefs::SetString("SWORD", "Equipped");
  StoreItem* sword = Card("SWORD", Type::Weapon, 3);
  Started();
  // No level is saved, so it reads as 1, which is below the top. The press then opens the forge
  // and hands it the card's button object; it does not upgrade at once.
  sword->BuyItem();
  EXPECT_THAT(Heard(), ElementsAre("ShowForge SWORD_button"));
}

TEST_F(StoreItemTest, AnUnpaidPurchaseChangesNothingAndReportsTheFailure) {
  StoreItem* sword = Card("SWORD", Type::Weapon, 1);
  Started();
  Hold(99, 0);
  sword->BuyItem();
  EXPECT_EQ(sword->currentState, State::Available);
  EXPECT_EQ(Profile::gold(), 99);
  const std::string& failId = PlayEvents::eventWeapons.at(1).at(PlayEvents::EVENT_PURCHASEFAIL);
  bool reported = false;
  // Looks for the failure event among all the increments instead of comparing the whole list, so
  // other events sent by the same press do not matter.
  for (const auto& [id, value] : events_.increments) reported |= id == failId && value == 1;
  EXPECT_TRUE(reported);
}

TEST_F(StoreItemTest, BuyingAGemPackForGoldAddsItsGems) {
  StoreItem* pack = Card("GEMPACK", Type::Gem);
  pack->itemIAPIndex = 1;
  Started();
  Hold(500, 7);
  // Takes the usual 100 gold, leaving 400, and adds the gems of pack 1 to the 7 held. The pack
  // stays Available instead of becoming Owned.
  pack->BuyItem();
  EXPECT_EQ(Profile::gold(), 400);
  EXPECT_EQ(Profile::gem(), 7 + Constants::IAP_GEM_PACK_VALUE[1]);
  bool reported = false;
  for (const auto& [id, value] : events_.increments) {
    reported |= id == PlayEvents::eventGemSource && value == Constants::IAP_GEM_PACK_VALUE[1];
  }
  EXPECT_TRUE(reported);
  EXPECT_EQ(pack->currentState, State::Available);
}

TEST_F(StoreItemTest, ConsumablesStopAtTheirMaximum) {
  PlayerPrefs::SetString("POTION", "Available");
  StoreItem* potion = Card("POTION", Type::Consumable);
  potion->consumableQtMax = 2;
  Started();
  // Set again after the start, so that the presses go through buying whatever the start made of
  // the saved text.
  potion->currentState = State::Available;
  Hold(1000, 0);
  potion->BuyItem();
  potion->BuyItem();
  // The third press finds the stock at its maximum of 2 and charges nothing: 1000 less two prices
  // of 100 is 800, and the notes show two rounds, not three.
  potion->BuyItem();
  EXPECT_EQ(Profile::gold(), 800);
  // The quantity's redraw redraws the slot bar too.
  EXPECT_THAT(Heard(), ElementsAre("ShowItemSlots true", "AutoEquip POTION", "UpdateSlotShow",
                                   "UpdateGoldUI", "ShowItemSlots true", "AutoEquip POTION",
                                   "UpdateSlotShow", "UpdateGoldUI"));
  EXPECT_EQ(PlayerPrefs::GetInt("POTION_QT"), 2);
  EXPECT_EQ(potion->consumableCurrentQt, 2);

  // Only the card's field is reset while the saved key still holds 2. The next add saves 1, which
  // shows that the sum starts from the field; adding 5 more stops at 2 again.
  potion->consumableCurrentQt = 0;
  potion->AddQuantity(1);
  EXPECT_EQ(PlayerPrefs::GetInt("POTION_QT"), 1);
  potion->AddQuantity(5);
  EXPECT_EQ(PlayerPrefs::GetInt("POTION_QT"), 2);
}

TEST_F(StoreItemTest, ARealMoneyPackArmsTheShopWithItsAmountsAndBuysItsProduct) {
  GameObject::Create("IABAndroidManager")->AddComponent<RecordingIAP>();
  StoreItem* gems = Card("GEMS", Type::Gem);
  gems->itemIAPIndex = 2;
  StoreItem* gold = Card("GOLDS", Type::Gold);
  gold->itemIAPIndex = 1;
  Started();
  // The cast is unchecked; it holds because the shop created above is a RecordingIAP. It must come
  // after the frame in which the shop starts.
  auto* shop = static_cast<RecordingIAP*>(IAP::instance.get());
  ASSERT_NE(shop, nullptr);

  gems->BuyIAPItem();
  EXPECT_EQ(shop->gemAmount, Constants::IAP_GEM_PACK_VALUE[2]);
  // Arming the shop for gems leaves the gold amount at 0, and the gold pack below does the
  // reverse, so one purchase never carries the amount of the one before.
  EXPECT_EQ(shop->goldAmount, 0);
  gold->BuyIAPItem();
  EXPECT_EQ(shop->goldAmount, Constants::IAP_GOLD_PACK_VALUE[1]);
  EXPECT_EQ(shop->gemAmount, 0);
  EXPECT_THAT(shop->bought,
              ElementsAre(shop->m_productsGemRegular[2], shop->m_productsGoldRegular[1]));

  // A card without a product id buys nothing, so the count stays at the two purchases above.
  gold->productID.clear();
  gold->BuyIAPItem();
  EXPECT_EQ(shop->bought.size(), 2u);
}

TEST_F(StoreItemTest, AnEquippedAccessoryIsUpgradedBelowTheTopLevelAndSelectedAtIt) {
  PlayerPrefs::SetString("RING", "Equipped");
  PlayerPrefs::SetInt("RING_SLOT", 2);
  PlayerPrefs::SetInt("RING_LEVEL", 4);
  StoreItem* ring = Card("RING", Type::Accessory);
  ring->useForgeUpgrade = false;
  // The price is looked up by the present level: entry 4 is what going from level 4 to the top
  // costs. The forge is switched off because it would use its own price.
  ring->upgradeCost[4] = ItemCost(10, Currency::Gem);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("EquipConsumable RING 2"));
  Hold(0, 10);

  ring->BuyItem();
  EXPECT_EQ(Profile::gem(), 0);
  EXPECT_EQ(ring->GetItemLevel(), Constants::MAX_ITEM_LEVEL);
  // The modifier is taken off and put on again so that the slot works with the new level. The slot
  // is the 1 that the recording bar reports, not the saved 2.
  EXPECT_THAT(Heard(), ElementsAre("UpdateGoldUI", "Remove 1", "Activate 1"));

  Heard().clear();
  ring->BuyItem();
  EXPECT_THAT(Heard(), ElementsAre("Select RING"));
}

TEST_F(StoreItemTest, ABoughtSkillIsSlottedAtLevelOneAndLaterOpensTheEquipPanelWhenIdle) {
  StoreItem* card = SkillCard("SKILL_FIRE");
  Started();
  Hold(100, 0);
  // Compared as a difference, so the test does not depend on what the counter held before.
  const int32_t before = AchievementsManager::instance->GetKeyValue("UpgradeSkillCount");
  card->BuyItem();
  EXPECT_EQ(card->currentState, State::Owned);
  EXPECT_EQ(PlayerPrefs::GetString("SKILL_FIRE"), "Owned");
  // A bought skill is saved at level 1, unlike a bought weapon, which is saved at 0.
  EXPECT_EQ(PlayerPrefs::GetInt("SKILL_FIRE_LEVEL"), 1);
  EXPECT_EQ(AchievementsManager::instance->GetKeyValue("UpgradeSkillCount"), before + 1);
  EXPECT_THAT(Heard(), ElementsAre("AutoEquipSkill unset_button", "UpdateGoldUI"));

  Heard().clear();
  // While a skill is running, the press of an owned card is ignored; the same press opens the
  // panel once the controller is idle.
  controller_->currentState = SkillController::SKILL_STATE::RUNNING;
  card->BuyItem();
  EXPECT_THAT(Heard(), IsEmpty());
  controller_->currentState = SkillController::SKILL_STATE::IDLE;
  card->BuyItem();
  EXPECT_THAT(Heard(), ElementsAre("ShowEquipSkillPanel"));

  card->EquipItem(2, false);
  EXPECT_EQ(PlayerPrefs::GetInt("SKILL_FIRE_SLOT"), 2);
  // With false the skill stays Owned. Its slot key is removed altogether, not set to some empty
  // value.
  card->UnEquipItem(false);
  EXPECT_FALSE(PlayerPrefs::HasKey("SKILL_FIRE_SLOT"));
  EXPECT_EQ(card->currentState, State::Owned);
}

TEST_F(StoreItemTest, TheStarterWeaponTakesBackTheTutorialItemsAndEquipsItselfWhenNoneIs) {
  GameObject::Create("Tutorial")->AddComponent<RecordingTutorial>();
  Constants::tutorialItemEquiped = true;
  // Index 0 marks the starter weapon. No weapon is equipped in this scene, so it equips itself as
  // it starts and saves that state.
  StoreItem* starter = Card("STARTER", Type::Weapon, 0);
  Step();
  EXPECT_THAT(Heard(), ::testing::Contains("UnequipTutorialItems"));
  EXPECT_EQ(StoreItem::currentWeaponEquipped.get(), starter);
  EXPECT_EQ(starter->currentState, State::Equipped);
  EXPECT_EQ(PlayerPrefs::GetString("STARTER"), "Equipped");
}

TEST_F(StoreItemTest, ASavedEquippedWeaponAddsTheBuffsOfItsSavedLevelOnce) {
  PlayerPrefs::SetString("SWORD", "Equipped");
  PlayerPrefs::SetInt("SWORD_LEVEL", 3);
  Card("SWORD", Type::Weapon, 3);
  Step();
  // An exact list, so a second round of buffs would fail the test. Step is used because Started
  // would throw away these very notes.
  EXPECT_THAT(Heard(), ElementsAre("ChangeWeapon 3", "Activate SWORD_object 3"));
}

class UpgradeTest : public StoreItemTest {
 protected:
  // Gives a worn sword at level 2 whose forge upgrade costs 300 gold and 2 blue materials, with
  // the chance in percent. The player holds 1000 gold and 5 blue, enough for the first try.
  StoreItem* EquippedSword(float chance) {
    PlayerPrefs::SetString("SWORD", "Equipped");
    PlayerPrefs::SetInt("SWORD_LEVEL", 2);
    StoreItem* sword = Card("SWORD", Type::Weapon, 3);
    Started();
    sword->itemForgeCost = ItemForgeCost(300, Currency::Gold, 2, Material::Blue, chance);
    Profile::SetMaterial(Material::Blue, 5);
    Hold(1000, 0);
    return sword;
  }
  int32_t GearCount() { return AchievementsManager::instance->GetKeyValue("UpgradeGearCount"); }
};

TEST_F(UpgradeTest, AForgeUpgradeAtFullChanceTakesThePriceAndRaisesTheLevel) {
  StoreItem* sword = EquippedSword(100.0f);
  const int32_t before = GearCount();
  EXPECT_EQ(sword->UpgradeItem(), UPGRADE_RETURN::SUCCESS);
  EXPECT_EQ(Profile::gold(), 700);
  // Blue sits at index 1, and 5 less 2 leaves 3.
  EXPECT_EQ(Profile::material()[1], 3);
  EXPECT_EQ(GearCount(), before + 1);
  EXPECT_EQ(sword->GetItemLevel(), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("SWORD_LEVEL"), 3);
  // The forge price is also stored in the card's price list, under the level the sword had before
  // the upgrade.
  EXPECT_EQ(sword->upgradeCost[2].cost, 300);
  // The buffs of level 2 are removed before those of level 3 are added; otherwise both levels
  // would count at once.
  EXPECT_THAT(Heard(),
              ElementsAre("UpdateGoldUI", "Deactivate SWORD_object 2", "Activate SWORD_object 3"));
}

TEST_F(UpgradeTest, AFailedRollKeepsThePaymentAndTheLevel) {
  StoreItem* sword = EquippedSword(0.0f);
  int failures = 0;
  for (int i = 0; i < 20; ++i) {
    if (sword->UpgradeItem() == UPGRADE_RETURN::FAILED_BY_RANDOM) ++failures;
    // Refilled each round because a failed roll costs the full price. Five blue cover only two
    // tries at 2 each, and the third would then fail by charge instead of by the roll.
    Profile::SetGold(1000);
    Profile::SetMaterial(Material::Blue, 5);
  }
  EXPECT_EQ(failures, 20);
  EXPECT_EQ(sword->GetItemLevel(), 2);
}

TEST_F(UpgradeTest, AnUnpaidOrImpossibleUpgradeChangesNothing) {
  StoreItem* sword = EquippedSword(100.0f);
  Profile::SetMaterial(Material::Blue, 1);
  EXPECT_EQ(sword->UpgradeItem(), UPGRADE_RETURN::FAILED_BY_CHARGE);
  // One blue is too few, and the gold is untouched too: nothing is taken unless the whole price
  // can be paid.
  EXPECT_EQ(Profile::gold(), 1000);
  EXPECT_EQ(sword->GetItemLevel(), 2);

  sword->UnEquipItem(true);
  EXPECT_EQ(sword->UpgradeItem(), UPGRADE_RETURN::UNAVAIABLE);
  // The state is put back by hand, so the second refusal comes from the top level and not from the
  // sword being unowned.
  sword->currentState = State::Owned;
  sword->SetItemLevel(Constants::MAX_ITEM_LEVEL);
  EXPECT_EQ(sword->UpgradeItem(), UPGRADE_RETURN::UNAVAIABLE);
}

TEST_F(UpgradeTest, WithoutTheForgeTheLevelPriceIsChargedAndAlwaysSucceeds) {
  StoreItem* sword = EquippedSword(0.0f);
  sword->useForgeUpgrade = false;
  sword->upgradeCost[2] = ItemCost(40, Currency::Gold);
  sword->BuyItem();
  // The level price of 40 is charged and the materials stay at 5. The chance of 0 plays no part,
  // since without the forge there is no roll.
  EXPECT_EQ(Profile::gold(), 960);
  EXPECT_EQ(Profile::material()[1], 5);
  EXPECT_EQ(sword->GetItemLevel(), 3);
}

}  // namespace
}  // namespace game_test
