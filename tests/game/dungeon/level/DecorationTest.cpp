/*
 * Checks the two steps that dress a built level: putting furniture on the recorded cells, and
 * giving renderers their baked lightmaps. The decorator walks its records and draws from the list
 * that belongs to each record's cell type, so the tests replay the same draws and compare the
 * engine's random state. The lightmap part is tested twice, by applying records directly and
 * through a prefab copy that applies its own when it starts.
 */
#include <string>
#include <vector>

#include "game/dungeon/level/PrefabLightmapData.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/media/Renderer.h"
#include "tests/game/dungeon/level/LevelTestSupport.h"

namespace leveltest {
namespace {

class DecorationTest : public LevelTest {
 protected:
  engine::GameObject* Furniture(const std::string& name) {
    engine::GameObject* f = engine::GameObject::Create(name);
    f->SetActive(false);
    return f;
  }
  // Keeps the order of the children, which is the order of placement, and drops those without the
  // furniture tag.
  std::vector<std::string> Placed() const {
    std::vector<std::string> names;
    for (const auto& child : dungeon->children()) {
      if (child->CompareTag("FURNITURE")) names.push_back(Base(child->name()));
    }
    return names;
  }
};

TEST_F(DecorationTest, EmptyCellsDoNothing) {
  decorator->Cells.clear();
  const engine::Random::State before = engine::Random::state();
  EXPECT_TRUE(decorator->DecorateDungeon());
  EXPECT_TRUE(dungeon->children().empty());
  // An unchanged state shows that nothing was drawn, so a level without cells does not disturb
  // later random results.
  EXPECT_EQ(engine::Random::state(), before);
}

TEST_F(DecorationTest, EachRecordDrawsOneOfItsListAtThePiecesPose) {
  decorator->TTilePrefabs = {Furniture("a"), Furniture("b"), Furniture("c")};
  // An empty list still costs a draw but places nothing, and gives no warning.
  decorator->RoomFourPrefabs = {};
  decorator->XTilePrefabs = {Furniture("x")};
  const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
  decorator->Cells = {{CellType::None, {0, 0, 0}, engine::Quaternion::identity()},
                      {CellType::TileT, {30, 0, 20}, turn},
                      {CellType::RoomFour, {10, 0, 0}, turn},
                      {CellType::TileX, {40, 0, 0}, turn}};
  // The same seed is set again below to replay the draws by hand.
  engine::Random::InitState(5);
  EXPECT_TRUE(decorator->DecorateDungeon());
  const engine::Random::State after = engine::Random::state();

  // One draw for the T tile, one for the empty list, one for the crossing;
  // none for the entrance's record.
  engine::Random::InitState(5);
  // The upper bound is exclusive, so three prefabs give an index from 0 to 2. The calls follow the
  // order of the records, since another order would pair the first output with the wrong list.
  const int32_t t = engine::Random::Range(0, 3);
  engine::Random::Range(0, 0);
  engine::Random::Range(0, 1);
  EXPECT_EQ(engine::Random::state(), after);
  const std::string names[] = {"a", "b", "c"};
  // Four records leave two pieces: the first and the empty list's one add none.
  EXPECT_EQ(Placed(), (std::vector<std::string>{names[t], "x"}));
  const auto& first = dungeon->children()[0];
  EXPECT_EQ(first->transform()->position(), engine::Vector3(30, 0, 20));
  EXPECT_EQ(first->transform()->rotation(), turn);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(DecorationTest, LightmapRecordsReachTheirRenderersInOrder) {
  engine::GameObject* piece = engine::GameObject::Create("piece");
  auto* a = piece->AddComponent<engine::Renderer>();
  auto* b = engine::GameObject::Create("other")->AddComponent<engine::Renderer>();
  // Renderer a appears twice, and its later record wins: it ends with index 2, not 0. The 7 passed
  // below leaves the recorded indices as they are; it is not added to them.
  std::vector<PrefabLightmapData::RendererInfo> infos = {
      {a, 0, {0.5f, 0.5f, 0.25f, 0.0f}}, {b, 3, {1, 1, 0, 0.5f}}, {a, 2, {0.25f, 0.25f, 0, 0}}};
  PrefabLightmapData::ApplyRendererInfo(infos, 7);
  EXPECT_EQ(a->lightmapIndex(), 2);
  EXPECT_EQ(a->lightmapScaleOffset(), engine::Vector4(0.25f, 0.25f, 0, 0));
  EXPECT_EQ(b->lightmapIndex(), 3);
  EXPECT_EQ(b->lightmapScaleOffset(), engine::Vector4(1, 1, 0, 0.5f));
  // A record whose renderer is gone is passed over.
  infos = {{nullptr, 1, {}}, {b, 0, {0.5f, 0.5f, 0.25f, 0}}};
  PrefabLightmapData::ApplyRendererInfo(infos, 0);
  EXPECT_EQ(b->lightmapIndex(), 0);
  EXPECT_EQ(b->lightmapScaleOffset(), engine::Vector4(0.5f, 0.5f, 0.25f, 0));
}

TEST_F(DecorationTest, PlacedPiecesTakeTheirBakedLightmapWhenTheyStart) {
  engine::GameObject* tile = engine::Resources::Load("Level/TileI");
  ASSERT_NE(tile, nullptr);
  const auto* data = tile->GetComponent<PrefabLightmapData>();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->m_RendererInfo.size(), 1u);
  engine::GameObject* copy = engine::Instantiate(*tile);
  // Copying alone assigns no lightmap. The component does so when it starts, which takes a frame.
  EXPECT_EQ(copy->GetComponent<engine::Renderer>()->lightmapIndex(), -1);
  StepFrames(1);
  EXPECT_EQ(copy->GetComponent<engine::Renderer>()->lightmapIndex(),
            data->m_RendererInfo[0].lightmapIndex);
  EXPECT_EQ(copy->GetComponent<engine::Renderer>()->lightmapScaleOffset(),
            data->m_RendererInfo[0].lightmapOffsetScale);
  // A component without records changes nothing.
  auto* bare = engine::GameObject::Create("bare");
  auto* renderer = bare->AddComponent<engine::Renderer>();
  // A value that is neither the default -1 nor 0, so any write by the empty component would show.
  renderer->set_lightmapIndex(9);
  bare->AddComponent<PrefabLightmapData>();
  StepFrames(1);
  EXPECT_EQ(renderer->lightmapIndex(), 9);
}

}  // namespace
}  // namespace leveltest
