// The scene start hooks: the loading scene's forward, the additive load of the
// game scene, and the arcade start before the hub.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/core/Constants.h"
#include "game/core/LinkGameComponents.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/flow/InitArcade.h"
#include "game/dungeon/flow/LoadBaseScene.h"
#include "platform/engine/content/Content.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "tests/game/core/hub/HubFixture.h"
#include "tests/support/RuntimeFixture.h"

namespace flow_test {
namespace {

// The installed loading scene, with the other scenes of the build order
// standing in as empty ones named after themselves.
class LoadLevelTest : public testing_support::RuntimeFixture {
 protected:
  LoadLevelTest() {
    LinkGameComponents();
    engine::Content::RegisterProjectScenes();
    for (const std::string& name : runtime().buildOrder()) {
      if (name == "loading") continue;
      runtime().RegisterScene(name, [name] { engine::GameObject::Create("in " + name); });
    }
  }
  // Where the loading scene goes on to, a frame after it loaded.
  std::string Forward() {
    runtime().LoadSceneNow("loading", engine::LoadSceneMode::Single);
    StepFrames(1);
    return engine::SceneManager::GetActiveScene().name();
  }
};

struct ForwardCase {
  std::optional<int32_t> loadMenu;
  std::optional<int32_t> mainScene;
  std::string scene;
};

TEST_F(LoadLevelTest, GoesWhereTheSavedPreferencesSay) {
  const std::vector<ForwardCase> cases = {
      {std::nullopt, std::nullopt, "boot"},
      {std::nullopt, 3, "dungeon 1"},
      {1, std::nullopt, "boot"},
      {1, 3, "boot"},
      {2, std::nullopt, "boot"},
      {2, 3, "dungeon 1"},
      {0, 1, "menu_new"},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE("LoadMenu " + (c.loadMenu ? std::to_string(*c.loadMenu) : "absent") +
                 ", MainScene " + (c.mainScene ? std::to_string(*c.mainScene) : "absent"));
    engine::PlayerPrefs::DeleteAll();
    if (c.loadMenu) engine::PlayerPrefs::SetInt("LoadMenu", *c.loadMenu);
    if (c.mainScene) engine::PlayerPrefs::SetInt("MainScene", *c.mainScene);
    EXPECT_EQ(Forward(), c.scene);
    EXPECT_NE(engine::GameObject::Find("in " + c.scene), nullptr);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LoadLevelTest, AMainSceneOutsideTheBuildOrderIsAnError) {
  engine::PlayerPrefs::SetInt("MainScene", 9);
  EXPECT_EQ(Forward(), "loading");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(LoadLevelTest, TheBaseSceneIsAddedToTheOpenOne) {
  engine::GameObject::Create("level")->AddComponent<LoadBaseScene>();
  StepFrames(2);
  EXPECT_NE(engine::GameObject::Find("level"), nullptr);
  EXPECT_NE(engine::GameObject::Find("in dungeon 1"), nullptr);
}

class InitArcadeTest : public hub_test::HubFixture {};

TEST_F(InitArcadeTest, SwitchesTheGameSceneToArcadeBeforeTheHubStartsAndEquipsTheDash) {
  Globals::gameMode = GAME_MODE::DUNGEON;
  Constants::gameMode = Constants::GAME_MODE::DUNGEON;
  // Made before "_Main Camera", so it starts first.
  engine::GameObject::Create("Arcade")->AddComponent<InitArcade>();
  auto* dash = engine::GameObject::Create("SkillDash")->AddComponent<Skill>();
  runtime().LoadSceneNow("dungeon 1", engine::LoadSceneMode::Additive);
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  auto* skills = hero->GetComponent<SkillController>();
  ASSERT_NE(skills, nullptr);
  engine::GameObject::Find("Dungeon")->AddComponent<hub_test::Journal>();
  StepFrames(1);
  EXPECT_EQ(Globals::gameMode, GAME_MODE::ARCADE);
  EXPECT_EQ(Constants::gameMode, Constants::GAME_MODE::DUNGEON);
  EXPECT_EQ(skills->equippedSkills[3].get(), dash);
  EXPECT_FALSE(skills->equippedSkills[0]);
  // The hub saw the arcade mode: no campaign level was asked for.
  EXPECT_TRUE(TakeEntries().empty());
}

}  // namespace
}  // namespace flow_test
