#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/BrumelClass.h"
#include "utility/GeneralClassType.h"
#include "utility/ObjectExtensions.h"

namespace utility_test {
namespace {

using Brumel::ObjectExtensions;
using Brumel::Internal::BrumelClass;
using Brumel::Internal::GeneralClassType;

struct Stage {
  std::string name;
  std::vector<int32_t> waves;
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("name", &Stage::name);
    fields.Add("waves", &Stage::waves);
  }
};

struct Campaign {
  float scale = 1.0f;
  std::vector<Stage> stages;
  engine::Ref<engine::GameObject> boss;
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("scale", &Campaign::scale);
    fields.Add("stages", &Campaign::stages);
    fields.Add("boss", &Campaign::boss);
  }
};

TEST(DeepClone, CopiesTheWholeGraphAndSharesNothing) {
  Campaign original;
  original.scale = 2.5f;
  original.stages = {{"crypt", {1, 2}}, {"warrens", {3}}};
  Campaign copy = ObjectExtensions::DeepClone(original);
  EXPECT_EQ(copy.scale, 2.5f);
  ASSERT_EQ(copy.stages.size(), 2u);
  EXPECT_EQ(copy.stages[1].name, "warrens");
  copy.stages[0].waves.push_back(9);
  EXPECT_THAT(original.stages[0].waves, ::testing::ElementsAre(1, 2));
  EXPECT_EQ(ObjectExtensions::DeepClone(std::vector<int32_t>{4, 5}), (std::vector<int32_t>{4, 5}));
}

class DeepCloneOfObjects : public testing_support::RuntimeFixture {};

TEST_F(DeepCloneOfObjects, AGraphHoldingAnObjectIsRefused) {
  Campaign original;
  original.boss = engine::GameObject::Create("boss");
  EXPECT_THROW(ObjectExtensions::DeepClone(original), engine::ContentError);
}

class Manager : public engine::Behaviour {
  ENGINE_COMPONENT(Manager, engine::Behaviour)
  BRUMEL_CLASS(Manager, StaticManager)
};
class LocalManager : public Manager {
  ENGINE_COMPONENT(LocalManager, Manager)
};
class Tinted : public LocalManager {
  ENGINE_COMPONENT(Tinted, LocalManager)
  BRUMEL_CLASS_COLOR(Tinted, InstantiatedManager, 0x11223344u)
};

TEST(ClassAttributes, OwnOnlyUnlessInheritedIsAsked) {
  EXPECT_FALSE(ObjectExtensions::GetClassAttribute<BrumelClass>(LocalManager::StaticType(), false));
  const auto inherited =
      ObjectExtensions::GetClassAttribute<BrumelClass>(LocalManager::StaticType(), true);
  ASSERT_TRUE(inherited);
  EXPECT_EQ(inherited->type, GeneralClassType::StaticManager);
  EXPECT_TRUE(
      ObjectExtensions::GetClassAttributes<BrumelClass>(LocalManager::StaticType(), false).empty());

  const auto own = ObjectExtensions::GetClassAttribute<BrumelClass>(Tinted::StaticType(), true);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->type, GeneralClassType::InstantiatedManager);
  const auto all = ObjectExtensions::GetClassAttributes<BrumelClass>(Tinted::StaticType(), true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].type, GeneralClassType::InstantiatedManager);
  EXPECT_EQ(all[1].type, GeneralClassType::StaticManager);
  EXPECT_EQ(ObjectExtensions::GetClassAttributes<BrumelClass>(Tinted::StaticType(), false).size(),
            1u);
}

}  // namespace
}  // namespace utility_test
