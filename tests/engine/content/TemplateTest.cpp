/*
 * Checks how Resources::Load turns a JSON file under Resources into a template, an object tree
 * kept outside the scene, and how Instantiate makes live copies of it. The fixture writes two
 * sound templates, and further tests add broken ones. Load remembers its answer for a path,
 * whether a template or none, so a file has to be written before its path is first asked for. A
 * broken file gives null, one error and no leftover objects, while an absent file gives null in
 * silence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "tests/engine/content/ContentProbes.h"
#include "tests/engine/content/TempContent.h"
#include "tests/support/RuntimeFixture.h"

namespace content_test {
namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Uses the various field kinds in one file, with values near the edges: big does not fit in 32
// bits and small is the highest value it accepts. The enumeration kind is given by name and plain
// by number. Reference paths start with the root's own name, as in "launcher/tip". The fields tip
// and partner also name objects, but resolve to the Transform and the Launcher found on them.
constexpr const char* kLauncher = R"({
  "name": "launcher", "tag": "Player", "layer": "Player",
  "position": [1, 2, 3], "eulerAngles": [0, 90, 0], "scale": [2, 2, 2],
  "components": [
    {"type": "Launcher", "flag": true, "count": -5, "big": 5000000000, "small": 255,
     "shortish": -300, "m_speed": 2.5, "ratio": 0.125, "label": "bow", "kind": "Boss",
     "plain": 1, "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "q": [0, 0, 0, 1],
     "color": [1, 0.5, 0.25, 1], "numbers": [3, 1, 2],
     "points": [{"offset": [0, 1, 0], "delay": 0.5, "marker": "launcher/tip"}],
     "target": "launcher/body", "tip": "launcher/tip", "partner": "launcher/body",
     "prefab": {"template": "Prefabs/arrow"}, "list": ["launcher", null, "launcher/tip"]}
  ],
  "children": [
    {"name": "body", "components": [{"type": "Launcher", "label": "inner", "enabled": false}]},
    {"name": "tip", "active": false, "position": [0, 0, 1]}
  ]
})";

constexpr const char* kArrow =
    R"({"name": "arrow", "components": [{"type": "Marker", "note": "sharp"}]})";

class Templates : public testing_support::TempContent, public testing_support::RuntimeFixture {
 protected:
  Templates() {
    Write("Resources/Prefabs/launcher.json", kLauncher);
    Write("Resources/Prefabs/arrow.json", kArrow);
  }

  // Counts the entries of the runtime's object list that are not null. Templates are outside the
  // scene, so a count of scene objects would miss what a failed load leaves behind.
  size_t LiveObjects() const {
    size_t live = 0;
    for (GameObject* go : engine::Runtime::Current().objects()) live += go != nullptr ? 1 : 0;
    return live;
  }
};

TEST_F(Templates, ReadEveryFieldKindAndThePose) {
  GameObject* root = Resources::Load("Prefabs/launcher");
  ASSERT_NE(root, nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_EQ(root->name(), "launcher");
  EXPECT_EQ(root->tag(), "Player");
  // A layer is given by name and stored as its index: the default project of TempContent lists
  // "Default", seven empty names and then "Player", which makes 8.
  EXPECT_EQ(root->layer(), 8);
  EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
  // The angle gets a tolerance because converting between angles and a rotation rounds. The exact
  // comparisons here work because values such as 2.5, 0.125 and 0.25 have exact binary forms.
  EXPECT_NEAR(root->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));

  const Launcher& l = *root->GetComponent<Launcher>();
  EXPECT_TRUE(l.flag);
  EXPECT_EQ(l.count, -5);
  EXPECT_EQ(l.big, 5000000000);
  EXPECT_EQ(l.small, 255);
  EXPECT_EQ(l.shortish, -300);
  EXPECT_EQ(l.m_speed, 2.5f);
  EXPECT_EQ(l.ratio, 0.125);
  EXPECT_EQ(l.label, "bow");
  EXPECT_EQ(l.kind, Kind::Boss);
  EXPECT_EQ(l.plain, Plain::One);
  EXPECT_EQ(l.v2, engine::Vector2(1, 2));
  EXPECT_EQ(l.v3, Vector3(1, 2, 3));
  EXPECT_EQ(l.v4, engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(l.color.g, 0.5f);
  EXPECT_EQ(l.color.b, 0.25f);
  EXPECT_THAT(l.numbers, ElementsAre(3, 1, 2));

  GameObject* body = root->transform()->Find("body")->gameObject();
  GameObject* tip = root->transform()->Find("tip")->gameObject();
  // Compared by identity: the paths must lead to the very objects built from this file, not to
  // equal ones.
  EXPECT_EQ(l.target.get(), body);
  EXPECT_EQ(l.tip.get(), tip->transform());
  EXPECT_EQ(l.partner.get(), body->GetComponent<Launcher>());
  ASSERT_THAT(l.points, SizeIs(1));
  EXPECT_EQ(l.points[0].offset, Vector3(0, 1, 0));
  EXPECT_EQ(l.points[0].delay, 0.5f);
  EXPECT_EQ(l.points[0].marker.get(), tip);
  EXPECT_THAT(l.list, ElementsAre(root, nullptr, tip));
  // A nested template is the same object that Load returns for its path, so templates are shared
  // and not copied into each other.
  EXPECT_EQ(l.prefab.get(), Resources::Load("Prefabs/arrow"));
  EXPECT_FALSE(body->GetComponent<Launcher>()->enabled());
  EXPECT_FALSE(tip->activeSelf());
}

TEST_F(Templates, StayOutOfTheSceneAndAreReadOnce) {
  GameObject* root = Resources::Load("Prefabs/launcher");
  ASSERT_NE(root, nullptr);
  // The file changes after the first load; getting the same pointer back shows that the second
  // call did not build the template again.
  Write("Resources/Prefabs/launcher.json", R"({"name": "changed"})");
  EXPECT_EQ(Resources::Load("Prefabs/launcher"), root);
  StepFrames(3);
  // Neither hook may run on a template, even though its root is active and frames go by; lookups
  // by name, by type and through the scene's roots miss it too.
  EXPECT_EQ(root->GetComponent<Launcher>()->awakes, 0);
  EXPECT_EQ(root->GetComponent<Launcher>()->updates, 0);
  EXPECT_EQ(GameObject::Find("launcher"), nullptr);
  EXPECT_THAT(engine::FindObjectsOfType<Launcher>(), IsEmpty());
  EXPECT_THAT(engine::SceneManager::GetActiveScene().GetRootGameObjects(), IsEmpty());

  // They outlive a single scene load.
  engine::SceneManager::RegisterScene("next", [] {});
  runtime().LoadSceneNow("next", engine::LoadSceneMode::Single);
  EXPECT_EQ(Resources::Load("Prefabs/launcher"), root);
}

TEST_F(Templates, AbsentIsNoneWithoutAnError) {
  // Asked twice, because neither the first answer nor the remembered one may log an error. This
  // sets an absent file apart from a broken one.
  EXPECT_EQ(Resources::Load("Prefabs/none"), nullptr);
  EXPECT_EQ(Resources::Load("Prefabs/none"), nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Templates, PathsOutsideTheFolderAreRefused) {
  // This file really exists one level above Resources, so "../outside" and "Prefabs/../../outside"
  // would find it if the path were not refused. "Prefabs//arrow" likewise leads to an existing
  // file on common file systems and is refused for its form.
  Write("outside.json", kArrow);
  for (const char* path :
       {"../outside", "Prefabs/../../outside", "/etc/passwd", "Prefabs//arrow", ""}) {
    ClearLog();
    // Unlike an absent template, a refused path logs an error each time here, the empty path
    // included.
    EXPECT_EQ(Resources::Load(path), nullptr) << path;
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("is not a path inside the resources folder")))
        << path;
  }
}

TEST_F(Templates, InstantiatePointsReferencesIntoTheCopy) {
  GameObject* original = Resources::Load("Prefabs/launcher");
  ASSERT_NE(original, nullptr);
  GameObject* copy =
      engine::Instantiate(*original, Vector3(5, 0, 0), engine::Quaternion::identity());
  // The root of a copy gets "(Clone)" after its name, so a path that starts with the template's
  // name does not find it. The references still fit because they are resolved handles rather than
  // paths.
  EXPECT_EQ(copy->name(), "launcher(Clone)");
  EXPECT_EQ(copy->transform()->position(), Vector3(5, 0, 0));
  EXPECT_EQ(GameObject::Find("launcher(Clone)"), copy);

  const Launcher& l = *copy->GetComponent<Launcher>();
  GameObject* body = copy->transform()->Find("body")->gameObject();
  GameObject* tip = copy->transform()->Find("tip")->gameObject();
  EXPECT_EQ(l.awakes, 1);
  EXPECT_EQ(body->GetComponent<Launcher>()->awakes, 1);  // disabled, but awake
  EXPECT_EQ(l.target.get(), body);
  EXPECT_EQ(l.tip.get(), tip->transform());
  EXPECT_EQ(l.partner.get(), body->GetComponent<Launcher>());
  EXPECT_EQ(l.points[0].marker.get(), tip);
  // The first entry named the template's root itself and now holds the copy's root; the null
  // between the two objects keeps its place.
  EXPECT_THAT(l.list, ElementsAre(copy, nullptr, tip));
  // A field holding another template keeps pointing at that template.
  EXPECT_EQ(l.prefab.get(), Resources::Load("Prefabs/arrow"));
  // Waking the copy must not touch the template, or later copies would start from changed state.
  EXPECT_EQ(original->GetComponent<Launcher>()->awakes, 0);
}

// One faulty template file and the error expected after the file name. The texts are std::string
// because some cases build theirs at run time.
struct BadTemplate {
  const char* what;
  std::string text;
  std::string error;
};

// Objects `depth` deep through "children", each named "c".
std::string NestedChildren(size_t depth) {
  std::string text;
  // Each step opens an object and a list, so it adds two levels of JSON in 27 characters. After
  // 128 steps the text is 256 levels deep and 3456 characters long, so the next brace, at column
  // 3457, is the first beyond the document limit.
  for (size_t i = 0; i < depth; ++i) text += R"({"name": "c", "children": [)";
  for (size_t i = 0; i < depth; ++i) text += "]}";
  return text;
}
// GoogleTest finds this by its name and prints the short label where it would otherwise dump the
// bytes of the struct.
void PrintTo(const BadTemplate& bad, std::ostream* out) {
  *out << bad.what;
}

class BadTemplates : public Templates, public ::testing::WithParamInterface<BadTemplate> {};

// Loads a broken template and expects null, exactly one error and the same number of live objects
// as before, whatever part of the tree had been built when the fault was met.
TEST_P(BadTemplates, AreNoneWithAnErrorNamingFileObjectAndField) {
  ASSERT_NE(Resources::Load("Prefabs/arrow"), nullptr);
  // Taken after the arrow is loaded, so that its objects count on both sides of the comparison.
  const size_t before = LiveObjects();
  Write("Resources/Prefabs/bad.json", GetParam().text);
  EXPECT_EQ(Resources::Load("Prefabs/bad"), nullptr);
  EXPECT_THAT(Errors(),
              ElementsAre(std::string("\"Resources/Prefabs/bad.json\": ") + GetParam().error));
  EXPECT_EQ(LiveObjects(), before);
  // Asked once: the file is not read again.
  ClearLog();
  EXPECT_EQ(Resources::Load("Prefabs/bad"), nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
}

// The cases run from syntax through limits to single fields. Errors name the object by its path
// from the root, then the component and the field, with an index inside lists, as in
// "points[0].delay". Several sit just past a limit: 256 for small, where 255 is accepted above,
// and 1e40, which fits a double but not a float. The number 18446744073709551615 is 2 to the 64th
// minus 1 and would turn into -1 in a signed 64-bit integer, so it must be refused before any
// conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplates,
    ::testing::Values(
        BadTemplate{"json", "{\"name\": \"bad\",\n \"components\": [}",
                    "not valid JSON at line 2, column 17"},
        BadTemplate{
            "component",
            R"({"name": "bad", "children": [{"name": "in", "components": [{"type": "Nope"}]}]})",
            "object \"bad/in\", component Nope: no component class is registered under this name"},
        BadTemplate{
            "field", R"({"name": "bad", "components": [{"type": "Launcher", "speed": 1}]})",
            "object \"bad\", component Launcher, field \"speed\": Launcher has no such field"},
        BadTemplate{
            "reference",
            R"({"name": "bad", "components": [{"type": "Launcher", "target": "bad/gone"}]})",
            "object \"bad\", component Launcher, field \"target\": no object \"bad/gone\" in the "
            "file"},
        BadTemplate{"ambiguous",
                    R"({"name": "bad", "children": [{"name": "x"}, {"name": "x"}],
                        "components": [{"type": "Launcher", "target": "bad/x"}]})",
                    "object \"bad\", component Launcher, field \"target\": the path \"bad/x\" "
                    "names 2 objects"},
        BadTemplate{"component missing",
                    R"({"name": "bad", "children": [{"name": "c"}],
                        "components": [{"type": "Launcher", "partner": "bad/c"}]})",
                    "object \"bad\", component Launcher, field \"partner\": the object \"bad/c\" "
                    "has no Launcher"},
        BadTemplate{"kind",
                    R"({"name": "bad", "components": [{"type": "Launcher", "count": "three"}]})",
                    "object \"bad\", component Launcher, field \"count\": expected a whole number, "
                    "found a text"},
        BadTemplate{
            "range", R"({"name": "bad", "components": [{"type": "Launcher", "small": 256}]})",
            "object \"bad\", component Launcher, field \"small\": the number 256 is out of range"},
        BadTemplate{"float range",
                    R"({"name": "bad", "components": [{"type": "Launcher", "m_speed": 1e40}]})",
                    "object \"bad\", component Launcher, field \"m_speed\": the number 1e+40 is "
                    "out of range"},
        BadTemplate{"beyond double",
                    R"({"name": "bad", "components": [{"type": "Launcher", "ratio": 1e400}]})",
                    "not readable: a number beyond the range of a double at line 1, column 62"},
        BadTemplate{
            "enum wrap",
            R"({"name": "bad", "components": [{"type": "Launcher", "kind": 18446744073709551615}]})",
            "object \"bad\", component Launcher, field \"kind\": the number "
            "18446744073709551615 is out of range"},
        BadTemplate{"children nested past the document limit", NestedChildren(50000),
                    "not readable: lists and objects nest deeper than 256 levels at line 1, "
                    "column 3457"},
        BadTemplate{"children nested past the object limit", NestedChildren(65),
                    "object \"" +
                        [] {
                          // Builds the path of the 64th object, "c" followed by 63 times "/c". Its
                          // children field would hold the 65th object, so the error names the
                          // parent. At two levels each, 65 objects make 130 levels of JSON, well
                          // under the document limit of 256, so it is the object limit that stops
                          // them.
                          std::string path = "c";
                          for (int i = 1; i < 64; ++i) path += "/c";
                          return path;
                        }() +
                        "\", field \"children\": objects nest deeper than 64 levels"},
        BadTemplate{"enum name",
                    R"({"name": "bad", "components": [{"type": "Launcher", "kind": "Archer"}]})",
                    "object \"bad\", component Launcher, field \"kind\": \"Archer\" is no member "
                    "of the enumeration"},
        BadTemplate{"enum without names",
                    R"({"name": "bad", "components": [{"type": "Launcher", "plain": "One"}]})",
                    "object \"bad\", component Launcher, field \"plain\": expected a number"},
        BadTemplate{
            "record",
            R"({"name": "bad", "components": [{"type": "Launcher", "points": [{"delay": "x"}]}]})",
            "object \"bad\", component Launcher, field \"points[0].delay\": expected a number, "
            "found a text"},
        BadTemplate{
            "vector", R"({"name": "bad", "components": [{"type": "Launcher", "v3": [1, 2]}]})",
            "object \"bad\", component Launcher, field \"v3\": expected a list of 3 numbers"},
        BadTemplate{
            "template",
            R"({"name": "bad", "components": [{"type": "Launcher", "prefab": {"template": "Prefabs/none"}}]})",
            "object \"bad\", component Launcher, field \"prefab\": no template \"Prefabs/none\""},
        BadTemplate{
            "tag", R"({"name": "bad", "tag": "Enemy"})",
            "object \"bad\", field \"tag\": the tag \"Enemy\" is not defined in project.json"},
        BadTemplate{"layer", R"({"name": "bad", "layer": "Water"})",
                    "object \"bad\", field \"layer\": no layer is named \"Water\""},
        BadTemplate{"object key", R"({"name": "bad", "children": [{"name": "c", "colour": 1}]})",
                    "object \"bad/c\", field \"colour\": an object has no such key"},
        BadTemplate{
            "transform", R"({"name": "bad", "components": [{"type": "Transform"}]})",
            "object \"bad\", component Transform: an object's transform is given by its own "
            "\"position\", \"rotation\" and \"scale\""}),
    [](const ::testing::TestParamInfo<BadTemplate>& info) {
      // GoogleTest accepts only letters, digits and underscores in the names of parameterized
      // tests, so "float range" becomes "float_range". The results have to differ from each other,
      // or the suite cannot be registered.
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// Two templates that need each other must both end as none. Loading a starts loading b, which asks
// for a while it is still being read; that request is refused instead of starting over.
TEST_F(Templates, ThatReferToEachOtherFailWithoutLooping) {
  Write(
      "Resources/Prefabs/a.json",
      R"({"name": "a", "components": [{"type": "Launcher", "prefab": {"template": "Prefabs/b"}}]})");
  Write(
      "Resources/Prefabs/b.json",
      R"({"name": "b", "components": [{"type": "Launcher", "prefab": {"template": "Prefabs/a"}}]})");
  EXPECT_EQ(Resources::Load("Prefabs/a"), nullptr);
  // By now b has already failed as part of loading a. This call returns the remembered none and
  // adds no third error to the two below.
  EXPECT_EQ(Resources::Load("Prefabs/b"), nullptr);
  // The inner failure is logged first: b reports the circle, then a reports that b is not to be
  // had.
  EXPECT_THAT(
      Errors(),
      ElementsAre(HasSubstr("\"Resources/Prefabs/b.json\": object \"b\", component Launcher, "
                            "field \"prefab\": the template \"Prefabs/a\" refers back to itself"),
                  HasSubstr("\"Resources/Prefabs/a.json\": object \"a\", component Launcher, "
                            "field \"prefab\": no template \"Prefabs/b\"")));
}

// Has no TempContent base, so the templates come from the project's real content folder.
class ShippedTemplates : public testing_support::RuntimeFixture {};

TEST_F(ShippedTemplates, LoadFromTheContentFolder) {
  GameObject* probe = Resources::Load("Tests/probe");
  ASSERT_NE(probe, nullptr);
  // The note is the value that the shipped file has to hold, so a change to that file must be
  // matched here.
  EXPECT_EQ(probe->GetComponent<Marker>()->note, "shipped");
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace content_test
