/*
 * Follows the Store through its two shops, the offer and the resume, along with the scroll
 * positions and the clock changes that opening causes. ShowItemStore takes a flag telling whether
 * it opens over a running level, and that decides where NextButton leads: straight back to play,
 * or on to the skills and then the offer. MakeStore builds the hierarchy inactive, wires it and
 * activates it; one stepped frame then completes start-up. The camera object and the offer write
 * into one shared list, so the order between them can be checked.
 */
#include "game/ui/store/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/ui/screens/FreeItemsPopup.h"
#include "game/ui/store/StoreScroll.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;
using State = Store::shopState;

// Static, so it survives from test to test; the fixture's constructor clears it.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

class HubListener : public engine::Behaviour {
  ENGINE_COMPONENT(HubListener, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"ResumeGame", &HubListener::ResumeGame}});
  }
  void ResumeGame() { Heard().push_back("ResumeGame"); }
};

// Replaces the display with a record of the call, so the offer never finishes by itself and a test
// ends it by calling onActionComplete.
class RecordingOffer : public FreeItemsPopup {
  ENGINE_COMPONENT(RecordingOffer, FreeItemsPopup)

 public:
  void Display(bool show) override { Heard().push_back(show ? "Offer shown" : "Offer hidden"); }
};

class StoreTest : public testing_support::RuntimeFixture {
 protected:
  StoreTest() {
    Heard().clear();
    GameObject::Create("_Main Camera")->AddComponent<HubListener>();
  }

  GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  // The store as the scene has it: the item shop with its scroll and cards, the
  // skill shop, the back button and the offer.
  Store* MakeStore() {
    GameObject* root = GameObject::Create("Store");
    // Kept inactive so that nothing wakes before the scroll, the shops and the offer are assigned.
    root->SetActive(false);
    Store* store = root->AddComponent<Store>();
    GameObject* items = Child(root, "itemStore");
    GameObject* scroll = Child(items, "01PanelItems");
    scroll->AddComponent<UIScrollView>();
    GameObject* row = Child(scroll, "UIGrid");
    float x = 0.0f;
    // The order matters: each card sits 100 further right than the one before, and the expected
    // scroll targets are worked out from these positions. The sequence cards therefore begin at
    // 700.
    for (const char* name :
         {"000Consumable01", "000Material01", "02Accessory01", "00Weapon00", "01Armor01",
          "04Gold01", "05Gems01", "seq0", "seq1", "seq2", "seq3", "seq4", "seq5"}) {
      Child(row, name)->transform()->set_localPosition(engine::Vector3(x, 0.0f, 0.0f));
      x += 100.0f;
    }
    scroll_ = scroll->AddComponent<StoreScroll>();
    for (int i = 0; i < 6; ++i) {
      scroll_->snapSequentialItemsPositions.emplace_back(
          row->transform()->Find("seq" + std::to_string(i))->gameObject());
    }
    store->itemStore = items;
    store->skillStore = Child(root, "skillStore");
    store->backButton = Child(root, "backButton");
    GameObject* offer = Child(root, "freeItemPopup");
    store->freeItemPopup = offer->AddComponent<RecordingOffer>();
    root->SetActive(true);
    return store;
  }

  float SnapX() const {
    const SpringPanel* spring = scroll_->GetComponent<SpringPanel>();
    // A target is 5 minus the card's x, so a card at 200 gives -195. Without a spring the answer
    // is -1, which matches none of the expected targets.
    return spring == nullptr ? -1.0f : spring->target.x;
  }

  StoreScroll* scroll_ = nullptr;
};

TEST_F(StoreTest, BeforeALevelNextLeadsToTheSkillsThenTheOfferWhoseEndStartsTheLevel) {
  // A saved value here marks the first game as over; without it the store opens on the skills by
  // itself.
  PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
  TutorialController::tutorialOn = false;
  Store* store = MakeStore();
  StepFrames(1);
  store->ShowItemStore(false);
  EXPECT_EQ(store->currentState, State::ItemShop);
  EXPECT_TRUE(store->backButton->activeSelf());

  store->NextButton();
  EXPECT_EQ(store->currentState, State::SkillShop);
  EXPECT_FALSE(store->itemStore->activeSelf());
  EXPECT_TRUE(store->skillStore->activeSelf());

  // Drops what opening the shops has recorded, leaving only what the next press causes.
  Heard().clear();
  store->NextButton();
  EXPECT_THAT(Heard(), ::testing::ElementsAre("Offer shown"));
  // Stands in for the player finishing the offer. The level starts from this callback and not from
  // the press that showed the offer.
  store->freeItemPopup->onActionComplete();
  EXPECT_THAT(Heard(), ::testing::ElementsAre("Offer shown", "ResumeGame"));
  EXPECT_TRUE(Profile::levelHasStarted());
  EXPECT_EQ(PlayerPrefs::GetInt("paused"), 0);

  // Reopened during the level and switched to skills: Next resumes at once.
  Heard().clear();
  store->ShowSkillStore();
  store->NextButton();
  EXPECT_THAT(Heard(), ::testing::ElementsAre("ResumeGame"));
}

TEST_F(StoreTest, OpenedOverARunningLevelNextResumesItWithoutTheSkills) {
  PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
  Store* store = MakeStore();
  StepFrames(1);
  // Set by hand as the state of a level under way, so that the 0 checked below proves Next cleared
  // it.
  PlayerPrefs::SetInt("paused", 1);
  store->ShowItemStore(true);
  EXPECT_FALSE(store->backButton->activeSelf());
  store->NextButton();
  // Only the resume matters here, so other recorded calls are allowed beside it.
  EXPECT_THAT(Heard(), ::testing::Contains("ResumeGame"));
  EXPECT_EQ(PlayerPrefs::GetInt("paused"), 0);
  EXPECT_EQ(store->currentState, State::ItemShop);
}

TEST_F(StoreTest, AFirstGameOpensOnTheSkillsAndItsNextStartsTheLevel) {
  // The tutorial is on from launch.
  EXPECT_TRUE(TutorialController::tutorialOn);
  Store* store = MakeStore();
  StepFrames(1);
  EXPECT_EQ(store->currentState, State::SkillShop);
  store->NextButton();
  // No first-game value was saved, so start-up goes straight to the skills. Next then resumes
  // without showing the offer, which is merely told to hide.
  EXPECT_THAT(Heard(), ::testing::ElementsAre("Offer hidden", "ResumeGame"));
}

TEST_F(StoreTest, OpeningsVisitTheSequenceCardsInTurnOnceTheTutorialIsFarEnough) {
  PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
  Store* store = MakeStore();
  StepFrames(1);
  // One below the value at which the sequence begins: opening the store must leave the counter at
  // 0.
  PlayerPrefs::SetInt(Constants::TUTORIAL_KEY, 8);
  store->ShowItemStore(false);
  EXPECT_EQ(PlayerPrefs::GetInt("fromStoreSequence"), 0);

  PlayerPrefs::SetInt(Constants::TUTORIAL_KEY, 9);
  std::vector<float> targets;
  for (int i = 0; i < 7; ++i) {
    store->ShowItemStore(false);
    // The clock has to run for the spring to move the row, so opening sets the scale to 1; within
    // the 0.3 seconds the snap is over and the pause is back.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    targets.push_back(SnapX());
  }
  // The sequence cards sit at 700, 800, ... 1200.
  EXPECT_THAT(targets, ::testing::ElementsAre(-695, -795, -895, -995, -1095, -1195, -695));

  std::vector<int32_t> fromGame;
  for (int i = 0; i < 3; ++i) {
    // Openings over a running level use a counter of their own. It is read before each opening, so
    // 0, 1, 0 shows it wrapping after two.
    fromGame.push_back(PlayerPrefs::GetInt("fromGameSequence"));
    store->ShowItemStore(true);
    StepFrames(1);
  }
  EXPECT_THAT(fromGame, ::testing::ElementsAre(0, 1, 0));
}

TEST_F(StoreTest, TheSnapHiddenByTheSkillShopLeavesThePauseAndByTheResumeTheClock) {
  PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
  PlayerPrefs::SetInt(Constants::TUTORIAL_KEY, 9);
  Store* store = MakeStore();
  StepFrames(1);
  Time::set_timeScale(0.0f);
  store->ShowItemStore(false);
  ASSERT_EQ(Time::timeScale(), 1.0f);
  // Going to the skills hides the item shop in the middle of its snap, which must put back the
  // pause that the snap had lifted.
  store->NextButton();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Long enough for the interrupted snap to have finished, showing that nothing left over from it
  // touches the clock later.
  StepSeconds(0.5);
  EXPECT_EQ(Time::timeScale(), 0.0f);

  store->ShowItemStore(false);
  ASSERT_EQ(Time::timeScale(), 1.0f);
  // The hub's resume: the clock runs, then the store goes.
  store->gameObject()->SetActive(false);
  // Here the whole store is hidden while play resumes. Restoring the pause as above would freeze
  // the level, so the scale has to stay at 1.
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StoreTest, CategoryHandlersSpringTheRowToTheirCards) {
  PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
  Store* store = MakeStore();
  StepFrames(1);
  // Pairs a handler with its target: the first card, at 0, gives 5, and each later card gives 100
  // less.
  struct Case {
    void (Store::*handler)();
    float x;
  };
  for (const Case& c : {Case{&Store::ShowItemStoreAndSnapToPotions, 5.0f},
                        Case{&Store::ShowItemStoreAndSnapToElements, -95.0f},
                        Case{&Store::ShowItemStoreAndSnapToPermanent, -195.0f},
                        Case{&Store::ShowItemStoreAndSnapToWeapons, -295.0f},
                        Case{&Store::ShowItemStoreAndSnapToArmor, -395.0f},
                        Case{&Store::ShowItemStoreAndSnapToGold, -495.0f},
                        Case{&Store::ShowItemStoreAndSnapToGem, -595.0f}}) {
    // Starting from the skills means the handler has to switch shops as well as scroll.
    store->ShowSkillStore();
    (store->*c.handler)();
    EXPECT_EQ(store->currentState, State::ItemShop);
    // Read with no frame in between, so the handler must have set the target by the time it
    // returns.
    EXPECT_EQ(SnapX(), c.x);
    EXPECT_EQ(scroll_->position.y, -240.0f);
  }
}

}  // namespace
}  // namespace game_test
