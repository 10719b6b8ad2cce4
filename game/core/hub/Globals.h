#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GAME_MODE.h"
#include "game/core/hub/MUSIC_TYPE.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/AudioClip.h"

class ButtonAction;
class EnemySpawnPoint;
class IAP;
class PlayerController;
class UIGrid;
class UILabel;
struct DamageInfo;
struct LaunchPoint;

namespace engine {
class AudioListener;
class AudioSource;
class CharacterController;
class FieldTable;
class Transform;
}  // namespace engine

// The hub of a run, on the game scene's camera object "_Main Camera". It holds
// the scene-wide state every subsystem reads (mode, pause, the level's
// counters, the hero, the pools) in statics that outlive the scene, starts the
// level of the chosen mode when the scene starts, and answers the named
// messages that the level, the modes and the screens send to the camera.
//
// The static operations reach the scene's panels through `m_instance`, which
// reads as none once the game scene is gone: they throw a null-reference
// error then rather than touch a panel of an unloaded scene.
class Globals : public engine::Behaviour {
  ENGINE_COMPONENT(Globals, engine::Behaviour)

 public:
  using Slots = std::vector<engine::Ref<engine::GameObject>>;

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  // ---- Tables and names -----------------------------------------------------

  static constexpr int32_t MAX_ENEMIES_ON_SCREEN = 12;
  static constexpr int32_t MAX_ARROWS = 4;
  static constexpr int32_t MAX_CHESTS = 9;
  static constexpr int32_t MAX_OGRES_ON_SCREEN = 2;
  static constexpr int32_t MAX_GOBLIN_ARCHERS_ON_SCREEN = 2;
  static constexpr int32_t MAX_SKELETONS_ON_SCREEN = MAX_ENEMIES_ON_SCREEN;
  static constexpr int32_t TOTAL_SKELETON_TYPES = 14;
  static constexpr int32_t LEVELS_TOTAL = 12;
  static inline const std::string LEVELS_PREF_NAME = "Level";
  static constexpr int32_t WEAPONS_TOTAL = 4;
  static inline const std::string WEAPONS_PREF_NAME = "Weapon";
  static constexpr std::array<int32_t, 4> WEAPONS_PRICE = {0, 400, 600, 800};
  static constexpr int32_t EXTRA_FEMALE_PRICE = 4000;
  static inline const std::string BTN_MUSIC_ON = "Music On";
  static inline const std::string BTN_MUSIC_OFF = "Music Off";
  static inline const std::string BTN_SFX_ON = "SFx On";
  static inline const std::string BTN_SFX_OFF = "SFx Off";
  static inline const std::string BTN_FEMALE_UNLOCK =
      "Unlock  @ " + std::to_string(EXTRA_FEMALE_PRICE);
  static inline const std::string BTN_FEMALE = "Female Warrior";
  static inline const std::string TXT_BALANCE = "Your Balance: @ ";
  static inline const std::string ANIM_WALK = "walk";
  static inline const std::string ANIM_RUN = "run";
  static inline const std::string ANIM_JUMP = "jump";
  static inline const std::string ANIM_ATTACK1 = "attack1";
  static inline const std::string ANIM_ATTACK2 = "attack2";
  static inline const std::string ANIM_ATTACK3 = "attack3";
  static inline const std::string ANIM_ATTACK4 = "attack4";
  static inline const std::string ANIM_ATTACK5 = "attack3";
  static inline const std::string ANIM_ATTACK6 = "attack6";
  static inline const std::string ANIM_ATTACK7 = "attack7";
  static inline const std::string ANIM_IDLE = "idle";
  static inline const std::string ANIM_IDLE1 = "idle1";
  static inline const std::string ANIM_IDLE2 = "idle2";
  static inline const std::string ANIM_DEFENCE1 = "defence1";
  static inline const std::string ANIM_HIT1 = "hit1";
  static inline const std::string ANIM_HIT2 = "hit2";
  static inline const std::string ANIM_HIT3 = "hit3";
  static inline const std::string ANIM_DEATH1 = "death1";
  static inline const std::string ANIM_MAGIC = "magic";
  static inline const std::string TAG_FLOOR_COLLIDER = "Floor collider";
  static inline const std::string TAG_PLAYER = "Player";
  static inline const std::string PREFAB_ARROW = "Prefabs/arrow";
  static inline const std::string PREFAB_CHEST = "Prefabs/chest";
  static inline const std::string PREFAB_CHEST_BOSS = "Prefabs/chest_Boss";
  static inline const std::string PREFAB_WARRIOR = "Prefabs/warrior_opt";
  static inline const std::string PREFAB_GIRL_WARRIOR = "Prefabs/girl_warrior";
  // Ids of the social game network: deployment settings.
  static std::string SOCIAL_LD_KILLS();
  static std::string SOCIAL_LD_GOLD_COLLECTED();
  static std::array<std::string, 6> SOCIAL_ACHIEVEMENTS();
  static std::string SOCIAL_ACHIEVEMENTS_FEMALE();
  static std::string SOCIAL_ACHIEVEMENTS_END_1();
  static constexpr std::array<int32_t, 6> SOCIAL_ACHIEVEMENTS_KILLS = {10, 20, 60, 150, 1000, 4000};
  static inline const std::array<std::string, 4> SOCIAL_ACHIEVEMENTS_MESSAGE = {
      "Blue wave explosion unlocked!\n\n Use it to damage enemies near you.", "",
      "Pink whirlwind unlocked!\n\n It is similar to blue wave, but causes bigger damage.",
      "Lightning bolts unlocked!\n\n Bolts will hit all enemies, regardless where they are."};
  // Saved by nothing but the quit handler, which clears it.
  static inline const std::string SOCIAL_SHARE_KEY = "socialShared";

  // ---- Scene-wide state -------------------------------------------------------

  static inline engine::Ref<Globals> m_instance;
  static inline GAME_MODE gameMode = GAME_MODE::DUNGEON;
  // Refuses enemy spawns and the automatic pause on leaving the application.
  static inline bool paused = false;
  static inline bool lost = false;
  static inline int32_t level = 1;
  static inline int32_t score = 0;
  static inline int32_t levelKills = 0;
  static inline int32_t levelGold = 0;
  static inline int32_t levelTotalEnemies = 0;
  // Campaign spawns not yet released.
  static inline int32_t enemiesActive = 0;
  static inline int32_t currentAchievement = 0;
  static inline int32_t currentAchievementScore = 0;
  static inline std::vector<bool> weaponsUnlocked;
  // While set, the hero skips its control step.
  static inline bool weaponsMenuActive = false;
  static inline bool achievementUnlocked = false;
  static inline engine::Ref<engine::GameObject> thePlayer;
  static inline engine::Ref<PlayerController> thePlayerController;
  static inline engine::Ref<engine::GameObject> arrowTarget;
  static inline engine::Ref<engine::GameObject> portal;
  static inline engine::Ref<engine::GameObject> PointsText;
  static inline engine::Ref<engine::GameObject> achievementMsg;
  static inline engine::Ref<engine::GameObject> spawnEffect;
  static inline engine::Ref<engine::AudioListener> audioListener;
  static inline engine::Ref<engine::AudioSource> audioSource;
  static inline bool musicOn = true;
  static inline bool sfxOn = true;
  static inline std::string musicBtnTxt = BTN_MUSIC_ON;
  static inline std::string sfxBtnTxt = BTN_SFX_ON;
  // The on-screen enemy slots; the hero's skills keep this very array.
  static inline Slots enemies;
  static inline Slots arrows;
  static inline Slots chests;
  static inline engine::Ref<engine::GameObject> bossChest;
  static inline engine::Ref<IAP> iap;
  static inline std::shared_ptr<ButtonAction> actionOK;
  static inline std::shared_ptr<ButtonAction> actionCancel;

  // ---- Scene values -----------------------------------------------------------

  engine::Ref<engine::GameObject> pauseMenu;
  engine::Ref<engine::GameObject> storeButton;
  engine::Ref<engine::GameObject> pauseMenuMainMenuButton;
  engine::Ref<engine::GameObject> pauseMenuQuitButton;
  engine::Ref<engine::GameObject> store;
  engine::Ref<engine::GameObject> worldSelect;
  engine::Ref<engine::GameObject> tournamentStore;
  engine::Ref<engine::GameObject> statUpgrade;
  engine::Ref<engine::GameObject> warriorButton;
  engine::Ref<engine::GameObject> endLevel;
  engine::Ref<engine::GameObject> reviveScreen;
  engine::Ref<engine::GameObject> itemSlots;
  engine::Ref<engine::GameObject> itemForge;
  engine::Ref<engine::GameObject> textOverlay;
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<engine::GameObject> loadingUI;
  engine::Ref<engine::GameObject> fakeLoadingUI;
  engine::Ref<engine::GameObject> storeNextButton;
  engine::Ref<UIGrid> pauseMenuGrid;
  engine::Ref<UILabel> SFXButtonLabel;
  engine::Ref<UILabel> MusicButtonLabel;
  engine::Ref<UILabel> balanceTxt;
  engine::Ref<UILabel> balanceLabel;
  engine::Ref<UILabel> killsLabel;
  engine::Ref<UILabel> starsLabel;
  engine::Ref<UILabel> tournamentGoldLabel;
  engine::Ref<UILabel> tournamentGemsLabel;

  std::vector<engine::AudioClip> dungeonMusics;
  engine::AudioClip bossRoomMusic;
  engine::AudioClip victoryAudio;
  engine::AudioClip defeatAudio;

  // The hub's own template list, cleared when a level's templates are asked
  // for; the pool is made from the level record's list (DungeonLevelInfo).
  std::vector<std::vector<engine::Ref<engine::GameObject>>> enemiesPrefabs;
  // Per group, per variant, `maxTotalEnemies` instances (none where a
  // template was missing).
  std::vector<std::vector<Slots>> enemiesPool;
  engine::Ref<engine::GameObject> bossPool;
  // Instances made per variant, and how many of them a spawn searches.
  int32_t maxTotalEnemies = 4;
  int32_t maxTotalEnemiesScreen = 4;

  engine::Ref<engine::GameObject> dungeonGO;
  engine::Ref<engine::GameObject> survivalGO;
  engine::Ref<engine::GameObject> tournamentGO;
  engine::Ref<engine::GameObject> mapCamera;

  bool m_warned = false;

  // ---- Start-up, saved counters, messages (the hub's own) -----------------------

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;

  static void LoadPlayerPrefs();
  static void SavePlayerPrefs();
  static void ResetPlayerPrefs();
  void ResetLevelMetrics();
  void StoreButton(bool active);
  static void ShowLoading(engine::GameObject* loading, bool show);
  engine::Routine FirstPlayFakeLoading();
  void CheckOfferWall() {}
  static void CheckAchievement() {}
  static void TestAllSkeletons() {}

  // ---- Pools ----------------------------------------------------------------

  void DungeonSetEnemiesPrefabs();
  void PreloadBoss(std::string bossName);
  void SetBossAvailable(engine::GameObject* exitRoom);
  void PreloadEnemies();
  void UnloadEnemies();
  void UnloadBoss();
  void InitChests();
  static bool ActivateBoss(const engine::Vector3& pos, EnemySpawnPoint* spawnPoint);
  static bool ActivateEnemy(const engine::Vector3& pos, const engine::Vector3& spawnSize,
                            const std::vector<int32_t>& enemyType, EnemySpawnPoint* spawnPoint);
  static void DeactivateEnemy(engine::GameObject* enemy);
  static void NotifyWayPoint(engine::Transform* pos);
  static void ActivateArrow(const LaunchPoint& launchPoint,
                            engine::CharacterController* enemyController,
                            const DamageInfo& damageInfo, const engine::AudioClip& audio);
  static engine::GameObject* GetChest(bool isBoss);
  static void RemoveChests();

  // ---- Pause, screens and level end -----------------------------------------

  void PauseGame();
  void UnpauseGame();
  void SimplePause();
  void SimpleResume();
  void ResumeGame();
  void ShowStore();
  void ShowStoreFromGame();
  void StoreBackButton();
  void ShowWorldSelect();
  void ShowUpgrade();
  void ShowUpgrade(bool isEndLevel);
  void WarriorButton();
  void ShowForge(engine::GameObject* storeItem);
  void ShowItemSlots(bool show);
  void ActivateStore(bool flag);
  static void LevelCleared(int32_t levelStars);
  static void LostGame();
  static void PlayerDied();
  void FinishCurrentGame();
  void MainMenu();
  engine::Routine LoadMainMenu();
  engine::Routine ReloadDungeon1();
  engine::Routine NextLevel();

  // ---- Score, gold, overlay texts, music --------------------------------------

  static void AddScore(int32_t x);
  static void AddGold(int32_t x, bool source);
  static void AddGem(int32_t x, bool source);
  void AddFreeGold(int32_t x);
  void UpdateGoldUI();
  static void ShowOverlayText(const std::string& text, float duration);
  static void ShowOverlayText(const std::string& text);
  void ShowOverlayTextReceiver(std::string text);
  static void RemoveOverlayText();
  void BossRoomEnter();
  static void ChangeMusic(MUSIC_TYPE type);
  void StartMusic();
  static void SetMusic(bool newState);
  static void SetSfx(bool newState);
  void PauseSFXOptions();
  void PauseMusicOptions();
  static void SetAudioSource(engine::AudioSource* source);
  static void SetLabel(UILabel* label, const std::string& text);
  void UpdateWarriorFaceDraw();
  void FreeGold();
  void FreeGoldReceived(int32_t gold);
  void InitIAP();
  void PurchasePack1();
  void PurchasePack2();
  void PurchasePack3();
  void PurchasedItemPack(int32_t pack);
  void ReviewYes();
  void ReviewNo();

 private:
  // The hub of the loaded game scene; throws a null-reference error without one.
  static Globals& Instance();
  // Both pause parts at once.
  static void SetPause(bool pause, float timeScale);
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
  // Sends "DisableFireball" to every flying projectile and empties the level's pools.
  static void EndLevel();
  // Turns a spawned enemy about its own vertical axis by its angle to the
  // hero plus a half turn.
  static void FaceHero(engine::GameObject& enemy);
  // Arms the gold of a pack and buys its product; `pack` indexes the gold packs.
  void BuyGoldPack(size_t pack, const std::string& productID);
};
