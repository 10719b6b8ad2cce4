#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/dungeon/generator/coDungeonGenerator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Texture.h"

// What the campaign knows of worlds and levels: the world definition files and
// the records read from them, the current world and level, the saved stars of
// every level, and the exit and boss room templates. It lives on the game
// scene's object "Dungeon"; the world list and the indexes are static, so they
// outlive scene loads.
class DungeonManager : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonManager, engine::Behaviour)

 public:
  // One world definition file.
  struct World {
    // One level of a campaign world, or one wave of the survival world.
    struct Dungeon {
      struct Enemy {
        std::string prefab;  // template name under "Prefabs/"
        int32_t qt = 1;
      };

      std::string bossPrefabName;  // empty: no boss
      // Cells per side; 0 for a size word the reader does not know.
      coDungeonGenerator::enDungeonSize size = coDungeonGenerator::enDungeonSize{0};
      coDungeonGenerator::enTwists twists = coDungeonGenerator::enTwists::Minor;
      int32_t rooms = 0;
      int32_t lightmap = 0;
      int32_t chests = 0;
      std::vector<std::vector<Enemy>> enemiesType;
      std::vector<int32_t> startDeaths;
      std::vector<int32_t> startRewards;
      std::array<int32_t, 2> survivalRewards{0, 0};  // gold, gems
      int32_t completionTime = 0;                    // seconds, for three stars
      int32_t enemiesToKill = 0;                     // percent, for two stars
      int32_t fixedSeed = kRandomSeed;
    };

    std::string id;
    std::string name;
    int32_t starsNeeded = 0;
    std::vector<Dungeon> dungeons;
  };

  // The seed of a level that is built from a seed picked at run time.
  static constexpr int32_t kRandomSeed = -404;

  // Configured on the scene object.
  // Asset paths under the data folder, campaign worlds in order, survival last.
  // A new manager lists the installed world files (WorldDefinitions::InstalledFiles).
  std::vector<std::string> worldsTextAsset;
  std::vector<engine::Ref<engine::GameObject>> exitRooms;
  std::vector<engine::Ref<engine::GameObject>> bossRooms;
  // Lightmap textures by index; a level's record names the one it is lit with.
  std::vector<std::shared_ptr<engine::Texture>> lightMaps;

  // Set at run time.
  engine::Ref<engine::GameObject> exitRoom;
  engine::Ref<engine::GameObject> bossRoom;
  bool setExitRoom = false;
  std::string worldName;
  int32_t starsNeeded = 0;
  int32_t completionTime = 0;

  static inline engine::Ref<DungeonManager> instance;
  static inline std::vector<World> worlds;
  static inline int32_t indexOfWorld = 0;
  static inline int32_t indexOfDungeon = 0;

  DungeonManager();

  void Awake() override;

  // Reads every world file into `worlds`, unless a world is already there. A
  // file that cannot be read is reported with its name and line and skipped;
  // the files after it are still read.
  void LoadWorldsXML();
  // A copy of the first world with that id; an empty record when none has it.
  static World findWorld(const std::string& worldId);

  // Campaign worlds actually read: the list less the survival world. A world
  // file that failed to read is missing here, so callers that show or index
  // campaign worlds count with this rather than with the file list.
  static int32_t GetCampaignWorldCount();

  void setIndexOfWorld(int32_t worldIndex) { indexOfWorld = worldIndex; }
  void setIndexOfDungeon(int32_t dungeonIndex) { indexOfDungeon = dungeonIndex; }
  int32_t getWorldIndex() const { return indexOfWorld; }
  int32_t getDungeonIndex() const { return indexOfDungeon; }
  // Throw std::out_of_range for an index outside what was read.
  std::string getWorldId() const;
  std::string GetWorldName(int32_t worldIndex);
  int32_t GetStarsNeeded(int32_t worldIndex);
  int32_t GetCompletionTime(int32_t worldIndex, int32_t levelIndex);
  int32_t GetLevelSave(int32_t level, int32_t worldNumber) const;
  int32_t GetLevelSave(int32_t level, const std::string& worldID) const;
  void SetChests();

  // Named messages.
  void SetEnemiesPrefabs2();
  void UnlockPortalExitRoom();
  void SaveLevelStars(int32_t stars);
  void GetLevelCompletionTime();
  void GetLevelEnemiesToKill();

  // The key under which a level's stars are saved.
  static std::string LevelKey(int32_t level, const std::string& worldId);

  static void DeclareMessages(engine::MessageTable& table);
  static void DeclareFields(engine::FieldTable& fields);

 private:
  static const World& WorldAt(int32_t worldIndex);
  static const World::Dungeon& CurrentLevel();
  // The template of `list` whose name is `name`, the last one when several
  // are; `current` when none is.
  static engine::Ref<engine::GameObject> ChooseRoom(
      const std::vector<engine::Ref<engine::GameObject>>& list, const std::string& name,
      engine::Ref<engine::GameObject> current);
};
