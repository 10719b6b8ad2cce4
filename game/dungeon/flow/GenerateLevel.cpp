/*
 * Builds a level by recursion: ConnectCorridor lays corridors on a piece's free sides, and each
 * corridor goes on to ConnectRoom or ConnectTurn, which add a piece and call ConnectCorridor
 * again. Every new piece goes through Make, which copies a template and records it, and all but
 * the first room then through Join, which places the piece or removes it. The count `times` drops
 * by one at each call and ends the recursion. Random draws are taken in a fixed order along the
 * way, so adding, dropping or moving one changes all that follows.
 */
#include "game/dungeon/flow/GenerateLevel.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"

ENGINE_REGISTER_COMPONENT(GenerateLevel);

namespace {

constexpr const char* kLeft = "_connectionLeft";
constexpr const char* kRight = "_connectionRight";
constexpr const char* kUp = "_connectionUp";
constexpr const char* kDown = "_connectionDown";

// A connection point: a direct child of the piece by that name.
engine::Transform* Point(engine::GameObject& piece, const char* name) {
  return piece.transform()->Find(name);
}

// How a piece meets the far end of a corridor laid towards `where`: the
// corridor's point on that side, the new piece's point on the opposite side,
// and that opposite side, which is the piece's joined one.
struct FarEnd {
  const char* corridorPoint;
  const char* piecePoint;
  CONNECT_POINT joined;
};

// For LEFT, the corridor's left point meets the new piece's right point, and RIGHT is returned so
// that the next step doesn't build back into the corridor.
FarEnd FarEndOf(CONNECT_POINT where) {
  switch (where) {
    case CONNECT_POINT::LEFT:
      return {kLeft, kRight, CONNECT_POINT::RIGHT};
    case CONNECT_POINT::RIGHT:
      return {kRight, kLeft, CONNECT_POINT::LEFT};
    case CONNECT_POINT::UP:
      return {kUp, kDown, CONNECT_POINT::DOWN};
    default:
      return {kDown, kUp, CONNECT_POINT::UP};
  }
}

// An index into a template table: a draw in [from, to) divided by 5.
int32_t Draw(int32_t from, int32_t to) {
  // The upper bound is exclusive, so Draw(0, 14) divides 0 to 13 and gives 0 or 1 five times in
  // fourteen each and 2 four times. Draw(0, 9) gives 0 or 1, and Draw(10, 19) gives 2 or 3.
  return engine::Random::Range(from, to) / 5;
}

}  // namespace

void GenerateLevel::DeclareFields(engine::FieldTable& fields) {
  fields.Add("rooms", &GenerateLevel::rooms);
  fields.Add("corridorsVertical", &GenerateLevel::corridorsVertical);
  fields.Add("corridorsHorizontal", &GenerateLevel::corridorsHorizontal);
  fields.Add("corridorsLinkUp", &GenerateLevel::corridorsLinkUp);
  fields.Add("corridorsLinkDown", &GenerateLevel::corridorsLinkDown);
  fields.Add("corridorsLinkLeft", &GenerateLevel::corridorsLinkLeft);
  fields.Add("corridorsLinkRight", &GenerateLevel::corridorsLinkRight);
}

engine::GameObject* GenerateLevel::Make(const Templates& table, const char* tableName,
                                        int32_t index, const std::string& prefix) {
  const auto at = static_cast<size_t>(index);
  // The sign is tested as well because a negative index turns into a huge size_t.
  if (index < 0 || at >= table.size() || !table[at]) {
    engine::Debug::LogError("GenerateLevel: no template at " + std::string(tableName) + "[" +
                                std::to_string(index) + "]",
                            this);
    return nullptr;
  }
  engine::GameObject* piece = engine::Instantiate(*table[at]);
  piece->set_name(prefix + piece->name());
  pieces_.push_back(piece);
  return piece;
}

bool GenerateLevel::Join(engine::GameObject& piece, const char* own, engine::GameObject& other,
                         const char* at) {
  engine::Transform* target = Point(other, at);
  engine::Transform* joint = Point(piece, own);
  if (target != nullptr && joint != nullptr) {
    // Subtracting the joint's local offset puts the joint itself on the target: a target at x 20
    // and a joint at local x -5 place the piece at x 25. This holds for pieces that are neither
    // rotated nor scaled.
    piece.transform()->set_position(target->position() - joint->localPosition());
    return true;
  }
  // When both points are missing, the new piece is the one named.
  const bool newPieceLacks = joint == nullptr;
  engine::GameObject& lacking = newPieceLacks ? piece : other;
  engine::Debug::LogError("GenerateLevel: piece \"" + lacking.name() + "\" has no \"" +
                              (newPieceLacks ? own : at) + "\"; its branch stops here",
                          this);
  // Removes the right entry only because `piece` is the last one made, so Join must follow its
  // Make before anything else is made.
  pieces_.pop_back();
  engine::Object::DestroyImmediate(&piece);
  return false;
}

void GenerateLevel::OnEnable() {
  engine::GameObject* room = Make(rooms, "rooms", Draw(0, 14), "100_");
  if (room == nullptr) return;
  room->transform()->set_position(engine::Vector3::zero());
  // NONE matches no side, so the first room may grow on all four. With 10, corridors are named
  // "10_", the next pieces "9_", their corridors "8_", and so on down to corridors named "0_".
  ConnectCorridor(room, CONNECT_POINT::NONE, 10);
}

void GenerateLevel::ConnectCorridor(engine::GameObject* room1, CONNECT_POINT alreadyConnected,
                                    int32_t times) {
  engine::GameObject& piece = *room1;
  // Drawn once per call, so the corridors going up and down from one piece use the same template.
  const int32_t a = Draw(0, 9);
  struct Side {
    CONNECT_POINT side;
    const char* point;
    const Templates* table;
    const char* tableName;
    int32_t index;
    const char* corridorPoint;
  };
  const Side sides[] = {
      {CONNECT_POINT::LEFT, kLeft, &corridorsHorizontal, "corridorsHorizontal", 0, kRight},
      {CONNECT_POINT::RIGHT, kRight, &corridorsHorizontal, "corridorsHorizontal", 0, kLeft},
      {CONNECT_POINT::UP, kUp, &corridorsVertical, "corridorsVertical", a, kDown},
      {CONNECT_POINT::DOWN, kDown, &corridorsVertical, "corridorsVertical", a, kUp},
  };
  const std::string prefix = std::to_string(times) + "_";
  for (const Side& s : sides) {
    // Skips the side the piece was joined by, and sides for which it has no connection point.
    if (s.side == alreadyConnected || Point(piece, s.point) == nullptr) continue;
    engine::GameObject* corridor = Make(*s.table, s.tableName, s.index, prefix);
    if (corridor == nullptr) continue;
    if (!Join(*corridor, s.corridorPoint, piece, s.point)) continue;
    // The draw runs from 0 to 8, so a room follows in five cases of nine and a turning piece in
    // four.
    if (engine::Random::Range(0, 9) <= 4) {
      ConnectRoom(corridor, s.side, times - 1);
    } else {
      ConnectTurn(corridor, s.side, times - 1);
    }
  }
}

void GenerateLevel::ConnectRoom(engine::GameObject* corridor, CONNECT_POINT where, int32_t times) {
  engine::Debug::Log(std::to_string(times), this);
  // Corridors laid at count 0 arrive here with -1 and stay open-ended.
  if (times <= 0 || where == CONNECT_POINT::NONE) return;
  const FarEnd end = FarEndOf(where);
  int32_t index = 0;
  // The template range depends on the direction: entries 2 and 3 for left and right, 0 to 3 for
  // up, 0 and 1 for down.
  switch (where) {
    case CONNECT_POINT::LEFT:
    case CONNECT_POINT::RIGHT:
      index = Draw(10, 19);
      break;
    case CONNECT_POINT::UP:
      index = Draw(0, 19);
      break;
    default:
      index = Draw(0, 9);
      break;
  }
  engine::GameObject* room = Make(rooms, "rooms", index, std::to_string(times) + "_");
  if (room == nullptr || !Join(*room, end.piecePoint, *corridor, end.corridorPoint)) return;
  ConnectCorridor(room, end.joined, times - 1);
}

void GenerateLevel::ConnectTurn(engine::GameObject* corridor, CONNECT_POINT where, int32_t times) {
  if (times <= 0 || where == CONNECT_POINT::NONE) return;
  // Drawn even for left and right, where a second draw replaces it, so it still uses up a number
  // of the sequence.
  const int32_t a = Draw(0, 9);
  const FarEnd end = FarEndOf(where);
  // Joined by the side facing the corridor: a corridor going left meets a
  // piece's right side.
  struct Turn {
    const Templates* table;
    const char* name;
  };
  Turn turn{};
  int32_t index = a;
  switch (where) {
    case CONNECT_POINT::LEFT:
      turn = {&corridorsLinkRight, "corridorsLinkRight"};
      index = Draw(0, 14);
      break;
    case CONNECT_POINT::RIGHT:
      turn = {&corridorsLinkLeft, "corridorsLinkLeft"};
      index = Draw(0, 14);
      break;
    case CONNECT_POINT::UP:
      turn = {&corridorsLinkDown, "corridorsLinkDown"};
      break;
    default:
      turn = {&corridorsLinkUp, "corridorsLinkUp"};
      break;
  }
  engine::GameObject* piece = Make(*turn.table, turn.name, index, std::to_string(times) + "_");
  if (piece == nullptr || !Join(*piece, end.piecePoint, *corridor, end.corridorPoint)) return;
  ConnectCorridor(piece, end.joined, times - 1);
}
