#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/content/Project.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/CollisionFlags.h"
#include "platform/engine/physics/QueryTriggerInteraction.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

// A collider's shape in world space: a sphere (a == b), a capsule (the segment a-b
// swept by the radius) or an oriented box (centre a, unit axes, half sizes).
struct PhysicsShape {
  enum class Kind : uint8_t { Sphere = 0, Capsule = 1, Box = 2 };
  Kind kind = Kind::Sphere;
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half;
  Vector3 lo;  // the bounding box
  Vector3 hi;

  void ComputeBounds();
};

// How two shapes meet: moving the first by normal x depth parts them.
struct PhysicsContact {
  bool hit = false;
  Vector3 normal;
  float depth = 0.0f;
  Vector3 point;
};

PhysicsContact CollideShapes(const PhysicsShape& first, const PhysicsShape& second);
// The distance along the unit direction at which the ray enters the shape; false
// when it misses or starts inside.
bool RaycastShape(const PhysicsShape& shape, const Vector3& origin, const Vector3& direction,
                  float& distance, Vector3& normal);

// The physics of one runtime: every collider and rigid body in creation order, a
// cached world shape per collider (refreshed at each physics step and whenever the
// physics itself moves something), a flat grid over x and z for queries, and the
// trigger pairs of the last step. Made on first use; its step runs in each
// physics step of the frame.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();

  void Register(Collider& collider);
  void Register(Rigidbody& body);
  void MarkDirty(const Collider& collider);
  // A collider going away: its entry leaves the grid at once, and once dead
  // entries are half of all, they are dropped.
  void Unregister(const Collider& collider);
  void BodiesChanged() { ++bodiesVersion_; }

  // Brings every cached shape up to date with the transforms.
  void SyncTransforms();
  void Step();

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
               int32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int32_t layerMask,
                                       QueryTriggerInteraction triggers);
  // As OverlapSphere, into `results` (cleared first); returns the count.
  int32_t OverlapSphereNonAlloc(const Vector3& position, float radius,
                                std::vector<Collider*>& results, int32_t layerMask,
                                QueryTriggerInteraction triggers);
  CollisionFlags MoveController(CharacterController& controller, const Vector3& motion);

  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore);
  bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;

  Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f);
  bool queriesHitTriggers = true;

 private:
  enum class BodyKind : uint8_t { Static = 0, Kinematic = 1, Dynamic = 2, Controller = 3 };
  struct Entry {
    Ref<Collider> ref;
    Collider* collider = nullptr;  // valid while `ref` resolves
    CharacterController* controller = nullptr;
    Ref<Rigidbody> body;
    PhysicsShape shape;
    GameObject* parentSeen = nullptr;
    uint64_t bodiesVersion = 0;
    int32_t layer = 0;
    int32_t cx0 = 0, cz0 = 0, cx1 = -1, cz1 = -1;  // grid cells, empty when not in the grid
    uint32_t stamp = 0;
    bool active = false;
    bool trigger = false;
    bool detect = true;
    bool dirty = true;
    bool typed = false;
    bool rootPose = false;  // `pose` holds the root object's local pose
    float pose[10] = {};
    BodyKind kind = BodyKind::Static;
  };
  struct Pair {
    uint64_t first = 0;  // the older collider's serial
    uint64_t second = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool operator<(const Pair& o) const {
      return first != o.first ? first < o.first : second < o.second;
    }
  };
  enum class TriggerEvent : uint8_t { Enter = 0, Stay = 1, Exit = 2 };
  struct PendingEvent {
    TriggerEvent kind;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  void Compact();
  void Refresh(Entry& entry);
  void SyncPending();
  void RebuildGrid();
  void CellRange(const PhysicsShape& shape, int32_t& x0, int32_t& z0, int32_t& x1,
                 int32_t& z1) const;
  // Every grid entry whose bounds meet [lo, hi], in creation order, into `found`.
  void Query(const Vector3& lo, const Vector3& hi, std::vector<uint32_t>& found);
  bool PairIgnored(const Entry& a, const Entry& b) const;
  void StepBodies(float dt);
  void FindTriggerPairs(std::vector<Pair>& pairs);
  void DeliverTriggerEvents(const std::vector<PendingEvent>& events);
  bool QueryAccepts(const Entry& entry, int32_t layerMask, QueryTriggerInteraction triggers) const;

  std::vector<Entry> entries_;
  size_t deadEntries_ = 0;
  bool stepping_ = false;  // indexes into the entries are held
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<uint32_t> dirtyList_;
  bool anyDirty_ = true;
  bool gridDirty_ = true;
  uint64_t bodiesVersion_ = 1;
  uint32_t stamp_ = 0;

  std::vector<uint32_t> bucketStart_;
  std::vector<uint32_t> bucketItems_;
  std::vector<uint32_t> largeItems_;
  std::vector<uint32_t> cursor_;
  std::vector<uint32_t> found_;
  std::vector<uint32_t> moveFound_;
  std::vector<uint32_t> stepFound_;
  std::vector<std::vector<uint32_t>> bodyColliders_;

  std::vector<Pair> pairs_;  // sorted
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
  std::array<uint32_t, Project::kLayerCount> layerMatrix_{};
};

}  // namespace engine
