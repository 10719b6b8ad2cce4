#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>

#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace prefs_test {
namespace {

using engine::PlayerPrefs;

constexpr int kKeysPerType = 4;

std::string IntKey(int k) {
  return "crash.int." + std::to_string(k);
}
std::string FloatKey(int k) {
  return "crash.float." + std::to_string(k);
}
std::string StringKey(int k) {
  return "crash.string." + std::to_string(k);
}

// Everything one iteration writes follows from its number, so the reader can
// tell which iteration each value belongs to.
int32_t IntValue(int32_t n, int k) {
  return n * 10 + k;
}
float FloatValue(int32_t n, int k) {
  return static_cast<float>(n) + 0.25f * static_cast<float>(k);
}
std::string StringValue(int32_t n, int k) {
  // Long enough to spill over several pages, so that a commit spans many writes.
  return "iteration " + std::to_string(n) + " key " + std::to_string(k) + " " +
         std::string(static_cast<size_t>(1500 * (k + 1) + n % 7 * 300), static_cast<char>('a' + k));
}

// The child: continues from what the store holds, saves each iteration and
// reports its number once Save() has returned. It runs until it is killed.
[[noreturn]] void WriteUntilKilled(int reportFd) {
  int32_t n = PlayerPrefs::GetInt("crash.iteration");
  for (;;) {
    ++n;
    PlayerPrefs::SetInt("crash.iteration", n);
    for (int k = 0; k < kKeysPerType; ++k) {
      PlayerPrefs::SetInt(IntKey(k), IntValue(n, k));
      PlayerPrefs::SetFloat(FloatKey(k), FloatValue(n, k));
      PlayerPrefs::SetString(StringKey(k), StringValue(n, k));
    }
    // Deleted on even iterations: deletes commit together with the writes.
    if (n % 2 == 1) {
      PlayerPrefs::SetInt("crash.odd", n);
    } else {
      PlayerPrefs::DeleteKey("crash.odd");
    }
    PlayerPrefs::Save();
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(2);
  }
}

// Reads one report; false at end of stream.
bool ReadReport(int fd, int32_t& n) {
  size_t got = 0;
  char* out = reinterpret_cast<char*>(&n);
  while (got < sizeof n) {
    ssize_t r = read(fd, out + got, sizeof n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

// Checks that the store holds exactly one iteration, whole; returns its number.
int32_t CheckOneWholeIteration() {
  if (!PlayerPrefs::HasKey("crash.iteration")) {
    // Nothing committed yet, and then nothing at all.
    EXPECT_TRUE(PlayerPrefs::Entries().empty());
    return 0;
  }
  int32_t n = PlayerPrefs::GetInt("crash.iteration");
  for (int k = 0; k < kKeysPerType; ++k) {
    EXPECT_EQ(PlayerPrefs::GetInt(IntKey(k), -1), IntValue(n, k)) << "iteration " << n;
    EXPECT_EQ(PlayerPrefs::GetFloat(FloatKey(k), -1.0f), FloatValue(n, k)) << "iteration " << n;
    EXPECT_EQ(PlayerPrefs::GetString(StringKey(k)), StringValue(n, k)) << "iteration " << n;
  }
  EXPECT_EQ(PlayerPrefs::HasKey("crash.odd"), n % 2 == 1) << "iteration " << n;
  if (n % 2 == 1) {
    EXPECT_EQ(PlayerPrefs::GetInt("crash.odd"), n);
  }
  return n;
}

using PlayerPrefsCrash = PrefsTest;

TEST_F(PlayerPrefsCrash, AKilledWriterNeverLosesASaveNorLeavesATornStore) {
  std::mt19937 random(20240611u);
  std::uniform_int_distribution<int> savesBeforeKill(0, 40);
  std::uniform_int_distribution<int> spinBeforeKill(0, 2'000'000);
  int32_t lastSeen = 0;
  int killedMidRun = 0;

  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // No connection may be carried across fork().
    PlayerPrefs::Close();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(fds[1]);
    }
    close(fds[1]);

    // Zero kills it before it has reported anything: while it opens and
    // recovers the store, or during its first save.
    int target = savesBeforeKill(random);
    int32_t reported = -1;
    bool alive = true;
    for (int i = 0; i < target && alive; ++i) alive = ReadReport(fds[0], reported);
    ASSERT_TRUE(alive) << "the writer stopped on its own";
    // Killing right after a report would always catch the writer at the same
    // point of its loop; a pseudo-random amount of counting first lets the kill
    // land anywhere in it, inside a commit too.
    volatile int countdown = spinBeforeKill(random);
    while (countdown > 0) countdown = countdown - 1;
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // Reports that were still in the pipe count too: each followed a Save().
    int32_t n = 0;
    while (ReadReport(fds[0], n)) reported = n;
    close(fds[0]);

    int32_t committed = CheckOneWholeIteration();
    int32_t floor = reported >= 0 ? reported : lastSeen;
    EXPECT_GE(committed, floor);
    EXPECT_GE(committed, lastSeen);
    // At most the save it was killed in, had it committed before the report.
    EXPECT_LE(committed, floor + 1);
    if (committed > floor) ++killedMidRun;
    lastSeen = committed;
  }

  EXPECT_GT(lastSeen, 30);
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(fs::exists(file() + ".corrupt-1"));
  RecordProperty("killedBetweenCommitAndReport", killedMidRun);
}

}  // namespace
}  // namespace prefs_test
