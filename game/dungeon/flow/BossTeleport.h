#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

class TutorialController;
class UITweener;

namespace engine {
class Collider;
class FieldTable;
}  // namespace engine

// The exit room's trigger "_bossTeleport". On a boss level it fades the screen,
// takes the hero into the boss room the builder placed below the level and
// announces the room; on any other level it ends the level at once through the
// portal in the boss room.
class BossTeleport : public engine::Behaviour {
  ENGINE_COMPONENT(BossTeleport, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // Whether the level at this 0-based index of its world ends in the boss
  // room: the third, sixth and eighth level (indexes 2, 5 and 7).
  static bool IsBossLevel(int32_t levelIndex);

  // All found when it starts.
  engine::Ref<engine::GameObject> globalsTarget;
  engine::Ref<engine::GameObject> mapCamera;
  engine::Ref<engine::GameObject> thePlayer;
  engine::Ref<TutorialController> tutorialCtrl;
  engine::Ref<engine::GameObject> screenFade;
  // The fade's tween; its duration is the fade time.
  engine::Ref<UITweener> fadeTweener;
  engine::Ref<engine::Collider> myCollider;
  // The dungeon manager's boss room as it stands when the teleport starts.
  engine::Ref<engine::GameObject> bossRoom;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Routine TeleportToBossRoom();
  engine::Routine DeafultTeleportToBossRoom();

  // A teleport into the boss room is under way.
  bool teleporting() const { return teleporting_; }

 private:
  bool teleporting_ = false;
};
