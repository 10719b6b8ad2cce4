/*
 * Tests the static wallet of Profile: balances, prices, forge stones, stat points, gear reports
 * and real-money packs. WalletTest builds a scene with the popup, achievement and challenge
 * objects and a recording event client, and the parameterized suites run their tables on top of
 * it. A typical case sets the balances with Hold, runs one operation, then compares the values in
 * memory, the reported events, the counters and the popup. Saved values are usually read last,
 * since that read closes the preference store and drops unsaved writes.
 */
#include "game/core/Profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/services/analytics/Flurry.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/support/UIFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Currency = ItemCost::CURRENCY_TYPE;
using Material = ItemForgeCost::UPGRADE_MATERIAL;
using Buttons = PopUpManager::PopUpButtons;
using Increments = std::vector<RecordingEvents::Increment>;

// A popup as a test expects it: its set, and the keys of its texts.
struct Shown {
  Buttons buttons;
  std::string title;
  std::string message;
  // Compared as it stands, unlike title and message, which go through Localization; empty where
  // the popup offers no pack.
  std::string packLabel;
};

// A wallet in a scene with the popup and the counters it reports to; the
// current daily challenge collects gold.
class WalletTest : public testing_support::UIFixture {
 protected:
  WalletTest() {
    PlayEvents::SetClient(&events_);
    Place("Prefabs/PopUp");
    GameObject::Create("Achievements")->AddComponent<AchievementsManager>()->Initialize();
    GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
    // The type is static, so a test can still switch it once the scene stands, as the
    // MonstersKilled test does.
    ChallengeManager::type = ChallengeManager::ChallengeType::GoldCollected;
  }

  // Balances at hand, saved, with nothing reported yet.
  void Hold(int32_t gold, int32_t gem) {
    Profile::SetGold(gold);
    Profile::SetGem(gem);
    // Only the event list is cleared. The achievement and challenge counters are not reset here,
    // so the expected counts below also rely on the setters leaving those counters alone.
    events_.increments.clear();
  }

  // Cases that call this expect a shortage of gold or gems to offer a pack; without it the same
  // shortage gives a plain YES popup.
  RecordingIAP* OpenShop() {
    return GameObject::Create("IABAndroidManager")->AddComponent<RecordingIAP>();
  }

  // What survives a restart: pending writes are dropped, saved ones read back.
  static int32_t SavedInt(const std::string& key) {
    PlayerPrefs::Close();
    // The default of -1 keeps an absent key from passing for a saved 0.
    return PlayerPrefs::GetInt(key, -1);
  }

  // Goes through the shared instance, so it needs the AchievementsManager that the constructor
  // places and initializes.
  static int32_t Counter(const std::string& key) {
    return AchievementsManager::instance->GetKeyValue(key);
  }

  const Increments& Events() const { return events_.increments; }

 private:
  RecordingEvents events_;
};

// What the player reads on the popup: the texts of the keys and the widgets of the set.
void ExpectShown(const std::optional<UIPlayer::PopupView>& actual,
                 const std::optional<Shown>& expected) {
  // A failed ASSERT leaves only this helper, which keeps the dereferences below from touching an
  // empty popup; the calling test carries on.
  ASSERT_EQ(actual.has_value(), expected.has_value()) << "a popup was (not) shown";
  if (!expected) return;
  std::vector<std::string> visible;
  switch (expected->buttons) {
    case Buttons::YES:
      visible = {"confirmationButtonCenter"};
      break;
    case Buttons::BUYGOLD:
      visible = {"cancelButton", "buyGoldButton"};
      break;
    case Buttons::BUYGEMS:
      visible = {"cancelButton", "buyGemsButton"};
      break;
    default:
      // FAIL also returns, so a set without a list of its own is reported here and not compared
      // with an empty list.
      FAIL() << "no expectation for this set";
  }
  // Whole vectors are compared, so the order of the widget names matters and an extra visible
  // widget fails the case.
  EXPECT_EQ(actual->visible, visible);
  EXPECT_EQ(actual->title, Localization::Get(expected->title));
  EXPECT_EQ(actual->message, Localization::Get(expected->message));
  EXPECT_EQ(actual->amount, expected->packLabel);
}

// --- Loading -----------------------------------------------------------------

TEST_F(WalletTest, FirstLaunchGivesTheStartAmountsAndSavesThem) {
  EXPECT_EQ(Profile::gold(), Constants::START_GOLD_AMOUNT);
  EXPECT_EQ(Profile::gem(), Constants::START_GEM_AMOUNT);
  // Closing discards unsaved writes, so the reads below prove that loading itself saved the start
  // amounts, 440 gold and 3 gems.
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), 440);
  EXPECT_EQ(PlayerPrefs::GetInt("gem", -1), 3);
}

TEST_F(WalletTest, BalancesAreReadOncePerRun) {
  PlayerPrefs::SetInt("gold", 1234);
  PlayerPrefs::SetInt("gem", 56);
  EXPECT_EQ(Profile::gold(), 1234);
  EXPECT_EQ(Profile::gem(), 56);

  // From here the wallet is the truth; the store only follows it.
  PlayerPrefs::SetInt("gold", 1);
  // Once the wallet is loaded, another load leaves the balance alone: the 1 in the store is
  // ignored and 1234 stays.
  Profile::LoadInventory();
  EXPECT_EQ(Profile::gold(), 1234);
}

TEST_F(WalletTest, AddingNothingLoadsNothing) {
  PlayerPrefs::SetInt("gold", 900);
  // The 0 returned is not the balance, which is 900 in the store; the load happens only with the
  // gold() call at the end.
  EXPECT_EQ(Profile::AddGold(0, true), 0);
  EXPECT_FALSE(Profile::loaded);
  EXPECT_EQ(Profile::gold(), 900);
}

TEST_F(WalletTest, AProfileComponentReadsTheGearStatPointsAndStonesButNotTheBalances) {
  const std::vector<std::pair<std::string, int32_t>> saved = {
      {"Current Weapon", 3}, {"Current Armor", 2}, {"Current Shield", 1}, {"Current Helmet", 4},
      {"statPoints", 5},     {"material0", 7},     {"material1", 8},      {"material2", 9},
      {"gold", 999},         {"gem", 99}};
  for (const auto& [key, value] : saved) PlayerPrefs::SetInt(key, value);

  GameObject::Create("Profile")->AddComponent<Profile>();

  EXPECT_EQ(Profile::currentWeapon(), 3);
  EXPECT_EQ(Profile::currentArmor(), 2);
  EXPECT_EQ(Profile::currentShield(), 1);
  EXPECT_EQ(Profile::currentHelmet(), 4);
  // The last reported gear starts equal to the worn gear, so an unforced inventory report right
  // after loading finds no change.
  EXPECT_EQ(Profile::m_lastWeapon, 3);
  EXPECT_EQ(Profile::m_lastArmor, 2);
  EXPECT_EQ(Profile::statPoints(), 5);
  EXPECT_THAT(Profile::material(), ElementsAre(7, 8, 9));
  EXPECT_FALSE(Profile::loaded);
  // The field is read directly because gold() would load the balances first and hide what the
  // component left untouched.
  EXPECT_EQ(Profile::m_gold, 0);
}

// --- Gains and spends of gold and gems ---------------------------------------

struct Flow {
  const char* name;
  // The third argument has opposite senses in the two calls: true keeps a gold gain unsaved, while
  // false does so for gems. In GoldKeptUnsaved the gain is reported as a source even though the
  // second argument is false.
  std::function<int32_t()> operation;
  // The balance after the call, not the amount moved: spending 4 of 10 gems returns 6.
  int32_t result;
  int32_t gold;
  int32_t gem;
  // Differs from the balance in memory only in the unsaved cases: GoldKeptUnsaved holds 1250 while
  // the store stays at 1000.
  int32_t savedGold;
  int32_t savedGem;
  // The complete list in order; an additional report fails the case just as a missing one does.
  Increments events;
  int32_t collected;  // "GoldColectCount"
  int32_t spent;      // "GoldSpentCount"
  int32_t challenge;  // the gold-collecting challenge's counter
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name in its
// messages instead of the bytes of the struct.
void PrintTo(const Flow& flow, std::ostream* os) {
  *os << flow.name;
}

class WalletFlowTest : public WalletTest, public ::testing::WithParamInterface<Flow> {};

const std::string& GoldSource() {
  return PlayEvents::eventGoldSource;
}
const std::string& GoldSink() {
  return PlayEvents::eventGoldSink;
}
const std::string& GemSource() {
  return PlayEvents::eventGemSource;
}
const std::string& GemSink() {
  return PlayEvents::eventGemSink;
}

// Every flow starts from 1000 gold and 10 gems, saved.
const Flow kFlows[] = {
    {"GoldFromASource",
     [] { return Profile::AddGold(250, true); },
     1250,
     1250,
     10,
     1250,
     10,
     {{GoldSource(), 250}},
     250,
     0,
     250},
    {"GoldNotFromASource",
     [] { return Profile::AddGold(250, false); },
     1250,
     1250,
     10,
     1250,
     10,
     {},
     250,
     0,
     250},
    {"GoldKeptUnsaved",
     [] { return Profile::AddGold(250, false, true); },
     1250,
     1250,
     10,
     1000,
     10,
     {{GoldSource(), 250}},
     250,
     0,
     250},
    {"NoGold", [] { return Profile::AddGold(0, true); }, 1000, 1000, 10, 1000, 10, {}, 0, 0, 0},
    {"NegativeGold",
     [] { return Profile::AddGold(-5, true); },
     1000,
     1000,
     10,
     1000,
     10,
     {},
     0,
     0,
     0},
    {"GemsFromASource",
     [] { return Profile::AddGem(4, true); },
     14,
     1000,
     14,
     1000,
     14,
     {{GemSource(), 4}},
     0,
     0,
     0},
    {"NegativeGemsAreTaken",
     [] { return Profile::AddGem(-4, true); },
     6,
     1000,
     6,
     1000,
     6,
     {{GemSource(), -4}},
     0,
     0,
     0},
    {"GemsKeptUnsaved",
     [] { return Profile::AddGem(4, false, false); },
     14,
     1000,
     14,
     1000,
     10,
     {},
     0,
     0,
     0},
    {"SpendGold",
     [] { return Profile::SubtractGold(300); },
     700,
     700,
     10,
     700,
     10,
     {{GoldSink(), 300}},
     0,
     300,
     0},
    {"SpendMoreGoldThanHeld",
     [] { return Profile::SubtractGold(1500); },
     0,
     0,
     10,
     0,
     10,
     {{GoldSink(), 1500}},
     0,
     1500,
     0},
    {"SpendNoGold",
     [] { return Profile::SubtractGold(0); },
     1000,
     1000,
     10,
     1000,
     10,
     {{GoldSink(), 0}},
     0,
     0,
     0},
    {"SpendNegativeGold",
     [] { return Profile::SubtractGold(-5); },
     1005,
     1005,
     10,
     1005,
     10,
     {{GoldSink(), -5}},
     0,
     -5,
     0},
    {"SpendGems",
     [] { return Profile::SubtractGem(4); },
     6,
     1000,
     6,
     1000,
     6,
     {{GemSink(), 4}},
     0,
     0,
     0},
    {"SpendMoreGemsThanHeld",
     [] { return Profile::SubtractGem(25); },
     0,
     1000,
     0,
     1000,
     0,
     {{GemSink(), 25}},
     0,
     0,
     0},
};

// The row name becomes part of the test name, so it has to be unique within the table and made of
// letters and digits, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Wallet, WalletFlowTest, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// SpendMoreGoldThanHeld asks for 1500 of 1000: the balance stops at 0, yet the sink event and
// GoldSpentCount carry the full 1500. A negative spend is carried out, so -5 turns 1000 into 1005
// and is reported as -5. The gains differ by currency: AddGold(-5) changes and reports nothing,
// while AddGem(-4) takes 4 gems and reports -4 as a gem source.
TEST_P(WalletFlowTest, ChangesSavesAndReports) {
  const Flow& flow = GetParam();
  Hold(1000, 10);

  EXPECT_EQ(flow.operation(), flow.result);

  EXPECT_EQ(Profile::gold(), flow.gold);
  EXPECT_EQ(Profile::gem(), flow.gem);
  EXPECT_EQ(Events(), flow.events);
  EXPECT_EQ(Counter("GoldColectCount"), flow.collected);
  EXPECT_EQ(Counter("GoldSpentCount"), flow.spent);
  EXPECT_EQ(ChallengeManager::counter, flow.challenge);
  EXPECT_FALSE(Popup().has_value());
  // These two come last because SavedInt closes the store and throws away pending writes, while
  // the checks above want the state just as the operation left it.
  EXPECT_EQ(SavedInt("gold"), flow.savedGold);
  EXPECT_EQ(SavedInt("gem"), flow.savedGem);
}

TEST_F(WalletTest, AGoldGainCountsForTheChallengeOnlyWhileItCollectsGold) {
  Hold(0, 0);
  ChallengeManager::type = ChallengeManager::ChallengeType::MonstersKilled;
  Profile::AddGold(40, true);
  // The achievement counter takes the 40 whatever the challenge is; only the challenge's own
  // counter depends on the type.
  EXPECT_EQ(ChallengeManager::counter, 0);
  EXPECT_EQ(Counter("GoldColectCount"), 40);
}

// --- Checking and charging prices --------------------------------------------

struct PriceCase {
  const char* name;
  int32_t gold;
  int32_t gem;
  ItemCost cost;
  bool shop;  // whether a real-money shop stands in the scene
  bool paid;
  int32_t goldAfter;
  int32_t gemAfter;
  // A refused price reports nothing, whereas a price of 0 is paid like any other and reports a
  // sink of 0.
  Increments events;
  // Empty means that no popup may appear, which holds for each paid row.
  std::optional<Shown> popup;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << c.name;
}

class ChargeTest : public WalletTest, public ::testing::WithParamInterface<PriceCase> {};

// The offered pack depends on the amount missing. 61 gems against 5 leave 56 missing, one more
// than the pack of 55 gives, so the popup offers 115; 50 gold against 30 leave 20 missing, which
// the pack of 2000 covers. Without a shop the title stays, but the message key changes and only
// the confirmation button shows. ExactGold and ExactGems show that a price equal to the balance is
// paid down to 0.
const PriceCase kPrices[] = {
    {"GoldShortOffersAPack",
     30,
     5,
     {50, Currency::Gold},
     true,
     false,
     30,
     5,
     {},
     Shown{Buttons::BUYGOLD, "STR_GOLD_NOT_ENOUGH_TITLE", "STR_GOLD_NOT_ENOUGH", "+ 2000"}},
    {"GoldShortWithoutAShop",
     30,
     5,
     {50, Currency::Gold},
     false,
     false,
     30,
     5,
     {},
     Shown{Buttons::YES, "STR_GOLD_NOT_ENOUGH_TITLE", "STR_GOLD_GET_MORE", ""}},
    {"GemsShortOfferThePackThatCovers",
     30,
     5,
     {61, Currency::Gem},
     true,
     false,
     30,
     5,
     {},
     Shown{Buttons::BUYGEMS, "STR_GEM_NOT_ENOUGH_TITLE", "STR_GEM_NOT_ENOUGH", "+ 115"}},
    {"GemsShortWithoutAShop",
     30,
     5,
     {61, Currency::Gem},
     false,
     false,
     30,
     5,
     {},
     Shown{Buttons::YES, "STR_GEM_NOT_ENOUGH_TITLE", "STR_GEM_GET_MORE", ""}},
    {"ExactGold", 50, 5, {50, Currency::Gold}, true, true, 0, 5, {{GoldSink(), 50}}, std::nullopt},
    {"ExactGems", 50, 5, {5, Currency::Gem}, true, true, 50, 0, {{GemSink(), 5}}, std::nullopt},
    {"FreeOfCharge", 0, 0, {0, Currency::Gold}, false, true, 0, 0, {{GoldSink(), 0}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Wallet, ChargeTest, ::testing::ValuesIn(kPrices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ChargeTest, PaysOrRefusesWithThePopup) {
  const PriceCase& c = GetParam();
  // The shop has to stand before the charge, since a refusal chooses its popup by whether there is
  // one.
  if (c.shop) OpenShop();
  Hold(c.gold, c.gem);

  EXPECT_EQ(Profile::Charge(c.cost), c.paid);

  EXPECT_EQ(Profile::gold(), c.goldAfter);
  EXPECT_EQ(Profile::gem(), c.gemAfter);
  EXPECT_EQ(Events(), c.events);
  // Only a paid gold price counts as gold spent; gem prices and refusals leave the counter at 0.
  EXPECT_EQ(Counter("GoldSpentCount"),
            c.cost.currency == Currency::Gold && c.paid ? c.cost.cost : 0);
  ExpectShown(Popup(), c.popup);
  // Refused rows can be compared with the store too, because Hold has already saved their starting
  // balances.
  EXPECT_EQ(SavedInt("gold"), c.goldAfter);
  EXPECT_EQ(SavedInt("gem"), c.gemAfter);
}

TEST_P(ChargeTest, ACheckAloneTakesNothingAndShowsNothingWhenAskedNot) {
  const PriceCase& c = GetParam();
  if (c.shop) OpenShop();
  Hold(c.gold, c.gem);

  // The false suppresses the popup. The answer must be the one Charge gives for the same row, so a
  // caller can ask first and charge afterwards.
  EXPECT_EQ(Profile::CheckCurrency(c.cost, false), c.paid);

  EXPECT_EQ(Profile::gold(), c.gold);
  EXPECT_EQ(Profile::gem(), c.gem);
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_FALSE(Popup().has_value());
}

// --- Forge costs and stones --------------------------------------------------

struct ForgeCase {
  const char* name;
  int32_t gold;
  int32_t gem;
  // Green is the one colour this table sets and prices, hence index 2 and the key material2 in the
  // test.
  int32_t green;
  ItemForgeCost cost;
  bool shop;
  bool paid;
  int32_t goldAfter;
  int32_t gemAfter;
  int32_t greenAfter;
  std::optional<Shown> popup;
};

void PrintTo(const ForgeCase& c, std::ostream* os) {
  *os << c.name;
}

class ForgeChargeTest : public WalletTest, public ::testing::WithParamInterface<ForgeCase> {};

// Fixes the colour and the last argument, so the rows differ only in price, currency and number of
// stones.
constexpr ItemForgeCost Forge(int32_t price, Currency currency, int32_t stones) {
  return ItemForgeCost(price, currency, stones, Material::Green, 80.0f);
}

// Payment is all or nothing: TooFewStones has 500 gold for a price of 200 but only 1 stone of 2,
// and keeps both. The currency is judged before the stones, so with 100 gold of 200 and 0 stones
// of 2 the popup speaks of gold.
const ForgeCase kForgeCosts[] = {
    {"GoldAndStones", 500, 10, 3, Forge(200, Currency::Gold, 2), true, true, 300, 10, 1,
     std::nullopt},
    {"GemsAndStones", 500, 10, 3, Forge(5, Currency::Gem, 2), true, true, 500, 5, 1, std::nullopt},
    {"NoStonesNeeded", 500, 10, 0, Forge(200, Currency::Gold, 0), true, true, 300, 10, 0,
     std::nullopt},
    // Enough gold but too few stones: the stone message, even where packs are sold.
    {"TooFewStones", 500, 10, 1, Forge(200, Currency::Gold, 2), true, false, 500, 10, 1,
     Shown{Buttons::YES, "STR_MAT_NOT_ENOUGH_TITLE", "STR_MAT_BUY_MORE", ""}},
    // The popup of a forge cost is told nothing is missing: the smallest pack.
    {"TooLittleGold", 100, 10, 3, Forge(20000, Currency::Gold, 2), true, false, 100, 10, 3,
     Shown{Buttons::BUYGOLD, "STR_GOLD_NOT_ENOUGH_TITLE", "STR_GOLD_NOT_ENOUGH", "+ 2000"}},
    {"TooLittleGoldAndTooFewStones", 100, 10, 0, Forge(200, Currency::Gold, 2), false, false, 100,
     10, 0, Shown{Buttons::YES, "STR_GOLD_NOT_ENOUGH_TITLE", "STR_GOLD_GET_MORE", ""}},
    {"TooFewGems", 500, 1, 3, Forge(5, Currency::Gem, 2), false, false, 500, 1, 3,
     Shown{Buttons::YES, "STR_GEM_NOT_ENOUGH_TITLE", "STR_GEM_GET_MORE", ""}},
};

INSTANTIATE_TEST_SUITE_P(Wallet, ForgeChargeTest, ::testing::ValuesIn(kForgeCosts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ForgeChargeTest, PaysCurrencyAndStonesOrNothing) {
  const ForgeCase& c = GetParam();
  if (c.shop) OpenShop();
  Hold(c.gold, c.gem);
  Profile::SetMaterial(Material::Green, c.green);

  EXPECT_EQ(Profile::Charge(c.cost), c.paid);

  EXPECT_EQ(Profile::gold(), c.goldAfter);
  EXPECT_EQ(Profile::gem(), c.gemAfter);
  EXPECT_EQ(Profile::material()[2], c.greenAfter);
  // One forge upgrade per payment, whatever number of stones it took.
  EXPECT_EQ(Counter("UpgradeGearCount"), c.paid ? 1 : 0);
  ExpectShown(Popup(), c.popup);
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("gold", -1), c.goldAfter);
  EXPECT_EQ(PlayerPrefs::GetInt("gem", -1), c.gemAfter);
  // The stored stones are compared only after a payment; for a refused row the test makes no claim
  // about whether SetMaterial saved the count.
  if (c.paid) {
    EXPECT_EQ(PlayerPrefs::GetInt("material2", -1), c.greenAfter);
  }
}

TEST_F(WalletTest, StonesGainedAreSavedAtOnceAndSurviveARestartBeforeTheSpend) {
  EXPECT_EQ(Profile::AddMaterial(Material::Red, 4), 4);
  EXPECT_EQ(Profile::AddMaterial(Material::Blue, 2), 2);
  EXPECT_EQ(SavedInt("material0"), 4);
  EXPECT_EQ(SavedInt("material1"), 2);

  // A new run: the counts come back with the next profile component.
  Profile::m_material = {};
  // Clearing the static counts above plays the part of a restart. The component then reads 4 and 2
  // back, and the third count, which was never gained, comes back as 0.
  GameObject::Create("Profile")->AddComponent<Profile>();
  EXPECT_THAT(Profile::material(), ElementsAre(4, 2, 0));

  Hold(0, 0);
  // The price is 0 gold, so the charge depends on the stones alone: 4 red minus 3 leaves 1. The 2
  // blue ones must still be in the store afterwards.
  EXPECT_TRUE(Profile::Charge(ItemForgeCost(0, Currency::Gold, 3, Material::Red, 100.0f)));
  EXPECT_EQ(Profile::material()[0], 1);
  EXPECT_EQ(SavedInt("material0"), 1);
  EXPECT_EQ(SavedInt("material1"), 2);
}

// No profile component has read the stone counts yet: whatever changes one
// count must not save the others as zeros.
struct EarlyStones {
  const char* name;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*change)();
  std::array<int32_t, 3> after;
};

class EarlyStonesTest : public WalletTest, public ::testing::WithParamInterface<EarlyStones> {};

TEST_P(EarlyStonesTest, KeepTheSavedCounts) {
  PlayerPrefs::SetInt("material0", 3);
  PlayerPrefs::SetInt("material1", 7);
  PlayerPrefs::SetInt("material2", 9);
  // The starting counts are saved before the change, so a wrong count afterwards was overwritten
  // by the change and not lost as a pending write.
  PlayerPrefs::Save();
  GetParam().change();
  // The change has to read all three counts before it works on one. A gain of 2 red on 3, 7, 9
  // must give 5, 7, 9; worked out from zeros it would give 2, 0, 0.
  EXPECT_EQ(Profile::material(), GetParam().after);
  EXPECT_EQ(SavedInt("material0"), GetParam().after[0]);
  EXPECT_EQ(SavedInt("material1"), GetParam().after[1]);
  EXPECT_EQ(SavedInt("material2"), GetParam().after[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Wallet, EarlyStonesTest,
    ::testing::Values(
        EarlyStones{"Gain", [] { Profile::AddMaterial(Material::Red, 2); }, {5, 7, 9}},
        EarlyStones{"Set",
                    [] {
                      Profile::SetMaterial(Material::Blue, 1);
                      // The test goes on to read the store, so the count set in memory is saved
                      // explicitly here.
                      Profile::SaveMaterial();
                    },
                    {3, 1, 9}},
        EarlyStones{"Spend", [] { Profile::SubtractMaterial(Material::Green, 4); }, {3, 7, 5}},
        EarlyStones{"Save", [] { Profile::SaveMaterial(); }, {3, 7, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, SpendingStonesNeverLeavesANegativeCountAndCountsOneUpgradeEach) {
  Profile::SetMaterial(Material::Red, 2);
  // Asking for 5 of 2 takes what is there and returns the count left, 0.
  EXPECT_EQ(Profile::SubtractMaterial(Material::Red, 5), 0);
  EXPECT_EQ(Profile::SubtractMaterial(Material::Red, 0), 0);
  // Each call counts one upgrade whatever its amount, so the call that spends 0 stones counts as
  // well.
  EXPECT_EQ(Counter("UpgradeGearCount"), 2);
  EXPECT_EQ(SavedInt("material0"), 0);
}

TEST_F(WalletTest, AColourOutsideTheThreeIsRefusedWithoutTouchingTheCounts) {
  Profile::SetMaterial(Material::Green, 3);
  // COUNT tries the upper end of the colour range and -1 the lower one; both must throw before an
  // array element is touched.
  EXPECT_THROW(Profile::AddMaterial(Material::COUNT, 1), std::out_of_range);
  EXPECT_THROW(Profile::SubtractMaterial(static_cast<Material>(-1), 1), std::out_of_range);
  EXPECT_THAT(Profile::material(), ElementsAre(0, 0, 3));
  // SubtractMaterial has to check the colour before it counts the upgrade, or this would be 1.
  EXPECT_EQ(Counter("UpgradeGearCount"), 0);
}

// --- Stat points -------------------------------------------------------------

TEST_F(WalletTest, EachNewStarOfALevelPaysOneStatPoint) {
  // The dungeon manager pays before it saves the better result.
  Profile::AddLevelStatPoints(2, "0", 2);
  // The order matters, because the saved result is what the new stars are measured against. 2
  // stars against nothing saved pay 2 points, then 3 against the saved 2 pay 1, which makes 3.
  // Saving first would leave no difference to pay.
  PlayerPrefs::SetInt("level_02_world_0", 2);
  EXPECT_EQ(Profile::statPoints(), 2);
  Profile::AddLevelStatPoints(2, "0", 3);
  PlayerPrefs::SetInt("level_02_world_0", 3);
  EXPECT_EQ(Profile::statPoints(), 3);
  // Another level of another world starts from nothing saved.
  Profile::AddLevelStatPoints(2, "1", 1);
  EXPECT_EQ(Profile::statPoints(), 4);
  EXPECT_EQ(SavedInt("statPoints"), 4);
}

TEST_F(WalletTest, StatPointsAreSavedOnEveryChangeWithoutClamping) {
  Profile::AddStatPoints(3);
  EXPECT_EQ(SavedInt("statPoints"), 3);
  // Unlike SubtractGold, this does not stop at 0: 3 minus 5 gives -2, and -2 is what gets stored.
  Profile::RemoveStatPoints(5);
  EXPECT_EQ(Profile::statPoints(), -2);
  EXPECT_EQ(SavedInt("statPoints"), -2);
}

// --- Inventory report --------------------------------------------------------

TEST_F(WalletTest, TheWornGearIsReportedWhenItChangedOrWhenForced) {
  const std::string armour3 = PlayEvents::eventArmors[3][PlayEvents::EVENT_USE];
  const std::string weapon5 = PlayEvents::eventWeapons[5][PlayEvents::EVENT_USE];
  const std::string weapon1 = PlayEvents::eventWeapons[1][PlayEvents::EVENT_USE];
  Profile::m_currentArmor = 3;
  Profile::m_currentWeapon = 5;

  // Forcing reports both pieces, armour before weapon, and also notes them as the last ones
  // reported. That is why the unforced call after it adds nothing to the two events.
  Profile::PlayEventsInventory(true);
  EXPECT_EQ(Events(), (Increments{{armour3, 1}, {weapon5, 1}}));

  Profile::PlayEventsInventory(false);
  EXPECT_EQ(Events().size(), 2u);

  // Armour 0 has no event of its own; its change is noted all the same.
  Profile::m_currentArmor = 0;
  Profile::m_currentWeapon = 1;
  Profile::PlayEventsInventory(false);
  EXPECT_EQ(Events(), (Increments{{armour3, 1}, {weapon5, 1}, {weapon1, 1}}));
  EXPECT_EQ(Profile::m_lastArmor, 0);
  EXPECT_EQ(Profile::m_lastWeapon, 1);
}

// --- Real-money packs --------------------------------------------------------

TEST_F(WalletTest, BuyingAPackArmsItsAmountAloneAndBuysItsProduct) {
  RecordingIAP* shop = OpenShop();
  Flurry* analytics = GameObject::Create("Analytics")->AddComponent<Flurry>();

  // Leftovers of other products. Arming the gem pack has to clear them, or they would stand beside
  // the 55 gems.
  shop->goldAmount = 7;
  shop->consumables = {{"cons_potion_hp", 5}};
  Profile::BuyIAPItem(Currency::Gem, 2, "kx_gems_pack_03");
  EXPECT_EQ(shop->gemAmount, 55);
  EXPECT_EQ(shop->goldAmount, 0);
  EXPECT_THAT(shop->consumables, IsEmpty());
  EXPECT_EQ(analytics->DataToSend.at("IAP click"), "kx_gems_pack_03");

  // The pack index counts from 0 and the product names from 01, so index 5 goes with
  // kx_gold_pack_06.
  Profile::BuyIAPItem(Currency::Gold, 5, "");
  EXPECT_EQ(shop->goldAmount, 130000);
  EXPECT_EQ(shop->gemAmount, 0);
  EXPECT_THAT(shop->bought, ElementsAre("kx_gems_pack_03", "kx_gold_pack_06"));
  EXPECT_EQ(analytics->DataToSend.size(), 1u);

  // Index 5 was still valid, so 6 is the first one past the gold packs. The exception must come
  // before the purchase, which leaves the list of bought products at 2.
  EXPECT_THROW(Profile::BuyIAPItem(Currency::Gold, 6, ""), std::out_of_range);
  EXPECT_EQ(shop->bought.size(), 2u);
}

TEST_F(WalletTest, TheClickGoesToTheAnalyticsObjectsHolderElseToTheFirstHolder) {
  OpenShop();
  Flurry* first = GameObject::Create("Tracker")->AddComponent<Flurry>();
  // By the end of this frame the component must be the shared instance; the ASSERT stops the test
  // otherwise, since the rest assumes it.
  StepFrames(1);
  ASSERT_EQ(Flurry::instance.get(), first);

  // No object named Analytics exists yet, so the click falls back to the Flurry on Tracker.
  Profile::BuyIAPItem(Currency::Gold, 0, "kx_gold_pack_01");
  EXPECT_EQ(first->DataToSend.at("IAP click"), "kx_gold_pack_01");

  Flurry* onAnalytics = GameObject::Create("Analytics")->AddComponent<Flurry>();
  // An object named Analytics now holds a Flurry and is preferred, although the older one is still
  // there and keeps its entry for the first pack.
  Profile::BuyIAPItem(Currency::Gold, 1, "kx_gold_pack_02");
  EXPECT_EQ(onAnalytics->DataToSend.at("IAP click"), "kx_gold_pack_02");
  EXPECT_EQ(first->DataToSend.at("IAP click"), "kx_gold_pack_01");
}

TEST_F(WalletTest, TheStarterPackIsArmedAndBoughtUntilItWasBought) {
  RecordingIAP* shop = OpenShop();
  // Arms gold, gems and two kinds of potion together, where BuyIAPItem leaves only the one amount
  // it sells.
  Profile::BuyStarterPack();
  EXPECT_EQ(shop->goldAmount, 2000);
  EXPECT_EQ(shop->gemAmount, 10);
  ASSERT_EQ(shop->consumables.size(), 2u);
  EXPECT_EQ(shop->consumables[0].id, "cons_potion_hp");
  EXPECT_EQ(shop->consumables[1].id, "cons_potion_mana");
  EXPECT_THAT(shop->bought, ElementsAre("kx_starter_pack"));

  PlayerPrefs::SetInt("iap_starterPackBought", 1);
  // The amounts are cleared first, so the 0 gold below shows that the second call armed nothing,
  // besides buying nothing.
  shop->ResetProducts();
  Profile::BuyStarterPack();
  EXPECT_EQ(shop->goldAmount, 0);
  EXPECT_EQ(shop->bought.size(), 1u);
}

TEST_F(WalletTest, WithoutAShopThePacksDoNothing) {
  Profile::BuyIAPItem(Currency::Gold, 0, "kx_gold_pack_01");
  Profile::BuyStarterPack();
  // The calls hand back nothing to compare, so the empty error list and the absence of an
  // exception are what show that a scene without a shop is accepted.
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace game_test
