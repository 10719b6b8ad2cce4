/*
 * Checks key lookup, formatting, language choice and error reporting against small JSON tables
 * written to a temporary content folder. The fixture points the application's data path at that
 * folder before a test first touches Localization, which loads its table on first use. Log output
 * is part of the contract, so tests compare warnings and errors as well as returned text. The last
 * test goes back to the shipped tables and compares the languages with each other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILocalize.h"
#include "tests/support/RuntimeFixture.h"

namespace widgets_test {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LocalizationTest : public testing_support::RuntimeFixture {
 protected:
  // The shipped path is saved in the initialiser list, before the body replaces the data path;
  // read any later it would be the temporary folder. STR_PAIR and STR_GREEN are left out of the
  // Japanese table on purpose of the tests that need a key present in one language only.
  LocalizationTest() : shipped_(engine::Application::dataPath()) {
    content_ = std::filesystem::path(dataFolder()) / "content";
    std::filesystem::create_directories(content_ / "localization");
    engine::Application::set_dataPath(content_.string());
    Write("English",
          R"({"STR_ON": "On", "STR_LOCKED_STARS": "{0} more stars", "STR_PAIR": "{1} then {0}",
                         "STR_GREEN": "[00ff00]go[-]"})");
    Write("Japanese", R"({"STR_ON": "Oni", "STR_LOCKED_STARS": "hoshi {0}"})");
  }

  // The data path is shared by the whole process, so it is put back for whichever test runs next.
  ~LocalizationTest() override { engine::Application::set_dataPath(shipped_); }

  // Replaces an existing table of that name. The stream is a temporary, so the file is flushed and
  // closed by the end of the statement and can be loaded straight away.
  void Write(const std::string& language, const std::string& json) {
    std::ofstream(content_ / "localization" / (language + ".json")) << json;
  }

  std::string shipped_;
  std::filesystem::path content_;
};

TEST_F(LocalizationTest, LooksUpKeysOfTheCurrentLanguage) {
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(Localization::Get("STR_ON"), "On");
  EXPECT_TRUE(Localization::Exists("STR_ON"));
  Localization::set_language("Japanese");
  EXPECT_EQ(Localization::language(), "Japanese");
  EXPECT_EQ(Localization::Get("STR_ON"), "Oni");
  // A key that only the English table has does not exist while Japanese is current.
  EXPECT_FALSE(Localization::Exists("STR_PAIR"));
  EXPECT_THAT(Warnings(), IsEmpty());
}

// A failed lookup returns the key itself, so the text is never empty on screen. The second
// argument turns the warning off, and leaving it out turns it on.
TEST_F(LocalizationTest, MissingKeyGivesTheKeyWithOrWithoutAWarning) {
  EXPECT_EQ(Localization::Get("STR_FORGESTONE_02", false), "STR_FORGESTONE_02");
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_EQ(Localization::Get("STR_FORGESTONE_02"), "STR_FORGESTONE_02");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Warnings()[0], HasSubstr("STR_FORGESTONE_02"));
}

TEST_F(LocalizationTest, FormatsArgumentsIntoTheText) {
  EXPECT_EQ(Localization::Format("STR_LOCKED_STARS", 4), "4 more stars");
  // Placeholders are filled by index, not by order of appearance: "{1} then {0}" with "a" and 2.5
  // gives "2.5 then a".
  EXPECT_EQ(Localization::Format("STR_PAIR", "a", 2.5), "2.5 then a");
  Localization::set_language("Japanese");
  EXPECT_EQ(Localization::Format("STR_LOCKED_STARS", 1), "hoshi 1");
}

TEST_F(LocalizationTest, StartsInTheSavedLanguage) {
  // Has to come before the first call on Localization, because the saved name is read when the
  // first table is loaded.
  engine::PlayerPrefs::SetString("Language", "Japanese");
  EXPECT_EQ(Localization::Get("STR_ON"), "Oni");
  EXPECT_EQ(Localization::language(), "Japanese");
}

// The saved name comes from the player's store, which anything may have
// written: only a language with a table in the folder is a language.
TEST_F(LocalizationTest, ASavedLanguageWithoutATableIsReportedAndEnglishIsUsed) {
  // Lies one level above the localization folder, where the name "../settings" would lead if it
  // were joined to the folder as a path. Its different text for STR_ON would reveal that it had
  // been loaded.
  std::ofstream(content_ / "settings.json") << R"({"STR_ON": "from the settings"})";
  for (const std::string saved : {"../settings", "Klingon", "localization/../English", ""}) {
    // Drops the language loaded in the previous round. Without this the new saved name would not
    // be read, and each later round would only repeat the first result.
    engine::Statics::ResetAll();
    ClearLog();
    engine::PlayerPrefs::SetString("Language", saved);
    EXPECT_EQ(Localization::Get("STR_ON"), "On") << saved;
    EXPECT_EQ(Localization::language(), "English") << saved;
    EXPECT_THAT(Errors(), ElementsAre("Localization: no table for the language '" + saved +
                                      "' in " + (content_ / "localization").string()))
        << saved;
  }
  ClearLog();
  // The same rule holds for a language set by code: the name is refused and the English table
  // stays in use.
  Localization::set_language("../settings");
  EXPECT_EQ(Localization::Get("STR_ON"), "On");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("no table for the language '../settings'")));
}

// French has a broken table and German has none. Both changes fail without losing the loaded
// English texts, and the errors arrive in the order of the two calls.
TEST_F(LocalizationTest, UnreadableTableKeepsTheCurrentLanguage) {
  Write("French", "{ not json");
  EXPECT_EQ(Localization::Get("STR_ON"), "On");
  Localization::set_language("French");
  Localization::set_language("German");
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(Localization::Get("STR_ON"), "On");
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("French.json"));
  EXPECT_THAT(errors[1], HasSubstr("German"));
}

// One bad entry does not spoil its table: the number under STR_ON is reported and left out, while
// STR_OFF still loads.
TEST_F(LocalizationTest, NonTextValuesAreReportedAndSkipped) {
  Write("Italian", R"({"STR_ON": 3, "STR_OFF": "Spento"})");
  Localization::set_language("Italian");
  EXPECT_EQ(Localization::Get("STR_OFF"), "Spento");
  EXPECT_FALSE(Localization::Exists("STR_ON"));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("STR_ON"));
}

TEST_F(LocalizationTest, LocalisedLabelsFollowTheLanguageWhileEnabled) {
  GameObject* go = GameObject::Create("label");
  auto* label = go->AddComponent<UILabel>();
  auto* localize = go->AddComponent<UILocalize>();
  localize->set_value("STR_ON");
  EXPECT_EQ(label->text(), "On");

  GameObject* hidden = GameObject::Create("hidden");
  auto* hiddenLabel = hidden->AddComponent<UILabel>();
  hidden->AddComponent<UILocalize>()->set_value("STR_ON");
  hidden->SetActive(false);

  Localization::set_language("Japanese");
  EXPECT_EQ(label->text(), "Oni");
  // An inactive label is not told of the change and keeps its old text. It catches up when it is
  // activated, as the next two lines check.
  EXPECT_EQ(hiddenLabel->text(), "On");
  hidden->SetActive(true);
  EXPECT_EQ(hiddenLabel->text(), "Oni");

  engine::Object::DestroyImmediate(go);
  Localization::set_language("English");  // a destroyed label is no longer told
  EXPECT_EQ(hiddenLabel->text(), "On");
}

// The placeholders of a text, such as {0} and {1}.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  // Matches one or more digits and whatever follows up to the closing brace, so a placeholder such
  // as {0:00} is compared with its format part. As the results go into a set, translations may
  // reorder or repeat placeholders.
  const std::regex placeholder(R"(\{\d+[^}]*\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST_F(LocalizationTest, ShippedTablesHaveTheSameKeysAndPlaceholdersInEveryLanguage) {
  engine::Application::set_dataPath(shipped_);
  // Parses the file directly, apart from Localization. A file that cannot be parsed or a value
  // that is not text throws here and fails the test.
  const auto read = [&](const std::string& language) {
    std::ifstream in(std::filesystem::path(shipped_) / "localization" / (language + ".json"));
    return nlohmann::json::parse(in).get<std::map<std::string, std::string>>();
  };
  const auto english = read("English");
  EXPECT_EQ(english.at("STR_LOCKED_STARS"), "{0} more stars needed");
  for (const char* language : {"Japanese", "Portuguese", "French"}) {
    const auto table = read(language);
    // Equal sizes together with the presence of each English key prove that both key sets are the
    // same, so extra keys in a translation are caught too.
    ASSERT_EQ(table.size(), english.size()) << language;
    for (const auto& [key, text] : english) {
      ASSERT_TRUE(table.contains(key)) << language << " " << key;
      EXPECT_EQ(Placeholders(table.at(key)), Placeholders(text)) << language << " " << key;
    }
    // Loads the same table through Localization as well, so anything its own loader objects to
    // shows up in the final check for errors.
    Localization::set_language(language);
    EXPECT_EQ(Localization::language(), language);
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace widgets_test
