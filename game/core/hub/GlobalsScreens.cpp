// The hub's pause, its full-screen panels and the end of a level. The pause
// has two parts: the time scale, and `paused`, which also refuses spawns and
// the automatic pause when the application is left.

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/hub/Globals.h"
#include "game/ui/screens/EndLevelScreen.h"
#include "game/ui/store/Store.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace {

// Time the loading screen stays up before the scene change begins.
constexpr float kLoadingWait = 0.6f;

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// The store component of the active object "Store", or none with a warning:
// look-ups do not see a hidden store, and a message to it would find nothing.
engine::GameObject* VisibleStore(const char* message, const engine::Object* context) {
  engine::GameObject* store = engine::GameObject::Find("Store");
  if (store != nullptr && store->GetComponent<Store>() != nullptr) return store;
  engine::Debug::LogWarning(std::string("The store is not shown: \"") + message + "\" skipped",
                            context);
  return nullptr;
}

EndLevelScreen& EndScreen(engine::GameObject& endLevel) {
  return *engine::Require(endLevel.GetComponent<EndLevelScreen>(), "the end-of-level screen");
}

}  // namespace

// Sets both parts of the pause together. ShowStore, ShowWorldSelect and ShowUpgrade change only
// the time scale and leave `paused` as it was, so the two can differ.
void Globals::SetPause(bool pause, float timeScale) {
  paused = pause;
  engine::Time::set_timeScale(timeScale);
}

// ---- Pause ------------------------------------------------------------------

void Globals::PauseGame() {
  // Comparing with exactly 0 works because the pausing code writes exactly 0.0f.
  if (engine::Time::timeScale() != 0.0f) {
    SetPause(true, 0.0f);
    RemoveOverlayText();
    SetActive(pauseMenu, true);
    return;
  }
  // Time already stands still, so another panel may be open and the pause menu is not put on top
  // of it. A visible store gets the message instead; otherwise only a warning is logged.
  engine::GameObject* found = engine::GameObject::Find("Store");
  engine::Debug::Log(TrueFalse(found != nullptr), this);
  engine::Debug::Log(TrueFalse(found != nullptr && found->GetComponent<Store>() != nullptr), this);
  if (engine::GameObject* shown = VisibleStore("ShowItemStoreAndSnapToGold", this)) {
    shown->SendMessage("ShowItemStoreAndSnapToGold");
  }
}

// Closes the pause menu alone; ResumeGame is the one that closes the other panels as well.
void Globals::UnpauseGame() {
  SetPause(false, 1.0f);
  SetActive(pauseMenu, false);
}

void Globals::SimplePause() {
  SetPause(true, 0.0f);
  RemoveOverlayText();
}

void Globals::SimpleResume() {
  SetPause(false, 1.0f);
}

void Globals::ResumeGame() {
  SetPause(false, 1.0f);
  SetActive(store, false);
  SetActive(statUpgrade, false);
  SetActive(itemForge, false);
  // Evaluated again because points may have been spent in the upgrade panel, which can end the
  // invitation on the button.
  UpdateWarriorFaceDraw();
  SetActive(worldSelect, false);
  SetActive(pauseMenu, false);
  ShowItemSlots(true);
  engine::Require(tutorial.get(), "Globals.tutorial")->SendMessage("ShowTutorial", 1);
  Profile::PlayEventsInventory(false);
}

void Globals::OnApplicationPause(bool pauseStatus) {
  // Coming back to the application does nothing, so the game stays paused until the player resumes
  // it. `paused` also covers the end of a level, where LevelCleared sets it without stopping time,
  // and keeps the pause menu from opening over the result.
  if (!pauseStatus || paused) return;
  if (tournamentStore && tournamentStore->activeInHierarchy()) return;
  PauseGame();
}

// ---- Screens ----------------------------------------------------------------

void Globals::ShowStore() {
  UpdateGoldUI();
  engine::Time::set_timeScale(0.0f);
  // The store has to be active before the message below, since a hidden object would not receive
  // it.
  SetActive(store, true);
  SetActive(worldSelect, false);
  // ShowStoreFromGame leaves a 1 here to tell the store that it was opened out of a running game.
  const bool pausedForStore = engine::PlayerPrefs::GetInt("paused", 0) == 1;
  store->SendMessage("ShowItemStore", pausedForStore);
  ShowItemSlots(false);
  RemoveOverlayText();
}

void Globals::ShowStoreFromGame() {
  // With time stopped and a tutorial value of 5 or more, the request goes to the store already on
  // screen. A value of 4, or none saved, goes on to open the store normally.
  if (engine::Time::timeScale() == 0.0f &&
      engine::PlayerPrefs::GetInt(Constants::TUTORIAL_KEY, 0) > 4) {
    if (engine::GameObject* shown = VisibleStore("ShowItemStoreAndSnapToGold", this)) {
      shown->SendMessage("ShowItemStoreAndSnapToGold");
    }
    return;
  }
  // Written before ShowStore, which reads it back to fill the store's message.
  engine::PlayerPrefs::SetInt("paused", 1);
  ShowStore();
}

void Globals::StoreBackButton() {
  // The way back depends on the mode: a dungeon returns to the world choice, survival leaves for
  // the menu scene, and other modes do nothing.
  if (gameMode == GAME_MODE::DUNGEON) {
    ShowWorldSelect();
  } else if (gameMode == GAME_MODE::SURVIVAL) {
    StartCoroutine("LoadMainMenu", LoadMainMenu());
  }
}

void Globals::ShowWorldSelect() {
  UpdateGoldUI();
  engine::Time::set_timeScale(0.0f);
  SetActive(store, false);
  SetActive(worldSelect, true);
  engine::PlayerPrefs::SetInt("showWorlds", 0);
  ShowItemSlots(false);
  // Unlike the other panels, this one also clears the field of enemies, boss and chests, so it is
  // not one to open over a fight that should go on.
  UnloadEnemies();
  UnloadBoss();
  RemoveChests();
}

void Globals::ShowUpgrade() {
  engine::Time::set_timeScale(0.0f);
  RemoveOverlayText();
  SetActive(statUpgrade, true);
}

void Globals::ShowUpgrade(bool isEndLevel) {
  (void)isEndLevel;
  ShowUpgrade();
  // Sent after ShowUpgrade, which makes the panel active and so able to receive it.
  statUpgrade->SendMessage("IsEndLevel");
}

void Globals::WarriorButton() {
  // A stopped clock means that a panel or pause is already up, so the button is ignored then, as
  // it is in both tournament modes.
  if (engine::Time::timeScale() == 0.0f || gameMode == GAME_MODE::TOURNAMENT ||
      gameMode == GAME_MODE::CASH_TOURNAMENT) {
    return;
  }
  ShowUpgrade();
}

void Globals::ShowForge(engine::GameObject* storeItem) {
  // Activated first, so that the forge can receive the item in "Init".
  SetActive(itemForge, true);
  itemForge->SendMessage("Init", storeItem);
}

void Globals::ShowItemSlots(bool show) {
  engine::Require(itemSlots.get(), "Globals.itemSlots")->SendMessage("ShowSlots", show);
}

void Globals::ActivateStore(bool flag) {
  SetActive(store, flag);
  if (flag) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

// ---- Level end and scene changes ----------------------------------------------

void Globals::EndLevel() {
  for (const auto& arrow : arrows) {
    // Entries may be empty or already inactive; only arrows still in use are told to stop.
    if (arrow && arrow->activeSelf()) arrow->SendMessage("DisableFireball");
  }
  Globals& hub = Instance();
  hub.UnloadEnemies();
  hub.UnloadBoss();
  RemoveChests();
}

void Globals::LevelCleared(int32_t levelStars) {
  Globals& hub = Instance();
  // Only the flag is set and time runs on, so the end screen can still move while spawns and the
  // automatic pause are refused.
  paused = true;
  EndLevel();
  RemoveOverlayText();
  // The screen is made active before its component is told what to show; LostGame keeps the same
  // order.
  SetActive(hub.endLevel, true);
  EndScreen(*hub.endLevel).ShowVictory(levelStars);
  if (engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0) == 0) {
    engine::PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
  }
  // The saved result is 1 for a cleared level and 2 for a lost one.
  engine::PlayerPrefs::SetInt("lastLevelResult", 1);
}

void Globals::LostGame() {
  Globals& hub = Instance();
  lost = true;
  paused = true;
  EndLevel();
  SetActive(hub.endLevel, true);
  EndScreen(*hub.endLevel).ShowDefeat();
  engine::PlayerPrefs::SetInt("lastLevelResult", 2);
}

void Globals::PlayerDied() {
  Globals& hub = Instance();
  // A full pause without EndLevel: the enemies stay where they are, so the fight can go on after a
  // revival.
  SetPause(true, 0.0f);
  SetActive(hub.reviveScreen, true);
}

void Globals::FinishCurrentGame() {
  SavePlayerPrefs();
}

void Globals::MainMenu() {
  SavePlayerPrefs();
  engine::SceneManager::LoadScene("menu_new");
}

engine::Routine Globals::LoadMainMenu() {
  FinishCurrentGame();
  engine::PlayerPrefs::SetInt("LoadMenu", 1);
  ShowLoading(loadingUI.get(), true);
  // The wait below counts game time. Coming from a panel with the time scale at 0 it would never
  // end, so time has to run again first. ReloadDungeon1 and NextLevel do the same.
  engine::Time::set_timeScale(1.0f);
  co_await engine::WaitForSeconds{kLoadingWait};
  engine::SceneManager::LoadScene("menu_new");
}

engine::Routine Globals::ReloadDungeon1() {
  FinishCurrentGame();
  ShowLoading(loadingUI.get(), true);
  engine::Time::set_timeScale(1.0f);
  co_await engine::WaitForSeconds{kLoadingWait};
  engine::SceneManager::LoadScene("dungeon 1");
}

engine::Routine Globals::NextLevel() {
  SavePlayerPrefs();
  ShowLoading(loadingUI.get(), true);
  engine::Time::set_timeScale(1.0f);
  co_await engine::WaitForSeconds{kLoadingWait};
  // Once, the newly opened survival mode is shown on the title scene.
  if (engine::PlayerPrefs::GetInt("totalStars", 0) >= Constants::SurvivalReqStars &&
      engine::PlayerPrefs::GetInt("showedSurvival", 0) == 0) {
    // Marked before the scene changes, so the detour happens once: the first level end with enough
    // stars goes to "menu_new", later ones straight to "dungeon 1".
    engine::PlayerPrefs::SetInt("showedSurvival", 1);
    engine::SceneManager::LoadScene("menu_new");
  } else {
    engine::SceneManager::LoadScene("dungeon 1");
  }
}
