#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/GAME_MODE.h"
#include "game/core/PromoProduct.h"
#include "game/core/items/ItemCost.h"

// The game's fixed settings, read everywhere. Only gameMode, tutorialItemEquiped
// and tutorialSkillEquiped change while the game runs.
//
// The configuration of outside services (their ids, keys, secrets and
// addresses) is not kept here: each such entry is a function that reads its
// deployment setting (engine::Settings), so no key or secret lives in code.
class Constants {
 public:
  Constants() = delete;

  enum class GAME_MODE : int32_t {
    DUNGEON = 0,
    SURVIVAL = 1,
    TOURNAMENT = 2,
    CASH_TOURNAMENT = 3,
    MULTIPLAYER = 4,
  };

  // The flavour of the real-money shop. NONE has no real-money purchases (its shop
  // sells gems for gold instead of packs).
  enum class IAP_VERSIONS : int32_t { REGULAR = 0, FRANCE = 1, BAZAAR = 2, NONE = 3 };

  // --- Build and edition switches -------------------------------------------

  static constexpr bool CHEATS_ON = false;
  static constexpr bool DEBUG = false;
  static constexpr bool GENERATING_DEBUG = false;
  static constexpr bool ACHIEVEMENT_DEBUG = false;
  static constexpr bool SERVICES_MENU_DEBUG = false;
  static constexpr bool QUESTS_DEBUG = false;
  static constexpr bool CHALLENGE_DEBUG = false;
  static constexpr bool KEYBOARD_INPUT_MOVEMENT = false;
  static constexpr bool UNDERGROUND = false;
  static constexpr bool FRANCE_VERSION = false;
  // The partner edition; several switches and amounts below follow from it.
  static constexpr bool ZQ_VERSION = false;
  static constexpr bool PAID_VERSION = false;
  static constexpr bool ADS_BUTTON = !ZQ_VERSION;
  static constexpr IAP_VERSIONS IAP_VERSION =
      ZQ_VERSION ? IAP_VERSIONS::NONE : IAP_VERSIONS::REGULAR;
  static constexpr bool PERIODIC_ADS = !ZQ_VERSION;
  static constexpr bool FREE_GOLDBUTTON = true;
  static constexpr bool USE_PLAYEVENTS = !ZQ_VERSION && IAP_VERSION != IAP_VERSIONS::BAZAAR;
  static constexpr bool ONLY_GOLD = false;
  static constexpr bool USE_OFFER_BANNERS = false;
  static inline const std::string BUILDFLAGS = "(F)";
  static constexpr bool TOURNAMENT_SERVICE_ENABLED = false;
  static constexpr bool USE_GAMESERVICES = true;
  static inline const std::string BUILDVERSION = "2.0.8";
  static constexpr bool USE_ACHIEVEMENTS = true;
  static constexpr bool USE_SHAREAPP = !ZQ_VERSION;
  static constexpr bool USE_RATE = !ZQ_VERSION;
  // The game's page in the platform store.
  static std::string STOREURL();
  static constexpr bool useRag = true;

  // --- Written while the game runs ------------------------------------------

  static inline GAME_MODE gameMode = GAME_MODE::DUNGEON;
  static inline bool tutorialItemEquiped = false;
  static inline bool tutorialSkillEquiped = false;

  // --- Wallet, rewards and timing -------------------------------------------

  static constexpr int32_t START_GOLD_AMOUNT = ZQ_VERSION ? 1000 : 440;
  static constexpr int32_t START_GEM_AMOUNT = 3;
  static constexpr int32_t TUTORIAL_GOLD_AMOUNT = ZQ_VERSION ? 6000 : 500;
  static constexpr int32_t TUTORIAL_GEM_AMOUNT = ZQ_VERSION ? 8 : 3;
  static constexpr int32_t BOSS_EXTRA_DROP_MIN = 5;
  static constexpr int32_t BOSS_EXTRA_DROP_MAX = 10;
  static constexpr int32_t GEM_TO_GOLD_RATIO = 200;
  // Seconds between free chests; 0 or less switches free chests off.
  static constexpr int32_t FREE_CHEST_SPAN = 3600;
  static constexpr int32_t VIDEO_GOLD_REWARD = 25;
  static constexpr int32_t PAID_VERSION_AQUIRED_GOLD_MULTIPLIER = 7;
  static constexpr int32_t PAID_VERSION_AQUIRED_GEM_MULTIPLIER = 7;
  static constexpr std::array<int32_t, 3> PAID_VERSION_STAR_GEM_VALUE = {1, 2, 3};
  static constexpr int32_t ZQ_VERSION_AQUIRED_GOLD_MULTIPLIER = 7;
  static constexpr int32_t ZQ_VERSION_AQUIRED_GEM_MULTIPLIER = 7;
  // Gems for each newly earned star of a level, by the star's place.
  static constexpr std::array<int32_t, 3> ZQ_VERSION_STAR_GEM_VALUE = {1, 2, 3};

  // --- Survival and tournament ----------------------------------------------

  static constexpr int32_t SURVIVAL_STARTING_WAVE = 0;
  // Saved total of stars that opens survival; 0 opens it from the start.
  static constexpr int32_t SurvivalReqStars = 0;
  static inline const std::string SURVIVAL_MODE_WORLD_INDEX = "survival";
  static constexpr int32_t SURVIVAL_MAX_ENEMIES = 10;
  static constexpr int32_t SURVIVAL_MAX_REVIVES = 2;
  static constexpr int32_t TOURNAMENT_STARTING_WAVE = 6;
  static constexpr ItemCost TOURNAMENT_WINNER_REWARD{100, ItemCost::CURRENCY_TYPE::Gold};
  static constexpr ItemCost TOURNAMENT_OTHERS_REWARD{20, ItemCost::CURRENCY_TYPE::Gold};
  static constexpr int32_t TOURNAMENT_GAMES_TO_SPECIAL_REWARD = 5;
  static constexpr ItemCost TOURNAMENT_SPECIAL_REWARD{1, ItemCost::CURRENCY_TYPE::Gem};
  static constexpr ItemCost TOURNAMENT_UPGRADE_COST{300, ItemCost::CURRENCY_TYPE::Gold};
  static constexpr ItemCost TOURNAMENT_REDRAW_COST{3, ItemCost::CURRENCY_TYPE::Gem};
  static constexpr ItemCost TOURNAMENT_REVIVE_COST{700, ItemCost::CURRENCY_TYPE::Gold};
  static constexpr int32_t TOURNAMENT_BOSS_GEM_DROP_RATE = 50;
  static constexpr int32_t TOURNAMENT_IN_MATCH_CONSUMABLE_DRAW_QUANTITY = 3;
  static constexpr int32_t TOURNAMENT_REVIVES_MAX_WITH_VIDEO = 1;
  static inline const std::string MULTIPLAYER_VERSION = "1.0";

  // --- Limits and tunables --------------------------------------------------

  static constexpr float BASE_CHARACTER_SPEED = 5.0f;
  // Seconds a hit character shows its hit material.
  static constexpr float HIT_FLASH_DURATION = 0.15f;
  static constexpr int32_t MAX_LEVEL_ENEMIES = 200;
  // Per level, levels per world, worlds: at most 120 stars in all.
  static constexpr int32_t MAX_STARS = 3;
  static constexpr int32_t MAX_LEVELS = 8;
  static constexpr int32_t MAX_WORLDS = 5;
  static constexpr int32_t MAX_ENEMIES_ON_SCREEN = 12;
  static constexpr int32_t MAX_EQUIPPABLE_SKILLS = 4;
  static constexpr int32_t MAX_SKILL_STATS_TO_SHOW_ON_DETAIL = 6;
  static constexpr int32_t MAX_SKILL_STATS_TO_SHOW_ON_UPGRADE = 6;
  static constexpr int32_t MAX_ITEM_STATS_TO_SHOW_ON_FORGE = 3;
  static constexpr int32_t MAX_ITEM_LEVEL = 5;
  static constexpr int32_t MAX_UPGRADABLE_STATS = 5;
  // Seconds an overlay text stays.
  static constexpr float TEXT_OVERLAY_DEFAULT_DURATION = 3.0f;
  // Screens whose width divided by height is at most this get a farther camera.
  static constexpr float ASPECT_RATIO_3_4 = 1.4f;

  // --- Store button states and texts ----------------------------------------

  // The buy button's display states; not the numbering of StoreItem::State.
  static constexpr int32_t STORE_STATE_LOCKED = 0;
  static constexpr int32_t STORE_STATE_AVAILABLE = 1;
  static constexpr int32_t STORE_STATE_OWNED = 2;
  static constexpr int32_t STORE_STATE_EQUIPPED = 3;
  static inline const std::array<std::string, 3> STORE_ITEM_BUTTON = {
      "[000000]@ [00ff00]", "[ffffff]Equip", "[00aaff]Equipped"};

  // --- Shared saved-preference keys -----------------------------------------

  static inline const std::string TUTORIAL_KEY = "TutorialCompletedSteps";
  static inline const std::string FIRST_GAME_KEY = "FirstGame";
  static inline const std::string SURVIVAL_BESTWAVE_KEY = "SurvivalBestWave";
  static inline const std::string SURVIVAL_BESTTIME_KEY = "SurvivalBestTime";
  static inline const std::string SURVIVAL_HIGHSCORE_KEY = "SurvivalHighscore";
  static inline const std::string TOURNAMENT_COMPLETED_GAMES_KEY = "TournamentCompletedGames";
  static inline const std::string TOURNAMENT_DRAW_LOCKED_KEY = "TournamentDrawLocked";
  // Prefix of the saved draw's keys.
  static inline const std::string TOURNAMENT_DRAWN_ITEM_BASE_KEY = "TournamentDrawnItem_";
  static inline const std::string IAP_STARTERPACK_SAVE = "iap_starterPackBought";
  static inline const std::string IAP_STARTERPACK_SHOW = "iap_starterPack_show";
  // Prefix of the achievement counters' keys.
  static inline const std::string ACHIEVEMENTS_KEY_TAG = "Achievem.";

  // --- Achievements ---------------------------------------------------------
  // Row i of each table belongs to the i-th achievement counter: "MonsterKillCount",
  // "GoldColectCount", "GoldSpentCount", "UpgradeGearCount", "UpgradeSkillCount",
  // "PotionsUsedCount", "ScrollRuneUsedCount", "ThreeStarsCount", "TotalStarsCount".

  static constexpr int32_t ACHIEVEMENTS_MAX_STEP = 9;
  static const std::vector<std::array<int32_t, 10>> ACHIEVEMENTS_STEPS;
  static const std::vector<bool> ACHIEVEMENTS_INCREMENTAL;
  static const std::vector<std::array<std::string, 10>> ACHIEVEMENTS_IDs;
  static const std::vector<std::array<std::string, 10>> ACHIEVEMENTS_REWARDS;

  static inline const std::string LEADERBOARD_MONSTERKILL_ID = "LEADERBOARD_KILL01";
  static inline const std::string LEADERBOARD_GOLDCOLECTED_ID = "LEADERBOARD_GOLD01";
  static inline const std::string EVENT_KILL_MONSTER_ID = "EVENT_KILL_MONSTER";

  // --- Real-money shop ------------------------------------------------------

  // Product ids of the gold packs numbered 1, 2 and 4: the third field holds the
  // fourth pack's id.
  static inline const std::string IAP_GOLD_PACK1 = "kx_gold_pack_01";
  static inline const std::string IAP_GOLD_PACK2 = "kx_gold_pack_02";
  static inline const std::string IAP_GOLD_PACK3 = "kx_gold_pack_04";
  static constexpr std::array<int32_t, 6> IAP_GOLD_PACK_VALUE = {2000,  5250,  11000,
                                                                 23000, 60000, 130000};
  static constexpr std::array<int32_t, 6> IAP_GEM_PACK_VALUE = {10, 26, 55, 115, 300, 650};
  // Empty: the starter-pack popup shows a price only when this is set.
  static inline const std::string IAP_STARTERPACK_PRICE;
  static inline const std::array<PromoProduct, 4> IAP_STARTERPACK = {
      PromoProduct{"gold", 2000}, PromoProduct{"gem", 10}, PromoProduct{"cons_potion_hp", 5},
      PromoProduct{"cons_potion_mana", 5}};
  static inline const std::string IAP_CANCEL = "Purchased cancelled.";
  static inline const std::string IAP_PURCHASE_FAIL =
      "We were unable to complete your store request.\n Please make sure you have Internet "
      "connectivity and try again later.";
  static inline const std::string IAP_FAIL = IAP_PURCHASE_FAIL;
  static inline const std::string IAP_SUCCESS = "Purchase completed successfully!";
  static inline const std::string IAP_PURCHASING = "Your store request is being processed ...";
  static inline const std::string GOLD_NOT_ENOUGH_TITLE = "Not enough Gold";
  static inline const std::string GOLD_NOT_ENOUGH =
      "Please buy more Gold or try the \"Free Gold\" option.";
  static inline const std::string BUY_MORE = "Buy more Gold";
  static inline const std::string GEM_NOT_ENOUGH_TITLE = "Not enough Gems";
  static inline const std::string GEM_NOT_ENOUGH =
      "Please buy more Gems or try the \"Free Gems\" option.";
  static inline const std::string GEM_BUY_MORE = "Buy more Gems";

  // --- Offer wall, videos and promotions ------------------------------------

  static inline const std::string OFFERWALL_LEVEL_COMPLETED = "level_complete";
  // Followed by the amount in the free-gold popup.
  static inline const std::string OFFERWALL_RECEIVEDPOINTS = "Gold received from completed offer: ";
  static inline const std::string OFFERWALL_NOTRECEIVED = "Failed to received points.";
  // Address template of the promotion text files; "{0}" stands for the promotion id.
  static std::string PROMO_URL();
  static inline const std::string PROMO_END_GAME_WIN = "level_complete";
  static inline const std::string PROMO_SURVIVAL = "survival";
  static inline const std::string PROMO_TOURNAMENT = "tournament";
  static inline const std::string PROMO_LEVEL_WIN = "promo_level_complete";
  static inline const std::string PROMO_LEVEL_LOSE = "promo_level_failed";
  static inline const std::string PROMO_RATE_GAME = "rate_game";
  // The placement of rewarded videos when a caller names none.
  static inline const std::string AD_TAG_REWARDED = "rewarded";
  static inline const std::string AD_TAG_FORCED = "forced";

  // --- Texts of the end of a game -------------------------------------------

  static inline const std::string GAME_OVER_TITLE = "Game Over";
  static inline const std::string GAME_OVER_MSG =
      "Check the weapons and skills available at the shop.";
  static inline const std::string GAME_OVER_OK = "Retry";
  static inline const std::string GAME_OVER_CANCEL = "Menu";
  static inline const std::string LEVEL_CLEARED_TITLE = "Level Cleared!";
  static inline const std::string LEVEL_CLEARED_MSG =
      "Check the weapons and skills available at the shop.";
  static inline const std::string LEVEL_CLEARED_OK = "Next";
  static inline const std::string LEVEL_CLEARED_CANCEL = "Menu";

  // --- Analytics names ------------------------------------------------------

  static inline const std::string EVENTLOG_OFFERWALL = "Offer Wall";
  static inline const std::string EVENTLOG_CLICK = "Click";
  static inline const std::string EVENTLOG_IAP_CLICK = "IAP click";
  static inline const std::string EVENTLOG_IAP = "IAPManager";
  static inline const std::string EVENTLOG_PURCHASE = "Purchase";
  static inline const std::string EVENTLOG_FREE_GOLD = "Free Gold";
  static inline const std::string EVENTLOG_ITEM_UNLOCK = "Unlock Item";
  static inline const std::string EVENTLOG_SKILL_UNLOCK = "Unlock Skill";
  static inline const std::string EVENTLOG_SKILL_UPGRADE = "Upgrade Skill";
  static inline const std::string EVENTLOG_LEVEL_CHOSEN = "Level Chosen";
  static inline const std::string EVENTLOG_START_LEVEL = "Level";

  static inline const std::string ANALYTICS_CAT_IAP = "IAP";
  static inline const std::string ANALYTICS_CAT_UPGRADE = "upgrade";
  static inline const std::string ANALYTICS_CAT_BUY = "buy";
  static inline const std::string ANALYTICS_CAT_LEVEL = "level";
  static inline const std::string ANALYTICS_CAT_SURVIVAL = "survival";
  static inline const std::string ANALYTICS_CAT_TOURNAMENT = "tournament";
  static inline const std::string ANALYTICS_ACT_LEVEL_CHOSEN = "levelChosen";
  static inline const std::string ANALYTICS_ACT_LEVEL_FAILED = "levelFailed";
  static inline const std::string ANALYTICS_ACT_LEVEL_COMPLETED = "levelCompleted";
  static inline const std::string ANALYTICS_ACT_SURVIVAL_STARTED = "survivalStarted";
  static inline const std::string ANALYTICS_ACT_SURVIVAL_REVIVED = "survivalRevived";
  static inline const std::string ANALYTICS_ACT_SURVIVAL_COMPLETED = "survivalCompleted";
  static inline const std::string ANALYTICS_ACT_TOURNAMENT_STARTED = "tournamentStarted";
  static inline const std::string ANALYTICS_ACT_TOURNAMENT_COMPLETED = "tournamentCompleted";
  static inline const std::string ANALYTICS_ACT_BUY_GEMS = "buyGems";
  static inline const std::string ANALYTICS_ACT_BUY_GOLD = "buyGold";
  static inline const std::string ANALYTICS_ACT_BUY_CONSUMABLE = "buyConsumable";
  static inline const std::string ANALYTICS_ACT_UPGRADE_GEMS = "upgradeWithGems";
  static inline const std::string ANALYTICS_ACT_UPGRADE_GOLD = "upgradeWithGold";
  static inline const std::string ANALYTICS_FREE_GOLD = "freeGold";

  static inline const std::string REWARDS_ACHIEVEMENT_VISIT = "visit";
  static inline const std::string REWARDS_ACHIEVEMENT_ENDLEVEL = "endlevel";

  // --- Outside services (deployment settings) -------------------------------

  // Ad mediation: the application key (8 lower-case hexadecimal digits).
  static std::string ADS_APP_KEY();
  // Game analytics service.
  static std::string GAME_ANALYTICS_GAME_KEY();
  static std::string GAME_ANALYTICS_SECRET_KEY();
  // The store's public key, which verifies the signatures of its receipts.
  static std::string STORE_RECEIPT_PUBLIC_KEY();
  // Web analytics tracker: tracking ids.
  static std::string WEB_ANALYTICS_ANDROID_ID();
  static std::string WEB_ANALYTICS_IOS_ID();
  // Install attribution: one conversion key serves both platforms.
  static std::string ATTRIBUTION_PACKAGE_NAME();
  static std::string ATTRIBUTION_ADVERTISER_ID();
  static std::string ATTRIBUTION_CONVERSION_KEY_IOS();
  static std::string ATTRIBUTION_CONVERSION_KEY_ANDROID();
  // Offer wall.
  static std::string OFFERWALL_ANDROID_APP_ID();
  static std::string OFFERWALL_IOS_APP_ID();
  static std::string OFFERWALL_ANDROID_SECRET_KEY();
  static std::string OFFERWALL_IOS_SECRET_KEY();
  // Interstitial ad network; the two further stores are not configured.
  static std::string INTERSTITIAL_ANDROID_APP_ID();
  static std::string INTERSTITIAL_IOS_APP_ID();
  static std::string INTERSTITIAL_ANDROID_APP_SIGNATURE();
  static std::string INTERSTITIAL_IOS_APP_SIGNATURE();
  static std::string INTERSTITIAL_STORE_A_APP_ID();
  static std::string INTERSTITIAL_STORE_A_APP_SIGNATURE();
  static std::string INTERSTITIAL_STORE_B_APP_ID();
  static std::string INTERSTITIAL_STORE_B_APP_SIGNATURE();
  // Usage analytics.
  static std::string USAGE_ANALYTICS_ANDROID_API_KEY();
  static std::string USAGE_ANALYTICS_IOS_API_KEY();
  static std::string USAGE_ANALYTICS_ANDROID_APPCIRCLE_ID();
  // Ad placement service: Android, a third store (A) and iOS; stores B and C are
  // not configured.
  static std::string AD_PLACEMENT_ANDROID_TOKEN();
  static std::string AD_PLACEMENT_ANDROID_SECRET_KEY();
  static std::string AD_PLACEMENT_STORE_A_TOKEN();
  static std::string AD_PLACEMENT_STORE_A_SECRET_KEY();
  static std::string AD_PLACEMENT_IOS_TOKEN();
  static std::string AD_PLACEMENT_IOS_SECRET_KEY();
  static std::string AD_PLACEMENT_STORE_B_TOKEN();
  static std::string AD_PLACEMENT_STORE_B_SECRET_KEY();
  static std::string AD_PLACEMENT_STORE_C_TOKEN();
  static std::string AD_PLACEMENT_STORE_C_SECRET_KEY();
  // Video ads: the Android id is the package name.
  static std::string VIDEO_ADS_ANDROID_ID();
  static std::string VIDEO_ADS_IOS_ID();
  // A device maker's store.
  static std::string DEVICE_STORE_GROUP_ID();
  static constexpr int32_t DEVICE_STORE_VERSION_DEVELOPMENT = 1;
  static constexpr int32_t DEVICE_STORE_VERSION_RELEASE = 0;
  // Multiplayer service.
  static std::string MULTIPLAYER_IOS_GAME_KEY();
  static std::string MULTIPLAYER_ANDROID_GAME_KEY();
  // Banner ads.
  static std::string BANNER_ANDROID_PUBLISHER_ID();
  static std::string BANNER_IOS_PUBLISHER_ID();
  static std::string BANNER_ANDROID_AD_UNIT_ID();
  static std::string BANNER_IOS_AD_UNIT_ID();
  // Ad network application ids by platform name ("Android", "IOS").
  static std::unordered_map<std::string, std::string> AD_NETWORK_APP_IDS();
  // Short link to the iOS store page.
  static std::string IOS_STORE_URL();

  // --- Formatting -----------------------------------------------------------

  // Whole seconds (cut toward zero) as "mm:ss" of their minutes and seconds
  // components; hours and days are dropped, so 3725 gives "02:05".
  static std::string TimeToString(float time);
};
