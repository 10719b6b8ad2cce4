/*
 * Moves a walker along a path of points and checks both the order of the points and the way each
 * strategy covers the ground. A definer holds the points and hands out a walk that goes back and
 * forth or round. The follower takes its goal from such a walk, asks for the next point once it is
 * close enough, and leaves the movement to a strategy object chosen by type. Waking the follower
 * puts it on the first point and sets up the strategy, so fields and required components have to
 * be in place before the object is activated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/DebugU.h"
#include "utility/waypoints/BWayPointDefiner.h"
#include "utility/waypoints/BWayPointFollow.h"
#include "utility/waypoints/NavMeshAgent.h"
#include "utility/waypoints/WayFollowLerp.h"
#include "utility/waypoints/WayFollowMoveTowards.h"
#include "utility/waypoints/WayFollowSimpleNavMesh.h"
#include "utility/waypoints/WayFollowSimpleRigid.h"

namespace utility_test {
namespace {

using Brumel::BWayPointDefiner;
using Brumel::BWayPointFollow;
using Brumel::NavMeshAgent;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Builds paths and walkers for the tests. Points lie 10 apart on the x axis, so a walker's x shows
// its progress directly.
class WayPointsTest : public testing_support::RuntimeFixture {
 protected:
  // A path with points at x = 0, 10, 20, ...
  BWayPointDefiner* MakePath(int count, BWayPointDefiner::Type type) {
    GameObject* go = GameObject::Create("path");
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < count; ++i) {
      GameObject* point = GameObject::Create("p" + std::to_string(i));
      point->transform()->set_position({10.0f * static_cast<float>(i), 0.0f, 0.0f});
      points.emplace_back(point->transform());
    }
    auto* definer = go->AddComponent<BWayPointDefiner>();
    definer->set_type(type);
    definer->set_wayPoints(points);
    return definer;
  }

  // Collects the names of the points visited. The step limit is needed because a walk over two or
  // more points has no end, and a null point is recorded as "none" so that it still shows in the
  // list.
  static std::vector<std::string> Walk(const BWayPointDefiner& definer, int32_t start, int steps) {
    std::vector<std::string> names;
    Brumel::BWayPointPathEnumerator walk = definer.GetPathEnumerator(start);
    for (int i = 0; i < steps && walk.MoveNext(); ++i) {
      names.push_back(walk.Current() != nullptr ? walk.Current()->name() : "none");
    }
    return names;
  }

  // Made inactive so the fields are set before it wakes, as an editor would.
  BWayPointFollow* MakeFollower(BWayPointDefiner* definer, BWayPointFollow::FollowType type,
                                float speed = 1.0f) {
    GameObject* go = GameObject::Create("walker");
    go->SetActive(false);
    auto* follow = go->AddComponent<BWayPointFollow>();
    follow->m_wayPointDefiner = definer;
    follow->m_type = type;
    follow->m_speed = speed;
    // Remembers the latest walker, which is the one position() reads. A test with two followers
    // has to go through their own transforms.
    walker_ = go;
    return follow;
  }

  Vector3 position() const { return walker_->transform()->position(); }

  GameObject* walker_ = nullptr;
};

TEST_F(WayPointsTest, WalksGoBackAndForthOrAroundWithoutEnd) {
  BWayPointDefiner* three = MakePath(3, BWayPointDefiner::Type::PingPong);
  // The end points are not repeated at the turn: p2 is followed by p1.
  EXPECT_THAT(Walk(*three, 0, 7), ElementsAre("p0", "p1", "p2", "p1", "p0", "p1", "p2"));
  EXPECT_THAT(Walk(*three, 2, 4), ElementsAre("p2", "p1", "p0", "p1"));
  three->set_type(BWayPointDefiner::Type::ClosedWay);
  EXPECT_THAT(Walk(*three, 0, 7), ElementsAre("p0", "p1", "p2", "p0", "p1", "p2", "p0"));
  // A value outside the enum leaves the walk standing on its starting point, yet it goes on
  // yielding that point.
  three->set_type(static_cast<BWayPointDefiner::Type>(7));
  EXPECT_THAT(Walk(*three, 1, 3), ElementsAre("p1", "p1", "p1"));

  BWayPointDefiner* two = MakePath(2, BWayPointDefiner::Type::PingPong);
  EXPECT_THAT(Walk(*two, 0, 5), ElementsAre("p0", "p1", "p0", "p1", "p0"));
  // A single point gives nowhere to go, so the walk yields nothing at all, just as with an empty
  // path.
  EXPECT_THAT(Walk(*MakePath(1, BWayPointDefiner::Type::PingPong), 0, 3), IsEmpty());
  EXPECT_THAT(Walk(*MakePath(0, BWayPointDefiner::Type::ClosedWay), 0, 3), IsEmpty());
}

TEST_F(WayPointsTest, WalkReadsThePathAsItStandsAndSurvivesItShrinking) {
  BWayPointDefiner* path = MakePath(3, BWayPointDefiner::Type::ClosedWay);
  Brumel::BWayPointPathEnumerator walk = path->GetPathEnumerator(0);
  ASSERT_TRUE(walk.MoveNext());
  std::vector<Ref<Transform>> points = path->wayPoints();
  // Swapped after p0 was visited, so the second step finds p2 where p1 used to be. The walk looks
  // points up as it goes instead of keeping a copy.
  std::swap(points[1], points[2]);
  path->set_wayPoints(points);
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current()->name(), "p2");
  // The count was taken at the start; a point the path no longer has is none.
  points.resize(1);
  path->set_wayPoints(points);
  // Index 2 is still within the count of 3, so the walk advances, but the path now has a single
  // point and the result is null.
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current(), nullptr);
}

TEST_F(WayPointsTest, FollowerStartsOnTheFirstPointAndMovesAtItsSpeed) {
  BWayPointDefiner* path = MakePath(3, BWayPointDefiner::Type::PingPong);
  BWayPointFollow* follow = MakeFollower(path, BWayPointFollow::FollowType::MoveTowards, 30.0f);
  // Set away from the path, so that the check after activation proves the walker was moved onto
  // p0.
  walker_->transform()->set_position({5.0f, 5.0f, 5.0f});
  walker_->SetActive(true);
  EXPECT_EQ(position(), Vector3::zero());
  EXPECT_EQ(follow->currentPoint()->name(), "p0");
  ASSERT_NE(dynamic_cast<Brumel::WayFollowMoveTowards*>(follow->followType()), nullptr);

  StepFrames(1, 0.1);  // at the goal already: the next point becomes the goal
  EXPECT_EQ(follow->currentPoint()->name(), "p1");
  StepFrames(1, 0.1);
  // Speed 30 for 0.1 s covers 3.
  EXPECT_NEAR(position().x, 3.0f, 1e-5f);
  // Three more steps reach 6, 9 and then 10: the last one stops at the point instead of running on
  // to 12.
  StepFrames(3, 0.1);  // reaches x 10 in the fourth step, then aims for p2
  EXPECT_NEAR(position().x, 10.0f, 1e-5f);
  EXPECT_EQ(follow->currentPoint()->name(), "p2");
}

TEST_F(WayPointsTest, FollowerWithoutAPathOrWithOnePointStaysPut) {
  BWayPointFollow* none = MakeFollower(nullptr, BWayPointFollow::FollowType::MoveTowards);
  walker_->transform()->set_position({1.0f, 2.0f, 3.0f});
  walker_->SetActive(true);
  BWayPointFollow* single = MakeFollower(MakePath(1, BWayPointDefiner::Type::PingPong),
                                         BWayPointFollow::FollowType::Lerp);
  walker_->transform()->set_position({1.0f, 2.0f, 3.0f});
  walker_->SetActive(true);
  StepFrames(3);
  // No strategy is made when there is no path or just one point, and the walker is not moved onto
  // that point either.
  EXPECT_EQ(none->followType(), nullptr);
  EXPECT_EQ(single->followType(), nullptr);
  EXPECT_EQ(none->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(single->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(WayPointsTest, ZeroGoalDistanceNeverReachesAPoint) {
  BWayPointFollow* follow = MakeFollower(MakePath(2, BWayPointDefiner::Type::PingPong),
                                         BWayPointFollow::FollowType::MoveTowards);
  // The walker stands exactly on p0, at distance 0, but a distance must be below the limit to
  // count as reached. With a limit of 0 that cannot happen, so the goal stays p0.
  follow->m_minGoalDistance = 0.0f;
  walker_->SetActive(true);
  StepFrames(20);
  EXPECT_EQ(follow->currentPoint()->name(), "p0");
}

TEST_F(WayPointsTest, LerpClosesByAShareAndChangingTheStrategyKeepsTheGoal) {
  BWayPointFollow* follow = MakeFollower(MakePath(2, BWayPointDefiner::Type::PingPong),
                                         BWayPointFollow::FollowType::Lerp, 2.0f);
  walker_->SetActive(true);
  StepFrames(1, 0.1);  // reaches p0, aims for p1
  StepFrames(1, 0.1);
  EXPECT_NEAR(position().x, 2.0f, 1e-5f);  // a fifth of the way
  StepFrames(1, 0.1);
  // The share is speed times frame time, 2 * 0.1 = 0.2, taken from what is left: 2 + 0.2 * 8 =
  // 3.6.
  EXPECT_NEAR(position().x, 3.6f, 1e-5f);

  follow->ChangeFollowType(BWayPointFollow::FollowType::MoveTowards);
  // The change replaces the running strategy but leaves the m_type field as it was set, so the
  // field does not tell which strategy is at work.
  EXPECT_EQ(follow->m_type, BWayPointFollow::FollowType::Lerp);
  EXPECT_EQ(follow->currentPoint()->name(), "p1");
  StepFrames(1, 0.1);
  // The same speed now counts as distance per second, so the step is 0.2 and not a fifth of the
  // remaining 6.4.
  EXPECT_NEAR(position().x, 3.8f, 1e-5f);

  // A value that names no strategy keeps the present one.
  Brumel::AbsWayFollowType* present = follow->followType();
  follow->ChangeFollowType(static_cast<BWayPointFollow::FollowType>(9));
  EXPECT_EQ(follow->followType(), present);
  StepFrames(1, 0.1);
  EXPECT_NEAR(position().x, 4.0f, 1e-5f);
}

TEST_F(WayPointsTest, FixedUpdateFollowerMovesInPhysicsStepsOnly) {
  BWayPointFollow* follow = MakeFollower(MakePath(2, BWayPointDefiner::Type::PingPong),
                                         BWayPointFollow::FollowType::MoveTowards, 1.0f);
  follow->m_fixedUpdate = true;
  walker_->SetActive(true);
  // A frame of 0.02 s holds one physics step. The next frame of 0.01 s fills half of another, and
  // the one after it completes that step, moving the walker 1 * 0.02.
  StepFrames(1, 0.02);  // one step: reaches p0, aims for p1
  StepFrames(1, 0.01);  // no physics step in half of one
  EXPECT_EQ(position(), Vector3::zero());
  StepFrames(1, 0.01);
  EXPECT_NEAR(position().x, 0.02f, 1e-5f);
}

TEST_F(WayPointsTest, NavMeshStrategySendsTheAgent) {
  BWayPointFollow* follow = MakeFollower(MakePath(2, BWayPointDefiner::Type::PingPong),
                                         BWayPointFollow::FollowType::SimpleNavMesh, 6.0f);
  // Added before activation, because the strategy looks for its agent when the follower wakes.
  auto* agent = walker_->AddComponent<NavMeshAgent>();
  walker_->SetActive(true);
  StepFrames(2);
  EXPECT_FLOAT_EQ(agent->speed(), 6.0f);
  // The first frame finds the walker on p0 and makes p1 the goal; the agent is then sent to p1
  // with the follower's speed.
  EXPECT_EQ(agent->destination(), Vector3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(follow->currentPoint()->name(), "p1");
}

TEST_F(WayPointsTest, RigidStrategyTurnsAboutTheVerticalAndMovesForward) {
  BWayPointFollow* follow = MakeFollower(MakePath(2, BWayPointDefiner::Type::PingPong),
                                         BWayPointFollow::FollowType::SimpleRigid, 0.5f);
  auto* body = walker_->AddComponent<engine::Rigidbody>();
  // Kinematic, so gravity and forces do not disturb the positions measured below.
  body->set_isKinematic(true);
  walker_->SetActive(true);
  GameObject* high = GameObject::Create("high");
  // Lies as high as it is far away, so a strategy that looked straight at it would pitch up by
  // about 45 degrees.
  high->transform()->set_position({10.0f, 10.0f, 0.0f});
  std::vector<Ref<Transform>> points = follow->m_wayPointDefiner->wayPoints();
  points[1] = high->transform();
  // Replaced before the first frame: the walk reads the path when it moves on, so the raised point
  // becomes the second goal.
  follow->m_wayPointDefiner->set_wayPoints(points);

  // Its first step of 0.05 stays within reach of p0: the goal becomes the raised point.
  StepFrames(1, 0.1);
  ASSERT_EQ(follow->currentPoint(), high->transform());
  float lastYaw = 0.0f;
  Vector3 last = position();
  // The yaw has to grow in every frame and stay below 90, so the turn is gradual and does not
  // swing past the point.
  for (int i = 0; i < 5; ++i) {
    StepFrames(1, 0.1);
    const Vector3 angles = walker_->transform()->eulerAngles();
    EXPECT_FLOAT_EQ(angles.x, 0.0f);
    EXPECT_FLOAT_EQ(angles.z, 0.0f);
    // Turns on towards the point's bearing (+x), never pitching up to it.
    EXPECT_GT(angles.y, lastYaw);
    EXPECT_LT(angles.y, 90.0f);
    EXPECT_FLOAT_EQ(position().y, 0.0f);
    EXPECT_GT(position().x, last.x);
    // Along its level forward at speed 0.5 for 0.1 s.
    EXPECT_NEAR(Vector3::Distance(position(), last), 0.05f, 1e-5f);
    lastYaw = angles.y;
    last = position();
  }
}

TEST_F(WayPointsTest, StrategyMissingWhatItNeedsDisposesItselfAndWarnsWhileDebugging) {
  struct Case {
    BWayPointFollow::FollowType type;
    const char* warning;
  };
  const Case cases[] = {
      {BWayPointFollow::FollowType::SimpleNavMesh,
       "This WayFollow type requires a NavMeshAgent component."},
      {BWayPointFollow::FollowType::SimpleRigid,
       "This WayFollow type requires a Transform and a Rigidbody component."},
  };
  for (const Case& c : cases) {
    // Set before activation, since the missing component is noticed, and the warning written, as
    // the follower wakes.
    Brumel::DebugU::set_enabled(true);
    ClearLog();
    BWayPointFollow* follow = MakeFollower(MakePath(2, BWayPointDefiner::Type::PingPong), c.type);
    walker_->SetActive(true);
    EXPECT_THAT(Warnings(), ElementsAre(c.warning));
    // A strategy that has disposed of itself must stay idle: frames neither move the walker nor
    // log errors.
    StepFrames(3);
    EXPECT_EQ(position(), Vector3::zero());
    EXPECT_THAT(Errors(), IsEmpty());

    Brumel::DebugU::set_enabled(false);
    ClearLog();
    // Sets the strategy up once more with the same component missing; with debugging off it gives
    // no warning.
    follow->ChangeFollowType(c.type);
    EXPECT_THAT(Warnings(), IsEmpty());
  }

  Brumel::DebugU::set_enabled(true);
  ClearLog();
  Brumel::WayFollowMoveTowards moving;
  // Called without a follower. Both simple strategies then accept the null and warn that they have
  // no transform, instead of failing on it.
  moving.Init(nullptr);
  Brumel::WayFollowLerp lerp;
  lerp.Init(nullptr);
  EXPECT_THAT(Warnings(), ElementsAre("This WayFollow type requires a Transform component.",
                                      "This WayFollow type requires a Transform component."));
}

}  // namespace
}  // namespace utility_test
