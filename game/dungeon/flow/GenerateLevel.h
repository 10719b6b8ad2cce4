#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/dungeon/flow/CONNECT_POINT.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class FieldTable;
class Transform;
}  // namespace engine

// Grows a level from room, corridor and turning-piece templates, joined at
// their connection points ("_connectionLeft", "_connectionRight",
// "_connectionUp", "_connectionDown", direct children of a piece), depth
// first to a fixed depth, with the engine's random numbers. It grows when it
// is enabled. Pieces may overlap: nothing tests for it.
//
// A template that lacks a point its table joins by, or a table entry that is
// missing, is reported as an error naming the template and the point; that
// branch stops there and the rest of the level still grows.
class GenerateLevel : public engine::Behaviour {
  ENGINE_COMPONENT(GenerateLevel, engine::Behaviour)

 public:
  using Templates = std::vector<engine::Ref<engine::GameObject>>;

  static void DeclareFields(engine::FieldTable& fields);

  Templates rooms;                // entries 0 to 3
  Templates corridorsVertical;    // 0 and 1
  Templates corridorsHorizontal;  // 0
  Templates corridorsLinkUp;      // 0 and 1: turning pieces joined by their up side
  Templates corridorsLinkDown;    // 0 and 1
  Templates corridorsLinkLeft;    // 0 to 2
  Templates corridorsLinkRight;   // 0 to 2

  void OnEnable() override;
  // Lays a straight corridor on each free side of a room or turning piece and
  // goes on from each, one branch to its end before the next.
  virtual void ConnectCorridor(engine::GameObject* room1, CONNECT_POINT alreadyConnected,
                               int32_t times);
  // A room at the far end of the corridor, on its `where` side.
  virtual void ConnectRoom(engine::GameObject* corridor, CONNECT_POINT where, int32_t times);
  // A turning piece at the far end of the corridor.
  virtual void ConnectTurn(engine::GameObject* corridor, CONNECT_POINT where, int32_t times);

  // The pieces made so far, in the order they were made.
  const std::vector<engine::Ref<engine::GameObject>>& pieces() const { return pieces_; }

 private:
  // A copy of entry `index` of the table, named after the depth; none, with
  // an error, when the entry is missing.
  engine::GameObject* Make(const Templates& table, const char* tableName, int32_t index,
                           const std::string& prefix);
  // Puts `piece` so that its point `own` meets `other`'s point `at`. False,
  // with an error naming the piece and the point, when either is missing; the
  // new piece is then taken away again.
  bool Join(engine::GameObject& piece, const char* own, engine::GameObject& other, const char* at);

  std::vector<engine::Ref<engine::GameObject>> pieces_;
};
