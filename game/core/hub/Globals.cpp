/*
 * Runs a game scene from one hub component and keeps the state that the rest of the game shares in
 * class-wide variables. Awake publishes the instance and removes the unused hero; Start then finds
 * the scene's objects, prepares the current mode, fills the arrow pool, clears the level's
 * counters and decides which panels and buttons show. Mode objects are driven by named messages,
 * and buttons reach the hub the same way. Because the shared variables outlive a scene, Start has
 * to reset those that belong to a single level.
 */
#include "game/core/hub/Globals.h"

#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/SmoothFollow.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/services/shop/IAP.h"
#include "game/ui/popup/ButtonAction.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "utility/DebugU.h"

ENGINE_REGISTER_COMPONENT(Globals);

namespace {

// Drops the references to scene objects and puts the counters and switches back to their starting
// values.
const engine::StaticsRegistration kReset{"Globals", [] {
                                           Globals::m_instance = nullptr;
                                           Globals::gameMode = GAME_MODE::DUNGEON;
                                           Globals::paused = false;
                                           Globals::lost = false;
                                           Globals::level = 1;
                                           Globals::score = 0;
                                           Globals::levelKills = 0;
                                           Globals::levelGold = 0;
                                           Globals::levelTotalEnemies = 0;
                                           Globals::enemiesActive = 0;
                                           Globals::currentAchievement = 0;
                                           Globals::currentAchievementScore = 0;
                                           Globals::weaponsUnlocked.clear();
                                           Globals::weaponsMenuActive = false;
                                           Globals::achievementUnlocked = false;
                                           Globals::thePlayer = nullptr;
                                           Globals::thePlayerController = nullptr;
                                           Globals::arrowTarget = nullptr;
                                           Globals::portal = nullptr;
                                           Globals::PointsText = nullptr;
                                           Globals::achievementMsg = nullptr;
                                           Globals::spawnEffect = nullptr;
                                           Globals::audioListener = nullptr;
                                           Globals::audioSource = nullptr;
                                           // The two switches and their button texts are reset
                                           // together so that the labels agree with the state.
                                           Globals::musicOn = true;
                                           Globals::sfxOn = true;
                                           Globals::musicBtnTxt = Globals::BTN_MUSIC_ON;
                                           Globals::sfxBtnTxt = Globals::BTN_SFX_ON;
                                           Globals::enemies.clear();
                                           Globals::arrows.clear();
                                           Globals::chests.clear();
                                           Globals::bossChest = nullptr;
                                           Globals::iap = nullptr;
                                           Globals::actionOK = nullptr;
                                           Globals::actionCancel = nullptr;
                                         }};

constexpr const char* kCharacterKey = "character";

std::string Setting(std::string_view key) {
  return engine::Settings::GetString(key, "");
}

}  // namespace

std::string Globals::SOCIAL_LD_KILLS() {
  return Setting("social_leaderboard_kills");
}
std::string Globals::SOCIAL_LD_GOLD_COLLECTED() {
  return Setting("social_leaderboard_gold");
}
// Builds the list afresh on each call. The setting names count from 1 while the array counts from
// 0, so ids[0] comes from "social_achievement_kills_1" and ids[5] from
// "social_achievement_kills_6".
std::array<std::string, 6> Globals::SOCIAL_ACHIEVEMENTS() {
  std::array<std::string, 6> ids;
  for (size_t i = 0; i < ids.size(); ++i) {
    ids[i] = Setting("social_achievement_kills_" + std::to_string(i + 1));
  }
  return ids;
}
std::string Globals::SOCIAL_ACHIEVEMENTS_FEMALE() {
  return Setting("social_achievement_female");
}
std::string Globals::SOCIAL_ACHIEVEMENTS_END_1() {
  return Setting("social_achievement_end_1");
}

// Each string is the name under which content sets the member. A member can be renamed freely, but
// changing its string means changing the content too.
void Globals::DeclareFields(engine::FieldTable& fields) {
  fields.Add("pauseMenu", &Globals::pauseMenu);
  fields.Add("storeButton", &Globals::storeButton);
  fields.Add("pauseMenuMainMenuButton", &Globals::pauseMenuMainMenuButton);
  fields.Add("pauseMenuQuitButton", &Globals::pauseMenuQuitButton);
  fields.Add("store", &Globals::store);
  fields.Add("worldSelect", &Globals::worldSelect);
  fields.Add("tournamentStore", &Globals::tournamentStore);
  fields.Add("statUpgrade", &Globals::statUpgrade);
  fields.Add("warriorButton", &Globals::warriorButton);
  fields.Add("endLevel", &Globals::endLevel);
  fields.Add("reviveScreen", &Globals::reviveScreen);
  fields.Add("itemSlots", &Globals::itemSlots);
  fields.Add("itemForge", &Globals::itemForge);
  fields.Add("textOverlay", &Globals::textOverlay);
  fields.Add("tutorial", &Globals::tutorial);
  fields.Add("loadingUI", &Globals::loadingUI);
  fields.Add("fakeLoadingUI", &Globals::fakeLoadingUI);
  fields.Add("storeNextButton", &Globals::storeNextButton);
  fields.Add("pauseMenuGrid", &Globals::pauseMenuGrid);
  fields.Add("SFXButtonLabel", &Globals::SFXButtonLabel);
  fields.Add("MusicButtonLabel", &Globals::MusicButtonLabel);
  fields.Add("balanceTxt", &Globals::balanceTxt);
  fields.Add("balanceLabel", &Globals::balanceLabel);
  fields.Add("killsLabel", &Globals::killsLabel);
  fields.Add("starsLabel", &Globals::starsLabel);
  fields.Add("tournamentGoldLabel", &Globals::tournamentGoldLabel);
  fields.Add("tournamentGemsLabel", &Globals::tournamentGemsLabel);
  fields.Add("dungeonMusics", &Globals::dungeonMusics);
  fields.Add("bossRoomMusic", &Globals::bossRoomMusic);
  fields.Add("victoryAudio", &Globals::victoryAudio);
  fields.Add("defeatAudio", &Globals::defeatAudio);
  fields.Add("maxTotalEnemies", &Globals::maxTotalEnemies);
  fields.Add("maxTotalEnemiesScreen", &Globals::maxTotalEnemiesScreen);
}

// Senders use these strings, and the compiler does not check them. Removing an entry that looks
// unused can silence a button or a message from another object.
void Globals::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      // Named messages of the level, the modes and the screens.
      {"DungeonSetEnemiesPrefabs", &Globals::DungeonSetEnemiesPrefabs},
      {"PreloadBoss", &Globals::PreloadBoss},
      {"SetBossAvailable", &Globals::SetBossAvailable},
      {"PreloadEnemies", &Globals::PreloadEnemies},
      {"InitChests", &Globals::InitChests},
      {"ResetLevelMetrics", &Globals::ResetLevelMetrics},
      {"ShowStore", &Globals::ShowStore},
      {"ResumeGame", &Globals::ResumeGame},
      {"NextLevel", &Globals::NextLevel},
      {"LoadMainMenu", &Globals::LoadMainMenu},
      {"SimplePause", &Globals::SimplePause},
      {"SimpleResume", &Globals::SimpleResume},
      {"StoreButton", &Globals::StoreButton},
      {"ShowItemSlots", &Globals::ShowItemSlots},
      {"ShowForge", &Globals::ShowForge},
      {"BossRoomEnter", &Globals::BossRoomEnter},
      {"ShowOverlayTextReceiver", &Globals::ShowOverlayTextReceiver},
      {"UpdateGoldUI", &Globals::UpdateGoldUI},
      {"ReviewYes", &Globals::ReviewYes},
      {"ReviewNo", &Globals::ReviewNo},
      // What the scene's buttons name.
      {"PauseGame", &Globals::PauseGame},
      {"UnpauseGame", &Globals::UnpauseGame},
      {"MainMenu", &Globals::MainMenu},
      {"ReloadDungeon1", &Globals::ReloadDungeon1},
      {"ShowStoreFromGame", &Globals::ShowStoreFromGame},
      {"StoreBackButton", &Globals::StoreBackButton},
      {"ShowWorldSelect", &Globals::ShowWorldSelect},
      {"WarriorButton", &Globals::WarriorButton},
      {"PauseSFXOptions", &Globals::PauseSFXOptions},
      {"PauseMusicOptions", &Globals::PauseMusicOptions},
      {"FreeGold", &Globals::FreeGold},
      {"PurchasePack1", &Globals::PurchasePack1},
      {"PurchasePack2", &Globals::PurchasePack2},
      {"PurchasePack3", &Globals::PurchasePack3},
  });
}

// Usable only after Awake has set m_instance; code that may run earlier has to test m_instance
// itself.
Globals& Globals::Instance() {
  return *engine::Require(m_instance.get(), "Globals.m_instance");
}

// For panels the scene is expected to have. ShowLoading below is the tolerant counterpart and
// ignores a null object.
void Globals::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  engine::Require(object.get(), "a panel of the game-scene hub")->SetActive(active);
}

void Globals::ShowLoading(engine::GameObject* loading, bool show) {
  if (loading != nullptr) loading->SetActive(show);
}

// ---- Creation and start ---------------------------------------------------------

void Globals::Awake() {
  // The newest hub takes over, so after a scene change Instance refers to the hub of the new
  // scene.
  m_instance = this;
  // Exactly one hero variant stays: the one the title menu's choice names.
  const bool male = engine::PlayerPrefs::GetInt(kCharacterKey, 1) == 1;
  // A choice of 1, or none saved, removes "girl_warrior" and keeps "warrior_opt"; any other value
  // does the reverse. It happens in Awake because Start looks the hero up by tag and should find
  // the one that stays.
  if (engine::GameObject* other = engine::GameObject::Find(male ? "girl_warrior" : "warrior_opt")) {
    engine::Object::Destroy(other);
  }
}

void Globals::Start() {
  // 1.
  ShowLoading(loadingUI.get(), false);
  // 2.
  thePlayer = engine::GameObject::FindWithTag(TAG_PLAYER);
  // The hero is required here, so a scene run by this hub must contain an object with the player
  // tag.
  thePlayerController = engine::Require(thePlayer.get(), "the hero (tag \"Player\")")
                            ->GetComponent<PlayerController>();
  arrowTarget = engine::GameObject::FindWithTag("ArrowTarget");
  // 3.
  LoadPlayerPrefs();
  // 4. Narrow screens show less around the hero, so the camera backs off.
  const engine::Camera* camera = GetComponent<engine::Camera>();
  // The camera is looked for on the hub's own object; without one this step is skipped and
  // SmoothFollow need not exist.
  if (camera != nullptr && camera->aspect() <= Constants::ASPECT_RATIO_3_4) {
    SmoothFollow& follow =
        *engine::Require(SmoothFollow::m_instance.get(), "SmoothFollow.m_instance");
    // Added to the values already set on the follower rather than replacing them, so its own
    // tuning is kept.
    follow.m_distance += 5.0f;
    follow.m_height += 5.0f;
  }
  // 5.
  dungeonGO = engine::GameObject::Find("Dungeon");
  // Any of the three may be absent. Only the one that the current mode needs is required, in the
  // switch below.
  survivalGO = engine::GameObject::Find("Survival");
  tournamentGO = engine::GameObject::Find("Tournament");
  // 6.
  switch (gameMode) {
    case GAME_MODE::DUNGEON: {
      engine::GameObject& dungeon = *engine::Require(dungeonGO.get(), "\"Dungeon\"");
      // The worlds are loaded before Initialize, and the enemy prefabs are set after both.
      // Messages keep this hub independent of the mode's class.
      dungeon.SendMessage("LoadWorldsXML");
      dungeon.SendMessage("Initialize");
      DungeonSetEnemiesPrefabs();
      break;
    }
    case GAME_MODE::SURVIVAL:
      engine::Require(survivalGO.get(), "\"Survival\"")->SendMessage("PrepareSurvival");
      // The store button is hidden in survival and in both kinds of tournament; dungeon mode
      // leaves it as it is here.
      StoreButton(false);
      break;
    case GAME_MODE::TOURNAMENT:
    case GAME_MODE::CASH_TOURNAMENT:
      engine::Require(tournamentGO.get(), "\"Tournament\"")->SendMessage("Init");
      StoreButton(false);
      break;
    // These two modes need no preparation from the hub.
    case GAME_MODE::MULTIPLAYER:
    case GAME_MODE::ARCADE:
      break;
  }
  // 7.
  enemies.assign(MAX_ENEMIES_ON_SCREEN, nullptr);
  // The pool has a fixed size and starts with empty slots, which also drops references to arrows
  // of the previous scene.
  arrows.assign(MAX_ARROWS, nullptr);
  // If the template is missing, the error is logged and the slots stay null, so code that takes an
  // arrow from the pool has to expect an empty slot.
  if (engine::GameObject* arrow = engine::Resources::Load(PREFAB_ARROW)) {
    for (auto& slot : arrows) {
      slot = engine::Instantiate(*arrow);
      // Each copy is switched off as soon as it is made, so the pool starts idle.
      slot->SendMessage("DisableFireball");
    }
  } else {
    engine::Debug::LogError("Projectile template \"" + PREFAB_ARROW + "\" is missing", this);
  }
  // 8.
  InitChests();
  // 9.
  PointsText = engine::GameObject::Find("_points");
  // The reference is taken before the object is hidden, so it can be shown again through the
  // static.
  achievementMsg = engine::GameObject::Find("_achievementMsg");
  if (achievementMsg) achievementMsg->SetActive(false);
  // 10.
  paused = false;
  // A pause left over from the previous scene would otherwise carry into this one, since `paused`
  // is class-wide.
  engine::Time::set_timeScale(1.0f);
  lost = false;
  // Runs after the mode's preparation and InitChests, so anything those steps added to the four
  // level counters is discarded here.
  ResetLevelMetrics();
  // 11.
  audioListener = GetComponent<engine::AudioListener>();
  audioSource = GetComponent<engine::AudioSource>();
  // The player's choice is kept in a static across scenes and has to be applied again to the new
  // one.
  SetSfx(sfxOn);
  mapCamera = engine::GameObject::Find("_MapCamera");
  StartMusic();
  UpdateGoldUI();
  // 12.
  if (gameMode != GAME_MODE::ARCADE) {
    // SetActive requires the panel to exist, so leaving arcade out spares that mode from having
    // these two.
    SetActive(statUpgrade, false);
    SetActive(itemForge, false);
  }
  // 13.
  const bool firstGame = engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0) == 0;
  // On later games the panels follow the mode: dungeon opens the world selection, while survival
  // and the tournaments hide both it and the store.
  if (!firstGame) {
    if (gameMode != GAME_MODE::ARCADE) SetActive(fakeLoadingUI, false);
    switch (gameMode) {
      case GAME_MODE::DUNGEON:
        SetActive(tournamentStore, false);
        SetActive(store, false);
        ShowWorldSelect();
        break;
      case GAME_MODE::SURVIVAL:
      case GAME_MODE::TOURNAMENT:
      case GAME_MODE::CASH_TOURNAMENT:
        SetActive(worldSelect, false);
        SetActive(store, false);
        break;
      case GAME_MODE::MULTIPLAYER:
      case GAME_MODE::ARCADE:
        break;
    }
  } else {
    // A first game skips the world selection. The loading panel covers the screen while the
    // routine presses the store's next button for the player.
    StartCoroutine("FirstPlayFakeLoading", FirstPlayFakeLoading());
    SetActive(worldSelect, false);
    SetActive(tournamentStore, false);
  }
  // 14.
  UpdateWarriorFaceDraw();
  // 15.
  if (firstGame && engine::PlayerPrefs::GetInt(Constants::TUTORIAL_KEY, 0) <= 8) StoreButton(false);
  // 16.
  const bool mainMenuButton = gameMode == GAME_MODE::DUNGEON || gameMode == GAME_MODE::SURVIVAL ||
                              gameMode == GAME_MODE::ARCADE;
  // Exactly one of the two buttons shows. Dungeon, survival and arcade offer the main menu; the
  // tournaments and multiplayer offer quitting instead.
  SetActive(pauseMenuMainMenuButton, mainMenuButton);
  SetActive(pauseMenuQuitButton, !mainMenuButton);
  // Has to follow the two calls above, so that the grid is laid out with the final choice of
  // buttons.
  engine::Require(pauseMenuGrid.get(), "Globals.pauseMenuGrid")->Reposition();
  // 17.
  if constexpr (Constants::DEBUG) {
    // The label shows kills over total, so 3 kills out of 20 read "3/20". It may be absent, and it
    // need not handle the message.
    if (engine::GameObject* label = engine::GameObject::Find("LabelEnemyDebugger")) {
      label->SendMessage("Init",
                         std::to_string(levelKills) + "/" + std::to_string(levelTotalEnemies),
                         engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

engine::Routine Globals::FirstPlayFakeLoading() {
  SetActive(fakeLoadingUI, true);
  // The wait lets the rest of Start finish before the button is pressed; without it the press
  // could act on a scene still being set up.
  co_await engine::WaitForFixedUpdate{};
  engine::Require(storeNextButton.get(), "Globals.storeNextButton")->SendMessage("Send");
  SetActive(fakeLoadingUI, false);
}

void Globals::Update() {
  // Limits the log line to one per component instead of one per frame.
  if (!m_warned) {
    engine::Debug::Log("DEBUG EDITOR", this);
    m_warned = true;
  }
  // The developer key mints a currency sold for real money, so it answers only
  // in the editor with the debug switch on.
  if (engine::Application::isEditor() && Brumel::DebugU::enabled() &&
      engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) {
    // The key answers once per press, so holding it down does not keep adding.
    AddGold(100000, false);
    AddGem(1000, false);
  }
}

// ---- Saved counters ----------------------------------------------------------------

void Globals::LoadPlayerPrefs() {
  currentAchievement = engine::PlayerPrefs::GetInt("Current Achievement", 0);
  // The index comes from the save, so it is checked before it is used on the table. Outside the
  // table, currentAchievementScore keeps the value it had.
  if (currentAchievement >= 0 &&
      currentAchievement < static_cast<int32_t>(SOCIAL_ACHIEVEMENTS_KILLS.size())) {
    currentAchievementScore = SOCIAL_ACHIEVEMENTS_KILLS[static_cast<size_t>(currentAchievement)];
  }
  score = engine::PlayerPrefs::GetInt("score", 0);
  level = engine::PlayerPrefs::GetInt("level", 1);
  // Refilled to a fixed size with every weapon locked, so calling this again cannot lengthen the
  // list or keep an old unlock.
  weaponsUnlocked.assign(WEAPONS_TOTAL, false);
  for (int32_t i = 0; i < WEAPONS_TOTAL; ++i) {
    // Each weapon has its own key, the base name followed by its index. A missing key reads as 0,
    // which means locked, and any other value means unlocked.
    weaponsUnlocked[static_cast<size_t>(i)] =
        engine::PlayerPrefs::GetInt(WEAPONS_PREF_NAME + std::to_string(i), 0) != 0;
  }
}

void Globals::SavePlayerPrefs() {
  engine::PlayerPrefs::SetInt("score", score);
  // Taken through Profile::gold(), which loads the balance if nothing has yet; reading m_gold
  // directly could write 0 over the saved gold. The key is the same one Profile uses.
  engine::PlayerPrefs::SetInt("gold", Profile::gold());
}

// Leaves the wallet and the unlocked weapons alone.
void Globals::ResetPlayerPrefs() {
  engine::PlayerPrefs::SetInt("score", 0);
  score = 0;
  level = 1;
  engine::PlayerPrefs::SetInt("Current Achievement", 0);
  currentAchievement = 0;
}

void Globals::OnApplicationQuit() {
  SavePlayerPrefs();
  // Cleared at the end of a run, so the next launch starts with the share flag at 0.
  engine::PlayerPrefs::SetInt(SOCIAL_SHARE_KEY, 0);
}

// The four counters are cleared together, so that kills are never compared with the enemy total of
// another level. Start calls it, and so can others by message.
void Globals::ResetLevelMetrics() {
  enemiesActive = 0;
  levelKills = 0;
  levelGold = 0;
  levelTotalEnemies = 0;
}

// Goes through SetActive, so the scene must have the button even in modes that only hide it.
void Globals::StoreButton(bool active) {
  SetActive(storeButton, active);
}
