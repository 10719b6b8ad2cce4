/*
 * Writes a small content folder for each test and loads data assets from it by class. The tests
 * follow a file from its text to a typed object: which files are picked up, in what order, what is
 * kept between loads and what is logged for a file that fails. Faulty files stand beside good ones
 * throughout, so the tests also show that one failure does not cost the rest. The last test lists
 * the files directly, in a child process, because it needs a user to whom folder permissions
 * apply.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/content/ContentFile.h"

#include "platform/engine/content/Resources.h"
#include "tests/engine/content/ContentProbes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"

namespace content_test {
namespace {

using engine::Resources;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Bases are built left to right and destroyed in reverse, so the temporary content exists before
// the runtime part starts and until after it is gone. Keep this order.
class DataAssets : public testing_support::TempContent, public testing_support::RuntimeFixture {
 protected:
  DataAssets() {
    // The second row gives only a rate, to show that the other members keep their defaults.
    Write("Resources/GameData/a_table.json", R"({"class": "Table", "amount": 3,
      "data": [{"type": 1, "min": -2, "max": 5, "id": "potion", "rate": 40}, {"rate": 7}]})");
    // Lies one folder deeper and has a derived class, so finding it as a Table needs both the
    // descent and the class check.
    Write("Resources/GameData/sub/wide.json",
          R"({"class": "WideTable", "width": 2.5, "amount": 1})");
    // 300 does not fit the one-byte amount and must be refused, not wrapped to 44.
    Write("Resources/GameData/bad.json", R"({"class": "Table", "amount": 300})");
    Write("Resources/GameData/unknown.json", R"({"class": "Nope"})");
    Write("Resources/GameData/refers.json", R"({"class": "Table", "data": [{"colour": 1}]})");
    // Has a different extension and is passed over without an error.
    Write("Resources/GameData/notes.txt", "not an asset");
  }
};

TEST_F(DataAssets, LoadByClassInPathOrder) {
  // Two of the five JSON files load. "a_table.json" sorts before "sub/wide.json", which fixes the
  // indices used below.
  const std::vector<Table*> tables = Resources::LoadAll<Table>("GameData");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->name(), "a_table");
  EXPECT_EQ(tables[0]->assetPath(), "Resources/GameData/a_table.json");
  EXPECT_EQ(tables[0]->amount, 3);
  ASSERT_EQ(tables[0]->data.size(), 2u);
  EXPECT_EQ(tables[0]->data[0].type, 1);
  EXPECT_EQ(tables[0]->data[0].min, -2);
  EXPECT_EQ(tables[0]->data[0].max, 5);
  EXPECT_EQ(tables[0]->data[0].id, "potion");
  EXPECT_EQ(tables[0]->data[0].rate, 40);
  EXPECT_EQ(tables[0]->data[1].rate, 7);
  EXPECT_EQ(tables[0]->data[1].id, "");
  EXPECT_EQ(tables[1]->name(), "wide");
  EXPECT_EQ(tables[1]->GetType().name(), "WideTable");
  // The list holds Table pointers, so the derived field needs a cast to the real class.
  EXPECT_EQ(dynamic_cast<WideTable*>(tables[1])->width, 2.5f);
  EXPECT_EQ(tables[1]->amount, 1);

  // Asking for the derived class leaves out a_table, and the same object comes back rather than a
  // second one.
  EXPECT_THAT(Resources::LoadAll<WideTable>("GameData"), ElementsAre(tables[1]));
  EXPECT_THAT(Resources::LoadAll<Table>("GameData/sub"), ElementsAre(tables[1]));
}

TEST_F(DataAssets, BadFilesAreLeftOutAndNamedOnce) {
  Resources::LoadAll<Table>("GameData");
  // ElementsAre fixes the order too: bad, refers, unknown, by path. The text leads from file to
  // object to field, with the row's index in "data[0].colour".
  EXPECT_THAT(
      Errors(),
      ElementsAre(
          "\"Resources/GameData/bad.json\": object \"bad\", field \"amount\": the number 300 "
          "is out of range",
          "\"Resources/GameData/refers.json\": object \"refers\", field \"data[0].colour\": "
          "no such field",
          "\"Resources/GameData/unknown.json\": object \"unknown\", field \"class\": no data "
          "asset class \"Nope\" is registered"));
  ClearLog();
  // Asks by the common base, so the failed files are candidates again, yet the cleared log must
  // stay empty.
  const auto again = Resources::LoadAll<engine::DataAsset>("GameData");
  EXPECT_EQ(again.size(), 2u);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DataAssets, AreKeptForTheRun) {
  Table* first = Resources::LoadAll<Table>("GameData").front();
  // A change no file contains: if the next load read the file again, the amount would be 3 and not
  // 9.
  first->amount = 9;
  EXPECT_EQ(Resources::LoadAll<Table>("GameData").front(), first);
  EXPECT_EQ(first->amount, 9);
}

TEST_F(DataAssets, AnAbsentFolderHoldsNone) {
  EXPECT_THAT(Resources::LoadAll<Table>("Nothing"), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
  // The path leads out and back into the same folder, but is refused for leaving it at all. An
  // absent folder, by contrast, is simply empty and logs nothing.
  EXPECT_THAT(Resources::LoadAll<Table>("../Resources"), IsEmpty());
  EXPECT_THAT(Errors(), ElementsAre("Resources.LoadAll: \"../Resources\" is not a path inside the "
                                    "resources folder"));
}

// Files no designer writes but a damaged or hostile folder holds: each is
// reported with its name, and the good assets are still loaded.
TEST_F(DataAssets, FaultyFilesAndEntriesCostOnlyThemselves) {
  namespace fs = std::filesystem;
  // Valid JSON syntax, but a double ends near 1.8e308. The reported column 30 is where the number
  // begins.
  Write("Resources/GameData/beyond.json", R"({"class": "Table", "amount": 1e400})");
  // A reader that recursed without a limit could exhaust the stack here. With 256 levels allowed,
  // the error falls on the 257th bracket.
  Write("Resources/GameData/deep.json", std::string(200000, '[') + std::string(200000, ']'));
  Write("Resources/GameData/large.json", "");
  // Grows the empty file to one byte over the limit without composing 16 MiB of text in the test.
  fs::resize_file(fs::path(folder()) / "Resources/GameData/large.json",
                  engine::ContentFile::kMaxBytes + 1);
  // Links to itself, so opening it can never reach a file.
  fs::create_symlink("loop.json", fs::path(folder()) / "Resources/GameData/loop.json");
  // Points back to GameData from inside it. Following it would find the same assets again under
  // longer paths, which the count of two below rules out.
  fs::create_directory_symlink("..", fs::path(folder()) / "Resources/GameData/sub/up");
  ClearLog();
  const std::vector<Table*> tables = Resources::LoadAll<Table>("GameData");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->name(), "a_table");
  EXPECT_EQ(tables[1]->name(), "wide");
  const std::vector<std::string> errors = Errors();
  // Contains is used since the fixture's own faulty files are reported in the same load.
  EXPECT_THAT(errors, ::testing::Contains(
                          "\"Resources/GameData/beyond.json\": not readable: a number beyond "
                          "the range of a double at line 1, column 30"));
  EXPECT_THAT(errors, ::testing::Contains(
                          "\"Resources/GameData/deep.json\": not readable: lists and objects "
                          "nest deeper than 256 levels at line 1, column 257"));
  EXPECT_THAT(errors, ::testing::Contains("\"Resources/GameData/large.json\": larger than 16 "
                                          "MiB, the most a content file may hold"));
  EXPECT_THAT(errors, ::testing::Contains(
                          "\"Resources/GameData/loop.json\": cannot be read (Too many levels of "
                          "symbolic links); passed over"));
}

// A folder the player cannot read needs a user the permissions hold for;
// the test drops to one in a child process where it runs as root.
TEST_F(DataAssets, AnUnreadableFolderIsReportedAndTheRestListed) {
  namespace fs = std::filesystem;
  Write("Resources/GameData/locked/hidden.json", R"({"class": "Table"})");
  const fs::path locked = fs::path(folder()) / "Resources/GameData/locked";
  // Opens every folder to other users first, so that the child can reach GameData after giving up
  // root. The locked folder is closed only after this loop, which would otherwise open it again,
  // and is reopened at the end so that it can be removed.
  for (const auto& entry : fs::recursive_directory_iterator(folder())) {
    if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
  }
  ::chmod(folder().c_str(), 0755);
  ::chmod(locked.c_str(), 0);
  // The body runs in a child process, so the change of user does not touch the other tests. The
  // group is changed first, because that is no longer permitted once root is given up. Five files
  // are expected: the fixture's JSON files without notes.txt and the hidden one. Exit code 3 means
  // the user could not be changed, 1 a wrong list or log. std::_Exit runs no destructors, so the
  // child does not clean up the parent's folder.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        const std::vector<std::string> files = engine::ContentFile::List("Resources/GameData");
        const bool listed = files.size() == 5 && files[0] == "Resources/GameData/a_table.json";
        const auto& logged = engine::Debug::Captured();
        const bool reported =
            logged.size() == 1 &&
            logged[0].text ==
                "\"Resources/GameData/locked\": cannot be read (Permission denied); passed over";
        std::_Exit(listed && reported ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ::chmod(locked.c_str(), 0755);
}

}  // namespace
}  // namespace content_test
