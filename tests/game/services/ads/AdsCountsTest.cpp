/*
 * Checks that ShowAds adds one to the saved totalMatches until watchedRewarded is set, and that
 * OnWachedChest returns false in a bare fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/ads/AdsManager.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::PlayerPrefs;

class AdsCountsTest : public testing_support::RuntimeFixture {};

TEST_F(AdsCountsTest, MatchesAreCountedUntilARewardedVideoIsWatched) {
  for (int i = 0; i < 3; ++i) AdsManager::ShowAds();
  EXPECT_EQ(PlayerPrefs::GetInt("totalMatches", 0), 3);
  // Set by hand here; the fourth call then leaves the total at 3.
  AdsManager::watchedRewarded = true;
  AdsManager::ShowAds();
  EXPECT_EQ(PlayerPrefs::GetInt("totalMatches", 0), 3);
}

TEST_F(AdsCountsTest, NoChestMovesWithoutItsTimers) {
  EXPECT_FALSE(AdsManager::OnWachedChest());
}

}  // namespace
}  // namespace game_test
