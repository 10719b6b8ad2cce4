// The world definition reader: the format's rules and defaults, and what it
// reports for files that break them.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace {

using Level = WorldDefinitions::Level;
using Size = coDungeonGenerator::enDungeonSize;
using Twists = coDungeonGenerator::enTwists;

const char* const kLevel =
    R"(<level size="small" rooms="5" lightmap="1" chests="4" time="200" enemies="60">
      <enemies><g><e prefab_name="goblin"/></g></enemies>
      <stars><s deaths="1" reward="10"/></stars>
    </level>)";

std::string WorldWith(const std::string& levels) {
  return "<?xml version=\"1.0\"?>\n<world name=\"W\" world_id=\"w\" stars_needed=\"3\">\n"
         "  <dungeons>\n    " +
         levels + "\n  </dungeons>\n</world>\n";
}

// `text` with its first `from` replaced; a fixture that lost `from` is a
// broken test, so it throws.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced, so `from` has to be long enough to hit the intended spot.
  const size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("fixture has no " + from);
  return text.replace(at, from.size(), to);
}

// "test.xml" is the name that the expected messages begin with; no file of that name is opened.
// With default options a level may omit its room names, while {true, true} makes a missing
// exitPrefab an error.
WorldDefinitions::File ReadText(const std::string& text, WorldDefinitions::Options options = {}) {
  return WorldDefinitions::Read("test.xml", text, options);
}

// Lets a test compare the whole list of problems at once, so an unexpected extra problem fails it
// too.
std::vector<std::string> Texts(const std::vector<WorldDefinitions::Problem>& problems) {
  std::vector<std::string> texts;
  for (const auto& problem : problems) texts.push_back(problem.ToString());
  return texts;
}

TEST(WorldReader, ReadsAWorldAndItsLevelInFileOrder) {
  // The element names a, melee, x and the like are arbitrary on purpose: levels, enemy groups,
  // enemies and stars are recognised by their position, not by their tag. The padded " +7 " shows
  // that surrounding spaces and a plus sign are accepted in a whole number.
  const std::string text =
      WorldWith(R"(<a size="huge" twists="straight" rooms=" +7 " lightmap="2" chests="-1" seed="42"
         time="300" enemies="75">
        <boss>boss_lich</boss>
        <enemies>
          <melee><x prefab_name="skeleton" qt="4"/><y prefab_name="zombie"/></melee>
          <empty/>
          <ranged><z prefab_name="skeleton_archer" qt="2"/></ranged>
        </enemies>
        <stars><a deaths="2" reward="5"/><b deaths="0" reward="20"/></stars>
        <survival gold="150" gem="3"/>
      </a>)" + std::string(kLevel));
  const WorldDefinitions::File file = ReadText(text);
  // Stops here with the reader's own messages, since the checks below index into lists that a
  // failed read would leave empty.
  ASSERT_TRUE(file.read) << ::testing::PrintToString(Texts(file.errors));
  EXPECT_TRUE(file.errors.empty());
  EXPECT_EQ(file.world.name, "W");
  EXPECT_EQ(file.world.id, "w");
  EXPECT_EQ(file.world.starsNeeded, 3);
  ASSERT_EQ(file.world.dungeons.size(), 2u);
  const Level& level = file.world.dungeons[0];
  EXPECT_EQ(level.bossPrefabName, "boss_lich");
  EXPECT_EQ(level.size, Size::Huge);
  EXPECT_EQ(level.twists, Twists::Straight);
  EXPECT_EQ(level.rooms, 7);
  EXPECT_EQ(level.lightmap, 2);
  EXPECT_EQ(level.chests, -1);
  EXPECT_EQ(level.fixedSeed, 42);
  EXPECT_EQ(level.completionTime, 300);
  EXPECT_EQ(level.enemiesToKill, 75);
  // The childless <empty/> still counts as a group, so the groups after it keep their index.
  ASSERT_EQ(level.enemiesType.size(), 3u);
  ASSERT_EQ(level.enemiesType[0].size(), 2u);
  EXPECT_EQ(level.enemiesType[0][0].prefab, "skeleton");
  EXPECT_EQ(level.enemiesType[0][0].qt, 4);
  EXPECT_EQ(level.enemiesType[0][1].prefab, "zombie");
  // An enemy without qt counts as one.
  EXPECT_EQ(level.enemiesType[0][1].qt, 1);
  EXPECT_TRUE(level.enemiesType[1].empty());
  EXPECT_EQ(level.enemiesType[2][0].prefab, "skeleton_archer");
  // Deaths and rewards are parallel lists in file order: star 0 is 2 deaths for 5, star 1 is 0
  // deaths for 20. They are not sorted.
  EXPECT_EQ(level.startDeaths, (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(level.startRewards, (std::vector<int32_t>{5, 20}));
  // Gold comes first, gems second.
  EXPECT_EQ(level.survivalRewards, (std::array<int32_t, 2>{150, 3}));
  EXPECT_EQ(file.levelLines, (std::vector<int32_t>{4, 14}));
}

// Words, defaults and edge values of one level, each against a plain level.
struct LevelCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
  // digits and the like.
  const char* name;
  // Must occur in kLevel, or Replace throws.
  std::string from;
  std::string to;
  // Runs on the single level that was read.
  std::function<void(const Level&)> expect;
};

class WorldReaderLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WorldReaderLevel, ReadsTheLevelAsWritten) {
  const LevelCase& c = GetParam();
  // Each case changes one spot of kLevel and reads it with default options, so the absent room
  // names are no error here.
  const WorldDefinitions::File file = ReadText(WorldWith(Replace(kLevel, c.from, c.to)));
  ASSERT_TRUE(file.read) << ::testing::PrintToString(Texts(file.errors));
  ASSERT_EQ(file.world.dungeons.size(), 1u);
  c.expect(file.world.dungeons[0]);
}

// Cases that replace "rooms" with itself leave kLevel as it is and so test the default for
// something absent. "Straight" with a capital falls back to Minor, which shows that twist words
// are case-sensitive and that an unknown one does not make the read fail. A seed written as -404
// cannot be told from no seed at all, as both give kRandomSeed.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldReaderLevel,
    ::testing::Values(
        LevelCase{"SizeWords", "size=\"small\"", "size=\"tiny\"",
                  [](const Level& l) { EXPECT_EQ(l.size, Size::Tiny); }},
        LevelCase{"Medium", "size=\"small\"", "size=\"medium\"",
                  [](const Level& l) { EXPECT_EQ(l.size, Size::Medium); }},
        LevelCase{"Large", "size=\"small\"", "size=\"large\"",
                  [](const Level& l) { EXPECT_EQ(l.size, Size::Large); }},
        LevelCase{"NoTwistsIsMinor", "rooms", "rooms",
                  [](const Level& l) { EXPECT_EQ(l.twists, Twists::Minor); }},
        LevelCase{"MajorTwists", "rooms", "twists=\"major\" rooms",
                  [](const Level& l) { EXPECT_EQ(l.twists, Twists::Major); }},
        LevelCase{"OtherTwistsWordIsMinor", "rooms", "twists=\"Straight\" rooms",
                  [](const Level& l) { EXPECT_EQ(l.twists, Twists::Minor); }},
        LevelCase{"NoSeedIsRandom", "rooms", "rooms",
                  [](const Level& l) { EXPECT_EQ(l.fixedSeed, DungeonManager::kRandomSeed); }},
        LevelCase{"SeedOfMinus404IsRandom", "rooms", "seed=\"-404\" rooms",
                  [](const Level& l) { EXPECT_EQ(l.fixedSeed, DungeonManager::kRandomSeed); }},
        LevelCase{"NoBossElementIsNoBoss", "rooms", "rooms",
                  [](const Level& l) { EXPECT_EQ(l.bossPrefabName, ""); }},
        LevelCase{"BossOfSpacesIsThoseSpaces", "<enemies>", "<boss>  </boss><enemies>",
                  [](const Level& l) { EXPECT_EQ(l.bossPrefabName, "  "); }},
        LevelCase{"BossInCdata", "<enemies>", "<boss><![CDATA[boss_lich]]></boss><enemies>",
                  [](const Level& l) { EXPECT_EQ(l.bossPrefabName, "boss_lich"); }},
        LevelCase{"NoSurvivalIsNoPrize", "rooms", "rooms",
                  [](const Level& l) {
                    EXPECT_EQ(l.survivalRewards, (std::array<int32_t, 2>{0, 0}));
                  }},
        LevelCase{"SurvivalGoldOnly", "<enemies>", "<survival gold=\"90\"/><enemies>",
                  [](const Level& l) {
                    EXPECT_EQ(l.survivalRewards, (std::array<int32_t, 2>{90, 0}));
                  }},
        LevelCase{"EmptyStars", "<s deaths=\"1\" reward=\"10\"/>", "",
                  [](const Level& l) {
                    // With its one star removed, <stars> is present but empty, which is allowed;
                    // both lists stay empty together.
                    EXPECT_TRUE(l.startDeaths.empty());
                    EXPECT_TRUE(l.startRewards.empty());
                  }},
        LevelCase{"EnemyWithoutQtCountsOne", "rooms", "rooms",
                  [](const Level& l) { EXPECT_EQ(l.enemiesType.at(0).at(0).qt, 1); }},
        LevelCase{"CommentsAndTextBetweenElementsAreIgnored", "<g>",
                  "text<!-- a note --><g><!-- inside -->",
                  [](const Level& l) {
                    // Loose text and comments must not be taken for a group or an enemy. The
                    // assertion is fatal to keep the index on the next line valid, though it
                    // leaves just this lambda.
                    ASSERT_EQ(l.enemiesType.size(), 1u);
                    EXPECT_EQ(l.enemiesType[0].size(), 1u);
                  }},
        LevelCase{"IntegersAtTheLimits", "chests=\"4\"", "chests=\"-2147483648\"",
                  [](const Level& l) { EXPECT_EQ(l.chests, INT32_MIN); }}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Files the reader refuses: it says where, and the file gives no world.
struct FailureCase {
  const char* name;
  std::string text;
  // Compared as a whole string, so the file name, line, level number and wording all have to
  // match.
  std::string problem;  // the first problem reported
};

class WorldReaderFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WorldReaderFailure, ReportsTheFileAndLineAndGivesNoWorld) {
  const FailureCase& c = GetParam();
  // Both room names are required here, as in a game whose manager has templates. The texts built
  // on Good() supply them, so the flaw put in by a case is the first problem found.
  const WorldDefinitions::File file = ReadText(c.text, {true, true});
  EXPECT_FALSE(file.read);
  ASSERT_FALSE(file.errors.empty());
  EXPECT_EQ(file.errors[0].ToString(), c.problem);
}

// Ends in the word it replaces, so that putting it in place of "rooms" adds two attributes in
// front and leaves rooms="5" intact.
const char* const kExitAndBoss = "exitPrefab=\"exit_room\" bossRoom=\"boss_room\" rooms";

// A world whose one level names its rooms, as the manager requires.
std::string Good() {
  return WorldWith(Replace(kLevel, "rooms", kExitAndBoss));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldReaderFailure,
    ::testing::Values(
        FailureCase{"NotXml", "<world name=\"W\"\n  world_id=\"w\" stars_needed=\"1\">\n<dungeons>",
                    "test.xml:3: not well-formed XML: Start-end tags mismatch"},
        FailureCase{"Empty", "", "test.xml:1: not well-formed XML: No document element found"},
        FailureCase{"OtherRoot", "<?xml version=\"1.0\"?>\n<campaign/>",
                    "test.xml:2: the root element is <campaign>, not <world>"},
        FailureCase{"NoWorldId", Replace(Good(), " world_id=\"w\"", ""),
                    "test.xml:2: <world> has no \"world_id\" attribute"},
        FailureCase{"StarsNotANumber", Replace(Good(), "stars_needed=\"3\"", "stars_needed=\"3a\""),
                    "test.xml:2: \"stars_needed\" is \"3a\", not a whole number"},
        FailureCase{"NoDungeons", "<world name=\"W\" world_id=\"w\" stars_needed=\"0\"/>",
                    "test.xml:1: <world> has no <dungeons> element"},
        FailureCase{"NoRooms", Replace(Good(), "rooms=\"5\" ", ""),
                    "test.xml:4: level 1: <level> has no \"rooms\" attribute"},
        FailureCase{"RoomsTooBig", Replace(Good(), "rooms=\"5\"", "rooms=\"2147483648\""),
                    "test.xml:4: level 1: \"rooms\" is \"2147483648\", not a whole number"},
        FailureCase{"EmptyTime", Replace(Good(), "time=\"200\"", "time=\"\""),
                    "test.xml:4: level 1: \"time\" is \"\", not a whole number"},
        FailureCase{"NoKillTarget", Replace(Good(), " enemies=\"60\"", ""),
                    "test.xml:4: level 1: <level> has no \"enemies\" attribute"},
        FailureCase{"NoExitRoomWhileTheManagerHasSome",
                    Replace(Good(), "exitPrefab=\"exit_room\" ", ""),
                    "test.xml:4: level 1: <level> has no \"exitPrefab\" attribute"},
        FailureCase{"NoEnemiesElement",
                    Replace(Good(), "<enemies><g><e prefab_name=\"goblin\"/></g></enemies>", ""),
                    "test.xml:4: level 1: <level> has no <enemies> element"},
        FailureCase{"EnemyWithoutPrefab", Replace(Good(), "prefab_name=\"goblin\"", "qt=\"2\""),
                    "test.xml:5: level 1: <e> has no \"prefab_name\" attribute"},
        FailureCase{"BadQt",
                    Replace(Good(), "prefab_name=\"goblin\"", "prefab_name=\"g\" qt=\"x\""),
                    "test.xml:5: level 1: \"qt\" is \"x\", not a whole number"},
        FailureCase{"StarWithoutReward", Replace(Good(), " reward=\"10\"", ""),
                    "test.xml:6: level 1: <s> has no \"reward\" attribute"},
        FailureCase{"SecondLevelBroken",
                    WorldWith(Replace(kLevel, "rooms", kExitAndBoss) + "\n    " +
                              Replace(Replace(kLevel, "rooms", kExitAndBoss), "lightmap=\"1\"",
                                      "lightmap=\"one\"")),
                    "test.xml:8: level 2: \"lightmap\" is \"one\", not a whole number"},
        // What the XML library takes, but XML 1.0 does not.
        FailureCase{"AttributeTwice", Replace(Good(), "stars_needed", "name=\"X\" stars_needed"),
                    "test.xml:2: not well-formed XML: <world> has the attribute \"name\" twice"},
        FailureCase{"TwoRoots", Good() + "<world/>\n",
                    "test.xml:10: not well-formed XML: a second root element"},
        FailureCase{"TextAfterTheRoot", Good() + "left over\n",
                    "test.xml:10: not well-formed XML: text after the root element"},
        FailureCase{"UndefinedEntity", Replace(Good(), "<enemies>", "<boss>&lich;</boss><enemies>"),
                    "test.xml:5: not well-formed XML: the entity \"&lich;\" is not defined"},
        FailureCase{"BareAmpersand", Replace(Good(), "name=\"W\"", "name=\"Salt & Stone\""),
                    "test.xml:2: not well-formed XML: a bare \"&\" (write \"&amp;\")"},
        FailureCase{"BareLessThan", Replace(Good(), "name=\"W\"", "name=\"a<b\""),
                    "test.xml:2: not well-formed XML: a bare \"<\" in the value of \"name\" "
                    "(write \"&lt;\")"},
        FailureCase{"ControlCharacter", Replace(Good(), "name=\"W\"", "name=\"W\x01\""),
                    "test.xml:2: not well-formed XML: the character U+0001 is not allowed in XML"},
        FailureCase{"ControlCharacterReference", Replace(Good(), "name=\"W\"", "name=\"&#27;\""),
                    "test.xml:2: not well-formed XML: \"&#27;\" refers to a character XML does "
                    "not allow"},
        FailureCase{"InvalidUtf8", Replace(Good(), "name=\"W\"", "name=\"Gr\xfcn\""),
                    "test.xml:2: not valid UTF-8: the byte 0xFC"},
        FailureCase{"UnsupportedEncoding",
                    Replace(Good(), "version=\"1.0\"", "version=\"1.0\" encoding=\"windows-1252\""),
                    "test.xml:1: the encoding \"windows-1252\" cannot be decoded (UTF-8, UTF-16 "
                    "or ISO-8859-1)"},
        FailureCase{"UnknownEncoding",
                    Replace(Good(), "version=\"1.0\"", "version=\"1.0\" encoding=\"elvish\""),
                    "test.xml:1: the encoding \"elvish\" cannot be decoded (UTF-8, UTF-16 or "
                    "ISO-8859-1)"},
        FailureCase{"Utf16DeclaredOverEightBits",
                    Replace(Good(), "version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-16\""),
                    "test.xml:1: the file declares the encoding \"UTF-16\" but is not UTF-16 (it "
                    "has no byte order mark)"},
        FailureCase{"EntitiesDeclaredInTheFile",
                    Replace(Good(), "<world", "<!DOCTYPE world [<!ENTITY b \"boss\">]>\n<world"),
                    "test.xml:2: not well-formed XML: a document type with declarations of its "
                    "own is not read"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Unlike the failures above, a bad size word is reported but the world is still given, so `read`
// being true does not mean that `errors` is empty. "Tiny" is among the words because the match is
// case-sensitive.
TEST(WorldReader, AnUnknownSizeWordIsReportedAndReadsAsZero) {
  for (const char* word : {"Tiny", "gigantic", ""}) {
    const WorldDefinitions::File file = ReadText(
        WorldWith(Replace(kLevel, "size=\"small\"", std::string("size=\"") + word + "\"")));
    EXPECT_TRUE(file.read) << word;
    ASSERT_EQ(file.world.dungeons.size(), 1u);
    // Zero is compared as a raw value, whatever enumerator it may belong to.
    EXPECT_EQ(file.world.dungeons[0].size, Size{0}) << word;
    EXPECT_EQ(Texts(file.errors),
              std::vector<std::string>{std::string("test.xml:4: level 1: unknown size \"") + word +
                                       "\" (tiny, small, medium, large or huge); the level's "
                                       "size is 0"});
  }
}

// The same absent attribute that fails under {true, true} gives an empty string under the default
// options. The names come back in file.rooms, beside the world rather than inside its levels.
TEST(WorldReader, RoomNamesAreOptionalWhileTheManagerHasNoTemplates) {
  const WorldDefinitions::File bare = ReadText(WorldWith(kLevel));
  ASSERT_TRUE(bare.read);
  ASSERT_EQ(bare.rooms.size(), 1u);
  EXPECT_EQ(bare.rooms[0].exitPrefab, "");
  EXPECT_EQ(bare.rooms[0].bossRoom, "");
  const WorldDefinitions::File named = ReadText(Good(), {true, true});
  ASSERT_TRUE(named.read);
  EXPECT_EQ(named.rooms[0].exitPrefab, "exit_room");
  EXPECT_EQ(named.rooms[0].bossRoom, "boss_room");
}

TEST(WorldReader, HonoursTheEncodingDeclaration) {
  // Byte 0xFC is "ü" in ISO-8859-1 and must come out as the two UTF-8 bytes C3 BC. Without the
  // declaration the same byte is refused, as the InvalidUtf8 case shows. The empty <dungeons/> is
  // accepted: a world may have no levels.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<world name=\"Gr\xfcn\" world_id=\"w\" stars_needed=\"0\"><dungeons/></world>";
  const WorldDefinitions::File file = ReadText(text);
  ASSERT_TRUE(file.read) << ::testing::PrintToString(Texts(file.errors));
  EXPECT_EQ(file.world.name, "Gr\xc3\xbcn");
}

// `text` (ASCII) as UTF-16, little-endian with a byte order mark.
std::string Utf16(const std::string& text) {
  // The byte order mark FF FE holds no zero byte, so building the string from a plain literal
  // keeps both bytes.
  std::string bytes = "\xFF\xFE";
  // An ASCII character has the same number in UTF-16, so the low byte is the character and the
  // high byte is zero: "W" becomes 57 00.
  for (const char c : text) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

TEST(WorldReader, ReadsUtf16AndCountsItsLinesInTheDecodedText) {
  // The declaration has to agree with the bytes, so the text names UTF-16 before it is converted.
  const std::string good =
      Replace(Good(), "version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-16\"");
  const WorldDefinitions::File file = ReadText(Utf16(good), {true, true});
  ASSERT_TRUE(file.read) << ::testing::PrintToString(Texts(file.errors));
  EXPECT_EQ(file.world.name, "W");
  EXPECT_EQ(file.levelLines, (std::vector<int32_t>{4}));
  const WorldDefinitions::File bad =
      ReadText(Utf16(Replace(good, "lightmap=\"1\"", "lightmap=\"x\"")), {true, true});
  EXPECT_EQ(
      Texts(bad.errors),
      std::vector<std::string>{"test.xml:4: level 1: \"lightmap\" is \"x\", not a whole number"});
  // The reverse mismatch of the Utf16DeclaredOverEightBits case: the bytes are UTF-16 while the
  // declaration says UTF-8.
  const WorldDefinitions::File declaredOtherwise =
      ReadText(Utf16(Replace(good, "UTF-16", "UTF-8")));
  EXPECT_EQ(Texts(declaredOtherwise.errors),
            std::vector<std::string>{
                "test.xml:1: the file is UTF-16 but declares the encoding \"UTF-8\""});
  const WorldDefinitions::File lone = ReadText(Utf16(good) + std::string("\x00\xD8", 2));
  EXPECT_EQ(Texts(lone.errors),
            std::vector<std::string>{"test.xml:10: not valid UTF-16: a lone surrogate"});
}

// A boss name nested as deep as a file allows is read without recursion.
TEST(WorldReader, ReadsTheBossThroughAnyDepthOfNesting) {
  // Deep enough that a reader using one stack frame for each nested element would risk running out
  // of stack.
  constexpr int kDepth = 100000;
  std::string boss = "<boss>";
  for (int i = 0; i < kDepth; ++i) boss += "<b>";
  boss += "boss_lich";
  for (int i = 0; i < kDepth; ++i) boss += "</b>";
  boss += "</boss>";
  const WorldDefinitions::File file =
      ReadText(WorldWith(Replace(kLevel, "<enemies>", boss + "<enemies>")));
  ASSERT_TRUE(file.read) << ::testing::PrintToString(Texts(file.errors));
  EXPECT_EQ(file.world.dungeons.at(0).bossPrefabName, "boss_lich");
}

// Lines are counted once for the file: 10,000 levels took over a minute when
// every level counted from the start.
TEST(WorldReader, ManyLevelsAreReadInTimeLinearInTheFile) {
  constexpr int kLevels = 10000;
  std::string levels;
  // Each copy adds exactly four lines, the last line break included, which the line check below
  // uses.
  for (int i = 0; i < kLevels; ++i) levels += std::string(kLevel) + "\n";
  // Taken after the text is built, so that mainly the reading is timed; the steady clock is not
  // moved by changes to the system time.
  const auto start = std::chrono::steady_clock::now();
  const WorldDefinitions::File file = ReadText(WorldWith(levels));
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(file.read);
  ASSERT_EQ(file.levelLines.size(), static_cast<size_t>(kLevels));
  // With 10,000 levels this is 4 + 4 * 9999 = 40000.
  EXPECT_EQ(file.levelLines.back(), 4 + 4 * (kLevels - 1));
  // A wide margin for slow machines: it catches quadratic growth, not small slowdowns.
  EXPECT_LT(seconds, 20.0);
}

TEST(WorldReader, AFileOverTheSizeLimitOrNotAFileIsRefused) {
  namespace fs = std::filesystem;
  const fs::path large = fs::path(::testing::TempDir()) / "large-world.xml";
  // The stream is closed at the end of this statement, before the file is resized.
  std::ofstream(large, std::ios::trunc) << Good();
  // One byte over the limit. The growth is filled with zero bytes, so a reader that checked the
  // size too late would complain about the content instead.
  fs::resize_file(large, WorldDefinitions::kMaxBytes + 1);
  EXPECT_EQ(
      Texts(WorldDefinitions::ReadPath("large.xml", large.string(), {}).errors),
      std::vector<std::string>{"large.xml: larger than 4 MiB, the most a world file may hold"});
  fs::remove(large);
  // This device yields bytes without end and has no useful size to ask for, so the reader must
  // stop by counting what it has read.
  EXPECT_EQ(Texts(WorldDefinitions::ReadPath("zero", "/dev/zero", {}).errors),
            std::vector<std::string>{"zero: larger than 4 MiB, the most a world file may hold"});
  // The text in brackets is the system's own wording for the error.
  EXPECT_EQ(Texts(WorldDefinitions::ReadPath("folder", ::testing::TempDir(), {}).errors),
            std::vector<std::string>{"folder: cannot be read (Is a directory)"});
}

// A symbolic link that loops is reported with its path; the other files are listed.
TEST(WorldReader, InstalledFilesPassOverAnEntryThatCannotBeRead) {
  namespace fs = std::filesystem;
  // The data path is shared by the whole process, so it is kept here and put back before the
  // checks.
  const std::string saved = engine::Application::dataPath();
  const fs::path folder = fs::path(::testing::TempDir()) / "worlds-listing";
  // Clears what an interrupted earlier run may have left; otherwise creating the link would fail
  // because it exists.
  fs::remove_all(folder);
  fs::create_directories(folder / "worlds");
  std::ofstream(folder / "worlds" / "1-a.xml") << Good();
  // The target is relative to the link's own folder, so the link points at itself and resolving it
  // fails.
  fs::create_symlink("2-loop.xml", folder / "worlds" / "2-loop.xml");
  engine::Application::set_dataPath(folder.string());
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  const std::vector<std::string> files = WorldDefinitions::InstalledFiles();
  // The texts are copied out because the captured entries are cleared before they are compared.
  std::vector<std::string> logged;
  for (const auto& entry : engine::Debug::Captured()) logged.push_back(entry.text);
  engine::Debug::StopCapture();
  engine::Debug::ClearCaptured();
  engine::Debug::SetEcho(true);
  engine::Application::set_dataPath(saved);
  fs::remove_all(folder);
  // Paths are listed relative to the data path, with the "worlds/" prefix.
  EXPECT_EQ(files, std::vector<std::string>{"worlds/1-a.xml"});
  EXPECT_EQ(logged, std::vector<std::string>{"\"worlds/2-loop.xml\": cannot be read (Too many "
                                             "levels of symbolic links); passed over"});
}

TEST(WorldReader, AFileThatCannotBeOpenedSaysSo) {
  // The first argument is the name used in messages, the second the path that is opened; the
  // message shows just the first.
  const WorldDefinitions::File file =
      WorldDefinitions::ReadPath("worlds/missing.xml", "/nonexistent/missing.xml", {});
  EXPECT_FALSE(file.read);
  EXPECT_EQ(Texts(file.errors), std::vector<std::string>{"worlds/missing.xml: cannot be read"});
}

}  // namespace
