/*
 * Reacts to the hero entering a trigger by ending the level or moving the hero into the boss room,
 * depending on the level's index. Start looks up the objects involved and logs the ones it can't
 * find; each is required again only at the step that uses it. The trigger starts one coroutine
 * that picks the case, and that one starts a second which fades, moves the hero and fades back.
 * The teleporting_ flag spans the second coroutine and keeps further trigger entries out.
 */
#include "game/dungeon/flow/BossTeleport.h"

#include "game/dungeon/flow/MissingObjects.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/widgets/UITweener.h"

ENGINE_REGISTER_COMPONENT(BossTeleport);

void BossTeleport::DeclareFields(engine::FieldTable& fields) {
  fields.Add("globalsTarget", &BossTeleport::globalsTarget);
  fields.Add("mapCamera", &BossTeleport::mapCamera);
  fields.Add("thePlayer", &BossTeleport::thePlayer);
  fields.Add("tutorialCtrl", &BossTeleport::tutorialCtrl);
  fields.Add("screenFade", &BossTeleport::screenFade);
  fields.Add("fadeTweener", &BossTeleport::fadeTweener);
  fields.Add("myCollider", &BossTeleport::myCollider);
  fields.Add("bossRoom", &BossTeleport::bossRoom);
}

bool BossTeleport::IsBossLevel(int32_t levelIndex) {
  // Widened to 64 bits first, so adding one can't overflow at the largest index. Index 7 gives
  // place 8, which divides by 8; index 3 gives place 4, which divides by neither.
  const int64_t place = static_cast<int64_t>(levelIndex) + 1;
  return place % 3 == 0 || place % 8 == 0;
}

void BossTeleport::Start() {
  globalsTarget = engine::GameObject::Find("_Main Camera");
  mapCamera = engine::GameObject::Find("_MapCamera");
  thePlayer = engine::GameObject::FindWithTag("Player");
  engine::GameObject* tutorial = engine::GameObject::Find("Tutorial");
  tutorialCtrl = tutorial != nullptr ? tutorial->GetComponent<TutorialController>() : nullptr;
  screenFade = engine::GameObject::Find("ScreenFade");
  fadeTweener = screenFade ? screenFade->GetComponent<UITweener>() : nullptr;
  // A collider that is already set is kept; the lookup only fills an empty field.
  if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider>();
  bossRoom = DungeonManager::instance ? DungeonManager::instance->bossRoom : nullptr;
  // The last two entries test the component, so an object that exists but lacks its component is
  // logged as well.
  LogMissingObjects("BossTeleport",
                    {{"the hero", bool(thePlayer)},
                     {"the boss room", bool(bossRoom)},
                     {"_Main Camera", bool(globalsTarget)},
                     {"_MapCamera", bool(mapCamera)},
                     {"Tutorial", bool(tutorialCtrl)},
                     {"ScreenFade", bool(fadeTweener)}},
                    this);
}

void BossTeleport::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !thePlayer || other->gameObject() != thePlayer.get()) return;
  // One fade, one arrival and one boss-room announcement per teleport.
  if (teleporting_) return;
  StartCoroutine(TeleportToBossRoom());
}

engine::Routine BossTeleport::TeleportToBossRoom() {
  // The index is read when the hero arrives, not in Start.
  if (!IsBossLevel(DungeonManager::indexOfDungeon)) {
    engine::Require(bossRoom.get(), "BossTeleport.bossRoom")->BroadcastMessage("EndLevel");
    co_return;
  }
  StartCoroutine(DeafultTeleportToBossRoom());
}

engine::Routine BossTeleport::DeafultTeleportToBossRoom() {
  // Cleared however the routine ends (a teleport that failed on a missing
  // object can be tried again), and never on a teleport that is gone.
  struct Running {
    engine::Ref<BossTeleport> owner;
    explicit Running(BossTeleport* teleport) : owner(teleport) { owner->teleporting_ = true; }
    ~Running() {
      if (owner) owner->teleporting_ = false;
    }
    // A copy's destructor would clear the flag while the teleport is still running.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running{this};

  UITweener* fade = engine::Require(fadeTweener.get(), "BossTeleport.fadeTweener");
  engine::Require(screenFade.get(), "BossTeleport.screenFade")->SetActive(true);
  fade->PlayForward();
  co_await engine::WaitForSeconds{fade->duration};

  // Looked up only after the fade's full duration, so the hero and the map camera jump once the
  // fade has played.
  engine::GameObject* room = engine::Require(bossRoom.get(), "BossTeleport.bossRoom");
  // A direct child: a path without "/" names one.
  engine::Transform* arrival = room->transform()->Find("PlayerSpawnPoint");
  engine::Require(arrival, "the boss room's PlayerSpawnPoint");
  engine::Require(thePlayer.get(), "BossTeleport.thePlayer")
      ->transform()
      ->set_position(arrival->position());

  engine::Transform* map = engine::Require(mapCamera.get(), "BossTeleport.mapCamera")->transform();
  engine::Vector3 mapAt = map->position();
  // Only the height is reset; the map camera keeps its x and z.
  mapAt.y = 0.0f;
  map->set_position(mapAt);

  engine::Require(globalsTarget.get(), "BossTeleport.globalsTarget")->SendMessage("BossRoomEnter");

  // Fetched again because the tweener may have gone during the wait, which would leave the earlier
  // pointer dangling.
  fade = engine::Require(fadeTweener.get(), "BossTeleport.fadeTweener");
  fade->PlayReverse();
  co_await engine::WaitForSeconds{fade->duration};

  // Required last, so a missing tutorial is met only when the hero has already moved and the
  // screen has faded back.
  engine::Require(tutorialCtrl.get(), "BossTeleport.tutorialCtrl")->ShowTutorial(4);
}
