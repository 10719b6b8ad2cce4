// The level flow's components as content files name them, and the installed
// templates and scene that carry them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LinkGameComponents.h"
#include "game/dungeon/flow/BossTeleport.h"
#include "game/dungeon/flow/GenerateLevel.h"
#include "game/dungeon/flow/NextLevel.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/physics/Collider.h"
#include "tests/support/RuntimeFixture.h"

namespace flow_test {
namespace {

class FlowContentTest : public testing_support::RuntimeFixture {
 protected:
  // The components must be registered before a test looks one up by name or loads a template that
  // carries one.
  FlowContentTest() { LinkGameComponents(); }
};

TEST_F(FlowContentTest, EveryComponentIsKnownByNameWithItsFields) {
  struct Case {
    const char* name;
    std::vector<const char*> fields;
  };
  // Each row gives a component's name in content files and the fields those files may set. An
  // empty list checks only that the name is known. Renaming a field in code without changing the
  // content would show up here.
  const std::vector<Case> cases = {
      {"NextLevel",
       {"loading", "myCollider", "door", "currentLevelTime", "finalCompletionTime",
        "levelCompletionTime", "enemiesToKill", "enemiesKilled"}},
      {"OpenPortal", {"animation"}},
      {"BossTeleport",
       {"globalsTarget", "mapCamera", "thePlayer", "tutorialCtrl", "screenFade", "fadeTweener",
        "myCollider", "bossRoom"}},
      {"StairsExit",
       {"playerTarget", "myCollider", "door", "enemiesTotal", "enemiesKilled", "doorOpen"}},
      {"StairsExit2", {"m_sendEventA", "m_sendEventB"}},
      {"NextFloor", {}},
      {"WayPoint", {}},
      {"LevelInfo", {}},
      {"LoadBaseScene", {}},
      {"LoadLevel", {}},
      {"InitArcade", {"skillController"}},
      {"GenerateLevel",
       {"rooms", "corridorsVertical", "corridorsHorizontal", "corridorsLinkUp", "corridorsLinkDown",
        "corridorsLinkLeft", "corridorsLinkRight"}},
      {"LevelPieceConfig", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* entry = engine::ComponentRegistry::Find(c.name);
    // Stops the test, because the entry is used just below; a missing field is only noted, so one
    // run can list several.
    ASSERT_NE(entry, nullptr);
    for (const char* field : c.fields) {
      EXPECT_NE(engine::FindField(*entry->type, field), nullptr) << field;
    }
  }
}

TEST_F(FlowContentTest, TheRoomTemplatesCarryTheTeleportThePortalAndTheDoor) {
  engine::GameObject* exit = engine::Resources::Load("Prefabs/exit_room");
  ASSERT_NE(exit, nullptr);
  engine::GameObject* teleport = exit->transform()->Find("_bossTeleport")->gameObject();
  EXPECT_NE(teleport->GetComponent<BossTeleport>(), nullptr);
  EXPECT_EQ(teleport->tag(), "LogicCollider");

  // The boss room is checked on a live copy, while the exit room is read from the loaded template
  // itself.
  engine::GameObject* room = engine::Instantiate(*engine::Resources::Load("Prefabs/boss_room"));
  engine::GameObject* portalObject = room->transform()->Find("_portal")->gameObject();
  auto* portal = portalObject->GetComponent<NextLevel>();
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ(portalObject->tag(), "LogicCollider");
  EXPECT_TRUE(portalObject->GetComponent<engine::Collider>()->isTrigger());
  ASSERT_TRUE(portal->door);
  EXPECT_EQ(portal->door->gameObject()->name(), "door");
  // The door needs both animation states, one for each way it can move.
  EXPECT_NE(portal->door->GetState("Open"), nullptr);
  EXPECT_NE(portal->door->GetState("Close"), nullptr);
  auto* leaf =
      portalObject->transform()->Find("door/leaf")->gameObject()->GetComponent<engine::Collider>();
  // The leaf is a solid collider, unlike the portal's trigger, so it blocks the way once it is
  // enabled.
  EXPECT_FALSE(leaf->isTrigger());
  EXPECT_FALSE(leaf->enabled());  // the door starts open

  engine::GameObject* grower = engine::Resources::Load("Pieces/LevelGrower");
  ASSERT_NE(grower, nullptr);
  // Read from the template without making a copy, since a live copy would build a whole level. The
  // sizes must fit the entries the builder picks from.
  const GenerateLevel* builder = grower->GetComponent<GenerateLevel>();
  EXPECT_EQ(builder->rooms.size(), 4u);
  EXPECT_EQ(builder->corridorsLinkLeft.size(), 3u);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace flow_test
