// The hub's score and level gold, the balance labels, overlay texts, music and
// sound, the hero portrait, and the free-gold, pack and review handlers.

#include <memory>

#include "game/combat/hero/TextOverlay.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/services/shop/IAP.h"
#include "game/ui/controls/UIButtonState.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/base/Format.h"
#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/AnimationState.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UILabel.h"

namespace {

// Looping tracks play at 0.3, the victory and defeat clips at full volume. ChangeMusic writes the
// volume on each change, so a jingle's level does not carry over to the next track.
constexpr float kMusicVolume = 0.3f;
constexpr float kJingleVolume = 1.0f;

std::string Digits(int32_t value, const char* format) {
  return base::FormatInteger(value, format, 32);
}

// Checks the hub's object reference and then its component, each under its own name, so a failed
// check tells which of the two was absent.
TextOverlay& Overlay(const Globals& hub) {
  return *engine::Require(
      engine::Require(hub.textOverlay.get(), "Globals.textOverlay")->GetComponent<TextOverlay>(),
      "the overlay's TextOverlay");
}

// The title scene is recognised by an object called "MenuFlag". Look-ups do not see hidden
// objects, so the flag has to stay active there.
bool InTitleScene() {
  return engine::GameObject::Find("MenuFlag") != nullptr;
}

// Joins two localised texts with a space: SwitchText("STR_MUSIC", true) gives the texts of
// STR_MUSIC and STR_ON. The result is a plain string, so it keeps the old language until it is
// built again.
std::string SwitchText(const char* key, bool on) {
  return Localization::Get(key) + " " + Localization::Get(on ? "STR_ON" : "STR_OFF");
}

}  // namespace

// ---- Score and wallet ---------------------------------------------------------

void Globals::AddScore(int32_t x) {
  score += x;
  Instance().UpdateGoldUI();
  // One call counts as one kill, whatever the points: AddScore(50) followed by AddScore(0) adds 50
  // to the score and 2 to the kills.
  ++levelKills;
  // With DEBUG false this branch never runs, so a kill does not pay for the search by name.
  if constexpr (Constants::DEBUG) {
    if (engine::GameObject* label = engine::GameObject::Find("LabelEnemyDebugger")) {
      label->SendMessage("Init",
                         std::to_string(levelKills) + "/" + std::to_string(levelTotalEnemies),
                         engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  // The portal is kept once found. Until then, for instance while it is still hidden, each call
  // searches again.
  if (!portal) portal = engine::GameObject::Find("_portal");
}

void Globals::AddGold(int32_t x, bool source) {
  // The profile has to change before the labels are refreshed, because UpdateGoldUI reads the
  // balance back from it. levelGold is a separate running sum of what passed through here.
  Profile::AddGold(x, source);
  Instance().UpdateGoldUI();
  levelGold += x;
}

// Works like AddGold, but gems have no sum for the level.
void Globals::AddGem(int32_t x, bool source) {
  Profile::AddGem(x, source);
  Instance().UpdateGoldUI();
}

void Globals::AddFreeGold(int32_t x) {
  (void)x;
  engine::Debug::Log("Free GOLD", this);
}

// Reads its numbers afresh from the profile and the preferences and keeps no copy, so it may be
// called at any time, but has to be called after a change for the labels to show it.
void Globals::UpdateGoldUI() {
  const std::string gold = Digits(Profile::gold(), "00000");
  SetLabel(balanceTxt.get(), "Your Balance: " + gold + " chests");
  SetLabel(balanceLabel.get(), gold);
  // Arcade mode refreshes only the two balance labels above; the gem, tournament and star labels
  // keep the text they had.
  if (gameMode == GAME_MODE::ARCADE) return;
  const std::string gems = Digits(Profile::gem(), "00000");
  SetLabel(tournamentGoldLabel.get(), gold);
  // killsLabel gets the gem balance here, the same text as tournamentGemsLabel, and not
  // levelKills.
  SetLabel(killsLabel.get(), gems);
  SetLabel(tournamentGemsLabel.get(), gems);
  // The total follows from the three limits at compile time, so raising one of them also changes
  // the number after the slash.
  constexpr int32_t kAllStars =
      Constants::MAX_STARS * Constants::MAX_LEVELS * Constants::MAX_WORLDS;
  SetLabel(starsLabel.get(), Digits(engine::PlayerPrefs::GetInt("totalStars", 0), "000") + "/" +
                                 Digits(kAllStars, "000"));
}

// A missing label is skipped, which lets UpdateGoldUI serve scenes that hold only some of the
// labels.
void Globals::SetLabel(UILabel* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}

// ---- Overlay texts --------------------------------------------------------------

void Globals::ShowOverlayText(const std::string& text, float duration) {
  Globals& hub = Instance();
  // The routine is started on the hub and not on the caller, so the caller need not stay around
  // while the text shows.
  hub.StartCoroutine(Overlay(hub).ShowText(text, duration));
}

void Globals::ShowOverlayText(const std::string& text) {
  ShowOverlayText(text, Constants::TEXT_OVERLAY_DEFAULT_DURATION);
}

void Globals::ShowOverlayTextReceiver(std::string text) {
  ShowOverlayText(text);
}

void Globals::RemoveOverlayText() {
  Overlay(Instance()).StopText();
}

void Globals::BossRoomEnter() {
  ShowOverlayText(Localization::Get("STR_BOSS_ROOM_ENTER"),
                  Constants::TEXT_OVERLAY_DEFAULT_DURATION + 2.0f);
  ChangeMusic(MUSIC_TYPE::BOSSROOM);
}

// ---- Music and sound -------------------------------------------------------------

void Globals::ChangeMusic(MUSIC_TYPE type) {
  Globals& hub = Instance();
  // Null is a valid choice: it stays so for a dungeon without tracks, and the source's old clip is
  // then taken away.
  const engine::AudioClip* clip = nullptr;
  bool loop = true;
  float volume = kMusicVolume;
  switch (type) {
    case MUSIC_TYPE::DUNGEON:
      // Every track of the level is as likely; a scene without tracks plays none.
      if (!hub.dungeonMusics.empty()) {
        const int32_t count = static_cast<int32_t>(hub.dungeonMusics.size());
        // The upper bound is exclusive for whole numbers: with 3 tracks the index is 0, 1 or 2.
        // The check for an empty list is needed because there would be no valid index at all.
        clip = &hub.dungeonMusics[static_cast<size_t>(engine::Random::Range(0, count))];
      }
      break;
    case MUSIC_TYPE::BOSSROOM:
      clip = &hub.bossRoomMusic;
      break;
    case MUSIC_TYPE::VICTORY:
      clip = &hub.victoryAudio;
      loop = false;
      volume = kJingleVolume;
      break;
    case MUSIC_TYPE::DEFEAT:
      clip = &hub.defeatAudio;
      loop = false;
      volume = kJingleVolume;
      break;
  }
  // Changing the track needs a source, while SetMusic, which only switches it, accepts that there
  // is none.
  engine::AudioSource& source = *engine::Require(audioSource.get(), "Globals.audioSource");
  source.set_loop(loop);
  // The source gets its own copy of the clip, so it does not point into the hub's list of tracks.
  source.set_clip(clip != nullptr ? std::make_shared<const engine::AudioClip>(*clip) : nullptr);
  source.set_volume(volume);
  // Passing the current setting back starts the new clip if music is on and keeps it silent if it
  // is off. This has to come last, since Play uses the clip, loop and volume set above. With music
  // off the clip is still in place, so switching it on later plays the right one.
  SetMusic(musicOn);
}

void Globals::StartMusic() {
  ChangeMusic(MUSIC_TYPE::DUNGEON);
}

void Globals::SetMusic(bool newState) {
  musicOn = newState;
  // Without a source the setting and the button text still change, and the next ChangeMusic
  // applies the setting.
  if (engine::AudioSource* source = audioSource.get()) {
    if (musicOn) {
      source->Play();
    } else {
      source->Stop();
    }
  }
  musicBtnTxt = SwitchText("STR_MUSIC", musicOn);
  // The text is stored in each scene, but the hub's label is written only outside the title scene,
  // where Instance() is not even asked for.
  if (!InTitleScene()) SetLabel(Instance().MusicButtonLabel.get(), musicBtnTxt);
}

void Globals::SetSfx(bool newState) {
  sfxOn = newState;
  // Sound is switched at the listener, with volume 1 or 0, so no source has to be found and
  // stopped.
  engine::AudioListener::set_volume(sfxOn ? 1.0f : 0.0f);
  sfxBtnTxt = SwitchText("STR_SOUND", sfxOn);
  if (!InTitleScene()) SetLabel(Instance().SFXButtonLabel.get(), sfxBtnTxt);
}

void Globals::PauseSFXOptions() {
  SetSfx(!sfxOn);
}

void Globals::PauseMusicOptions() {
  SetMusic(!musicOn);
}

void Globals::SetAudioSource(engine::AudioSource* source) {
  audioSource = source;
}

// ---- Hero portrait ----------------------------------------------------------------

void Globals::UpdateWarriorFaceDraw() {
  engine::GameObject& button = *engine::Require(warriorButton.get(), "Globals.warriorButton");
  // Both conditions are needed: one unspent point in a dungeon invites the player, the same point
  // in survival does not.
  const bool invite = Profile::statPoints() >= 1 && gameMode == GAME_MODE::DUNGEON;
  // The button state and the glow are set for either outcome, so calling this again after the last
  // point is spent turns them off.
  if (auto* state = button.GetComponent<UIButtonState>()) state->SetEnable(invite);
  if (engine::Transform* glow = button.transform()->Find("Glow")) {
    glow->gameObject()->SetActive(invite);
  }
  if (!invite) return;
  if (auto* animation = button.GetComponent<engine::Animation>()) {
    const std::vector<engine::AnimationState*> states = animation->states();
    // Plays the first state by its name. The check for an empty list matters, because front() on
    // an empty vector is undefined.
    if (!states.empty()) animation->Play(states.front()->name());
  }
}

// ---- Free gold, packs and review ----------------------------------------------------

void Globals::FreeGold() {
  engine::Debug::Log("FreeGold", this);
  CheckOfferWall();
}

void Globals::FreeGoldReceived(int32_t gold) {
  // Nothing calls this; it only saves and tells, since adding here could pay
  // an offer twice.
  Profile::SaveGold();
  engine::Require(PopUpManager::GetInstance(), "PopUpManager.instance")
      ->Show("", Constants::OFFERWALL_RECEIVEDPOINTS + std::to_string(gold),
             PopUpManager::PopUpButtons::YES, nullptr, nullptr, 0.0f);
}

void Globals::InitIAP() {
  // A shop once found is kept. If the manager or its component is absent, iap stays null and the
  // next purchase looks again.
  if (iap) return;
  if (engine::GameObject* manager = engine::GameObject::Find("IABAndroidManager")) {
    iap = manager->GetComponent<IAP>();
  }
}

void Globals::BuyGoldPack(size_t pack, const std::string& productID) {
  InitIAP();
  IAP* shop = iap.get();
  if (shop == nullptr) {
    engine::Debug::LogWarning("No shop to buy \"" + productID + "\" from", this);
    return;
  }
  // The shop credits what is armed, so the pack's gold is armed first.
  shop->ResetProducts();
  // The index counts from 0 here, and at() throws for one past the end before anything is bought.
  // PurchasedItemPack counts the same packs from 1.
  shop->goldAmount = Constants::IAP_GOLD_PACK_VALUE.at(pack);
  shop->BuyProduct(productID);
}

void Globals::PurchasePack1() {
  engine::Debug::Log("PurchasePack1", this);
  BuyGoldPack(0, Constants::IAP_GOLD_PACK1);
}

void Globals::PurchasePack2() {
  engine::Debug::Log("PurchasePack2", this);
  BuyGoldPack(1, Constants::IAP_GOLD_PACK2);
}

// The third button sells the fourth pack, whose product it names.
void Globals::PurchasePack3() {
  engine::Debug::Log("PurchasePack3", this);
  BuyGoldPack(3, Constants::IAP_GOLD_PACK3);
}

void Globals::PurchasedItemPack(int32_t pack) {
  // Packs are numbered from 1: pack 1 pays entry 0 and pack 4 pays entry 3. A 0, a negative number
  // or one above the table's size is logged and pays nothing.
  if (pack < 1 || pack > static_cast<int32_t>(Constants::IAP_GOLD_PACK_VALUE.size())) {
    engine::Debug::LogError("PurchasedItemPack: no gold pack " + std::to_string(pack), this);
    return;
  }
  // Going through AddGold refreshes the labels, and also counts the bought gold in levelGold.
  AddGold(Constants::IAP_GOLD_PACK_VALUE[static_cast<size_t>(pack - 1)], false);
  // Saved at once, so that gold paid for does not wait for a later save.
  Profile::SaveGold();
}

void Globals::ReviewYes() {
  engine::Application::OpenURL(engine::Settings::GetString("store_url", ""));
}

void Globals::ReviewNo() {
  // The address and subject are joined as they stand, with no escaping here. Without a subject
  // setting the link ends in "?subject=Feedback".
  engine::Application::OpenURL(
      "mailto:" + engine::Settings::GetString("support_email", "") +
      "?subject=" + engine::Settings::GetString("feedback_subject", "Feedback"));
}
