// The dungeon manager: reading the world files once, skipping a broken one,
// the room template choice, the saved stars and the named messages.

#include "game/dungeon/worlds/DungeonManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Profile.h"
#include "game/dungeon/worlds/DungeonLevelInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Stands in for the hub on "_Main Camera", the portal on "_portal" and the
// portal inside the boss room: records what reaches it.
class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder, engine::Behaviour)

 public:
  // Holds one entry per message in order of arrival: the message name, then its argument after a
  // space. Tests compare the whole vector, so an extra, missing or reordered message fails them.
  std::vector<std::string> got;

  void PreloadBoss(std::string name) { got.push_back("PreloadBoss " + name); }
  // A null room is written as "none" instead of being dereferenced, so a manager without a boss
  // room shows up as a readable mismatch.
  void SetBossAvailable(engine::GameObject* room) {
    got.push_back("SetBossAvailable " + (room != nullptr ? room->name() : std::string("none")));
  }
  // The message carries no argument, so this reads the shared static list at the moment of
  // arrival. The sizes in the entry show what was loaded before the message was sent: groups of
  // two and zero templates give "PreloadEnemies 2 0".
  void PreloadEnemies() {
    std::string groups;
    for (const auto& group : DungeonLevelInfo::enemiesPrefabs) {
      groups += " " + std::to_string(group.size());
    }
    got.push_back("PreloadEnemies" + groups);
  }
  void InitChests(int32_t chests) { got.push_back("InitChests " + std::to_string(chests)); }
  void LevelCompletionTimeReceiver(int32_t time) {
    got.push_back("LevelCompletionTimeReceiver " + std::to_string(time));
  }
  void LevelEnemiesToKillReceiver(int32_t percent) {
    got.push_back("LevelEnemiesToKillReceiver " + std::to_string(percent));
  }
  void SetPortalOpen() { got.push_back("SetPortalOpen"); }

  // Messages are looked up by text, so each string here has to match the name the sender uses. A
  // new recording method needs a row in this table as well.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({
        {"PreloadBoss", &Recorder::PreloadBoss},
        {"SetBossAvailable", &Recorder::SetBossAvailable},
        {"PreloadEnemies", &Recorder::PreloadEnemies},
        {"InitChests", &Recorder::InitChests},
        {"LevelCompletionTimeReceiver", &Recorder::LevelCompletionTimeReceiver},
        {"LevelEnemiesToKillReceiver", &Recorder::LevelEnemiesToKillReceiver},
        {"SetPortalOpen", &Recorder::SetPortalOpen},
    });
  }
};

// `rooms` is raw attribute text placed inside the opening tag, which is how tests add exitPrefab
// and bossRoom. An empty `boss` leaves the element out altogether. The fixed part holds two enemy
// groups, one with two entries and one empty. The text has a single line break, at its end,
// because error texts quote line numbers.
std::string Level(const std::string& rooms, const std::string& boss = "",
                  const std::string& size = "small") {
  return "<level size=\"" + size + "\" rooms=\"5\" lightmap=\"0\" chests=\"7\" time=\"240\" " +
         "enemies=\"65\" " + rooms + ">" + (boss.empty() ? "" : "<boss>" + boss + "</boss>") +
         "<enemies><a><e prefab_name=\"goblin\"/><e prefab_name=\"orc\"/></a><b/></enemies>"
         "<stars/></level>\n";
}

std::string World(const std::string& id, const std::string& levels, int starsNeeded = 0) {
  return "<world name=\"World " + id + "\" world_id=\"" + id + "\" stars_needed=\"" +
         std::to_string(starsNeeded) + "\">\n<dungeons>\n" + levels + "</dungeons></world>\n";
}

class DungeonManagerTest : public testing_support::RuntimeFixture {
 protected:
  DungeonManagerTest() {
    folder_ = std::filesystem::path(dataFolder()) / "worlds";
    std::filesystem::create_directories(folder_);
    dungeon_ = engine::GameObject::Create("Dungeon");
    manager_ = dungeon_->AddComponent<DungeonManager>();
    // A new manager starts with the installed world files in its list. Clearing it makes the files
    // a test adds the whole input.
    manager_->worldsTextAsset.clear();
  }

  // Adds a world file to the manager's list.
  void AddFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before a test asks the manager to read it.
    std::ofstream(path) << text;
    manager_->worldsTextAsset.push_back(path.string());
  }

  // The room is switched off after creation, so it serves as a template to choose by name and not
  // as a live room in the scene.
  engine::GameObject* Template(const std::string& name) {
    engine::GameObject* room = engine::GameObject::Create(name);
    room->SetActive(false);
    return room;
  }

  // The list is static and belongs to the class, so this gives the same answer whichever manager
  // did the reading.
  std::vector<std::string> WorldIds() const {
    std::vector<std::string> ids;
    for (const auto& world : DungeonManager::worlds) ids.push_back(world.id);
    return ids;
  }

  std::filesystem::path folder_;
  engine::GameObject* dungeon_ = nullptr;
  DungeonManager* manager_ = nullptr;
};

TEST_F(DungeonManagerTest, MakesItselfTheInstanceAndListsTheInstalledWorlds) {
  EXPECT_EQ(DungeonManager::instance.get(), manager_);
  DungeonManager* fresh = engine::GameObject::Create("Other")->AddComponent<DungeonManager>();
  EXPECT_EQ(fresh->worldsTextAsset.size(), 6u);
  EXPECT_EQ(fresh->worldsTextAsset.back(), "worlds/6-survival.xml");
}

TEST_F(DungeonManagerTest, ReadsTheFilesOnceInListOrder) {
  AddFile("a.xml", World("a", Level("")));
  AddFile("b.xml", World("b", Level("") + Level(""), 4));
  manager_->LoadWorldsXML();
  EXPECT_EQ(WorldIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(DungeonManager::worlds[1].dungeons.size(), 2u);
  EXPECT_EQ(Errors(), std::vector<std::string>{});

  // Neither a second call nor a new scene's manager reads again.
  AddFile("c.xml", World("c", Level("")));
  manager_->LoadWorldsXML();
  DungeonManager* later = engine::GameObject::Create("Dungeon")->AddComponent<DungeonManager>();
  // The later manager gets the full list, c.xml included. Without this it would have other files
  // to read, and the unchanged ids would not show that the reading was skipped.
  later->worldsTextAsset = manager_->worldsTextAsset;
  later->SendMessage("LoadWorldsXML");
  EXPECT_EQ(WorldIds(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DungeonManagerTest, ABrokenFileIsReportedAndSkippedAndTheFilesAfterItAreRead) {
  AddFile("a.xml", World("a", Level("")));
  // The stars_needed attribute is left out, and the world tag is on the first line, hence ":1:" in
  // the expected error.
  AddFile("b.xml", "<world name=\"B\" world_id=\"b\">\n<dungeons/></world>");
  AddFile("c.xml", World("c", Level("")));
  AddFile("s.xml", World("survival", Level("")));
  manager_->LoadWorldsXML();
  EXPECT_EQ(WorldIds(), (std::vector<std::string>{"a", "c", "survival"}));
  const std::string b = manager_->worldsTextAsset[1];
  // A failed file gives two errors: the cause with its line, then the notice that the world was
  // skipped. The file's place in worldsTextAsset is kept, but the worlds list closes up, so "c"
  // moves to index 1.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          b + ":1: <world> has no \"stars_needed\" attribute",
                          b + ": world skipped",
                      }));
  // Three worlds were read, and the survival world is left out of the campaign count. Index 3
  // below is one past the last world, since the skipped file takes no index.
  EXPECT_EQ(DungeonManager::GetCampaignWorldCount(), 2);
  EXPECT_EQ(DungeonManager::findWorld("survival").dungeons.size(), 1u);
  EXPECT_THROW(manager_->GetStarsNeeded(3), std::out_of_range);
}

// A load that yields no world does not count as done. The list is still empty, so the next call
// goes back to the files.
TEST_F(DungeonManagerTest, WhenEveryFileFailsTheNextCallReadsAgain) {
  AddFile("a.xml", "<worlds/>");
  manager_->LoadWorldsXML();
  EXPECT_TRUE(DungeonManager::worlds.empty());
  // Opening the stream truncates the file, and the path stays the same, so the manager's list
  // needs no change before the second call.
  std::ofstream(folder_ / "a.xml") << World("a", Level(""));
  manager_->LoadWorldsXML();
  EXPECT_EQ(WorldIds(), std::vector<std::string>{"a"});
}

TEST_F(DungeonManagerTest, AnUnknownSizeWordIsReportedWithFileLevelAndWord) {
  AddFile("a.xml", World("a", Level("") + Level("", "", "Tiny")));
  manager_->LoadWorldsXML();
  ASSERT_EQ(WorldIds(), std::vector<std::string>{"a"});
  // The unknown word costs neither the level nor the world: both are kept, with the size set to 0.
  EXPECT_EQ(static_cast<int32_t>(DungeonManager::worlds[0].dungeons[1].size), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          manager_->worldsTextAsset[0] +
                          ":4: level 2: unknown size \"Tiny\" (tiny, small, medium, large or "
                          "huge); the level's size is 0"});
}

// A matching name replaces the earlier choice and an unmatched name leaves it alone. The first
// level picks exit_b and boss_a. The second picks exit_a, while "nothing" matches no boss room, so
// boss_a stays. The names in b.xml match neither list, so exit_a and boss_a remain at the end,
// without an error.
TEST_F(DungeonManagerTest, ChoosesTheRoomTemplatesNamedByTheLastLevelRead) {
  engine::GameObject* exitA = Template("exit_a");
  engine::GameObject* exitB = Template("exit_b");
  engine::GameObject* bossA = Template("boss_a");
  // The empty slot sits between the two templates, so the search for exit_b has to step over a
  // null entry.
  manager_->exitRooms = {exitA, nullptr, exitB};
  manager_->bossRooms = {bossA};
  AddFile("a.xml", World("a", Level("exitPrefab=\"exit_b\" bossRoom=\"boss_a\"") +
                                  Level("exitPrefab=\"exit_a\" bossRoom=\"nothing\"")));
  AddFile("b.xml", World("b", Level("exitPrefab=\"exit_none\" bossRoom=\"boss_none\"")));
  manager_->LoadWorldsXML();
  EXPECT_EQ(manager_->exitRoom.get(), exitA);
  EXPECT_EQ(manager_->bossRoom.get(), bossA);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(DungeonManagerTest, RoomNamesAreRequiredOnlyWhileThereAreTemplatesToChooseFrom) {
  // Filling exitRooms alone makes exitPrefab a required attribute. The other tests read levels
  // without room names because both template lists are empty there.
  manager_->exitRooms = {Template("exit_a")};
  AddFile("a.xml", World("a", Level("bossRoom=\"x\"")));
  manager_->LoadWorldsXML();
  EXPECT_TRUE(DungeonManager::worlds.empty());
  // This is an ASSERT because the next check indexes the list, which must not happen when it is
  // shorter.
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_NE(Errors()[0].find("has no \"exitPrefab\" attribute"), std::string::npos);
}

TEST_F(DungeonManagerTest, FindWorldReturnsACopyOrAnEmptyRecord) {
  AddFile("a.xml", World("a", Level(""), 9));
  manager_->LoadWorldsXML();
  DungeonManager::World found = DungeonManager::findWorld("a");
  EXPECT_EQ(found.starsNeeded, 9);
  // Changing the result must leave the shared list untouched, so callers cannot edit a world
  // through findWorld.
  found.starsNeeded = 1;
  EXPECT_EQ(DungeonManager::worlds[0].starsNeeded, 9);
  // Ids are compared by case, so "A" does not find "a". A miss gives an empty record instead of an
  // exception, and callers can tell it by the empty id.
  const DungeonManager::World none = DungeonManager::findWorld("A");
  EXPECT_EQ(none.id, "");
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.starsNeeded, 0);
  EXPECT_TRUE(none.dungeons.empty());
}

TEST_F(DungeonManagerTest, NameAndStarsNeededReadTheFilesFirstCompletionTimeDoesNot) {
  AddFile("a.xml", World("a", Level(""), 12));
  // This has to come before the other getters. GetCompletionTime does not load the files, so the
  // list is still empty and index 0 is out of range. GetStarsNeeded then triggers the load, after
  // which the same call answers 240.
  EXPECT_THROW(manager_->GetCompletionTime(0, 0), std::out_of_range);
  EXPECT_EQ(manager_->GetStarsNeeded(0), 12);
  // The getter also leaves its result in a field of the manager, as do the two getters below.
  EXPECT_EQ(manager_->starsNeeded, 12);
  EXPECT_EQ(manager_->GetWorldName(0), "World a");
  EXPECT_EQ(manager_->worldName, "World a");
  EXPECT_EQ(manager_->GetCompletionTime(0, 0), 240);
  EXPECT_EQ(manager_->completionTime, 240);
  EXPECT_THROW(manager_->GetCompletionTime(0, 1), std::out_of_range);
}

class DungeonManagerStarsTest : public DungeonManagerTest {
 protected:
  // Makes the third level of the second world the current one. Neither index is 0, so a method
  // that ignored the chosen indexes would be caught: the key in use must be
  // level_02_world_warrens.
  DungeonManagerStarsTest() {
    AddFile("a.xml", World("crypt", Level("") + Level("") + Level("")));
    AddFile("b.xml", World("warrens", Level("") + Level("") + Level("")));
    manager_->LoadWorldsXML();
    manager_->setIndexOfWorld(1);
    manager_->setIndexOfDungeon(2);
  }
};

TEST_F(DungeonManagerStarsTest, KeysNameTheLevelIndexAndTheWorldId) {
  EXPECT_EQ(DungeonManager::LevelKey(2, "warrens"), "level_02_world_warrens");
  // The 0 is a fixed character and not padding to two digits, so index 10 gives "010". Changing
  // the format would lose track of stars already saved under the old keys.
  EXPECT_EQ(DungeonManager::LevelKey(10, "crypt"), "level_010_world_crypt");
  engine::PlayerPrefs::SetInt("level_02_world_warrens", 2);
  EXPECT_EQ(manager_->GetLevelSave(2, 1), 2);
  EXPECT_EQ(manager_->GetLevelSave(2, "warrens"), 2);
  // The second argument may be a world index or an id. Index 0 is "crypt", which has nothing
  // saved, and a missing key reads as 0 stars.
  EXPECT_EQ(manager_->GetLevelSave(2, 0), 0);
  EXPECT_EQ(manager_->GetLevelSave(1, "warrens"), 0);
}

struct StarsCase {
  const char* name;
  int32_t saved;  // -1: nothing saved
  int32_t stars;
  // Compared only when `written` is true; otherwise the earlier value must still be there.
  int32_t expectSaved;
  // The change in stat points, not the total. An improvement is worth 2 points whatever its size:
  // going from none to 2 and from 1 to 3 both give 2.
  int32_t expectPoints;
  // Kept apart from the value because an absent key and a saved 0 would otherwise look alike. Zero
  // stars over nothing must not create a key.
  bool written;
};

class DungeonManagerSaveStars : public DungeonManagerStarsTest,
                                public ::testing::WithParamInterface<StarsCase> {};

TEST_P(DungeonManagerSaveStars, SavesOnlyWhenBetter) {
  const StarsCase& c = GetParam();
  const std::string key = "level_02_world_warrens";
  if (c.saved >= 0) engine::PlayerPrefs::SetInt(key, c.saved);
  engine::PlayerPrefs::Save();
  const int32_t pointsBefore = Profile::statPoints();
  dungeon_->BroadcastMessage("SaveLevelStars", c.stars);
  // The default of -1 tells a missing key from a saved 0. For "Worse", 3 is saved and 2 arrives,
  // so nothing is written and 3 is expected; for "ZeroOverNothing" the key stays absent and -1 is
  // expected.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1),
            c.written ? c.expectSaved : (c.saved >= 0 ? c.saved : -1));
  EXPECT_EQ(Profile::statPoints() - pointsBefore, c.expectPoints);
  EXPECT_EQ(engine::PlayerPrefs::HasKey(key), c.saved >= 0 || c.written);
  // Other levels keep their stars.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("level_02_world_crypt"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("level_01_world_warrens"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, DungeonManagerSaveStars,
                         ::testing::Values(StarsCase{"BetterThanNothing", -1, 2, 2, 2, true},
                                           StarsCase{"Better", 1, 3, 3, 2, true},
                                           StarsCase{"Equal", 2, 2, 2, 0, false},
                                           StarsCase{"Worse", 3, 2, 3, 0, false},
                                           StarsCase{"ZeroOverNothing", -1, 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DungeonManagerStarsTest, SavedStarsAreFlushedAtOnce) {
  dungeon_->BroadcastMessage("SaveLevelStars", 3);
  // The test makes no Save call of its own. The stars must still be found after the close, so the
  // message handler has to store them itself.
  engine::PlayerPrefs::Close();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("level_02_world_warrens", 0), 3);
}

TEST_F(DungeonManagerStarsTest, AnswersThePortalWithTheCurrentLevelsTimeAndKillTarget) {
  engine::GameObject* portal = engine::GameObject::Create("_portal");
  Recorder* recorder = portal->AddComponent<Recorder>();
  dungeon_->SendMessage("GetLevelCompletionTime");
  dungeon_->SendMessage("GetLevelEnemiesToKill");
  EXPECT_EQ(recorder->got, (std::vector<std::string>{"LevelCompletionTimeReceiver 240",
                                                     "LevelEnemiesToKillReceiver 65"}));
  // A switched-off portal gets no answer, and that is not reported as an error. The count stays at
  // the two messages recorded before.
  portal->SetActive(false);
  dungeon_->SendMessage("GetLevelCompletionTime");
  EXPECT_EQ(recorder->got.size(), 2u);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(DungeonManagerStarsTest, LoadsTheEnemyTemplatesAndAsksTheHubForThePools) {
  Recorder* hub = engine::GameObject::Create("_Main Camera")->AddComponent<Recorder>();
  // These levels name neither a room nor a boss, so both are set by hand. The boss goes into the
  // shared list at world 1, level 2, the indexes the fixture made current.
  manager_->bossRoom = Template("boss_room");
  DungeonManager::worlds[1].dungeons[2].bossPrefabName = "boss_lich";
  dungeon_->SendMessage("SetEnemiesPrefabs2");
  manager_->SetChests();
  // The boss and its room are announced before the enemies, and the two sizes show that the
  // templates were in place by the time PreloadEnemies arrived. SetChests adds the last entry with
  // the level's 7 chests.
  EXPECT_EQ(hub->got,
            (std::vector<std::string>{"PreloadBoss boss_lich", "SetBossAvailable boss_room",
                                      "PreloadEnemies 2 0", "InitChests 7"}));
  ASSERT_EQ(DungeonLevelInfo::enemiesPrefabs.size(), 2u);
  ASSERT_EQ(DungeonLevelInfo::enemiesPrefabs[0].size(), 2u);
  EXPECT_EQ(DungeonLevelInfo::enemiesPrefabs[0][0]->name(), "goblin");
  EXPECT_EQ(DungeonLevelInfo::enemiesPrefabs[0][1]->name(), "orc");
  // An empty group keeps its place, so group positions still match those in the world file.
  EXPECT_TRUE(DungeonLevelInfo::enemiesPrefabs[1].empty());
}

TEST_F(DungeonManagerStarsTest, ABossDeathOpensThePortalOfTheBossRoom) {
  engine::GameObject* room = engine::GameObject::Create("boss_room");
  engine::GameObject* portal = engine::GameObject::Create("_portal");
  // The portal is attached below the boss room, and the message must reach it there through the
  // manager's bossRoom.
  portal->transform()->SetParent(room->transform());
  Recorder* recorder = portal->AddComponent<Recorder>();
  manager_->bossRoom = room;
  dungeon_->SendMessage("UnlockPortalExitRoom", engine::SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(recorder->got, std::vector<std::string>{"SetPortalOpen"});
}

TEST_F(DungeonManagerStarsTest, IndexesOutsideWhatWasReadAreOutOfRange) {
  // The setters accept an index past the end without complaint. The exception comes from the
  // methods that use it.
  manager_->setIndexOfWorld(2);
  EXPECT_THROW(manager_->getWorldId(), std::out_of_range);
  EXPECT_THROW(manager_->GetLevelSave(0, 2), std::out_of_range);
  manager_->setIndexOfWorld(0);
  manager_->setIndexOfDungeon(3);
  EXPECT_THROW(manager_->SetChests(), std::out_of_range);
  // The level index is still out of range here, but the world id depends on the world index alone,
  // so it can be read.
  EXPECT_EQ(manager_->getWorldId(), "crypt");
}

}  // namespace
