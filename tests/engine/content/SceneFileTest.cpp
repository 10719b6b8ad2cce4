/*
 * Loads scenes from JSON files in a temporary content folder and checks the objects they build or
 * the one error they log. Each fixture writes project.json first, then the scene files;
 * RegisterProjectScenes turns the project's list into the build order, and LoadSceneNow reads the
 * named file. A load that fails has to leave no objects behind. Most tests call ClearLog between
 * registering and loading, so that Errors() holds the messages of the load alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/Content.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "tests/engine/content/ContentProbes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"

namespace content_test {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> RootNamesOf() {
  std::vector<std::string> names;
  for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects())
    names.push_back(go->name());
  return names;
}

class SceneFiles : public testing_support::TempContent, public testing_support::RuntimeFixture {
 protected:
  SceneFiles()
      : TempContent(R"({"tags": ["Untagged", "Player"],
                        "scenes": ["boot", "../outside", "broken", "missing"]})") {
    // Hero names Other and Other/child before the file has described them, so references can be
    // resolved only once the whole file's objects exist.
    Write("scenes/boot.json", R"({"objects": [
      {"name": "Hero", "tag": "Player",
       "components": [{"type": "Launcher", "target": "Other", "list": ["Other/child", "Hero"]}]},
      {"name": "Other", "position": [0, 0, 4], "children": [{"name": "child"}]}
    ]})");
    // A is sound and B names an object that does not exist. The failure comes after a good object,
    // which lets the test see whether A is removed as well.
    Write("scenes/broken.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Launcher"}]},
      {"name": "B", "components": [{"type": "Launcher", "target": "Nope"}]}
    ]})");
  }

  static std::vector<std::string> RootNames() { return RootNamesOf(); }
};

TEST_F(SceneFiles, TheProjectGivesTheBuildOrder) {
  engine::Content::RegisterProjectScenes();
  // Only the form of a name is checked at this point: "missing" keeps its place although it has no
  // file, while "../outside" is dropped and the later scenes move up.
  EXPECT_THAT(runtime().buildOrder(), ElementsAre("boot", "broken", "missing"));
  EXPECT_THAT(
      Errors(),
      ElementsAre("Project: the scene \"../outside\" is not a plain file name; it is left out"));
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneFiles, BuildWithEveryObjectInPlaceBeforeTheCreationHooks) {
  engine::Content::RegisterProjectScenes();
  // Registering logged the error about "../outside"; without this the check for no errors below
  // would fail.
  ClearLog();
  const engine::Scene scene = runtime().LoadSceneNow("boot", LoadSceneMode::Single);
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_EQ(scene.name(), "boot");
  EXPECT_EQ(scene.buildIndex(), 0);
  EXPECT_THAT(RootNames(), ElementsAre("Hero", "Other"));

  GameObject* hero = GameObject::Find("Hero");
  GameObject* other = GameObject::Find("Other");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), hero);
  EXPECT_EQ(other->transform()->position(), engine::Vector3(0, 0, 4));
  const Launcher& launcher = *hero->GetComponent<Launcher>();
  EXPECT_EQ(launcher.target.get(), other);
  EXPECT_THAT(launcher.list, ElementsAre(GameObject::Find("Other/child"), hero));
  EXPECT_EQ(launcher.awakes, 1);
  EXPECT_TRUE(launcher.targetSetAtAwake);
  EXPECT_TRUE(launcher.otherFoundAtAwake);
}

TEST_F(SceneFiles, ABadFileLeavesTheSceneEmpty) {
  engine::Content::RegisterProjectScenes();
  ClearLog();
  runtime().LoadSceneNow("broken", LoadSceneMode::Single);
  EXPECT_THAT(Errors(),
              ElementsAre("Scene 'broken' failed to build: \"scenes/broken.json\": object \"B\", "
                          "component Launcher, field \"target\": no object \"Nope\" in the file"));
  EXPECT_THAT(RootNames(), IsEmpty());
  EXPECT_THAT(engine::FindObjectsOfType<Launcher>(), IsEmpty());
  // The root list covers just the active scene, so the runtime's whole object list is searched
  // too. Its entries can be null and are skipped.
  for (GameObject* go : runtime().objects()) {
    if (go != nullptr) ADD_FAILURE() << "left over: " << go->name();
  }
}

class PlacedTemplates : public testing_support::TempContent,
                        public testing_support::RuntimeFixture {
 protected:
  PlacedTemplates()
      : TempContent(R"({"tags": ["Untagged", "Player"], "scenes": ["placed", "bad"]})") {
    Write("Resources/Prefabs/box.json", R"({"name": "box", "active": true,
      "components": [{"type": "Launcher", "target": "box/lid"}],
      "children": [{"name": "lid"}]})");
    // The first entry keeps the template's name "box" and the second renames itself "spare", so
    // the path "box/lid" names one object. The third is an ordinary object whose reference reaches
    // into the first copy.
    Write("scenes/placed.json", R"({"objects": [
      {"template": "Prefabs/box", "position": [1, 2, 3]},
      {"template": "Prefabs/box", "name": "spare", "active": false, "tag": "Player"},
      {"name": "user", "components": [{"type": "Launcher", "target": "box/lid"}]}
    ]})");
    // Both entries are faulty. The empty children list is already refused, and since the test
    // expects a single error, the build must stop there and not go on to the absent template.
    Write("scenes/bad.json", R"({"objects": [
      {"template": "Prefabs/box", "children": []}, {"template": "Prefabs/none"}]})");
    engine::Content::RegisterProjectScenes();
    ClearLog();
  }
};

TEST_F(PlacedTemplates, ACopyTakesTheTemplatesNameAndTheEntrysPose) {
  runtime().LoadSceneNow("placed", LoadSceneMode::Single);
  EXPECT_THAT(Errors(), IsEmpty());
  const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name(), "box");
  EXPECT_EQ(roots[0]->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(roots[1]->name(), "spare");
  EXPECT_FALSE(roots[1]->activeSelf());
  EXPECT_TRUE(roots[1]->CompareTag("Player"));
  // The copy's own handles point into the copy, and the file's objects find its parts.
  GameObject* lid = GameObject::Find("box/lid");
  EXPECT_EQ(roots[0]->GetComponent<Launcher>()->target.get(), lid);
  EXPECT_EQ(roots[0]->GetComponent<Launcher>()->awakes, 1);
  // The spare copy is placed inactive, so its Launcher has not been woken, while the active copy's
  // was woken once.
  EXPECT_EQ(roots[1]->GetComponent<Launcher>()->awakes, 0);
  EXPECT_EQ(roots[2]->GetComponent<Launcher>()->target.get(), lid);
}

TEST_F(PlacedTemplates, APlacedTemplateBringsItsOwnPartsAndMustExist) {
  runtime().LoadSceneNow("bad", LoadSceneMode::Single);
  EXPECT_THAT(Errors(),
              ElementsAre(HasSubstr("a placed template brings its own components and children")));
  EXPECT_THAT(RootNamesOf(), IsEmpty());
}

class MisListedScenes : public testing_support::TempContent,
                        public testing_support::RuntimeFixture {
 protected:
  // The scenes are given as one text where a list is expected.
  MisListedScenes() : TempContent(R"({"scenes": "boot"})") {}
};

TEST_F(MisListedScenes, GiveAnErrorAndNoBuildOrder) {
  engine::Content::RegisterProjectScenes();
  EXPECT_THAT(runtime().buildOrder(), IsEmpty());
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("project.json\" must list the scenes as texts")));
}

// One faulty scene file and the message expected for it; what also becomes the test's name.
struct BadScene {
  const char* what;
  const char* text;  // null: no file
  const char* error;
};
void PrintTo(const BadScene& bad, std::ostream* out) {
  *out << bad.what;
}

// Builds on SceneFiles because its project lists "missing" without a file being written for it, so
// each case can supply its own text or none.
class BadScenes : public SceneFiles, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadScenes, AreReportedByFile) {
  if (GetParam().text != nullptr) Write("scenes/missing.json", GetParam().text);
  engine::Content::RegisterProjectScenes();
  ClearLog();
  runtime().LoadSceneNow("missing", LoadSceneMode::Single);
  // The expected error is joined straight onto the quoted file name, so each case's text starts
  // with its own colon or comma.
  EXPECT_THAT(Errors(),
              ElementsAre(std::string("Scene 'missing' failed to build: \"scenes/missing.json\"") +
                          GetParam().error));
  EXPECT_THAT(RootNames(), IsEmpty());
}

// Faults of syntax give a line and column, faults of content name the field or the kind found. In
// the "json" case the text is 13 characters long and the parser runs out of input, so the place is
// column 14, one past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenes,
    ::testing::Values(BadScene{"absent", nullptr, ": there is no such file"},
                      BadScene{"json", "{\"objects\": [", ": not valid JSON at line 1, column 14"},
                      BadScene{"key", R"({"objects": [], "lights": []})",
                               ", field \"lights\": a scene has no such key"},
                      BadScene{"objects", R"({"objects": {}})",
                               ", field \"objects\": expected a list of objects"},
                      BadScene{"object", R"({"objects": [3]})",
                               ": an object must be a JSON object, found a whole number"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace content_test
