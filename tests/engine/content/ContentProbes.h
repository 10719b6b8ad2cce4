/*
 * Declares small component and data asset classes whose fields cover the kinds a content file can
 * fill: numbers of several widths, enums, text, vectors, structs, lists and references. Members
 * start from fixed values, so a test can tell a loaded field from an untouched one. The Marker and
 * Table families add inheritance, where a class declares its own fields and its base's are
 * expected to come along.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/engine/content/DataAsset.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace content_test {

// The jump from 1 to 4 keeps value and position apart: Boss is third in the name list but has the
// value 4.
enum class Kind : int32_t { Melee = 0, Ranged = 1, Boss = 4 };
inline constexpr std::array<base::EnumMember, 3> kKindNames{
    {{0, "Melee"}, {1, "Ranged"}, {4, "Boss"}}};
// The argument's value is ignored; its type alone picks this overload, and Plain has none.
inline std::span<const base::EnumMember> EnumMembers(Kind) {
  return kKindNames;
}

// Without a name list: numbers only.
enum class Plain : int8_t { Zero = 0, One = 1 };

// A plain struct, not a component: it lives inside a Launcher's list and still holds a reference
// to a scene object.
struct ProbePoint {
  engine::Vector3 offset;
  float delay = 0.0f;
  engine::Ref<engine::GameObject> marker;

  static void DeclareFields(engine::FieldTable& fields);
};

// A behaviour with a field of every kind.
class Launcher : public engine::Behaviour {
  ENGINE_COMPONENT(Launcher, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  void Awake() override;
  void Update() override { ++updates; }

  bool flag = false;
  int32_t count = 0;
  int64_t big = 0;
  uint8_t small = 0;
  int16_t shortish = 0;
  float m_speed = 0.0f;
  double ratio = 0.0;
  std::string label;
  Kind kind = Kind::Melee;
  Plain plain = Plain::Zero;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Vector4 v4;
  engine::Quaternion q;
  engine::Color color;
  std::vector<int32_t> numbers;
  std::vector<ProbePoint> points;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Transform> tip;
  // Refers to its own class, so two launchers can point at each other.
  engine::Ref<Launcher> partner;
  // Has the same type as target; what differs is what the file points it at.
  engine::Ref<engine::GameObject> prefab;
  std::vector<engine::Ref<engine::GameObject>> list;

  // What the creation hook saw.
  int awakes = 0;
  int updates = 0;
  // Written in Awake, and false until then, so it means something only once awakes is above 0.
  bool targetSetAtAwake = false;
  bool otherFoundAtAwake = false;
};

class Marker : public engine::Behaviour {
  ENGINE_COMPONENT(Marker, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields) { fields.Add("note", &Marker::note); }
  std::string note;
};

// Has its base's fields and one of its own.
class SubMarker : public Marker {
  ENGINE_COMPONENT(SubMarker, Marker)

 public:
  // Names just the new field and does not call Marker's version, which it hides. Repeating "note"
  // here would declare it twice.
  static void DeclareFields(engine::FieldTable& fields) { fields.Add("extra", &SubMarker::extra); }
  int32_t extra = 0;
};

// Declares none of its own: its base's only, once.
class PlainMarker : public Marker {
  // PlainMarker::DeclareFields resolves to the function inherited from Marker. Code that collects
  // fields class by class would meet the same function twice and must not add "note" a second
  // time.
  ENGINE_COMPONENT(PlainMarker, Marker)
};

// Keys missing from a file leave these defaults: a row of {"rate": 7} keeps an empty id.
struct Row {
  uint8_t type = 0;
  int16_t min = 0;
  int16_t max = 0;
  std::string id;
  int32_t rate = 0;

  static void DeclareFields(engine::FieldTable& fields);
};

class Table : public engine::DataAsset {
  ENGINE_DATA_ASSET(Table, engine::DataAsset)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  std::vector<Row> data;
  // One byte wide, so 255 is the largest amount a file may give.
  uint8_t amount = 0;
};

class WideTable : public Table {
  ENGINE_DATA_ASSET(WideTable, Table)

 public:
  // Adds to Table's data and amount. As a WideTable is also a Table, a search for Table finds it
  // too.
  static void DeclareFields(engine::FieldTable& fields) { fields.Add("width", &WideTable::width); }
  float width = 0.0f;
};

}  // namespace content_test
