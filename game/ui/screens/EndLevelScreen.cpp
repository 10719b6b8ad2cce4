/*
 * Turns the end of a run into a result screen and a saved next step. ShowVictory and ShowDefeat
 * both fill the summary through Init, report the result to the analytics services and the event
 * table, set the music and hide the free-coins button. A victory also moves the saved level
 * indexes on and starts AnimateStars, whose tweens report back through animationDone. Those
 * indexes live in the player prefs, so whatever describes the finished level must read them before
 * ShowVictory overwrites them. ButtonPress leaves the screen through the hub that Start looked up.
 */
#include "game/ui/screens/EndLevelScreen.h"

#include <cmath>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/core/hub/MUSIC_TYPE.h"
#include "game/dungeon/flow/NextLevel.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/analytics/WebTracker.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"
#include "utility/DebugU.h"

ENGINE_REGISTER_COMPONENT(EndLevelScreen);

namespace {

constexpr float kStarInterval = 0.75f;
// Indexes count from 0, so a world has levels 0 to 7 and the worlds run from 0 to 4.
constexpr int32_t kLastLevelOfWorld = 7;
constexpr int32_t kLastWorld = 4;

void SetAlpha(const std::vector<engine::Ref<UISprite>>& sprites, float alpha) {
  for (const auto& sprite : sprites) {
    if (sprite) sprite->set_alpha(alpha);
  }
}

void MoveToHeight(engine::GameObject* object, float y) {
  if (object == nullptr) return;
  engine::Vector3 position = object->transform()->localPosition();
  position.y = y;
  object->transform()->set_localPosition(position);
}

void Hide(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(false);
}

// Reads the name of the level that was loaded, kept apart from the numeric indexes. ShowVictory
// does not write it, so it still names the finished level after the indexes have moved on.
std::string LastLoadedLevel(const std::string& fallback) {
  return engine::PlayerPrefs::GetString("lastloadedlevel", fallback);
}

}  // namespace

void EndLevelScreen::DeclareFields(engine::FieldTable& fields) {
  fields.Add("title", &EndLevelScreen::title);
  fields.Add("summaryGO", &EndLevelScreen::summaryGO);
  fields.Add("coinLabel", &EndLevelScreen::coinLabel);
  fields.Add("killsLabel", &EndLevelScreen::killsLabel);
  fields.Add("timeLabel", &EndLevelScreen::timeLabel);
  fields.Add("freeCoinsButton", &EndLevelScreen::freeCoinsButton);
  fields.Add("freeCoinsIcon", &EndLevelScreen::freeCoinsIcon);
  fields.Add("freeChestIcon", &EndLevelScreen::freeChestIcon);
  fields.Add("freeCoinsButtonCollider", &EndLevelScreen::freeCoinsButtonCollider);
  fields.Add("summaryGlows", &EndLevelScreen::summaryGlows);
  fields.Add("starsGO", &EndLevelScreen::starsGO);
  fields.Add("stars", &EndLevelScreen::stars);
  fields.Add("starGlows", &EndLevelScreen::starGlows);
  fields.Add("effectsCamera", &EndLevelScreen::effectsCamera);
  fields.Add("starEffects", &EndLevelScreen::starEffects);
}

void EndLevelScreen::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ShowVictory", &EndLevelScreen::ShowVictory},
      {"ShowDefeat", &EndLevelScreen::ShowDefeat},
      {"animationDone", &EndLevelScreen::animationDone},
      {"ButtonPress", &EndLevelScreen::ButtonPress},
  });
}

void EndLevelScreen::Start() {
  globalsTarget = engine::GameObject::Find("_Main Camera");
  if (!globalsTarget) {
    engine::Debug::LogError("EndLevelScreen: \"_Main Camera\" is missing", this);
    return;
  }
  globals = globalsTarget->GetComponent<Globals>();
}

// Must run before the level indexes are advanced, since the item id of the gold event is built
// from them: world 1, level 3 gives level_1_3. The portal comes last so that its early return
// costs nothing but the time.
void EndLevelScreen::Init() {
  if (coinLabel) coinLabel->set_text(std::to_string(Globals::levelGold));
  const std::string itemId = "level_" +
                             std::to_string(engine::PlayerPrefs::GetInt("lastWorldIndex")) + "_" +
                             std::to_string(engine::PlayerPrefs::GetInt("lastLevelIndex"));
  services::GameAnalytics::Current().NewResourceEvent(services::ResourceFlowType::Source, "Gold",
                                                      static_cast<float>(Globals::levelGold),
                                                      "LevelLoot", itemId);
  if (killsLabel) killsLabel->set_text(std::to_string(Globals::levelKills));

  // Without the portal the time stays as the scene left it; the rest of the
  // result still shows.
  engine::GameObject* portal = engine::GameObject::Find("_portal");
  NextLevel* exit = portal != nullptr ? portal->GetComponent<NextLevel>() : nullptr;
  if (exit == nullptr) {
    engine::Debug::LogError("EndLevelScreen: \"_portal\" with its NextLevel is missing", this);
    return;
  }
  // Dropping the fraction first gives the log and the label the same whole second: 83.9 becomes
  // 83.
  const auto seconds = static_cast<int32_t>(exit->finalCompletionTime);
  engine::Debug::Log("final time" + std::to_string(seconds));
  if (timeLabel) timeLabel->set_text(Constants::TimeToString(static_cast<float>(seconds)));
}

// ShowVictory passes kind 0 and ShowDefeat kind 1. The kind itself is not range-checked, so a new
// caller must pass an index that the table's entries have.
void EndLevelScreen::CountLevelEvent(int32_t world, int32_t level, size_t kind) {
  const auto& table = PlayEvents::eventLevelCompleteAndFail;
  if (world >= 0 && static_cast<size_t>(world) < table.size() && level >= 0 &&
      static_cast<size_t>(level) < table[static_cast<size_t>(world)].size()) {
    PlayEvents::IncrementEvent(table[static_cast<size_t>(world)][static_cast<size_t>(level)][kind]);
    return;
  }
  engine::Debug::LogWarning("PlayEvents level index out of range [w:" + std::to_string(world) +
                            "l:" + std::to_string(level) + "];");
}

// Reads the finished level's indexes into l and w before storing the next ones, so the event count
// and the choice below work on the level just played.
void EndLevelScreen::ShowVictory(int32_t levelStars) {
  Init();
  const int32_t l = engine::PlayerPrefs::GetInt("lastLevelIndex", 0);
  const int32_t w = engine::PlayerPrefs::GetInt("lastWorldIndex", 0);
  CountLevelEvent(w, l, 0);

  const int32_t h = engine::PlayerPrefs::GetInt("highestUnlockedWorld", 0);
  int32_t nextWorld = w;
  int32_t nextLevel = l + 1;
  // After level 7 the next world is chosen only if it exists and is already unlocked. World 1,
  // level 7 with highest unlocked world 2 leads to world 2, level 0; with highest 1 it stays at
  // world 1, level 7. Any other level just goes up by one, so level 3 leads to 4.
  if (l == kLastLevelOfWorld) {
    const bool nextUnlocked = w < kLastWorld && h >= w + 1;
    nextWorld = nextUnlocked ? w + 1 : w;
    nextLevel = nextUnlocked ? 0 : kLastLevelOfWorld;
  }
  engine::Debug::Log("Level Clear: Next Level = " + std::to_string(nextWorld) + " " +
                     std::to_string(nextLevel));
  engine::PlayerPrefs::SetInt("lastLevelIndex", nextLevel);
  engine::PlayerPrefs::SetInt("lastWorldIndex", nextWorld);

  if (ChallengeManager::instance) {
    ChallengeManager::instance->AddCount(
        levelStars, static_cast<int32_t>(ChallengeManager::ChallengeType::Stars));
  }
  if (title) title->set_text(Localization::Get("STR_VICTORY"));
  SetAlpha(stars, 0.0f);
  // The glows start invisible and are lit one at a time by animationDone.
  SetAlpha(starGlows, 0.0f);
  MoveToHeight(summaryGO.get(), 12.0f);
  StartCoroutine(AnimateStars(levelStars));

  services::WebTracker::Current().LogEvent(Constants::ANALYTICS_CAT_LEVEL,
                                           Constants::ANALYTICS_ACT_LEVEL_COMPLETED,
                                           LastLoadedLevel(""), levelStars);
  services::GameAnalytics::Current().NewProgressionEvent(services::ProgressionStatus::Complete,
                                                         LastLoadedLevel("world 0 level 0"));
  // The same level test ends AnimateStars, so the level that raises the review question does not
  // run the challenge check after its stars.
  if (LastLoadedLevel("") == kReviewLevel && PopUpManager::instance) {
    PopUpManager::instance->ShowReview();
  }
  Globals::ChangeMusic(MUSIC_TYPE::VICTORY);
  Hide(freeCoinsButton);
  Hide(freeCoinsButtonCollider);
  // Comes after both indexes are set, so that the saved prefs hold the next level.
  engine::PlayerPrefs::Save();
}

// Starts one star every 0.75 s and also waits after the last, so three stars start at about 0,
// 0.75 and 1.5 s and the challenge check follows at 2.25 s. With no stars the check runs at once.
engine::Routine EndLevelScreen::AnimateStars(int32_t levelStars) {
  if (effectsCamera && !effectsCamera->activeSelf()) effectsCamera->SetActive(true);
  for (int32_t i = 0; i < levelStars; ++i) {
    if (static_cast<size_t>(i) >= stars.size() || !stars[static_cast<size_t>(i)]) {
      // The portal never gives more stars than the screen holds; a scene
      // that holds fewer still finishes the reveal.
      engine::Debug::LogError("EndLevelScreen: stars[" + std::to_string(i) + "] is missing", this);
    } else {
      for (UITweener* tween :
           stars[static_cast<size_t>(i)]->gameObject()->GetComponents<UITweener>()) {
        tween->PlayForward();
      }
    }
    co_await engine::WaitForSeconds{kStarInterval};
  }
  if (LastLoadedLevel("") != kReviewLevel) ChallengeManager::CheckProgress();
}

// Finds the star by the object the tween sits on. Glow and effect share the star's index, and
// either list may be shorter than the list of stars.
void EndLevelScreen::animationDone(UITweener* star) {
  if (star == nullptr) return;
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i] || stars[i]->gameObject() != star->gameObject()) continue;
    if (i < starGlows.size() && starGlows[i]) starGlows[i]->set_alpha(1.0f);
    if (i < starEffects.size() && starEffects[i]) starEffects[i]->Play();
  }
}

void EndLevelScreen::ShowDefeat() {
  Init();
  if (title) title->set_text(Localization::Get("STR_DEFEAT"));
  Hide(starsGO);
  SetAlpha(summaryGlows, 0.0f);
  MoveToHeight(summaryGO.get(), 80.0f);
  const int32_t l = engine::PlayerPrefs::GetInt("lastLevelIndex", 0);
  const int32_t w = engine::PlayerPrefs::GetInt("lastWorldIndex", 0);
  services::WebTracker::Current().LogEvent(Constants::ANALYTICS_CAT_LEVEL,
                                           Constants::ANALYTICS_ACT_LEVEL_FAILED,
                                           LastLoadedLevel(""), 1);
  services::GameAnalytics::Current().NewProgressionEvent(services::ProgressionStatus::Fail,
                                                         LastLoadedLevel("world 0 level 0"));
  CountLevelEvent(w, l, 1);
  if (Brumel::DebugU::enabled()) engine::Debug::Log("IMPLEMENT ADS");
  Globals::ChangeMusic(MUSIC_TYPE::DEFEAT);
  Hide(freeCoinsButton);
  Hide(freeCoinsButtonCollider);
  // There is no star reveal to wait for, so the check runs right away.
  ChallengeManager::CheckProgress();
}

void EndLevelScreen::ButtonPress() {
  Hide(effectsCamera);
  if (Profile::statPoints() > 0) {
    gameObject()->SetActive(false);
    if (globals) {
      globals->ShowUpgrade(true);
    } else {
      engine::Debug::LogError("EndLevelScreen: \"_Main Camera\" is missing", this);
    }
    return;
  }
  if (!globals) {
    engine::Debug::LogError("EndLevelScreen: \"_Main Camera\" is missing", this);
    return;
  }
  StartCoroutine(globals->NextLevel());
}

// Hours wrap away: 3725 s is 62 minutes and 5 seconds, and 62 % 60 leaves 2, giving 02:05. Init
// formats its label with the Constants function instead.
std::string EndLevelScreen::TimeToString(float time) {
  const auto total = static_cast<int64_t>(time);
  return base::Format("{0:D2}:{1:D2}", (total / 60) % 60, total % 60);
}
