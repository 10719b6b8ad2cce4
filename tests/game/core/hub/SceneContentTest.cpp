// The installed scenes and templates hold every object, tag and reference
// the game looks up in them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/enemies/enemy01.h"
#include "game/combat/hero/Pickup.h"
#include "game/core/boot/MultiplayerServiceTest.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/DroppableMover.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/ui/controls/BackButtonHandler.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/content/Project.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/game/core/hub/HubFixture.h"

namespace hub_test {
namespace {

// Most tests here step no frame, so they see a scene as its creation hooks leave it, before any
// start hook has run.
class SceneContentTest : public HubFixture {
 protected:
  // Loading in Single mode replaces the previous scene, so a test can call this several times. A
  // missing asset or reference that is reported as an error fails the test here.
  void Load(const std::string& scene) {
    runtime().LoadSceneNow(scene, engine::LoadSceneMode::Single);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
  }
};

TEST_F(SceneContentTest, TheBuildOrderStartsAtBoot) {
  // The order is checked too: boot has to be the first scene of the list.
  EXPECT_EQ(engine::Project::scenes(),
            (std::vector<std::string>{"boot", "menu_new", "loading", "dungeon 1", "multiplayer"}));
  for (const std::string& scene : engine::Project::scenes()) {
    SCOPED_TRACE(scene);
    Load(scene);
  }
}

TEST_F(SceneContentTest, TheGameSceneHoldsWhatTheHubFinds) {
  Load("dungeon 1");
  // Looked up by name or tag: they must be active at load.
  for (const char* name : {"_Main Camera", "Dungeon", "Survival", "Tournament", "_MapCamera",
                           "_points", "_achievementMsg", "Store", "NextButton", "ItemSlots",
                           "Tutorial", "LabelEnemyDebugger", "ScreenFade", "Profile"}) {
    // Find skips inactive objects, unlike the fixture's Object, so this fails for an object that
    // is present but switched off.
    EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
  }
  EXPECT_NE(engine::GameObject::FindWithTag("ArrowTarget"), nullptr);
  // The hub lives on the main camera's own object, which is why its messages to itself are
  // journalled under _Main Camera.
  EXPECT_EQ(engine::GameObject::FindWithTag("MainCamera"), hub().gameObject());
  // The map camera sits under no panel the hub hides.
  EXPECT_EQ(engine::GameObject::Find("_MapCamera")->transform()->parent(), nullptr);
  const engine::GameObject& male = Object("warrior_opt");
  EXPECT_EQ(male.tag(), "Player");
  // The target has to be a direct child with this name and this tag, since it is reached in both
  // ways.
  EXPECT_EQ(male.transform()->Find("ArrowTarget")->gameObject()->tag(), "ArrowTarget");
  const Globals& g = hub();
  // Goes through pointers to the hub's fields, so the references stored in the scene are tested
  // themselves, without copies. A null one means that the link was not set or did not resolve.
  for (const auto* panel :
       {&g.pauseMenu, &g.storeButton, &g.pauseMenuMainMenuButton, &g.pauseMenuQuitButton, &g.store,
        &g.worldSelect, &g.tournamentStore, &g.statUpgrade, &g.warriorButton, &g.endLevel,
        &g.reviveScreen, &g.itemSlots, &g.itemForge, &g.textOverlay, &g.tutorial, &g.loadingUI,
        &g.fakeLoadingUI, &g.storeNextButton}) {
    EXPECT_TRUE(*panel);
  }
  for (const auto* label :
       {&g.SFXButtonLabel, &g.MusicButtonLabel, &g.balanceTxt, &g.balanceLabel, &g.killsLabel,
        &g.starsLabel, &g.tournamentGoldLabel, &g.tournamentGemsLabel}) {
    EXPECT_TRUE(*label);
  }
  EXPECT_TRUE(g.pauseMenuGrid);
  EXPECT_EQ(g.dungeonMusics.size(), 3u);
  for (const auto* clip : {&g.bossRoomMusic, &g.victoryAudio, &g.defeatAudio}) {
    // A length above zero shows that the clip has sound data, which a reference alone would not.
    EXPECT_GT(clip->length, 0.0f);
  }
  EXPECT_LE(g.maxTotalEnemiesScreen, g.maxTotalEnemies);
  EXPECT_EQ(g.store->name(), "Store");
  // These two checks tie the button to the hub: pressing it calls ResumeGame on the hub's object,
  // the last entry a first launch is expected to journal.
  EXPECT_EQ(g.storeNextButton->GetComponent<UIButtonMessage>()->functionName, "ResumeGame");
  EXPECT_EQ(g.storeNextButton->GetComponent<UIButtonMessage>()->target.get(), g.gameObject());
  // The fade the boss teleport and the wave modes use: full screen, clear, half a second.
  const engine::GameObject& fade = *engine::GameObject::Find("ScreenFade");
  // Alpha 0 matters at load: the sprite covers the screen, so anything higher would tint the scene
  // before a fade starts.
  EXPECT_EQ(fade.GetComponent<UISprite>()->color().a, 0.0f);
  EXPECT_EQ(fade.GetComponent<TweenAlpha>()->duration, 0.5f);
}

// The preference has to be set before the load, and no frame is stepped after it, so this also
// shows that the hero is chosen during creation and not at the first frame.
TEST_F(SceneContentTest, TheOtherHeroIsThereForThePlayerWhoChoseIt) {
  engine::PlayerPrefs::SetInt("character", 2);
  Load("dungeon 1");
  const engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name(), "girl_warrior");
  EXPECT_EQ(hero->transform()->Find("ArrowTarget")->gameObject()->tag(), "ArrowTarget");
}

TEST_F(SceneContentTest, TheTitleAndMultiplayerScenesCarryTheirMarks) {
  Load("menu_new");
  EXPECT_NE(engine::GameObject::Find("MenuFlag"), nullptr);
  Load("multiplayer");
  EXPECT_NE(engine::FindObjectOfType<MultiplayerServiceTest>(), nullptr);
}

// The popup is reached through a static instance, so the second round also shows that the instance
// moves on to the popup of the new scene.
TEST_F(SceneContentTest, BothPlayedScenesPlaceThePopupAndTheBackKey) {
  for (const char* scene : {"menu_new", "dungeon 1"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    // Active at load, so it registered itself and then hid.
    PopUpManager* popup = PopUpManager::instance.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->name(), "PopUp");
    // Rules out a popup left over from the scene loaded before.
    EXPECT_EQ(popup->gameObject()->scene().name(), scene);
    EXPECT_FALSE(popup->inScreen);
    EXPECT_NE(popup->title.get(), nullptr);
    // The button's target is the popup's own object, so a press comes back to the popup that shows
    // it.
    EXPECT_EQ(popup->confirmationButtonCenter->target.get(), popup->gameObject());
    EXPECT_NE(engine::FindObjectOfType<BackButtonHandler>(), nullptr);
  }
}

TEST_F(SceneContentTest, EveryTemplateTheGameLoadsIsInstalled) {
  for (const std::string& path :
       {Globals::PREFAB_ARROW, Globals::PREFAB_CHEST, Globals::PREFAB_CHEST_BOSS}) {
    EXPECT_NE(engine::Resources::Load(path), nullptr) << path;
  }
  for (const char* chest : {"Prefabs/chest", "Prefabs/chest_Boss"}) {
    const engine::GameObject& c = *engine::Resources::Load(chest);
    EXPECT_NE(c.GetComponent<Pickup>(), nullptr);
    EXPECT_NE(c.GetComponent<engine::Rigidbody>(), nullptr);
    ASSERT_NE(c.GetComponent<DroppableMover>(), nullptr);
    // The mover must be present but disabled, so a fresh chest stays where it is put until
    // something enables it.
    EXPECT_FALSE(c.GetComponent<DroppableMover>()->enabled());
  }
  // No scene is loaded here: a bare object with the manager is enough to read the world data,
  // which lands in the static worlds list.
  engine::GameObject* dungeon = engine::GameObject::Create("Dungeon");
  auto* manager = dungeon->AddComponent<DungeonManager>();
  manager->LoadWorldsXML();
  // Stops the test on a wrong count; with an empty list the loops below would pass without
  // checking anything.
  ASSERT_EQ(DungeonManager::worlds.size(), 6u);
  for (const DungeonManager::World& world : DungeonManager::worlds) {
    for (const DungeonManager::World::Dungeon& level : world.dungeons) {
      std::vector<std::string> names;
      // A level may have no boss. Its name is then empty and would turn into the bare path
      // "Prefabs/".
      if (!level.bossPrefabName.empty()) names.push_back(level.bossPrefabName);
      for (const auto& group : level.enemiesType) {
        for (const auto& enemy : group) names.push_back(enemy.prefab);
      }
      for (const std::string& name : names) {
        const engine::GameObject* prefab = engine::Resources::Load("Prefabs/" + name);
        ASSERT_NE(prefab, nullptr) << name;
        const enemy01* enemy = prefab->GetComponent<enemy01>();
        ASSERT_NE(enemy, nullptr) << name;
        // Works in both directions: the level's boss must carry the flag, and an enemy from the
        // groups must not. A prefab that is the boss of one level therefore cannot be an ordinary
        // enemy in another.
        EXPECT_EQ(enemy->isBoss, name == level.bossPrefabName) << name;
        EXPECT_EQ(prefab->tag(), "Enemy");
      }
    }
  }
}

}  // namespace
}  // namespace hub_test
