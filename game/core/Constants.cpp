/*
 * Holds the achievement tables, reads the settings of the outside services and formats a time for
 * display. The achievement tables are parallel: the same row and column address a step's
 * threshold, its id and its reward. The service getters all go through one helper that asks the
 * engine's settings at each call, so this class keeps no copy of them. None of them looks at the
 * platform it runs on; the caller picks the platform or store by choosing the getter. The time
 * formatter builds on two local helpers, one that makes the conversion to int defined for every
 * float and one that pads the digits.
 */
#include "game/core/Constants.h"

#include <cmath>
#include <limits>

#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Statics.h"

namespace {

// Constructed during static initialization, this hands the engine a named callback that puts the
// game mode and the two tutorial flags back to their initial state. Another static that has to be
// reset along with them needs its own line in the callback.
const engine::StaticsRegistration kReset{"Constants", [] {
                                           Constants::gameMode = Constants::GAME_MODE::DUNGEON;
                                           Constants::tutorialItemEquiped = false;
                                           Constants::tutorialSkillEquiped = false;
                                         }};

// The key is the exact name in the settings, so renaming one here without the other breaks the
// link without a compile error.
std::string Setting(std::string_view key) {
  return engine::Settings::GetString(key, "");
}

// A float cut toward zero to int. Outside the int range the phones' conversion
// saturates and takes NaN to 0; doing the same here keeps it defined.
int32_t TruncateToInt(float value) {
  // NaN has to be caught first: both comparisons below are false for it, and it would reach the
  // cast, which is undefined for NaN.
  if (std::isnan(value)) return 0;
  // The bound is 2 to the power 31, which a float holds exactly; the largest int, 2147483647, has
  // no float of its own. Equality therefore already counts as too large.
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  // The smallest int is exactly representable, so equality is still in range and goes to the cast.
  if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  // Drops the fraction on both sides of zero: 59.9 gives 59 and -0.5 gives 0.
  return static_cast<int32_t>(value);
}

// An int in at least two digits, the sign in front: -5 gives "-05".
std::string TwoDigits(int32_t value) {
  const bool negative = value < 0;
  // Widened before the negation, because the smallest int has no positive counterpart in 32 bits.
  std::string digits = std::to_string(negative ? -static_cast<int64_t>(value) : value);
  // Pads only and never shortens: 7 gives "07", 123 stays "123".
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

}  // namespace

// One row per achievement, with ten thresholds that rise from left to right. Row 0, column 0 is
// 50; its id is "ACHIEVEMENT_R0_S01" and its reward "forge_stone_red_01". A row added, removed or
// moved here must be changed the same way in the tables below. The compiler rejects an eleventh
// number, but fills a row that is too short with zeros without an error. As the tables are built
// during static initialization, static initializers in other source files must not rely on them
// being ready.
const std::vector<std::array<int32_t, 10>> Constants::ACHIEVEMENTS_STEPS = {
    {50, 200, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000},
    {1000, 2000, 3000, 5000, 7000, 10000, 12000, 15000, 20000, 30000},
    {1000, 2000, 3000, 5000, 7000, 10000, 12000, 15000, 20000, 30000},
    {5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
    {2, 4, 6, 10, 15, 18, 20, 25, 28, 30},
    {5, 10, 20, 30, 50, 70, 100, 150, 200, 300},
    {5, 10, 20, 30, 50, 70, 100, 150, 200, 300},
    {2, 4, 6, 8, 10, 12, 15, 17, 20, 24},
    {10, 20, 30, 40, 50, 60, 80, 100, 110, 120},
};

// One flag per row of the steps table, nine in all. Nothing ties this length to the number of
// rows, so a new achievement needs a flag here as well.
const std::vector<bool> Constants::ACHIEVEMENTS_INCREMENTAL = {true, true, true, true, true,
                                                               true, true, true, true};

// Game-service achievement ids: "ACHIEVEMENT_R<row>_S<step>", 18 characters each.
const std::vector<std::array<std::string, 10>> Constants::ACHIEVEMENTS_IDs = {
    {"ACHIEVEMENT_R0_S01", "ACHIEVEMENT_R0_S02", "ACHIEVEMENT_R0_S03", "ACHIEVEMENT_R0_S04",
     "ACHIEVEMENT_R0_S05", "ACHIEVEMENT_R0_S06", "ACHIEVEMENT_R0_S07", "ACHIEVEMENT_R0_S08",
     "ACHIEVEMENT_R0_S09", "ACHIEVEMENT_R0_S10"},
    {"ACHIEVEMENT_R1_S01", "ACHIEVEMENT_R1_S02", "ACHIEVEMENT_R1_S03", "ACHIEVEMENT_R1_S04",
     "ACHIEVEMENT_R1_S05", "ACHIEVEMENT_R1_S06", "ACHIEVEMENT_R1_S07", "ACHIEVEMENT_R1_S08",
     "ACHIEVEMENT_R1_S09", "ACHIEVEMENT_R1_S10"},
    {"ACHIEVEMENT_R2_S01", "ACHIEVEMENT_R2_S02", "ACHIEVEMENT_R2_S03", "ACHIEVEMENT_R2_S04",
     "ACHIEVEMENT_R2_S05", "ACHIEVEMENT_R2_S06", "ACHIEVEMENT_R2_S07", "ACHIEVEMENT_R2_S08",
     "ACHIEVEMENT_R2_S09", "ACHIEVEMENT_R2_S10"},
    {"ACHIEVEMENT_R3_S01", "ACHIEVEMENT_R3_S02", "ACHIEVEMENT_R3_S03", "ACHIEVEMENT_R3_S04",
     "ACHIEVEMENT_R3_S05", "ACHIEVEMENT_R3_S06", "ACHIEVEMENT_R3_S07", "ACHIEVEMENT_R3_S08",
     "ACHIEVEMENT_R3_S09", "ACHIEVEMENT_R3_S10"},
    {"ACHIEVEMENT_R4_S01", "ACHIEVEMENT_R4_S02", "ACHIEVEMENT_R4_S03", "ACHIEVEMENT_R4_S04",
     "ACHIEVEMENT_R4_S05", "ACHIEVEMENT_R4_S06", "ACHIEVEMENT_R4_S07", "ACHIEVEMENT_R4_S08",
     "ACHIEVEMENT_R4_S09", "ACHIEVEMENT_R4_S10"},
    {"ACHIEVEMENT_R5_S01", "ACHIEVEMENT_R5_S02", "ACHIEVEMENT_R5_S03", "ACHIEVEMENT_R5_S04",
     "ACHIEVEMENT_R5_S05", "ACHIEVEMENT_R5_S06", "ACHIEVEMENT_R5_S07", "ACHIEVEMENT_R5_S08",
     "ACHIEVEMENT_R5_S09", "ACHIEVEMENT_R5_S10"},
    {"ACHIEVEMENT_R6_S01", "ACHIEVEMENT_R6_S02", "ACHIEVEMENT_R6_S03", "ACHIEVEMENT_R6_S04",
     "ACHIEVEMENT_R6_S05", "ACHIEVEMENT_R6_S06", "ACHIEVEMENT_R6_S07", "ACHIEVEMENT_R6_S08",
     "ACHIEVEMENT_R6_S09", "ACHIEVEMENT_R6_S10"},
    {"ACHIEVEMENT_R7_S01", "ACHIEVEMENT_R7_S02", "ACHIEVEMENT_R7_S03", "ACHIEVEMENT_R7_S04",
     "ACHIEVEMENT_R7_S05", "ACHIEVEMENT_R7_S06", "ACHIEVEMENT_R7_S07", "ACHIEVEMENT_R7_S08",
     "ACHIEVEMENT_R7_S09", "ACHIEVEMENT_R7_S10"},
    {"ACHIEVEMENT_R8_S01", "ACHIEVEMENT_R8_S02", "ACHIEVEMENT_R8_S03", "ACHIEVEMENT_R8_S04",
     "ACHIEVEMENT_R8_S05", "ACHIEVEMENT_R8_S06", "ACHIEVEMENT_R8_S07", "ACHIEVEMENT_R8_S08",
     "ACHIEVEMENT_R8_S09", "ACHIEVEMENT_R8_S10"},
};

// Item ids, in the row and column order of the steps. The plus sign is part of an id:
// "cons_potion_hp" and "cons_potion_hp+" are two different items. In every row the eighth step
// gives "forge_stone_green_01". A row that is too short is filled with empty strings, not refused.
const std::vector<std::array<std::string, 10>> Constants::ACHIEVEMENTS_REWARDS = {
    {"forge_stone_red_01", "cons_potion_power+", "cons_potion_mana+", "cons_potion_hp+",
     "cons_potion_damage+", "cons_enchant_Mana", "forge_stone_blue_01", "forge_stone_green_01",
     "cons_potion_power+", "cons_enchant_Mana"},
    {"cons_potion_damage", "cons_potion_armor", "cons_potion_hp+", "cons_potion_power+",
     "cons_enchant_HP", "cons_enchant_Mana", "cons_enchant_HP", "forge_stone_green_01",
     "cons_enchant_HP", "cons_enchant_Mana"},
    {"cons_potion_damage", "cons_potion_hp", "forge_stone_red_01", "cons_enchant_Speed",
     "cons_enchant_Mana", "forge_stone_blue_01", "cons_potion_power+", "forge_stone_green_01",
     "cons_enchant_HP", "cons_enchant_Mana"},
    {"cons_potion_damage", "cons_potion_mana", "cons_potion_hp", "cons_enchant_HP",
     "cons_enchant_Speed", "cons_potion_hp+", "cons_potion_power+", "forge_stone_green_01",
     "cons_potion_power+", "cons_enchant_HP"},
    {"cons_enchant_HP", "forge_stone_red_01", "cons_potion_damage+", "forge_stone_blue_01",
     "cons_potion_damage+", "cons_potion_mana+", "cons_potion_power+", "forge_stone_green_01",
     "cons_enchant_HP", "cons_potion_power+"},
    {"cons_potion_armor", "cons_enchant_Speed", "forge_stone_red_01", "cons_enchant_HP",
     "cons_potion_power+", "forge_stone_blue_01", "cons_enchant_HP", "forge_stone_green_01",
     "cons_potion_power+", "cons_enchant_HP"},
    {"cons_potion_mana", "forge_stone_red_01", "cons_potion_hp", "cons_enchant_Mana",
     "cons_potion_damage+", "cons_potion_hp+", "cons_potion_power+", "forge_stone_green_01",
     "cons_potion_power+", "cons_enchant_HP"},
    {"cons_potion_hp", "cons_potion_mana", "forge_stone_red_01", "cons_enchant_Speed",
     "forge_stone_blue_01", "cons_potion_damage+", "cons_enchant_HP", "forge_stone_green_01",
     "cons_enchant_Mana", "cons_enchant_HP"},
    {"cons_potion_armor", "cons_potion_power", "cons_potion_mana", "cons_enchant_Mana",
     "forge_stone_blue_01", "cons_enchant_HP", "cons_potion_power+", "forge_stone_green_01",
     "cons_enchant_HP", "cons_enchant_Mana"},
};

// Independent of IOS_STORE_URL further down, which reads a setting of its own.
std::string Constants::STOREURL() {
  return Setting("store_url");
}
std::string Constants::PROMO_URL() {
  return Setting("promo_url");
}

std::string Constants::ADS_APP_KEY() {
  return Setting("ads_app_key");
}
std::string Constants::GAME_ANALYTICS_GAME_KEY() {
  return Setting("game_analytics_game_key");
}
std::string Constants::GAME_ANALYTICS_SECRET_KEY() {
  return Setting("game_analytics_secret_key");
}
std::string Constants::STORE_RECEIPT_PUBLIC_KEY() {
  return Setting("store_receipt_public_key");
}

std::string Constants::WEB_ANALYTICS_ANDROID_ID() {
  return Setting("web_analytics_android_id");
}
std::string Constants::WEB_ANALYTICS_IOS_ID() {
  return Setting("web_analytics_ios_id");
}

std::string Constants::ATTRIBUTION_PACKAGE_NAME() {
  return Setting("attribution_package_name");
}
std::string Constants::ATTRIBUTION_ADVERTISER_ID() {
  return Setting("attribution_advertiser_id");
}
// The iOS and Android getters read the same setting, so changing it changes both platforms
// together.
std::string Constants::ATTRIBUTION_CONVERSION_KEY_IOS() {
  return Setting("attribution_conversion_key");
}
std::string Constants::ATTRIBUTION_CONVERSION_KEY_ANDROID() {
  return Setting("attribution_conversion_key");
}

// App id and secret key are separate settings for each platform, so callers must take both from
// the same one.
std::string Constants::OFFERWALL_ANDROID_APP_ID() {
  return Setting("offerwall_android_app_id");
}
std::string Constants::OFFERWALL_IOS_APP_ID() {
  return Setting("offerwall_ios_app_id");
}
std::string Constants::OFFERWALL_ANDROID_SECRET_KEY() {
  return Setting("offerwall_android_secret_key");
}
std::string Constants::OFFERWALL_IOS_SECRET_KEY() {
  return Setting("offerwall_ios_secret_key");
}

std::string Constants::INTERSTITIAL_ANDROID_APP_ID() {
  return Setting("interstitial_android_app_id");
}
std::string Constants::INTERSTITIAL_IOS_APP_ID() {
  return Setting("interstitial_ios_app_id");
}
std::string Constants::INTERSTITIAL_ANDROID_APP_SIGNATURE() {
  return Setting("interstitial_android_app_signature");
}
std::string Constants::INTERSTITIAL_IOS_APP_SIGNATURE() {
  return Setting("interstitial_ios_app_signature");
}
// Besides Android and iOS, two stores have an app id and signature of their own; an id goes with
// the signature of the same store.
std::string Constants::INTERSTITIAL_STORE_A_APP_ID() {
  return Setting("interstitial_store_a_app_id");
}
std::string Constants::INTERSTITIAL_STORE_A_APP_SIGNATURE() {
  return Setting("interstitial_store_a_app_signature");
}
std::string Constants::INTERSTITIAL_STORE_B_APP_ID() {
  return Setting("interstitial_store_b_app_id");
}
std::string Constants::INTERSTITIAL_STORE_B_APP_SIGNATURE() {
  return Setting("interstitial_store_b_app_signature");
}

std::string Constants::USAGE_ANALYTICS_ANDROID_API_KEY() {
  return Setting("usage_analytics_android_api_key");
}
std::string Constants::USAGE_ANALYTICS_IOS_API_KEY() {
  return Setting("usage_analytics_ios_api_key");
}
// Only Android has this setting; there is no iOS counterpart here.
std::string Constants::USAGE_ANALYTICS_ANDROID_APPCIRCLE_ID() {
  return Setting("usage_analytics_android_appcircle_id");
}

// Five pairs of token and secret key follow: Android, store A, iOS, store B and store C. A token
// belongs with the secret key of the same name.
std::string Constants::AD_PLACEMENT_ANDROID_TOKEN() {
  return Setting("ad_placement_android_token");
}
std::string Constants::AD_PLACEMENT_ANDROID_SECRET_KEY() {
  return Setting("ad_placement_android_secret_key");
}
std::string Constants::AD_PLACEMENT_STORE_A_TOKEN() {
  return Setting("ad_placement_store_a_token");
}
std::string Constants::AD_PLACEMENT_STORE_A_SECRET_KEY() {
  return Setting("ad_placement_store_a_secret_key");
}
std::string Constants::AD_PLACEMENT_IOS_TOKEN() {
  return Setting("ad_placement_ios_token");
}
std::string Constants::AD_PLACEMENT_IOS_SECRET_KEY() {
  return Setting("ad_placement_ios_secret_key");
}
std::string Constants::AD_PLACEMENT_STORE_B_TOKEN() {
  return Setting("ad_placement_store_b_token");
}
std::string Constants::AD_PLACEMENT_STORE_B_SECRET_KEY() {
  return Setting("ad_placement_store_b_secret_key");
}
std::string Constants::AD_PLACEMENT_STORE_C_TOKEN() {
  return Setting("ad_placement_store_c_token");
}
std::string Constants::AD_PLACEMENT_STORE_C_SECRET_KEY() {
  return Setting("ad_placement_store_c_secret_key");
}

std::string Constants::VIDEO_ADS_ANDROID_ID() {
  return Setting("video_ads_android_id");
}
std::string Constants::VIDEO_ADS_IOS_ID() {
  return Setting("video_ads_ios_id");
}

std::string Constants::DEVICE_STORE_GROUP_ID() {
  return Setting("device_store_group_id");
}

std::string Constants::MULTIPLAYER_IOS_GAME_KEY() {
  return Setting("multiplayer_ios_game_key");
}
std::string Constants::MULTIPLAYER_ANDROID_GAME_KEY() {
  return Setting("multiplayer_android_game_key");
}

// Publisher and ad unit are set separately for each platform, which makes four settings.
std::string Constants::BANNER_ANDROID_PUBLISHER_ID() {
  return Setting("banner_android_publisher_id");
}
std::string Constants::BANNER_IOS_PUBLISHER_ID() {
  return Setting("banner_ios_publisher_id");
}
std::string Constants::BANNER_ANDROID_AD_UNIT_ID() {
  return Setting("banner_android_ad_unit_id");
}
std::string Constants::BANNER_IOS_AD_UNIT_ID() {
  return Setting("banner_ios_ad_unit_id");
}

// Builds a new map on every call, so changes a caller makes to it are not kept. The keys are
// case-sensitive: "IOS" is found, "iOS" is not.
std::unordered_map<std::string, std::string> Constants::AD_NETWORK_APP_IDS() {
  return {{"Android", Setting("ad_network_android_app_id")},
          {"IOS", Setting("ad_network_ios_app_id")}};
}

std::string Constants::IOS_STORE_URL() {
  return Setting("ios_store_url");
}

// Whole hours are dropped, not carried into the minutes: 125.9 gives "02:05", but 3661 gives
// "01:01", the same as 61. Each part has its own sign, so -75.5 gives "-01:-15" and -5 gives
// "00:-05". NaN gives "00:00".
std::string Constants::TimeToString(float time) {
  const int32_t seconds = TruncateToInt(time);
  // The minutes and seconds components of a span of that many seconds; both
  // carry the span's sign.
  return TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}
