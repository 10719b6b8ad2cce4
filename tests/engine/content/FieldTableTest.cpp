/*
 * Checks the field tables of component classes from three sides: what a table lists, what
 * WriteFields makes of it as JSON, and how Instantiate uses it to re-point handles in a copied
 * hierarchy. The probe classes come from ContentProbes.h and are reached directly through
 * StaticType or by name through the ComponentRegistry. The table tests run without a fixture,
 * while the copy test creates game objects and so runs on a RuntimeFixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "tests/engine/content/ContentProbes.h"
#include "tests/support/RuntimeFixture.h"

namespace content_test {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;

// Makes a fresh component through the registry and takes the keys of its written JSON, so
// inherited fields show up too. The registry entry is used without a null check, so the type has
// to be registered under its own name.
std::vector<std::string> FieldNames(const engine::TypeInfo& type) {
  const auto made = engine::ComponentRegistry::Find(type.name())->make();
  const engine::Json json = engine::WriteFields(*made, type);
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  return names;
}

TEST(FieldTables, CountWhereTheClassDeclaresThemAndInherit) {
  EXPECT_EQ(Marker::StaticType().fields().fields().size(), 1u);
  EXPECT_EQ(SubMarker::StaticType().fields().fields().size(), 1u);
  EXPECT_TRUE(PlainMarker::StaticType().fields().empty());
  // SubMarker's own table holds one field, yet two names are written: WriteFields adds the
  // inherited ones. PlainMarker has an empty table and still writes the inherited note.
  EXPECT_THAT(FieldNames(SubMarker::StaticType()), ElementsAre("extra", "note"));
  EXPECT_THAT(FieldNames(PlainMarker::StaticType()), ElementsAre("note"));
}

TEST(FieldTables, TheRegistryMakesClassesByName) {
  const auto* entry = engine::ComponentRegistry::Find("SubMarker");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->type, &SubMarker::StaticType());
  EXPECT_NE(dynamic_cast<SubMarker*>(entry->make().get()), nullptr);
  EXPECT_EQ(engine::ComponentRegistry::Find("Nope"), nullptr);
  // The link list names classes; naming one registers it (and keeps its object file).
  engine::LinkComponents<Marker, SubMarker>();
  EXPECT_EQ(&engine::RegisteredComponent<Marker>(), &Marker::StaticType());
}

TEST(FieldTables, WriteEveryKind) {
  Launcher launcher;
  launcher.kind = Kind::Boss;
  launcher.v3 = engine::Vector3(1, 2, 3);
  launcher.points.push_back({engine::Vector3(0, 1, 0), 0.5f, {}});
  launcher.numbers = {4, 5};
  const engine::Json json = engine::WriteFields(launcher, Launcher::StaticType());
  // An enumeration is written as its number, here 4 for Boss, and an empty handle as null.
  EXPECT_EQ(json["kind"], 4);
  EXPECT_EQ(json["v3"], engine::Json::parse("[1.0, 2.0, 3.0]"));
  EXPECT_EQ(json["points"],
            engine::Json::parse(R"([{"offset": [0.0, 1.0, 0.0], "delay": 0.5, "marker": null}])"));
  EXPECT_EQ(json["numbers"], engine::Json::parse("[4, 5]"));
  EXPECT_EQ(json["target"], nullptr);
}

class Remapping : public testing_support::RuntimeFixture {};

// Made in code, not read from a file: the declared fields alone re-point the copy.
TEST_F(Remapping, DeclaredHandlesPointIntoTheCopyWithoutCodeOfTheClass) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  GameObject* outside = GameObject::Create("outside");
  auto* launcher = root->AddComponent<Launcher>();
  auto* inner = child->AddComponent<Launcher>();
  launcher->target = child;
  launcher->tip = child->transform();
  launcher->partner = inner;
  launcher->prefab = outside;
  // The list mixes three cases: child lies under root and is replaced by its copy, outside lies
  // beyond root and is kept, and null stays null.
  launcher->list = {child, outside, nullptr};
  launcher->points.push_back({engine::Vector3(), 0.0f, child});

  GameObject* copy = engine::Instantiate(*root);
  GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
  const Launcher& copied = *copy->GetComponent<Launcher>();
  EXPECT_EQ(copied.target.get(), copiedChild);
  EXPECT_EQ(copied.tip.get(), copiedChild->transform());
  EXPECT_EQ(copied.partner.get(), copiedChild->GetComponent<Launcher>());
  EXPECT_EQ(copied.prefab.get(), outside);
  EXPECT_THAT(copied.list, ElementsAre(copiedChild, outside, nullptr));
  EXPECT_EQ(copied.points[0].marker.get(), copiedChild);
  // The original is untouched.
  EXPECT_EQ(launcher->target.get(), child);
}

}  // namespace
}  // namespace content_test
