#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/dungeon/generator/csDungeon.h"
#include "platform/base/Enum.h"
#include "platform/engine/core/Behaviour.h"

// The map generator's settings on the scene object "Dungeon", and the map of the
// current level. The level construction places what it builds under the same
// object, so a new generation first clears what the last one left there.
class coDungeonGenerator : public engine::Behaviour {
  ENGINE_COMPONENT(coDungeonGenerator, engine::Behaviour)

 public:
  // A field may also hold a number that is no member; the generator then takes
  // the number as it is.
  enum class enDungeonSize : int32_t { Tiny = 4, Small = 6, Medium = 8, Large = 10, Huge = 12 };
  enum class enRoomSize : int32_t { Small = 1, Large = 2 };
  enum class enCorridors : int32_t { Maze = 30, Dungeon = 60 };
  enum class enTwists : int32_t { Straight = 0, Minor = 50, Major = 100 };
  enum class enDeadEnds : int32_t { Allow = 0, Major = 25, Remove = 100 };

  static constexpr int32_t kMinRoomCount = 1;
  static constexpr int32_t kMaxRoomCount = 25;

  coDungeonGenerator() = default;

  // The last generated map; none before the first generation, after a
  // `DestroyDungeon` and after a generation that failed.
  const csDungeon* Dungeon() const { return m_dungeon ? &*m_dungeon : nullptr; }

  enDungeonSize DungeonSize() const { return m_dungeonSize; }
  void set_DungeonSize(enDungeonSize value) { m_dungeonSize = value; }
  int32_t RoomCount() const { return m_roomCount; }
  // Stored limited to 1 to 25.
  void set_RoomCount(int32_t value);
  enRoomSize RoomSizeMIN() const { return m_roomSizeMIN; }
  void set_RoomSizeMIN(enRoomSize value) { m_roomSizeMIN = value; }
  enRoomSize RoomSizeMAX() const { return m_roomSizeMAX; }
  void set_RoomSizeMAX(enRoomSize value) { m_roomSizeMAX = value; }
  enCorridors Corridors() const { return m_corridors; }
  void set_Corridors(enCorridors value) { m_corridors = value; }
  enTwists Twists() const { return m_twists; }
  void set_Twists(enTwists value) { m_twists = value; }
  enDeadEnds DeadEnds() const { return m_deadEnds; }
  void set_DeadEnds(enDeadEnds value) { m_deadEnds = value; }
  int32_t Seed() const { return m_seed; }
  void set_Seed(int32_t value) { m_seed = value; }

  // Clears the previous map and its objects, then generates a new map from the
  // settings, seeding the shared random source first when `m_seed` is 1 or
  // more. The generator's errors pass through; the map then stays empty.
  void CreateDungeon();
  // Forgets the map and destroys, at once and in child order, every object
  // directly under this one.
  void DestroyDungeon();

  static void DeclareFields(engine::FieldTable& fields);
  // A file writes the room count directly; it is held to what its setter allows.
  void OnFieldsRead() override { set_RoomCount(m_roomCount); }

  std::optional<csDungeon> m_dungeon;
  enDungeonSize m_dungeonSize = enDungeonSize::Small;
  int32_t m_roomCount = 5;
  enRoomSize m_roomSizeMIN = enRoomSize::Small;
  enRoomSize m_roomSizeMAX = enRoomSize::Small;
  enCorridors m_corridors = enCorridors::Dungeon;
  enTwists m_twists = enTwists::Minor;
  enDeadEnds m_deadEnds = enDeadEnds::Allow;
  int32_t m_seed = 0;
};

// Member names, for text forms (base::EnumText, base::TryParseEnum).
inline std::span<const base::EnumMember> EnumMembers(coDungeonGenerator::enDungeonSize) {
  static constexpr std::array<base::EnumMember, 5> kNames{
      {{4, "Tiny"}, {6, "Small"}, {8, "Medium"}, {10, "Large"}, {12, "Huge"}}};
  return kNames;
}
inline std::span<const base::EnumMember> EnumMembers(coDungeonGenerator::enRoomSize) {
  static constexpr std::array<base::EnumMember, 2> kNames{{{1, "Small"}, {2, "Large"}}};
  return kNames;
}
inline std::span<const base::EnumMember> EnumMembers(coDungeonGenerator::enCorridors) {
  static constexpr std::array<base::EnumMember, 2> kNames{{{30, "Maze"}, {60, "Dungeon"}}};
  return kNames;
}
inline std::span<const base::EnumMember> EnumMembers(coDungeonGenerator::enTwists) {
  static constexpr std::array<base::EnumMember, 3> kNames{
      {{0, "Straight"}, {50, "Minor"}, {100, "Major"}}};
  return kNames;
}
inline std::span<const base::EnumMember> EnumMembers(coDungeonGenerator::enDeadEnds) {
  static constexpr std::array<base::EnumMember, 3> kNames{
      {{0, "Allow"}, {25, "Major"}, {100, "Remove"}}};
  return kNames;
}
