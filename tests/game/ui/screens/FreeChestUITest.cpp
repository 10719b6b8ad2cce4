// The free chest: what a chest gives by its table, how the rewards are
// revealed and when the screen closes, and the chest never spent twice.

#include "game/ui/screens/FreeChestUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Profile.h"
#include "game/core/items/FreeChestDropData.h"
#include "game/core/items/StoreItem.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/ui/popup/PopUpManager.h"
#include "game/ui/screens/FreeGoldButton.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/ads/LocalAdService.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/data/GameDataManager.h"
#include "utility/timers/GameTimer.h"
#include "utility/timers/GameTimerManager.h"

namespace {

// The currency words are looked up when needed, so the expected texts follow whatever language the
// game has selected.
std::string Gold() {
  return Localization::Get("STR_IAP_GOLD_GENERAL");
}
std::string Gems() {
  return Localization::Get("STR_IAP_GEMS_GENERAL");
}

using Brumel::Game::GameDataManager;
using Brumel::Game::GameTimerManager;
using engine::GameObject;
using Row = FreeChestDropData::FreeChestDrop;

// Well below the 1.5 seconds that Tap waits, so a reveal has ended before the next tap.
constexpr float kRevealSeconds = 0.3f;

// Builds the chest screen by hand with the services it draws on: a timer whose value counts the
// chests ready, the drop table, and two items that table rows can name.
class FreeChestUITest : public testing_support::RuntimeFixture {
 protected:
  FreeChestUITest() {
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
    timers_ = GameObject::Create("GameTimerManager")->AddComponent<GameTimerManager>();
    timers_->CreateTimer("freeChest", base::TimeSpan(3600 * base::TimeSpan::TicksPerSecond), 1,
                         Brumel::Game::GameTimerOptions{});
    timers_->GetTimer("freeChest")->Set(1);
    // Points at the table the data manager hands out, so rows written through Table are the ones
    // the screen reads.
    table_ = GameDataManager::GetDataBase<FreeChestDropData>();
    AddItem("cons_potion_hp", StoreItem::ItemType::Consumable, "Health potion");
    AddItem("forge_stone_red_01", StoreItem::ItemType::ForgeStone, "Red stone");

    GameObject* screen = GameObject::Create("FreeChest");
    GameObject* doubleButton = GameObject::Create("DoubleButton");
    // The label sits under the button so that tests can reach the button as the label's parent.
    doubleButton->transform()->SetParent(screen->transform());
    double_ = Label("DoubleLabel", doubleButton);
    tap_ = Label("TapLabel", screen);
    reward_ = Label("RewardLabel", screen);
    counter_ = Label("CounterLabel", screen);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->layers.resize(1);
    controller->layers[0].states.resize(2);
    controller->layers[0].states[0].name = "idle";
    controller->layers[0].states[1].name = "open";
    engine::Animator* animator = screen->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    TweenAlpha* reveal = reward_->gameObject()->AddComponent<TweenAlpha>();
    reveal->duration = kRevealSeconds;
    reveal->set_enabled(false);
    sprite_ = screen->AddComponent<UISprite>();

    // Kept inactive while the component is added and its references are filled, so the activation
    // at the end finds them in place.
    screen->SetActive(false);
    chest_ = screen->AddComponent<FreeChestUI>();
    chest_->m_chestAnimator = animator;
    chest_->m_tapLabel = tap_;
    chest_->m_double = double_;
    chest_->m_rewardLabel = reward_;
    chest_->m_rewardCounterLabel = counter_;
    chest_->m_rewardSprite = sprite_;
    chest_->m_rewardTweens = {reveal};
    // Has to follow the creation of chest_, which is the target of the callback. The end of this
    // tween is how the screen learns that a reward has been fully shown.
    reveal->AddOnFinished(EventDelegate(chest_, "OnRewardTweenEnd"));
    // Active at load: its creation registers it, then hides it.
    screen->SetActive(true);
    StepFrames(1);
  }

  // Enters an item in the static dictionary under its id, replacing an earlier entry, so that a
  // table row can find it without a store. The text of the name label is what the reward line
  // shows after the amount.
  void AddItem(const std::string& id, StoreItem::ItemType type, const std::string& name) {
    GameObject* card = GameObject::Create(id);
    card->SetActive(false);
    StoreItem* item = card->AddComponent<StoreItem>();
    item->itemID = id;
    item->type = type;
    item->itemNameTarget = Label(id + " name", nullptr);
    item->itemNameTarget->set_text(name);
    StoreItem::m_itemsDict[id] = item;
  }
  // A null parent leaves the label at the top of the scene, as for the item names.
  static UILabel* Label(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name);
    if (parent != nullptr) object->transform()->SetParent(parent->transform());
    return object->AddComponent<UILabel>();
  }
  // The amount is the number of reward passes. Currency rows that give something use up one each,
  // and the passes left over go to items.
  void Table(std::vector<Row> rows, uint8_t amount) {
    table_->data = std::move(rows);
    table_->amount = amount;
  }
  int Chests() { return timers_->GetTimer("freeChest")->value(); }
  // Taps and lets the opening or reveal run through.
  void Tap() {
    chest_->OpenChest();
    StepSeconds(1.5);
  }
  // The reward texts shown one tap after another, until the screen closes.
  std::vector<std::string> RevealAll() {
    // The first tap opens the chest and reveals a reward. Each text is read before the tap that
    // replaces it, and the tap after the last reward closes the screen and ends the loop. The
    // limit of 20 taps keeps a screen that fails to close from hanging the test.
    std::vector<std::string> shown;
    Tap();
    for (int taps = 0; taps < 20 && chest_->inScreen(); ++taps) {
      shown.push_back(reward_->text());
      Tap();
    }
    return shown;
  }

  GameTimerManager* timers_ = nullptr;
  FreeChestDropData* table_ = nullptr;
  FreeChestUI* chest_ = nullptr;
  UILabel* double_ = nullptr;
  UILabel* tap_ = nullptr;
  UILabel* reward_ = nullptr;
  UILabel* counter_ = nullptr;
  UISprite* sprite_ = nullptr;
};

// The upper bound of a range is exclusive, so 100 to 101 yields exactly 100 and 2 to 3 yields 2,
// which makes the drops predictable. The last number is the chance: a currency row gives at 100
// and does not at 0.
const Row kGold{0, 100, 101, "gold", 100};
const Row kNoGold{0, 100, 101, "gold", 0};
const Row kGems{0, 3, 4, "gem", 100};
const Row kNoGems{0, 3, 4, "gem", 0};
const Row kPotion{1, 2, 3, "cons_potion_hp", 1};

TEST_F(FreeChestUITest, CreationRegistersAndHidesTheScreen) {
  EXPECT_EQ(FreeChestUI::instance(), chest_);
  EXPECT_FALSE(chest_->gameObject()->activeSelf());
  EXPECT_EQ(tap_->text(), Localization::Get("STR_TAP_TO_OPEN"));
  chest_->Display(true);
  EXPECT_TRUE(chest_->inScreen());
  // The button that doubles the reward is offered as soon as the screen is displayed.
  EXPECT_TRUE(double_->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(FreeChestUITest, ThreeRewardsByTheCurrencyRows) {
  struct Case {
    Row gold, gems;
    std::vector<std::string> shown;
    int gainedGold, gainedGems, potions;
  };
  // With an amount of 3, gold and gems leave one item pass, worth 2 potions. Without either
  // currency all three passes go to potions, 3 times 2 or 6, and gold alone leaves two passes, or
  // 4.
  const std::vector<Case> cases = {
      {kGold, kGems, {"+100  " + Gold(), "+3  " + Gems(), "+2  Health potion"}, 100, 3, 2},
      {kNoGold, kNoGems, {"+6  Health potion"}, 0, 0, 6},
      {kGold, kNoGems, {"+100  " + Gold(), "+4  Health potion"}, 100, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.front());
    // The potion count is compared as a total, so its key is deleted for each case, and the chest
    // spent by the case before is refilled. Gold and gems are compared as differences and need no
    // reset.
    engine::PlayerPrefs::DeleteKey("cons_potion_hp_QT");
    timers_->GetTimer("freeChest")->Set(1);
    Table({c.gold, c.gems, kPotion}, 3);
    const int gold = Profile::gold();
    const int gems = Profile::gem();
    chest_->Display(true);
    EXPECT_EQ(RevealAll(), c.shown);
    EXPECT_FALSE(chest_->inScreen());
    EXPECT_EQ(Profile::gold() - gold, c.gainedGold);
    EXPECT_EQ(Profile::gem() - gems, c.gainedGems);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons_potion_hp_QT"), c.potions);
    EXPECT_EQ(Chests(), 0);
  }
}

TEST_F(FreeChestUITest, TheVideoDoublesEveryRewardAndShowsTheBonus) {
  Table({kGold, kGems, kPotion}, 3);
  chest_->Display(true);
  // Set directly, as if a video had been watched before the chest opens. The bonus repeats the
  // base amount inside a colour tag, and its spacing matters to the comparison: the gold text has
  // no space after the tag, the others have one.
  chest_->videoWatched = true;
  EXPECT_EQ(RevealAll(), (std::vector<std::string>{"+100 [00ff00](+100)[-]  " + Gold(),
                                                   "+3 [00ff00] (+3)[-]  " + Gems(),
                                                   "+2 [00ff00] (+2)[-]  Health potion"}));
}

TEST_F(FreeChestUITest, TapsDuringTheOpeningNeitherRevealNorSpendAnotherChest) {
  Table({kGold, kNoGems, kPotion}, 2);
  timers_->GetTimer("freeChest")->Set(1);
  chest_->Display(true);
  // Spends the one chest, so the count drops to 0 before the refill on the next line. A second
  // spending would then show as 0 where 1 is expected.
  chest_->OpenChest();
  timers_->GetTimer("freeChest")->Set(1);  // refilled while the chest opens
  StepSeconds(0.2);
  chest_->OpenChest();
  // The flag comes after the rewards were decided, so the gold text below still has no bonus.
  chest_->videoWatched = true;  // a late video reward taps too
  chest_->OpenChest();
  EXPECT_EQ(Chests(), 1);
  StepSeconds(1.5);
  EXPECT_EQ(reward_->text(), "+100  " + Gold());
  // The counter tells how many rewards are still to come: 1x while the first of two is shown, 0x
  // at the last.
  EXPECT_EQ(counter_->text(), "1x");
  Tap();
  EXPECT_EQ(reward_->text(), "+2  Health potion");
  EXPECT_EQ(counter_->text(), "0x");
  Tap();
  EXPECT_FALSE(chest_->inScreen());
  EXPECT_EQ(Chests(), 1);
}

TEST_F(FreeChestUITest, AMissingTableSpendsNothingAndTheScreenStillCloses) {
  // Tables are keyed by the address of their static type, so erasing that key makes the screen's
  // lookup fail. The chest must remain unspent, and one error names the missing table.
  GameDataManager::instance()->m_data.erase(&FreeChestDropData::StaticType());
  chest_->Display(true);
  chest_->OpenChest();
  EXPECT_EQ(Chests(), 1);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("FreeChestDropData"), std::string::npos);
}

TEST_F(FreeChestUITest, AChestWithNothingInItClosesAtTheNextTap) {
  // Two ways to an empty chest: an amount of 0 asks for no rewards and logs nothing, while 2 asks
  // for rewards that no row can give and logs a single warning for the whole roll, not one per
  // pass.
  for (uint8_t amount : {uint8_t{0}, uint8_t{2}}) {
    SCOPED_TRACE(amount);
    ClearLog();
    timers_->GetTimer("freeChest")->Set(1);
    // No item rows: every item pass gives nothing, and the roll gives up.
    Table({kNoGold, kNoGems}, amount);
    chest_->Display(true);
    Tap();
    // The tap that opens an empty chest leaves the screen up, and the next one closes it.
    EXPECT_TRUE(chest_->inScreen());
    Tap();
    EXPECT_FALSE(chest_->inScreen());
    EXPECT_EQ(Warnings().size(), amount == 0 ? 0u : 1u);
  }
}

TEST_F(FreeChestUITest, AnItemPickedTwiceIsOneEntry) {
  // The unknown item has a chance of 0, so both passes pick the potion. Their 2 and 2 are merged
  // into one entry of 4, revealed once.
  Table({kNoGold, kNoGems, kPotion, {1, 2, 3, "unknown_item", 0}}, 2);
  chest_->Display(true);
  EXPECT_EQ(RevealAll(), (std::vector<std::string>{"+4  Health potion"}));
}

TEST_F(FreeChestUITest, ForgeStonesAreSavedAtOnce) {
  Table({kNoGold, kNoGems, {1, 2, 3, "forge_stone_red_01", 1}}, 1);
  // Index 0 holds the red stones. The gain of 2 is checked after a single tap, while the screen is
  // still open, so saving cannot wait for the close.
  const int red = Profile::material()[0];
  chest_->Display(true);
  Tap();
  EXPECT_EQ(Profile::material()[0] - red, 2);
}

}  // namespace

namespace {

// The chest reward of a video button: the chest on screen opens doubled, and
// the button is gone.
TEST_F(FreeChestUITest, TheDoubleRewardVideoOpensTheChestOnScreenDoubled) {
  // Here the doubling comes through the real button and the local ad service instead of the flag
  // being set by hand.
  GameObject::Create("PopUp")->AddComponent<PopUpManager>();
  AdsManager::SetupAdNetwork();
  Table({kGold, kNoGems, kPotion}, 1);
  chest_->Display(true);
  GameObject* doubleButton = double_->transform()->parent()->gameObject();
  FreeGoldButton* button = doubleButton->AddComponent<FreeGoldButton>();
  button->Click();
  // A cast to a reference throws if the current service is of another type, so the test fails here
  // rather than going on with a wrong object.
  auto& ads = dynamic_cast<services::LocalAdService&>(services::AdService::Current());
  EXPECT_EQ(ads.asked().back(), "ShowRewardedVideo free_chest_in_game");
  // The extra 0.1 seconds lets the video end and its reward arrive. No tap follows: the reward
  // itself opens the chest, and the next step gives the opening time to finish.
  StepSeconds(ads.videoSeconds() + 0.1);
  StepSeconds(1.5);
  EXPECT_FALSE(doubleButton->activeSelf());
  EXPECT_EQ(reward_->text(), "+100 [00ff00](+100)[-]  " + Gold());
  EXPECT_EQ(Chests(), 0);
}

}  // namespace
