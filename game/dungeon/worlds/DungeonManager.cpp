/*
 * Loads the world files into static records and serves the current level from them. LoadWorldsXML
 * fills `worlds`; the two static indexes then pick the record that CurrentLevel hands to the
 * chest, enemy and portal methods, so loading has to come first. Lookups by index are
 * bounds-checked and throw. Results leave as named messages to the main camera, the portal or the
 * boss room, while stars are kept in PlayerPrefs under a key made from level and world id.
 */
#include "game/dungeon/worlds/DungeonManager.h"

#include <filesystem>
#include <stdexcept>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/dungeon/level/coDungeonImplementorDinky.h"
#include "game/dungeon/worlds/DungeonLevelInfo.h"
#include "game/dungeon/worlds/WorldDefinitions.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(DungeonManager);

namespace {

// Emptying `worlds` matters beyond memory: LoadWorldsXML returns at once while the list holds a
// world, so without this a reset would keep the old records.
const engine::StaticsRegistration kReset{"DungeonManager", [] {
                                           DungeonManager::instance = nullptr;
                                           DungeonManager::worlds.clear();
                                           DungeonManager::indexOfWorld = 0;
                                           DungeonManager::indexOfDungeon = 0;
                                         }};

engine::GameObject& MainCamera() {
  return *engine::Require(engine::GameObject::Find("_Main Camera"), "\"_Main Camera\"");
}

}  // namespace

DungeonManager::DungeonManager() : worldsTextAsset(WorldDefinitions::InstalledFiles()) {}

void DungeonManager::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"LoadWorldsXML", &DungeonManager::LoadWorldsXML},
      {"SetEnemiesPrefabs2", &DungeonManager::SetEnemiesPrefabs2},
      {"UnlockPortalExitRoom", &DungeonManager::UnlockPortalExitRoom},
      {"SaveLevelStars", &DungeonManager::SaveLevelStars},
      {"GetLevelCompletionTime", &DungeonManager::GetLevelCompletionTime},
      {"GetLevelEnemiesToKill", &DungeonManager::GetLevelEnemiesToKill},
  });
}

void DungeonManager::DeclareFields(engine::FieldTable& fields) {
  fields.Add("lightMaps", &DungeonManager::lightMaps);
  fields.Add("worldsTextAsset", &DungeonManager::worldsTextAsset);
  fields.Add("exitRooms", &DungeonManager::exitRooms);
  fields.Add("bossRooms", &DungeonManager::bossRooms);
}

void DungeonManager::Awake() {
  // The manager that woke last is the one the static points to.
  instance = this;
}

engine::Ref<engine::GameObject> DungeonManager::ChooseRoom(
    const std::vector<engine::Ref<engine::GameObject>>& list, const std::string& name,
    engine::Ref<engine::GameObject> current) {
  for (const engine::Ref<engine::GameObject>& room : list) {
    // Null entries are skipped before their name is read. The loop does not stop at a match, which
    // is what makes the last of several equal names win.
    if (room && room->name() == name) current = room;
  }
  return current;
}

void DungeonManager::LoadWorldsXML() {
  // An empty list counts as not loaded. If no file could be read, the next call tries them all
  // again and logs the same errors again.
  if (!worlds.empty()) return;
  worlds = {};
  WorldDefinitions::Options options;
  // A level has to name a room only when the scene has templates to match it against. With an
  // empty list the attribute may be left out.
  options.exitPrefabRequired = !exitRooms.empty();
  options.bossRoomRequired = !bossRooms.empty();
  const std::filesystem::path folder(engine::Application::dataPath());
  for (const std::string& asset : worldsTextAsset) {
    const WorldDefinitions::File file =
        WorldDefinitions::ReadPath(asset, (folder / asset).string(), options);
    // Errors are logged before `read` is tested because a file can have an error and still be
    // used: an unknown size word is reported but does not fail the file.
    for (const WorldDefinitions::Problem& problem : file.errors) {
      engine::Debug::LogError(problem.ToString(), gameObject());
    }
    // A broken file costs its own world only: the worlds after it are still
    // read, so survival and the later campaign worlds stay playable.
    if (!file.read) {
      engine::Debug::LogError(asset + ": world skipped", gameObject());
      continue;
    }
    // The choice is carried from level to level and from file to file: a name that matches no
    // template leaves exitRoom or bossRoom as the previous level set it.
    for (const WorldDefinitions::RoomNames& rooms : file.rooms) {
      exitRoom = ChooseRoom(exitRooms, rooms.exitPrefab, exitRoom);
      bossRoom = ChooseRoom(bossRooms, rooms.bossRoom, bossRoom);
      if (auto* builder = GetComponent<coDungeonImplementorDinky>()) {
        builder->m_prefab_Exit = exitRoom;
        // The exit is handed over even when it is null, but a null boss room is held back so that
        // the builder keeps the one it has.
        if (bossRoom) builder->m_prefab_BossRoom = bossRoom;
      }
    }
    worlds.push_back(file.world);
  }
}

DungeonManager::World DungeonManager::findWorld(const std::string& worldId) {
  for (const World& world : worlds) {
    if (world.id == worldId) return world;
  }
  return World{};
}

int32_t DungeonManager::GetCampaignWorldCount() {
  int32_t count = 0;
  for (const World& world : worlds) {
    if (world.id != Constants::SURVIVAL_MODE_WORLD_INDEX) ++count;
  }
  return count;
}

// The reference points into `worlds` and is good only until that list is cleared or refilled.
const DungeonManager::World& DungeonManager::WorldAt(int32_t worldIndex) {
  if (worldIndex < 0 || static_cast<size_t>(worldIndex) >= worlds.size()) {
    throw std::out_of_range("world index " + std::to_string(worldIndex) + " is outside the " +
                            std::to_string(worlds.size()) + " worlds read");
  }
  return worlds[static_cast<size_t>(worldIndex)];
}

// The index setters store any number unchecked, so both indexes are tested here, at the point of
// use. With 8 levels read, 0 to 7 pass and 8 throws.
const DungeonManager::World::Dungeon& DungeonManager::CurrentLevel() {
  const World& world = WorldAt(indexOfWorld);
  if (indexOfDungeon < 0 || static_cast<size_t>(indexOfDungeon) >= world.dungeons.size()) {
    throw std::out_of_range("level index " + std::to_string(indexOfDungeon) + " is outside the " +
                            std::to_string(world.dungeons.size()) + " levels of world \"" +
                            world.id + "\"");
  }
  return world.dungeons[static_cast<size_t>(indexOfDungeon)];
}

std::string DungeonManager::getWorldId() const {
  return WorldAt(indexOfWorld).id;
}

// Loads the files first, so it can be called before anything else has read them. The result is
// also left in the member `worldName`.
std::string DungeonManager::GetWorldName(int32_t worldIndex) {
  LoadWorldsXML();
  worldName = WorldAt(worldIndex).name;
  return worldName;
}

int32_t DungeonManager::GetStarsNeeded(int32_t worldIndex) {
  LoadWorldsXML();
  starsNeeded = WorldAt(worldIndex).starsNeeded;
  return starsNeeded;
}

// Unlike GetWorldName and GetStarsNeeded this does not load the files. Called on an empty list,
// WorldAt throws.
int32_t DungeonManager::GetCompletionTime(int32_t worldIndex, int32_t levelIndex) {
  const World& world = WorldAt(worldIndex);
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= world.dungeons.size()) {
    throw std::out_of_range("level index " + std::to_string(levelIndex) + " is outside the " +
                            std::to_string(world.dungeons.size()) + " levels of world \"" +
                            world.id + "\"");
  }
  completionTime = world.dungeons[static_cast<size_t>(levelIndex)].completionTime;
  return completionTime;
}

// The 0 is a fixed part of the text, not padding: level 3 of world "2" gives "level_03_world_2"
// and level 10 gives "level_010_world_2". Changing the form would cut players off from the stars
// they have saved.
std::string DungeonManager::LevelKey(int32_t level, const std::string& worldId) {
  return "level_0" + std::to_string(level) + "_world_" + worldId;
}

int32_t DungeonManager::GetLevelSave(int32_t level, int32_t worldNumber) const {
  return GetLevelSave(level, WorldAt(worldNumber).id);
}

int32_t DungeonManager::GetLevelSave(int32_t level, const std::string& worldID) const {
  return engine::PlayerPrefs::GetInt(LevelKey(level, worldID), 0);
}

void DungeonManager::SetChests() {
  const int32_t chests = CurrentLevel().chests;
  MainCamera().SendMessage("InitChests", chests);
}

void DungeonManager::SetEnemiesPrefabs2() {
  const World::Dungeon& level = CurrentLevel();
  DungeonLevelInfo::enemiesPrefabs = {};
  for (const std::vector<World::Dungeon::Enemy>& group : level.enemiesType) {
    // Sized up front so that each kind keeps its own slot and index even when its template does
    // not load.
    std::vector<engine::Ref<engine::GameObject>> templates(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
      templates[i] = engine::Resources::Load("Prefabs/" + group[i].prefab);
    }
    DungeonLevelInfo::enemiesPrefabs.push_back(std::move(templates));
  }
  // The messages go out after the template lists are complete, because the enemy pool is made from
  // those lists.
  engine::GameObject& camera = MainCamera();
  std::string boss = level.bossPrefabName;
  camera.SendMessage("PreloadBoss", boss);
  // May be null here and is passed on as it is, whereas UnlockPortalExitRoom requires a boss room.
  engine::GameObject* room = bossRoom.get();
  camera.SendMessage("SetBossAvailable", room);
  camera.SendMessage("PreloadEnemies");
}

void DungeonManager::UnlockPortalExitRoom() {
  engine::Require(bossRoom.get(), "DungeonManager.bossRoom")->BroadcastMessage("SetPortalOpen");
}

void DungeonManager::SaveLevelStars(int32_t stars) {
  const std::string worldId = getWorldId();
  const std::string key = LevelKey(indexOfDungeon, worldId);
  const int32_t saved = engine::PlayerPrefs::GetInt(key, 0);
  // Only a better result goes further, so replaying a level for the same or fewer stars pays
  // nothing and never lowers the save.
  if (saved >= stars) return;
  Profile::AddLevelStatPoints(indexOfDungeon, worldId, stars);
  if constexpr (Constants::ZQ_VERSION) {
    // Pays for the newly won stars alone: going from 1 saved star to 3 adds the gems at entries 1
    // and 2. The old count must therefore be read before SetInt replaces it. An entry past the
    // table makes at() throw before the stars are saved.
    for (int32_t i = saved; i < stars; ++i) {
      Profile::AddGem(Constants::ZQ_VERSION_STAR_GEM_VALUE.at(static_cast<size_t>(i)), true);
    }
  }
  engine::PlayerPrefs::SetInt(key, stars);
  engine::PlayerPrefs::Save();
}

void DungeonManager::GetLevelCompletionTime() {
  engine::GameObject* portal = engine::GameObject::Find("_portal");
  // A scene without a portal is accepted and nothing is sent, whereas a missing main camera is
  // treated as an error.
  if (portal == nullptr) return;
  int32_t time = CurrentLevel().completionTime;
  portal->SendMessage("LevelCompletionTimeReceiver", time);
}

void DungeonManager::GetLevelEnemiesToKill() {
  engine::GameObject* portal = engine::GameObject::Find("_portal");
  if (portal == nullptr) return;
  int32_t percent = CurrentLevel().enemiesToKill;
  portal->SendMessage("LevelEnemiesToKillReceiver", percent);
}
