// The designer's check of a set of world files against the authoring rules.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/dungeon/worlds/WorldDefinitions.h"

namespace {

// A level of the given size word, with a boss when `boss` is not empty.
std::string LevelXml(const std::string& boss, const std::string& extra = "",
                     const std::string& enemy = "goblin") {
  std::string text =
      "<level size=\"small\" rooms=\"5\" lightmap=\"0\" chests=\"3\" time=\"200\" "
      "enemies=\"60\" exitPrefab=\"exit_room\" bossRoom=\"boss_room\"" +
      extra + ">";
  // An empty boss leaves out the whole element, so the level names no boss at all instead of
  // having an empty name.
  if (!boss.empty()) text += "<boss>" + boss + "</boss>";
  // The enemy name goes between the quotes unescaped, so a caller can close the quote and add an
  // attribute: goblin" qt="-2 gives the entry a qt of -2. The line break at the end keeps one
  // level per line.
  text += "<enemies><g><e prefab_name=\"" + enemy + "\"/></g></enemies><stars/></level>\n";
  return text;
}

// A campaign world of `levels` levels, each on its own line from line 3, with
// the bosses the rules ask for.
std::string Campaign(const std::string& id, int levels = 8) {
  std::string text =
      "<world name=\"" + id + "\" world_id=\"" + id + "\" stars_needed=\"0\">\n<dungeons>\n";
  for (int i = 0; i < levels; ++i) {
    text += LevelXml(WorldDefinitions::IsBossLevel(i) ? "boss_lich" : "");
  }
  return text + "</dungeons></world>\n";
}

// The default is two waves, the second with a boss, which the campaign's rules on level count and
// boss levels would not accept. Tests pass their own waves to replace both.
std::string Survival(const std::string& waves = LevelXml("") + LevelXml("boss_lich")) {
  return "<world name=\"S\" world_id=\"survival\" stars_needed=\"0\">\n<dungeons>\n" + waves +
         "</dungeons></world>\n";
}

WorldDefinitions::File File(const std::string& name, const std::string& text) {
  // The text is passed in directly, so `name` need not exist on disk. It serves as the prefix of
  // the reported problems.
  return WorldDefinitions::Read(name, text, {true, true});
}

// Indexes 0 to 4 are the campaign worlds a to e and index 5 is the survival world. The rule cases
// replace entries by these positions, so the order here must stay as it is.
std::vector<WorldDefinitions::File> FullSet() {
  std::vector<WorldDefinitions::File> files;
  for (const char* id : {"a", "b", "c", "d", "e"})
    files.push_back(File(std::string(id) + ".xml", Campaign(id)));
  files.push_back(File("s.xml", Survival()));
  return files;
}

// Lists just the names that LevelXml and the two world builders use, so the full set passes
// against it. With one lightmap, 0 is the single valid index.
WorldDefinitions::ContentNames Names() {
  WorldDefinitions::ContentNames names;
  names.enemies = {"goblin"};
  names.bosses = {"boss_lich"};
  names.exitRooms = {"exit_room"};
  names.bossRooms = {"boss_room"};
  names.lightmaps = {"lightmap_a"};
  return names;
}

// A null `names` turns off the comparison with listed content. With `complete` false, the rules
// about the whole list, such as the number of campaign worlds, are not applied.
std::vector<std::string> Check(const std::vector<WorldDefinitions::File>& files,
                               const WorldDefinitions::ContentNames* names = nullptr,
                               bool complete = true) {
  std::vector<std::string> texts;
  for (const auto& problem : WorldDefinitions::Check(files, names, complete)) {
    texts.push_back(problem.ToString());
  }
  return texts;
}

TEST(WorldCheck, BossLevelsAreTheThirdSixthAndEighth) {
  std::vector<int> boss;
  for (int i = 0; i < 8; ++i) {
    // The rule counts from 0 and the authoring text from 1, so indexes 2, 5 and 7 become levels 3,
    // 6 and 8.
    if (WorldDefinitions::IsBossLevel(i)) boss.push_back(i + 1);
  }
  EXPECT_EQ(boss, (std::vector<int>{3, 6, 8}));
}

TEST(WorldCheck, AFullSetThatFollowsTheRulesPasses) {
  const WorldDefinitions::ContentNames names = Names();
  // This is the baseline for the rule cases below. Since the untouched set reports nothing,
  // whatever they report comes from their own change.
  EXPECT_EQ(Check(FullSet(), &names), std::vector<std::string>{});
}

struct RuleCase {
  const char* name;
  // Edits a fresh full set in place before it is checked, so a case cannot affect the next one.
  std::function<void(std::vector<WorldDefinitions::File>&)> change;
  // The complete list in reporting order. A further problem caused by the same change fails the
  // case too.
  std::vector<std::string> problems;
};

class WorldCheckRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WorldCheckRule, ReportsTheBrokenRuleWithFileAndLine) {
  std::vector<WorldDefinitions::File> files = FullSet();
  GetParam().change(files);
  const WorldDefinitions::ContentNames names = Names();
  EXPECT_EQ(Check(files, &names), GetParam().problems);
}

// Changes the first match alone. Text that is not found throws, because a case would otherwise go
// on with unchanged input and test nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("fixture has no " + from);
  return text.replace(at, from.size(), to);
}

// One change may break two rules. Swapping entries 4 and 5 gives a, b, c, d, survival, e: the
// survival world is no longer last, and four campaign worlds stand before it instead of five.
// Problems of the list as a whole start with "worlds:" because they belong to no single file.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCheckRule,
    ::testing::Values(
        RuleCase{"SevenLevels",
                 [](auto& f) { f[1] = File("b.xml", Campaign("b", 7)); },
                 {"b.xml: a campaign world has 8 levels, not 7"}},
        RuleCase{"BossLevelWithoutBoss",
                 [](auto& f) {
                   f[0] = File("a.xml", Replace(Campaign("a"), "<boss>boss_lich</boss>", ""));
                 },
                 {"a.xml:5: level 3: ends in the boss room but names no boss"}},
        RuleCase{"SameId",
                 [](auto& f) { f[2] = File("c.xml", Campaign("a")); },
                 {"c.xml: world id \"a\" is also the id of a.xml"}},
        RuleCase{"SurvivalNotLast",
                 [](auto& f) { std::swap(f[4], f[5]); },
                 {"s.xml: the survival world must be the last file",
                  "worlds: the campaign has 5 worlds before the survival world, not 4"}},
        RuleCase{"FourCampaignWorlds",
                 [](auto& f) { f.erase(f.begin()); },
                 {"worlds: the campaign has 5 worlds before the survival world, not 4"}},
        RuleCase{"NoSurvivalWorld",
                 [](auto& f) { f.pop_back(); },
                 {"worlds: there is no survival world (id \"survival\")"}},
        RuleCase{
            "UnlistedNames",
            [](auto& f) { f[5] = File("s.xml", Survival(LevelXml("boss_lych", "", "gobln"))); },
            {"s.xml:3: level 1: enemy \"gobln\" is not listed in docs/content.md",
             "s.xml:3: level 1: boss \"boss_lych\" is not listed in docs/content.md"}},
        RuleCase{
            "UnlistedRoom",
            [](auto& f) { f[5] = File("s.xml", Replace(Survival(), "exit_room", "exit_rom")); },
            {"s.xml:3: level 1: exit room \"exit_rom\" is not listed in docs/content.md"}},
        RuleCase{"WaveWithoutGroup",
                 [](auto& f) {
                   f[5] =
                       File("s.xml", Replace(Survival(), "<g><e prefab_name=\"goblin\"/></g>", ""));
                 },
                 {"s.xml:3: level 1: a wave spawns its first enemy group, and this one has none"}},
        RuleCase{"SizeAndTwistsTypos",
                 [](auto& f) {
                   // Both words are wrong only in their capital letter. The level still reads,
                   // with size 0 and minor twists, and the check must point out both
                   // substitutions.
                   f[5] = File("s.xml", Survival(Replace(LevelXml("", " twists=\"Major\""),
                                                         "size=\"small\"", "size=\"Small\"")));
                 },
                 {"s.xml:3: level 1: unknown size \"Small\" (tiny, small, medium, large or huge); "
                  "the level's size is 0",
                  "s.xml:3: level 1: unknown twists \"Major\" (straight, minor or major) reads as "
                  "minor"}},
        RuleCase{"EmptyNames",
                 [](auto& f) {
                   f[5] =
                       File("s.xml", Replace(Replace(Replace(Survival(), "name=\"S\"", "name=\"\""),
                                                     "exitPrefab=\"exit_room\"", "exitPrefab=\"\""),
                                             "prefab_name=\"goblin\"", "prefab_name=\"\""));
                 },
                 {"s.xml:1: <world> has an empty \"name\"",
                  "s.xml:3: level 1: <level> has an empty \"exitPrefab\"",
                  "s.xml:3: level 1: <e> has an empty \"prefab_name\""}},
        RuleCase{"EmptyWorldId",
                 [](auto& f) {
                   f[0] = File("a.xml", Replace(Campaign("a"), "world_id=\"a\"", "world_id=\"\""));
                 },
                 {"a.xml:1: <world> has an empty \"world_id\""}},
        RuleCase{"NegativeCounts",
                 [](auto& f) {
                   // The qt attribute comes in through the enemy name, and chests stays at a valid
                   // 3. A lightmap of -1 is reported as negative but not also as past the list.
                   f[5] = File(
                       "s.xml",
                       Replace(
                           Replace(Survival(LevelXml("", "", "goblin\" qt=\"-2")),
                                   "stars_needed=\"0\"", "stars_needed=\"-1\""),
                           "rooms=\"5\" lightmap=\"0\" chests=\"3\" time=\"200\" enemies=\"60\"",
                           "rooms=\"-5\" lightmap=\"-1\" chests=\"3\" time=\"-200\" "
                           "enemies=\"-60\""));
                 },
                 {"s.xml:1: \"stars_needed\" is -1, which cannot be negative",
                  "s.xml:3: level 1: \"rooms\" is -5, which cannot be negative",
                  "s.xml:3: level 1: \"lightmap\" is -1, which cannot be negative",
                  "s.xml:3: level 1: \"qt\" is -2, which cannot be negative",
                  "s.xml:3: level 1: \"time\" is -200, which cannot be negative",
                  "s.xml:3: level 1: \"enemies\" is -60, which cannot be negative"}},
        RuleCase{"LightmapPastTheList",
                 [](auto& f) {
                   // The list holds one lightmap, so 1 equals the count and is the smallest index
                   // past the end. The second wave keeps 0.
                   f[5] = File("s.xml", Replace(Survival(), "lightmap=\"0\"", "lightmap=\"1\""));
                 },
                 {"s.xml:3: level 1: lightmap 1 is past the game's 1 lightmaps listed in "
                  "docs/content.md"}},
        RuleCase{"UnreadableFileIsReportedAndTheRestChecked",
                 [](auto& f) {
                   // The unreadable file still counts as one of the five campaign worlds, so no
                   // problem about their number appears. The nine levels of c.xml show that
                   // checking goes on after it.
                   f[1] = File("b.xml", "<world>");
                   f[2] = File("c.xml", Campaign("c", 9));
                 },
                 {"b.xml:1: not well-formed XML: Start-end tags mismatch",
                  "c.xml: a campaign world has 8 levels, not 9"}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(WorldCheck, SomeOfTheFilesAreCheckedWithoutTheWholeListsRules) {
  const std::vector<WorldDefinitions::File> all = FullSet();
  // A lone survival world passes, as the missing campaign worlds do not matter for a partial list.
  EXPECT_EQ(Check({all[5]}, nullptr, false), std::vector<std::string>{});
  EXPECT_EQ(Check({all[2], all[5]}, nullptr, false), std::vector<std::string>{});
  // Order still matters in a partial list: a survival world followed by any other file is a
  // problem.
  EXPECT_EQ(Check({all[5], all[2]}, nullptr, false),
            std::vector<std::string>{"s.xml: the survival world must be the last file"});
  // The same file given twice is caught through its id, which is why the message names c.xml on
  // both sides.
  EXPECT_EQ(Check({all[2], all[2]}, nullptr, false),
            std::vector<std::string>{"c.xml: world id \"c\" is also the id of c.xml"});
}

TEST(WorldCheck, NamesAreOnlyCheckedAgainstAList) {
  std::vector<WorldDefinitions::File> files = FullSet();
  // The same kind of unlisted enemy name is a problem in the rule cases, where a list is given.
  // Here no list is passed, so it goes through.
  files[5] = File("s.xml", Survival(LevelXml("", "", "anything")));
  EXPECT_EQ(Check(files), std::vector<std::string>{});
}

TEST(WorldCheck, ContentNamesComeFromTheWorldsSectionOnly) {
  const std::string path = ::testing::TempDir() + "content-names.md";
  {
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // The rows under Templates and Later are decoys on either side of the wanted section. Reading
    // must start at its heading and stop at the next one, and the table's header and divider rows
    // must not turn into names.
    std::fputs(
        "# Content\n\n## Templates\n\n| `chest` | enemy | not this section |\n\n"
        "## Worlds, enemies, bosses and rooms\n\n| name | kind | role |\n|---|---|---|\n"
        "| `goblin` | enemy | melee |\n| `boss_lich` | boss | final |\n"
        "| `exit_room` | exit room | exit |\n| `boss_room` | boss room | boss |\n\n"
        "## Later\n\n| `orc` | enemy | not this section either |\n",
        out);
    // Closing flushes the buffered text, so it has to happen before the file is read below.
    std::fclose(out);
  }
  const auto names = WorldDefinitions::ReadContentNames(path);
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->enemies, (std::set<std::string>{"goblin"}));
  EXPECT_EQ(names->bosses, (std::set<std::string>{"boss_lich"}));
  EXPECT_EQ(names->exitRooms, (std::set<std::string>{"exit_room"}));
  EXPECT_EQ(names->bossRooms, (std::set<std::string>{"boss_room"}));
  // A missing file gives no value at all, which callers can tell apart from a section that lists
  // nothing.
  EXPECT_FALSE(WorldDefinitions::ReadContentNames(path + ".missing").has_value());
  std::remove(path.c_str());
}

}  // namespace
