// The piece-connecting builder: with the installed piece templates from a
// fixed engine seed, and with hand-made templates that lack points.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LinkGameComponents.h"
#include "game/dungeon/flow/GenerateLevel.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "tests/support/RuntimeFixture.h"

namespace flow_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Holds copies of a piece's name and position, so two levels can be compared after their growers
// are destroyed. Positions are compared exactly, with no tolerance.
struct Placed {
  std::string name;
  engine::Vector3 at;
  bool operator==(const Placed&) const = default;
};

class GenerateLevelTest : public testing_support::RuntimeFixture {
 protected:
  GenerateLevelTest() { LinkGameComponents(); }

  std::vector<Placed> Grow(int32_t seed) {
    // Seeded before the copy is made, because the level is built while the grower comes to life
    // and its pieces can be read right afterwards.
    engine::Random::InitState(seed);
    engine::GameObject* grower =
        engine::Instantiate(*engine::Resources::Load("Pieces/LevelGrower"));
    std::vector<Placed> placed;
    for (const auto& piece : grower->GetComponent<GenerateLevel>()->pieces()) {
      placed.push_back({piece->name(), piece->transform()->position()});
    }
    engine::Object::DestroyImmediate(grower);
    return placed;
  }

  // A hand-made template with points at one unit on the sides named.
  static engine::GameObject* Piece(const std::string& name, const std::vector<std::string>& sides) {
    engine::GameObject* piece = engine::GameObject::Create(name);
    for (const std::string& side : sides) {
      engine::GameObject* point = engine::GameObject::Create("_connection" + side);
      // The builder finds the joints by these names, so a side left out here is a side it cannot
      // connect.
      point->transform()->SetParent(piece->transform(), false);
      const float x = side == "Left" ? -1.0f : side == "Right" ? 1.0f : 0.0f;
      const float z = side == "Up" ? 1.0f : side == "Down" ? -1.0f : 0.0f;
      point->transform()->set_localPosition({x, 0.0f, z});
    }
    // Parks the template away from the level. The built pieces are expected at height 0, so a copy
    // must be placed by the builder and not keep this position.
    piece->transform()->set_position({0.0f, -100.0f, 0.0f});
    return piece;
  }
};

TEST_F(GenerateLevelTest, OneSeedGivesTheSamePiecesNamesAndPlaces) {
  const std::vector<Placed> first = Grow(7);
  // Asserted first, since front() below needs at least one piece.
  ASSERT_GT(first.size(), 10u);
  EXPECT_EQ(Grow(7), first);
  EXPECT_NE(Grow(8), first);
  EXPECT_EQ(first.front().name, "100_RoomA(Clone)");
  EXPECT_EQ(first.front().at, engine::Vector3::zero());
  // Every piece is named after the depth of the call that made it; the
  // corridors at the outer ends are laid at depth 0 and lead nowhere.
  for (const Placed& p : first) {
    // The depth is the text before the first underscore: "10_RoomA(Clone)" gives "10".
    const std::string depth = p.name.substr(0, p.name.find('_'));
    EXPECT_THAT(
        (std::vector<std::string>{"100", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}),
        Contains(depth))
        << p.name;
  }
  EXPECT_THAT(first, Contains(::testing::Field(&Placed::name, HasSubstr("0_Corridor"))));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GenerateLevelTest, PiecesWithoutUpperOrLowerPointsGetNoCorridorsThere) {
  engine::GameObject* room = Piece("room", {"Left", "Right"});
  engine::GameObject* vertical = Piece("v", {"Up", "Down"});
  engine::GameObject* horizontal = Piece("h", {"Left", "Right"});
  engine::GameObject* fromLeft = Piece("turnL", {"Left", "Right"});
  engine::GameObject* fromRight = Piece("turnR", {"Left", "Right"});
  engine::GameObject* holder = engine::GameObject::Create("grower");
  // Kept inactive while the tables are filled. On an active object the builder would start with
  // empty tables; switching it on below builds the level at once.
  holder->SetActive(false);
  auto* grower = holder->AddComponent<GenerateLevel>();
  grower->rooms = {room, room, room, room};
  grower->corridorsVertical = {vertical, vertical};
  grower->corridorsHorizontal = {horizontal};
  grower->corridorsLinkLeft = {fromLeft, fromLeft, fromLeft};
  grower->corridorsLinkRight = {fromRight, fromRight, fromRight};
  engine::Random::InitState(3);
  holder->SetActive(true);
  ASSERT_GT(grower->pieces().size(), 3u);
  EXPECT_EQ(grower->pieces()[0]->name(), "100_room(Clone)");
  // Joined point to point along the x axis: room (0), corridor (-2), ...
  EXPECT_EQ(grower->pieces()[1]->name(), "10_h(Clone)");
  // The room's left point is at -1 and the corridor's right point lies 1 to the right of its own
  // centre, so the centre must be at -1 - 1 = -2 for the two to meet.
  EXPECT_EQ(grower->pieces()[1]->transform()->position(), (engine::Vector3{-2.0f, 0.0f, 0.0f}));
  for (const auto& piece : grower->pieces()) {
    // A vertical corridor is on offer in the tables, but no piece has an upper or lower point to
    // join it to, so no copy of it may appear.
    EXPECT_EQ(piece->name().find("_v("), std::string::npos) << piece->name();
    EXPECT_EQ(piece->transform()->position().z, 0.0f) << piece->name();
  }
  // ConnectRoom tells its depth even when it stops there.
  EXPECT_THAT(Logged(), Contains("-1"));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GenerateLevelTest, AMissingPointIsAnErrorThatStopsOnlyItsBranch) {
  engine::GameObject* room = Piece("room", {"Left", "Right"});
  engine::GameObject* blind = Piece("blind", {"Left"});  // joined by its right side
  engine::GameObject* holder = engine::GameObject::Create("grower");
  holder->SetActive(false);
  auto* grower = holder->AddComponent<GenerateLevel>();
  grower->rooms = {room, room, room, room};
  grower->corridorsHorizontal = {blind};
  holder->SetActive(true);
  // The left corridor cannot be joined; the right one can, and goes on.
  EXPECT_THAT(Errors(), Contains("GenerateLevel: piece \"10_blind(Clone)\" has no "
                                 "\"_connectionRight\"; its branch stops here"));
  // The corridor that could not be joined is not listed, so entry 1 is already the right one. Its
  // left point at -1 meets the room's right point at 1, which puts its centre at 2.
  ASSERT_GE(grower->pieces().size(), 2u);
  EXPECT_EQ(grower->pieces()[1]->name(), "10_blind(Clone)");
  EXPECT_EQ(grower->pieces()[1]->transform()->position(), (engine::Vector3{2.0f, 0.0f, 0.0f}));
  // The rejected copy had the same name; the lookup must give the piece that was kept.
  EXPECT_EQ(engine::GameObject::Find("10_blind(Clone)"), grower->pieces()[1].get());
}

TEST_F(GenerateLevelTest, AMissingTableEntryIsAnError) {
  // With only an upper point the room asks for a vertical corridor, and that table is empty. The
  // builder reports the table and index and keeps the first room as the only piece.
  engine::GameObject* room = Piece("room", {"Up"});
  engine::GameObject* holder = engine::GameObject::Create("grower");
  holder->SetActive(false);
  auto* grower = holder->AddComponent<GenerateLevel>();
  grower->rooms = {room, room, room, room};
  holder->SetActive(true);
  EXPECT_THAT(Errors(), Contains("GenerateLevel: no template at corridorsVertical[0]"));
  EXPECT_EQ(grower->pieces().size(), 1u);
}

}  // namespace
}  // namespace flow_test
