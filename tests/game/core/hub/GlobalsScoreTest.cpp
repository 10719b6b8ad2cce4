// The hub's score and level gold, the balance labels, overlay texts, music
// and sound, the portrait, and the pack and free-gold handlers.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/combat/hero/TextOverlay.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "tests/game/core/hub/HubFixture.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/support/UIFixture.h"

namespace hub_test {
namespace {

using Entries = std::vector<std::string>;

// Starts the game scene and clears the log, so that the warnings, errors and lines a test compares
// are its own and not those of the start.
class GlobalsScoreTest : public HubFixture {
 protected:
  void SetUp() override {
    LoadGameScene();
    StepFrames(2);
    ClearLog();
  }
  // Reads a label by its path below the UI root, so the tests check what the player would see and
  // not the value behind it.
  std::string Label(const std::string& path) {
    return Object("UI Root (2D)/" + path).GetComponent<UILabel>()->text();
  }
  // The music plays from the audio source on the hub's own object.
  engine::AudioSource& Music() { return *hub().GetComponent<engine::AudioSource>(); }
};

// Numbers are padded to five digits and grow when they need more: 440 shows as 00440, 123456 in
// full, and -5 as -00005, its sign not counted. Stars take three digits.
TEST_F(GlobalsScoreTest, BalanceLabelsShowTheWalletWithFiveDigits) {
  struct Case {
    GAME_MODE mode;
    int32_t gold, gems, stars;
    const char* balance;
    const char* gemsText;  // the kills label and the tournament gems label
    const char* starsText;
  };
  const Case cases[] = {
      {GAME_MODE::DUNGEON, 440, 3, 45, "Your Balance: 00440 chests", "00003", "045/120"},
      {GAME_MODE::SURVIVAL, 123456, -5, 120, "Your Balance: 123456 chests", "-00005", "120/120"},
      // Arcade writes the two gold labels only: the others keep the last texts.
      {GAME_MODE::ARCADE, 7, 9, 3, "Your Balance: 00007 chests", "-00005", "120/120"},
  };
  // The order of the cases matters: the arcade case expects the gem and star texts written by the
  // survival case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    Globals::gameMode = c.mode;
    Profile::SetGold(c.gold);
    Profile::SetGem(c.gems);
    engine::PlayerPrefs::SetInt("totalStars", c.stars);
    hub().SendMessage("UpdateGoldUI");
    EXPECT_EQ(Label("HUD/BalanceTxt"), c.balance);
    // "Your Balance: " is 14 characters long, so the number starts at index 14 and runs for five
    // digits, or six from 100000 on.
    EXPECT_EQ(Label("HUD/BalanceLabel"), std::string(c.balance).substr(14, c.gold > 99999 ? 6 : 5));
    EXPECT_EQ(Label("HUD/KillsLabel"), c.gemsText);
    EXPECT_EQ(Label("TournamentStore/GemsLabel"), c.gemsText);
    EXPECT_EQ(Label("01PanelWorlds/StarsLabel"), c.starsText);
  }
}

TEST_F(GlobalsScoreTest, KillsAndGoldCountForTheLevel) {
  Profile::SetGold(100);
  Globals::AddScore(25);
  Globals::AddScore(5);
  EXPECT_EQ(Globals::score, 30);
  // Kills go up by one for each AddScore call, whatever its points: 25 and 5 make a score of 30
  // and two kills.
  EXPECT_EQ(Globals::levelKills, 2);
  Globals::AddGold(40, true);
  // A negative amount leaves the wallet alone but still counts for the level.
  Globals::AddGold(-15, true);
  // 100 + 40 = 140 in the wallet, while the level's gold comes to 40 - 15 = 25.
  EXPECT_EQ(Profile::gold(), 140);
  EXPECT_EQ(Globals::levelGold, 25);
  Globals::AddGem(2, true);
  EXPECT_EQ(Globals::levelGold, 25);
  EXPECT_EQ(Label("HUD/BalanceLabel"), "00140");
}

// Thirty draws from a fixed seed are gathered in a set, which must equal the whole list: no track
// is left out. With no tracks the clip is null and is noted as an empty name.
TEST_F(GlobalsScoreTest, EveryDungeonTrackPlaysAndNoTrackPlaysNone) {
  struct Case {
    size_t clips;
    std::set<std::string> played;
  };
  for (const Case& c : {Case{3, {"t0", "t1", "t2"}}, Case{1, {"t0"}}, Case{0, {""}}}) {
    SCOPED_TRACE(c.clips);
    hub().dungeonMusics.clear();
    for (size_t i = 0; i < c.clips; ++i) {
      hub().dungeonMusics.push_back({"t" + std::to_string(i), 60.0f});
    }
    engine::Random::InitState(3);
    std::set<std::string> played;
    for (int i = 0; i < 30; ++i) {
      Globals::ChangeMusic(MUSIC_TYPE::DUNGEON);
      played.insert(Music().clip() ? Music().clip()->name : "");
      EXPECT_TRUE(Music().loop());
      EXPECT_FLOAT_EQ(Music().volume(), 0.3f);
    }
    EXPECT_EQ(played, c.played);
  }
  // Unlike the dungeon tracks, which loop at volume 0.3, the victory tune plays once at full
  // volume.
  Globals::ChangeMusic(MUSIC_TYPE::VICTORY);
  EXPECT_EQ(Music().clip()->name, "victory");
  EXPECT_FALSE(Music().loop());
  EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
  EXPECT_TRUE(Music().isPlaying());
  Globals::SetMusic(false);
  // With the music off the clip is still exchanged, but it does not start to play.
  Globals::ChangeMusic(MUSIC_TYPE::DEFEAT);
  EXPECT_EQ(Music().clip()->name, "defeat");
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GlobalsScoreTest, TheBossRoomChangesTheMusicAndShowsItsText) {
  hub().SendMessage("BossRoomEnter");
  EXPECT_EQ(Music().clip()->name, "boss_room");
  const TextOverlay& overlay = *Object("UI Root (2D)/TextOverlay").GetComponent<TextOverlay>();
  EXPECT_TRUE(overlay.shown());
  // The boss text stays for five seconds: still there after 4.9, gone after 5.1. The text sent as
  // a message further down is gone after 3.1.
  StepSeconds(4.9);
  EXPECT_TRUE(overlay.shown());
  StepSeconds(0.2);
  EXPECT_FALSE(overlay.shown());
  hub().SendMessage("ShowOverlayTextReceiver", std::string("Wave 2"));
  EXPECT_EQ(overlay.text(), "Wave 2");
  StepSeconds(3.1);
  EXPECT_FALSE(overlay.shown());
}

TEST_F(GlobalsScoreTest, SoundAndMusicSwitchesWriteTheirLabelsOutsideTheTitleScene) {
  hub().PauseSFXOptions();
  EXPECT_FALSE(Globals::sfxOn);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  const std::string sfx = Label("PauseMenu/Grid/SFXButton/Label");
  EXPECT_EQ(sfx, Globals::sfxBtnTxt);
  EXPECT_NE(sfx, "");
  hub().PauseMusicOptions();
  EXPECT_FALSE(Globals::musicOn);
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_EQ(Label("PauseMenu/Grid/MusicButton/Label"), Globals::musicBtnTxt);
  // From here on the hub takes this for the title scene, where the pause menu's labels are not
  // written.
  engine::GameObject::Create("MenuFlag");
  Globals::SetSfx(true);
  Globals::SetMusic(true);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Label("PauseMenu/Grid/SFXButton/Label"), sfx);
  // The stored text has moved on while the label kept its old one, so only the writing is skipped,
  // not the switch itself.
  EXPECT_NE(Globals::sfxBtnTxt, sfx);
}

// The portrait invites only when both conditions hold: points to spend and the campaign mode.
// Three points in survival do nothing.
TEST_F(GlobalsScoreTest, ThePortraitGlowsWhileStatPointsWaitInTheCampaign) {
  engine::GameObject& button = Object("UI Root (2D)/WarriorButton");
  engine::GameObject& glow = Object("UI Root (2D)/WarriorButton/Glow");
  struct Case {
    int32_t points;
    GAME_MODE mode;
    bool invite;
  };
  for (const Case& c : {Case{1, GAME_MODE::DUNGEON, true}, Case{0, GAME_MODE::DUNGEON, false},
                        Case{3, GAME_MODE::SURVIVAL, false}}) {
    Profile::m_statPoints = c.points;
    Globals::gameMode = c.mode;
    hub().UpdateWarriorFaceDraw();
    EXPECT_EQ(glow.activeSelf(), c.invite);
    EXPECT_EQ(button.GetComponent<UIButton>()->isEnabled(), c.invite);
  }
}

TEST_F(GlobalsScoreTest, GoldPacksArmTheirGoldBeforeBuying) {
  // This object is the shop the buttons buy from and records each purchase; the next test leaves
  // it out.
  auto* shop =
      engine::GameObject::Create("IABAndroidManager")->AddComponent<game_test::RecordingIAP>();
  struct Case {
    // A pointer to member function, so that one loop can press all three buttons.
    void (Globals::*button)();
    const char* product;
    int32_t gold;
  };
  for (const Case& c :
       {Case{&Globals::PurchasePack1, "kx_gold_pack_01", 2000},
        Case{&Globals::PurchasePack2, "kx_gold_pack_02", 5250},
        Case{&Globals::PurchasePack3, "kx_gold_pack_04", Constants::IAP_GOLD_PACK_VALUE[3]}}) {
    SCOPED_TRACE(c.product);
    // A gem amount left from another purchase must be reset, or the gold pack would be bought with
    // gems still armed.
    shop->gemAmount = 9;
    (hub().*c.button)();
    EXPECT_EQ(shop->bought.back(), c.product);
    EXPECT_EQ(shop->goldAmount, c.gold);
    EXPECT_EQ(shop->gemAmount, 0);
  }
  EXPECT_EQ(Logged(), (Entries{"PurchasePack1", "PurchasePack2", "PurchasePack3"}));
}

TEST_F(GlobalsScoreTest, WithoutAShopAPackButtonOnlyWarns) {
  hub().SendMessage("PurchasePack2");
  // A missing shop is a warning that names the product, not an error, and the press has no further
  // effect to clean up.
  EXPECT_EQ(Warnings(), Entries{"No shop to buy \"kx_gold_pack_02\" from"});
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GlobalsScoreTest, PacksPayTheirGoldAndOfferPointsPayNothing) {
  Profile::SetGold(0);
  hub().PurchasedItemPack(2);
  EXPECT_EQ(Profile::gold(), 5250);
  // An unknown pack number is reported and pays nothing: the balance checked below is still 5250.
  hub().PurchasedItemPack(7);
  EXPECT_EQ(Errors(), Entries{"PurchasedItemPack: no gold pack 7"});
  // The pop-up has to be in the scene before the offer points arrive, as they are announced there.
  testing_support::UIFixture::Place("Prefabs/PopUp");
  hub().FreeGoldReceived(300);
  EXPECT_EQ(Profile::gold(), 5250);
  ASSERT_TRUE(UIPlayer::Popup().has_value());
  EXPECT_EQ(UIPlayer::Popup()->message, Constants::OFFERWALL_RECEIVEDPOINTS + "300");
  hub().AddFreeGold(50);
  EXPECT_EQ(Profile::gold(), 5250);
  EXPECT_EQ(Logged().back(), "Free GOLD");
}

TEST_F(GlobalsScoreTest, TheReviewButtonsOpenTheStoreOrTheMail) {
  hub().SendMessage("ReviewYes");
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example.com/apps/dungeon");
  hub().SendMessage("ReviewNo");
  // rfind with position 0 can match only at the start, so this checks the prefix without fixing
  // the address.
  EXPECT_EQ(engine::Application::lastOpenedURL().rfind("mailto:", 0), 0u);
}

}  // namespace
}  // namespace hub_test
