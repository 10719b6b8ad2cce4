/*
 * Keeps a list of colliders with their last seen world shapes, finds nearby ones through a hashed
 * grid over x and z, and answers rays, sphere overlaps, body steps and controller moves from it.
 * Changes to colliders mark or retire entries; Refresh later copies shape, layer and kind, and
 * RebuildGrid sorts the entries into buckets again when a cell range has changed. Step refreshes
 * the entries, moves the bodies, rebuilds the grid if needed, then compares trigger pairs with the
 * previous step's and calls the behaviours last. Entries are referred to by index, so Unregister
 * leaves the list's length alone while a step runs.
 */
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/PointerHover.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ControllerColliderHit.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

// ---------------------------------------------------------------- geometry

namespace {

constexpr float kCellSize = 4.0f;
constexpr uint32_t kBuckets = 1024;  // a power of two
constexpr int32_t kMaxCellsPerEntry = 64;
// A controller counts what lies this close as touched, so that one resting on the
// floor stays grounded while it walks.
constexpr float kContactOffset = 0.01f;
constexpr int32_t kMaxMoveSteps = 64;
constexpr int32_t kSolverPasses = 4;
constexpr float kFriction = 0.6f;
// Compared with squared speeds, so the limit is about 0.07 units per second. A body has to stay
// below it for kStepsBeforeSleep steps in a row.
constexpr float kSleepSpeedSqr = 0.005f;
constexpr int32_t kStepsBeforeSleep = 10;

// Projects p onto the line and clamps to the ends. A segment of zero length returns a, which also
// avoids dividing by zero.
Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  if (len2 <= 0.0f) return a;
  const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
  return a + ab * t;
}

// The closest points of segments p1-q1 and p2-q2.
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                           const Vector3& q2, Vector3& c1, Vector3& c2) {
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = Vector3::Dot(d1, d1);
  const float e = Vector3::Dot(d2, d2);
  const float f = Vector3::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  constexpr float kTiny = 1e-12f;
  // Zero-length segments are taken apart from the general case because each division below needs a
  // length above zero. Spheres arrive here as segments whose ends coincide.
  if (a <= kTiny && e <= kTiny) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a <= kTiny) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments bring denom to zero and have no single nearest pair, so s = 0 is taken
      // and t follows from it. When t leaves the range 0 to 1 it is clamped and s is worked out
      // again for that end; without this c1 would not be the point nearest to the clamped c2.
      s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// Walks from the box centre along its axes, by the clamped distance on each, which relies on the
// axes being perpendicular unit vectors. A point inside the box comes back unchanged, and CoreBox
// recognises that case by the zero distance.
Vector3 ClosestOnBox(const Vector3& p, const PhysicsShape& box) {
  const Vector3 d = p - box.a;
  Vector3 result = box.a;
  for (int k = 0; k < 3; ++k) {
    const float h = box.half[k];
    result += box.axis[k] * Mathf::Clamp(Vector3::Dot(d, box.axis[k]), -h, h);
  }
  return result;
}

// Treats spheres and capsules alike, as a core segment with a radius around it. The normal points
// from s2 towards s1, and the contact point lies on the surface of s2. With radii 1 and 0.5 and
// cores 1.2 apart, the depth is 1.5 - 1.2 = 0.3. Cores that coincide have no direction between
// them, so up is used.
PhysicsContact CoreCore(const PhysicsShape& s1, const PhysicsShape& s2) {
  PhysicsContact contact;
  Vector3 p, q;
  ClosestSegmentSegment(s1.a, s1.b, s2.a, s2.b, p, q);
  const Vector3 d = p - q;
  const float dist2 = d.sqrMagnitude();
  const float sum = s1.radius + s2.radius;
  if (dist2 > sum * sum) return contact;
  const float dist = std::sqrt(dist2);
  contact.hit = true;
  contact.normal = dist > 1e-6f ? d / dist : Vector3::up();
  contact.depth = sum - dist;
  contact.point = q + contact.normal * s2.radius;
  return contact;
}

// A sphere or capsule against a box.
PhysicsContact CoreBox(const PhysicsShape& s, const PhysicsShape& box) {
  PhysicsContact contact;
  Vector3 p = s.a;
  Vector3 q = ClosestOnBox(p, box);
  if (s.kind == PhysicsShape::Kind::Capsule) {
    // Alternating projections between two convex sets close in on their nearest pair.
    q = ClosestOnBox((s.a + s.b) * 0.5f, box);
    for (int i = 0; i < 6; ++i) {
      p = ClosestOnSegment(q, s.a, s.b);
      q = ClosestOnBox(p, box);
    }
  }
  const Vector3 d = p - q;
  const float dist2 = d.sqrMagnitude();
  if (dist2 > s.radius * s.radius) return contact;
  contact.hit = true;
  // While the core stays outside the box, p - q gives the way out. Near zero length it can't be
  // divided by, and the case below picks a face instead.
  if (dist2 > 1e-12f) {
    const float dist = std::sqrt(dist2);
    contact.normal = d / dist;
    contact.depth = s.radius - dist;
    contact.point = q;
    return contact;
  }
  // The core is inside the box: out through the nearest face.
  if (s.kind == PhysicsShape::Kind::Capsule) p = ClosestOnSegment(box.a, s.a, s.b);
  const Vector3 local = p - box.a;
  int best = 0;
  float bestGap = Mathf::Infinity;
  float bestSign = 1.0f;
  // The face with the smallest gap to the core point wins. With a half size of 1 and the point 0.8
  // along that axis, the gap is 0.2; a radius of 0.5 then has to be pushed 0.7 to clear the face.
  for (int k = 0; k < 3; ++k) {
    const float along = Vector3::Dot(local, box.axis[k]);
    const float gap = box.half[k] - Mathf::Abs(along);
    if (gap < bestGap) {
      bestGap = gap;
      best = k;
      bestSign = along >= 0.0f ? 1.0f : -1.0f;
    }
  }
  contact.normal = box.axis[best] * bestSign;
  contact.depth = s.radius + bestGap;
  contact.point = p + contact.normal * bestGap;
  return contact;
}

// Looks for a separating axis among the face normals of both boxes and the cross products of their
// edges. One axis with a gap proves that they are apart and ends the search; otherwise the axis of
// least overlap becomes the normal, turned to push A away from B. Half sizes of 1 and 1 with
// centres 1.5 apart on an axis overlap by 0.5 there.
PhysicsContact BoxBox(const PhysicsShape& A, const PhysicsShape& B) {
  PhysicsContact contact;
  const Vector3 t = B.a - A.a;
  float best = Mathf::Infinity;
  Vector3 bestAxis;
  auto test = [&](Vector3 axis, bool edge) {
    const float len2 = axis.sqrMagnitude();
    // Parallel edges give a cross product near zero, which has no direction to normalise.
    // Returning true skips the axis without reporting a gap; the face axes cover that case.
    if (len2 < 1e-8f) return true;
    axis = axis / std::sqrt(len2);
    float ra = 0.0f, rb = 0.0f;
    for (int k = 0; k < 3; ++k) {
      ra += A.half[k] * Mathf::Abs(Vector3::Dot(A.axis[k], axis));
      rb += B.half[k] * Mathf::Abs(Vector3::Dot(B.axis[k], axis));
    }
    const float dist = Vector3::Dot(t, axis);
    const float overlap = ra + rb - Mathf::Abs(dist);
    if (overlap < 0.0f) return false;
    // Faces win ties, so resting boxes are pushed straight out.
    if (edge ? overlap * 1.001f + 1e-5f < best : overlap < best) {
      best = overlap;
      bestAxis = dist > 0.0f ? -axis : axis;
    }
    return true;
  };
  for (int k = 0; k < 3; ++k) {
    if (!test(A.axis[k], false)) return contact;
  }
  for (int k = 0; k < 3; ++k) {
    if (!test(B.axis[k], false)) return contact;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!test(Vector3::Cross(A.axis[i], B.axis[j]), true)) return contact;
    }
  }
  contact.hit = true;
  contact.normal = bestAxis;
  contact.depth = best;
  // One point represents the whole touching area: the point of B nearest to A's centre.
  contact.point = ClosestOnBox(A.a, B);
  return contact;
}

// Solves for the nearer crossing and needs d to be a unit vector, since the squared term is taken
// as 1. From 5 units in front of a sphere of radius 1, b = -5 and cc = 24, so disc = 1 and t = 4.
// A ray that starts outside and points away is dropped before the square root.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  if (cc <= 0.0f) return false;  // starts inside
  if (b > 0.0f) return false;
  const float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

}  // namespace

// A turned box reaches along a world axis by the sum of its half sizes, each scaled by how far its
// own axis leans that way. A unit-half box turned 45 degrees about y reaches about 1.41 in x and
// z. The other kinds take the box around both ends, widened by the radius.
void PhysicsShape::ComputeBounds() {
  if (kind == Kind::Box) {
    Vector3 extent;
    for (int k = 0; k < 3; ++k) {
      extent.x += Mathf::Abs(axis[k].x) * half[k];
      extent.y += Mathf::Abs(axis[k].y) * half[k];
      extent.z += Mathf::Abs(axis[k].z) * half[k];
    }
    lo = a - extent;
    hi = a + extent;
    return;
  }
  const Vector3 r(radius, radius, radius);
  lo = Vector3::Min(a, b) - r;
  hi = Vector3::Max(a, b) + r;
}

// Whatever the kinds, the normal points from second to first, so moving first by normal * depth
// parts them. Callers that push bodies and controllers depend on that direction.
PhysicsContact CollideShapes(const PhysicsShape& first, const PhysicsShape& second) {
  using Kind = PhysicsShape::Kind;
  if (first.kind == Kind::Box && second.kind == Kind::Box) return BoxBox(first, second);
  if (second.kind == Kind::Box) return CoreBox(first, second);
  if (first.kind == Kind::Box) {
    PhysicsContact contact = CoreBox(second, first);
    if (contact.hit) {
      // CoreBox answered with the shapes swapped, so its point is on the box, which is first here.
      // Stepping back by the depth moves it to the surface of second. This must come before the
      // normal is turned round, or the step would go the wrong way.
      contact.point = contact.point - contact.normal * contact.depth;
      contact.normal = -contact.normal;
    }
    return contact;
  }
  return CoreCore(first, second);
}

bool RaycastShape(const PhysicsShape& shape, const Vector3& origin, const Vector3& direction,
                  float& distance, Vector3& normal) {
  using Kind = PhysicsShape::Kind;
  if (shape.kind == Kind::Sphere) {
    if (!RaySphere(origin, direction, shape.a, shape.radius, distance)) return false;
    normal = (origin + direction * distance - shape.a) / shape.radius;
    return true;
  }
  if (shape.kind == Kind::Box) {
    const Vector3 local = origin - shape.a;
    float tmin = -Mathf::Infinity;
    float tmax = Mathf::Infinity;
    int entering = -1;
    float sign = 1.0f;
    bool inside = true;
    // Narrows the span of the ray that lies between the pairs of faces, one axis at a time; an
    // empty span is a miss. The axis entered last gives the face that was hit. For a box of half
    // size 1 and a ray from x = -5 towards +x, the span is 4 to 6, so the hit is at 4 with normal
    // -x.
    for (int k = 0; k < 3; ++k) {
      const float o = Vector3::Dot(local, shape.axis[k]);
      const float d = Vector3::Dot(direction, shape.axis[k]);
      const float h = shape.half[k];
      if (Mathf::Abs(o) > h) inside = false;
      // A ray parallel to these faces never crosses them: it either misses outright or this axis
      // sets no limit, and dividing by d would break down.
      if (Mathf::Abs(d) < 1e-12f) {
        if (Mathf::Abs(o) > h) return false;
        continue;
      }
      float t1 = (-h - o) / d;
      float t2 = (h - o) / d;
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > tmin) {
        tmin = t1;
        entering = k;
        sign = d > 0.0f ? -1.0f : 1.0f;
      }
      tmax = Mathf::Min(tmax, t2);
      if (tmin > tmax) return false;
    }
    // A start inside the box is no hit, matching the sphere and capsule cases, and neither is a
    // box behind the origin.
    if (inside || entering < 0 || tmin < 0.0f) return false;
    distance = tmin;
    normal = shape.axis[entering] * sign;
    return true;
  }
  // Capsule: the side, then the two end spheres.
  if ((ClosestOnSegment(origin, shape.a, shape.b) - origin).sqrMagnitude() <=
      shape.radius * shape.radius) {
    return false;  // starts inside
  }
  bool found = false;
  float best = Mathf::Infinity;
  const Vector3 ba = shape.b - shape.a;
  const Vector3 oa = origin - shape.a;
  const float baba = Vector3::Dot(ba, ba);
  const float bard = Vector3::Dot(ba, direction);
  const float baoa = Vector3::Dot(ba, oa);
  const float rdoa = Vector3::Dot(direction, oa);
  const float oaoa = Vector3::Dot(oa, oa);
  const float qa = baba - bard * bard;
  // qa shrinks to zero when the ray runs along the capsule's axis or the core has no length. The
  // side can't be entered then, and the end spheres alone decide.
  if (qa > 1e-12f) {
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - shape.radius * shape.radius * baba;
    const float h = qb * qb - qa * qc;
    if (h >= 0.0f) {
      const float t = (-qb - std::sqrt(h)) / qa;
      // The position along the core, scaled by its squared length, so 0 to baba spans the straight
      // part. A crossing outside that range is on the endless cylinder, not on the capsule, and is
      // left to the end spheres.
      const float y = baoa + t * bard;
      if (t >= 0.0f && y > 0.0f && y < baba) {
        best = t;
        found = true;
        normal = (oa + direction * t - ba * (y / baba)) / shape.radius;
      }
    }
  }
  for (const Vector3& end : {shape.a, shape.b}) {
    float t = 0.0f;
    if (RaySphere(origin, direction, end, shape.radius, t) && t < best) {
      best = t;
      found = true;
      normal = (origin + direction * t - end) / shape.radius;
    }
  }
  if (found) distance = best;
  return found;
}

// ---------------------------------------------------------------- the world

PhysicsWorld::PhysicsWorld() {
  layerMatrix_ = Project::collisionMatrix();
  bucketStart_.assign(kBuckets + 1, 0);
  // The handler looks the world up when it runs instead of capturing this constructor's object, so
  // it acts on the service of the runtime that is current at that moment.
  Runtime::Current().physicsStepHandlers().push_back(
      [] { Runtime::Current().Service<PhysicsWorld>().Step(); });
  // Where there are colliders, the pointer can come onto them.
  Runtime::Current().Service<PointerHover>();
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
  return Runtime::Current().Service<PhysicsWorld>();
}

// Queues the entry and leaves its shape for later, because this runs inside Collider's
// constructor, where the derived class and its WorldShape do not exist yet. Appending keeps the
// entries in creation order, which the sorted query results rely on.
void PhysicsWorld::Register(Collider& collider) {
  collider.proxy_ = static_cast<uint32_t>(entries_.size());
  Entry entry;
  entry.ref = &collider;
  entry.collider = &collider;
  entries_.push_back(entry);
  dirtyList_.push_back(collider.proxy_);
  anyDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
  bodies_.emplace_back(&body);
  // Every collider below the new body may now belong to it; the next step's
  // refresh finds out.
  ++bodiesVersion_;
}

void PhysicsWorld::MarkDirty(const Collider& collider) {
  if (collider.proxy_ >= entries_.size()) return;
  Entry& entry = entries_[collider.proxy_];
  // The flag keeps an entry from being queued twice, however many setters run before the next
  // query.
  if (!entry.dirty) {
    entry.dirty = true;
    dirtyList_.push_back(collider.proxy_);
  }
  anyDirty_ = true;
}

void PhysicsWorld::Unregister(const Collider& collider) {
  if (collider.proxy_ >= entries_.size()) return;
  Entry& entry = entries_[collider.proxy_];
  // The slot must still belong to this collider before it is cleared, or another collider's entry
  // would be retired.
  if (entry.collider != &collider) return;
  entry.collider = nullptr;
  if (entry.active) {
    entry.active = false;
    gridDirty_ = true;
  }
  ++deadEntries_;
  // Compaction renumbers the entries and costs a full pass, so it waits until at least 64 are dead
  // and they make up half the list: 64 dead of 128 triggers it, 64 of 200 does not. During a step
  // the lists in use hold indexes, so it is put off.
  if (!stepping_ && deadEntries_ >= 64 && deadEntries_ * 2 >= entries_.size()) Compact();
}

// Slides live entries down over dead ones without changing their order and writes the new index
// back into each collider. The grid and the dirty list store indexes too, so both have to be
// renewed whenever the length changes. References to destroyed bodies are dropped at the end.
void PhysicsWorld::Compact() {
  deadEntries_ = 0;
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Collider* c = entries_[i].ref.get();
    if (c == nullptr) continue;
    if (kept != i) entries_[kept] = entries_[i];
    entries_[kept].collider = c;
    c->proxy_ = static_cast<uint32_t>(kept);
    ++kept;
  }
  if (kept != entries_.size()) {
    entries_.resize(kept);
    gridDirty_ = true;
    dirtyList_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].dirty) dirtyList_.push_back(i);
    }
  }
  bodies_.erase(
      std::remove_if(bodies_.begin(), bodies_.end(), [](const Ref<Rigidbody>& b) { return !b; }),
      bodies_.end());
}

namespace {

// The grid cell of a coordinate; far or broken values land on the edge cells.
int32_t Cell(float coordinate) {
  const float scaled = coordinate * (1.0f / kCellSize);
  // Written as a negated comparison so that NaN takes this return too. The limits also keep the
  // cast below within the range of int32_t.
  if (!(scaled > -1e9f)) return -1000000000;
  if (!(scaled < 1e9f)) return 1000000000;
  // The cast cuts towards zero, so negative values need one taken off: -1.0 scales to -0.25, is
  // cut to 0 and ends as cell -1. Without that, cell 0 would be twice as wide as the others.
  const auto whole = static_cast<int32_t>(scaled);
  return static_cast<float>(whole) > scaled ? whole - 1 : whole;
}

}  // namespace

// Brings one entry up to date with its collider: activity, layer, shape, owning body and grid
// cells. It marks the grid for rebuilding and doesn't rebuild it, so a caller can refresh many
// entries and pay for that once.
void PhysicsWorld::Refresh(Entry& entry) {
  const bool forced = entry.dirty;
  entry.dirty = false;
  Collider* c = entry.ref.get();
  GameObject* go = c == nullptr ? nullptr : c->gameObject();
  const bool active = go != nullptr && c->enabled_ && go->activeInHierarchy();
  if (!active) {
    if (entry.active) gridDirty_ = true;
    entry.active = false;
    return;
  }
  entry.collider = c;
  if (!entry.typed) {
    // Known only once the collider is whole, not while its base is being made.
    entry.typed = true;
    entry.controller = ObjectCast<CharacterController>(c);
  }
  const bool wasActive = entry.active;
  if (!wasActive) gridDirty_ = true;
  entry.active = true;
  entry.layer = go->layer();
  // A controller counts as solid even when its trigger switch is set.
  entry.trigger = c->isTrigger_ && entry.controller == nullptr;
  // Most of a level never moves: a root object whose pose is bit for bit the one
  // last seen keeps its shape.
  const Transform* t = go->transform();
  bool same = false;
  if (go->parent() == nullptr) {
    const Vector3 p = t->localPosition(), s = t->localScale();
    const Quaternion q = t->localRotation();
    const float pose[10] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
    // A dirty mark forces a new shape because a changed size or centre leaves the pose as it was.
    // Objects with a parent skip this shortcut, since an ancestor can move them without touching
    // their local pose.
    same =
        !forced && wasActive && entry.rootPose && std::memcmp(pose, entry.pose, sizeof pose) == 0;
    std::memcpy(entry.pose, pose, sizeof pose);
    entry.rootPose = true;
  } else {
    entry.rootPose = false;
  }
  if (!same) entry.shape = c->WorldShape();
  // The search up the hierarchy is repeated when a body has been registered since, when the direct
  // parent differs, or when the remembered body has gone: its serial is then still nonzero while
  // the reference is empty. An entry that never had a body has serial 0 and isn't searched again
  // for that reason.
  if (entry.bodiesVersion != bodiesVersion_ || entry.parentSeen != go->parent() ||
      (entry.body.serial() != 0 && !entry.body)) {
    entry.bodiesVersion = bodiesVersion_;
    entry.parentSeen = go->parent();
    entry.body = go->GetComponentInParent<Rigidbody>();
  }
  Rigidbody* body = entry.body.get();
  if (entry.controller != nullptr) {
    entry.kind = BodyKind::Controller;
    entry.detect = entry.controller->detectCollisions_;
  } else if (body != nullptr) {
    entry.kind = body->isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
    entry.detect = body->detectCollisions_;
  } else {
    entry.kind = BodyKind::Static;
    entry.detect = true;
  }
  if (same) return;
  int32_t x0, z0, x1, z1;
  CellRange(entry.shape, x0, z0, x1, z1);
  // Movement within the same cells leaves the grid valid, since Query tests the current shape's
  // box anyway. Crossing into another cell is what makes the buckets wrong.
  if (x0 != entry.cx0 || z0 != entry.cz0 || x1 != entry.cx1 || z1 != entry.cz1) {
    entry.cx0 = x0;
    entry.cz0 = z0;
    entry.cx1 = x1;
    entry.cz1 = z1;
    gridDirty_ = true;
  }
}

void PhysicsWorld::CellRange(const PhysicsShape& shape, int32_t& x0, int32_t& z0, int32_t& x1,
                             int32_t& z1) const {
  x0 = Cell(shape.lo.x);
  z0 = Cell(shape.lo.z);
  x1 = Cell(shape.hi.x);
  z1 = Cell(shape.hi.z);
}

namespace {

// Mixes the cell's two numbers as unsigned, so negative cells wrap predictably, and masks the
// result, which works because kBuckets is a power of two. Distant cells can share a bucket;
// Query's box test sorts them out.
uint32_t Bucket(int32_t x, int32_t z) {
  const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
  return h & (kBuckets - 1);
}

// An area of 8 by 8 cells still goes into the grid, 9 by 8 does not. The 64-bit arithmetic matters
// because a shape reaching both edge cells would overflow the product in 32 bits.
bool Large(int32_t x0, int32_t z0, int32_t x1, int32_t z1) {
  const int64_t w = static_cast<int64_t>(x1) - x0 + 1;
  const int64_t d = static_cast<int64_t>(z1) - z0 + 1;
  return w * d > kMaxCellsPerEntry;
}

}  // namespace

// Packs the buckets into one array by counting first and placing second. Each count is stored one
// slot ahead, so the running sum turns counts of 2, 0 and 3 into starts of 0, 2 and 2 with 5 as
// the end. Both passes must skip the same entries, or items would be written into a neighbour's
// range.
void PhysicsWorld::RebuildGrid() {
  gridDirty_ = false;
  std::fill(bucketStart_.begin(), bucketStart_.end(), 0u);
  largeItems_.clear();
  size_t total = 0;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.active) continue;
    if (Large(e.cx0, e.cz0, e.cx1, e.cz1)) {
      largeItems_.push_back(i);
      continue;
    }
    for (int32_t x = e.cx0; x <= e.cx1; ++x) {
      for (int32_t z = e.cz0; z <= e.cz1; ++z) ++bucketStart_[Bucket(x, z) + 1];
    }
  }
  for (uint32_t b = 0; b < kBuckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  total = bucketStart_[kBuckets];
  bucketItems_.resize(total);
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.active || Large(e.cx0, e.cz0, e.cx1, e.cz1)) continue;
    for (int32_t x = e.cx0; x <= e.cx1; ++x) {
      for (int32_t z = e.cz0; z <= e.cz1; ++z) bucketItems_[cursor_[Bucket(x, z)]++] = i;
    }
  }
}

// Refreshes just the marked colliders before a query, which is why an object moved by its
// transform alone is still found at its old place.
void PhysicsWorld::SyncPending() {
  if (anyDirty_) {
    anyDirty_ = false;
    // Entries can only be dropped by a compaction; until then indexes hold.
    std::vector<uint32_t> unplaced;
    for (size_t k = 0; k < dirtyList_.size(); ++k) {
      const uint32_t i = dirtyList_[k];
      if (i >= entries_.size()) continue;
      Collider* c = entries_[i].ref.get();
      if (c != nullptr && c->gameObject() == nullptr) {
        // Made but not yet on its object: looked at again by the next query.
        unplaced.push_back(i);
        continue;
      }
      Refresh(entries_[i]);
    }
    dirtyList_ = std::move(unplaced);
    anyDirty_ = !dirtyList_.empty();
  }
  if (gridDirty_) RebuildGrid();
}

// Compacts first, so that the refresh has no dead entries to visit and StepBodies, which runs next
// in a step, can use its body list without meeting references already gone.
void PhysicsWorld::SyncTransforms() {
  Compact();
  for (Entry& entry : entries_) Refresh(entry);
  dirtyList_.clear();
  anyDirty_ = false;
  if (gridDirty_) RebuildGrid();
}

void PhysicsWorld::Query(const Vector3& lo, const Vector3& hi, std::vector<uint32_t>& found) {
  found.clear();
  // The stamp marks entries already looked at in this query, as one entry can sit in several cells
  // and buckets. When the counter wraps to 0, old stamps are cleared; otherwise a leftover value
  // could hide an entry.
  ++stamp_;
  if (stamp_ == 0) {
    for (Entry& e : entries_) e.stamp = 0;
    stamp_ = 1;
  }
  auto consider = [&](uint32_t i) {
    Entry& e = entries_[i];
    if (e.stamp == stamp_) return;
    e.stamp = stamp_;
    if (!e.active) return;
    const PhysicsShape& s = e.shape;
    // Boxes that just touch are kept. Height is compared here alone, because the grid covers x and
    // z.
    if (s.lo.x > hi.x || s.hi.x < lo.x || s.lo.y > hi.y || s.hi.y < lo.y || s.lo.z > hi.z ||
        s.hi.z < lo.z) {
      return;
    }
    found.push_back(i);
  };
  for (uint32_t i : largeItems_) consider(i);
  const int32_t x0 = Cell(lo.x);
  const int32_t z0 = Cell(lo.z);
  const int32_t x1 = Cell(hi.x);
  const int32_t z1 = Cell(hi.z);
  if (Large(x0, z0, x1, z1)) {
    // A query wider than the grid pays off looks at everything.
    for (uint32_t i = 0; i < entries_.size(); ++i) consider(i);
  } else {
    for (int32_t x = x0; x <= x1; ++x) {
      for (int32_t z = z0; z <= z1; ++z) {
        const uint32_t b = Bucket(x, z);
        for (uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) consider(bucketItems_[k]);
      }
    }
  }
  // Bucket order depends on the hash. Sorting by index gives creation order, so the results and
  // the order of pushes don't vary with the grid.
  std::sort(found.begin(), found.end());
}

bool PhysicsWorld::PairIgnored(const Entry& a, const Entry& b) const {
  // A cleared bit means that the layers don't meet. Reading the row of a is enough because
  // IgnoreLayerCollision changes both rows together.
  if ((layerMatrix_[static_cast<size_t>(a.layer & 31)] & (1u << (b.layer & 31))) == 0) return true;
  if (ignoredPairs_.empty()) return false;
  const uint64_t x = a.ref.serial(), y = b.ref.serial();
  return ignoredPairs_.count({x < y ? x : y, x < y ? y : x}) != 0;
}

bool PhysicsWorld::QueryAccepts(const Entry& entry, int32_t layerMask,
                                QueryTriggerInteraction triggers) const {
  if (!entry.active) return false;
  if (entry.trigger) {
    if (triggers == QueryTriggerInteraction::Ignore) return false;
    if (triggers == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers) return false;
  }
  // The object as it is now: switched off or moved to another layer since the last refresh.
  Collider* c = entry.ref.get();
  if (c == nullptr || !c->enabled_) return false;
  const GameObject* go = c->gameObject();
  if ((static_cast<uint32_t>(layerMask) & (1u << (go->layer() & 31))) == 0) return false;
  return go->activeInHierarchy();
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  SyncPending();
  const Vector3 dir = direction.normalized();
  // The negated test turns away a NaN distance along with zero and negative ones.
  if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
  float best = maxDistance;
  int64_t bestIndex = -1;
  Vector3 bestNormal;
  auto test = [&](uint32_t i) {
    const Entry& e = entries_[i];
    if (!e.active) return;
    float t = 0.0f;
    Vector3 n;
    // The bounding box first: a slab test is far cheaper than the shape.
    {
      // Starting with the best distance so far as the far limit drops colliders beyond the nearest
      // hit without a shape test.
      float tmin = 0.0f, tmax = best;
      for (int k = 0; k < 3; ++k) {
        const float o = origin[k], d = dir[k], lo = e.shape.lo[k], hi = e.shape.hi[k];
        if (Mathf::Abs(d) < 1e-12f) {
          if (o < lo || o > hi) return;
          continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = Mathf::Max(tmin, t1);
        tmax = Mathf::Min(tmax, t2);
        if (tmin > tmax) return;
      }
    }
    if (!QueryAccepts(e, layerMask, triggers)) return;
    if (!RaycastShape(e.shape, origin, dir, t, n)) return;
    // The second half accepts a hit exactly at maxDistance, which is where best starts. After that
    // an equal distance doesn't replace the earlier hit, so the lower index wins a tie.
    if (t < best || (t == best && bestIndex < 0)) {
      best = t;
      bestIndex = i;
      bestNormal = n;
    }
  };
  // An endless ray has no finite box to look up in the grid, so it is tested against the whole
  // list.
  if (maxDistance < Mathf::Infinity) {
    const Vector3 end = origin + dir * maxDistance;
    std::vector<uint32_t> candidates;
    Query(Vector3::Min(origin, end), Vector3::Max(origin, end), candidates);
    for (uint32_t i : candidates) test(i);
  } else {
    for (uint32_t i = 0; i < entries_.size(); ++i) test(i);
  }
  if (bestIndex < 0) return false;
  hit.distance = best;
  hit.point = origin + dir * best;
  hit.normal = bestNormal;
  hit.colliderRef = entries_[static_cast<size_t>(bestIndex)].ref;
  return true;
}

int32_t PhysicsWorld::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                            std::vector<Collider*>& results, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  results.clear();
  SyncPending();
  PhysicsShape sphere;
  sphere.kind = PhysicsShape::Kind::Sphere;
  sphere.a = sphere.b = position;
  // A negative radius is taken by its size.
  sphere.radius = Mathf::Abs(radius);
  sphere.ComputeBounds();
  Query(sphere.lo, sphere.hi, found_);
  for (uint32_t i : found_) {
    const Entry& e = entries_[i];
    if (!QueryAccepts(e, layerMask, triggers)) continue;
    if (CollideShapes(sphere, e.shape).hit) results.push_back(e.collider);
  }
  return static_cast<int32_t>(results.size());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                   int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> results;
  OverlapSphereNonAlloc(position, radius, results, layerMask, triggers);
  return results;
}

// ---------------------------------------------------------------- ignoring

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  const uint64_t x = a.handleSerial(), y = b.handleSerial();
  // The smaller serial goes first, so the order of the arguments makes no difference: serials 9
  // and 4 are stored as (4, 9). PairIgnored and MoveController build the key the same way and must
  // stay in step with it.
  const std::pair<uint64_t, uint64_t> key{x < y ? x : y, x < y ? y : x};
  if (ignore) {
    ignoredPairs_.insert(key);
  } else {
    ignoredPairs_.erase(key);
  }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  const uint64_t x = a.handleSerial(), y = b.handleSerial();
  return ignoredPairs_.count({x < y ? x : y, x < y ? y : x}) != 0;
}

namespace {

bool ValidLayer(int32_t layer) {
  if (layer >= 0 && layer < Project::kLayerCount) return true;
  Debug::LogError("Layer numbers must be between 0 and 31, not " + std::to_string(layer));
  return false;
}

}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
  const auto a = static_cast<size_t>(layer1), b = static_cast<size_t>(layer2);
  // Both rows change so the matrix stays symmetric. Ignoring layers 8 and 10 clears bit 10 in row
  // 8 and bit 8 in row 10.
  if (ignore) {
    layerMatrix_[a] &= ~(1u << layer2);
    layerMatrix_[b] &= ~(1u << layer1);
  } else {
    layerMatrix_[a] |= 1u << layer2;
    layerMatrix_[b] |= 1u << layer1;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (layerMatrix_[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step() {
  stepping_ = true;
  // Clears the flag however the step ends, including by an exception; left set, it would keep
  // Unregister from compacting.
  struct EndStep {
    bool& flag;
    ~EndStep() { flag = false; }
  } endStep{stepping_};
  SyncTransforms();
  StepBodies(Time::fixedDeltaTime());
  // Bodies may have crossed cells since the refresh at the start, and the trigger search below
  // looks them up in the grid.
  if (gridDirty_) RebuildGrid();

  std::vector<Pair> now;
  FindTriggerPairs(now);
  std::vector<PendingEvent> events;
  size_t i = 0, j = 0;
  // Merges two sorted lists: a pair found just in the old one has ended, just in the new one has
  // begun, and in both continues. Old pairs P and Q against new pairs Q and R give Exit for P,
  // Stay for Q and Enter for R.
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && pairs_[i] < now[j])) {
      events.push_back({TriggerEvent::Exit, pairs_[i].a, pairs_[i].b});
      ++i;
    } else if (i == pairs_.size() || now[j] < pairs_[i]) {
      events.push_back({TriggerEvent::Enter, now[j].a, now[j].b});
      ++j;
    } else {
      events.push_back({TriggerEvent::Stay, now[j].a, now[j].b});
      ++i;
      ++j;
    }
  }
  // Stored before any handler runs, and the events hold their own references, so the delivery
  // doesn't depend on this list.
  pairs_ = std::move(now);
  DeliverTriggerEvents(events);
}

// Advances the simulated bodies one after another: velocity, then position, then pushes out of
// what they overlap. The position uses the velocity just updated. Bodies do not push each other
// here; they are stopped by static colliders, kinematic bodies and controllers.
void PhysicsWorld::StepBodies(float dt) {
  bodyColliders_.resize(bodies_.size());
  for (auto& list : bodyColliders_) list.clear();
  for (uint32_t k = 0; k < bodies_.size(); ++k) bodies_[k]->index_ = k;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.active || e.kind != BodyKind::Dynamic || e.trigger || !e.detect) continue;
    Rigidbody* body = e.body.get();
    if (body != nullptr && body->index_ < bodyColliders_.size()) {
      bodyColliders_[body->index_].push_back(i);
    }
  }
  for (uint32_t k = 0; k < bodies_.size(); ++k) {
    Rigidbody* rb = bodies_[k].get();
    if (rb == nullptr) continue;
    const bool simulated = !rb->isKinematic_ && rb->gameObject()->activeInHierarchy();
    if (!simulated || rb->sleeping_) {
      // Kinematic, inactive and sleeping bodies drop what was gathered, so it can't burst out
      // later when they are simulated again.
      rb->force_ = rb->impulse_ = rb->torque_ = rb->angularImpulse_ = Vector3::zero();
      continue;
    }
    const float inverseMass = 1.0f / rb->mass_;
    Vector3 v = rb->velocity_;
    Vector3 w = rb->angularVelocity_;
    if (rb->useGravity_) v += gravity * dt;
    v += rb->force_ * (inverseMass * dt) + rb->impulse_ * inverseMass;
    // The turn treats every body as a unit sphere of its mass.
    w += rb->torque_ * (inverseMass * dt) + rb->angularImpulse_ * inverseMass;
    rb->force_ = rb->impulse_ = rb->torque_ = rb->angularImpulse_ = Vector3::zero();
    // The clamp keeps strong drag from reversing the motion. A drag of 3 over 0.02 seconds leaves
    // 0.94 of the speed, while a product above 1 stops the body.
    v *= Mathf::Clamp01(1.0f - rb->drag_ * dt);
    w *= Mathf::Clamp01(1.0f - rb->angularDrag_ * dt);
    const float spin = w.magnitude();
    if (spin > rb->maxAngularVelocity_) {
      w *= rb->maxAngularVelocity_ / spin;
    }

    Transform* t = rb->transform();
    t->set_position(t->position() + v * dt);
    const float turn = w.magnitude();
    if (turn > 0.0f) {
      t->set_rotation(Quaternion::AngleAxis(turn * dt * Mathf::Rad2Deg, w / turn) * t->rotation());
    }

    const std::vector<uint32_t>& own = bodyColliders_[k];
    for (int pass = 0; pass < kSolverPasses && !own.empty(); ++pass) {
      bool pushed = false;
      for (uint32_t ci : own) {
        Entry& me = entries_[ci];
        // The transform has moved since the stored shape was taken, through the motion above or a
        // push on behalf of another collider of the same body.
        me.shape = me.collider->WorldShape();
        Query(me.shape.lo, me.shape.hi, stepFound_);
        for (uint32_t oi : stepFound_) {
          if (oi == ci) continue;
          const Entry& other = entries_[oi];
          // Skipping dynamic entries also means that cells left out of date by bodies moved
          // earlier in this step do not matter to this search.
          if (other.trigger || !other.detect || other.kind == BodyKind::Dynamic) continue;
          if (PairIgnored(me, other)) continue;
          const PhysicsContact c = CollideShapes(me.shape, other.shape);
          if (!c.hit || c.depth <= 0.0f) continue;
          t->set_position(t->position() + c.normal * c.depth);
          me.shape = me.collider->WorldShape();
          pushed = true;
          const float into = Vector3::Dot(v, c.normal);
          // Velocity already leading away from the surface is left alone, so a contact doesn't
          // hold a separating body back.
          if (into < 0.0f) {
            v -= c.normal * into;
            const float slide = v.magnitude();
            // Friction takes speed along the surface in proportion to the speed lost into it.
            // Hitting at 2 while sliding at 3 gives a grip of 1.2 and leaves a slide of 1.8. When
            // the grip is at least the slide, the body stops instead of turning back.
            const float grip = kFriction * -into;
            v = slide <= grip ? Vector3::zero() : v * ((slide - grip) / slide);
            w *= 0.9f;
          }
        }
      }
      // A pass without a push means nothing overlaps any more, so the remaining passes would find
      // the same.
      if (!pushed) break;
    }
    for (uint32_t ci : own) Refresh(entries_[ci]);

    if (v.sqrMagnitude() < kSleepSpeedSqr && w.sqrMagnitude() < kSleepSpeedSqr) {
      ++rb->slowSteps_;
    } else {
      rb->slowSteps_ = 0;
    }
    rb->velocity_ = v;
    rb->angularVelocity_ = w;
    if (rb->slowSteps_ >= kStepsBeforeSleep) rb->Sleep();
  }
  // Colliders of moved bodies that are not solid (triggers) follow too.
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.active && e.kind == BodyKind::Dynamic && (e.trigger || !e.detect)) Refresh(e);
  }
}

void PhysicsWorld::FindTriggerPairs(std::vector<Pair>& pairs) {
  pairs.clear();
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // Two colliders that no body carries never report each other.
    if (!e.active || e.kind == BodyKind::Static || !e.detect) continue;
    Query(e.shape.lo, e.shape.hi, stepFound_);
    for (uint32_t j : stepFound_) {
      if (j == i) continue;
      const Entry& o = entries_[j];
      // At least one side has to be a trigger; two solid colliders are not reported here.
      if (!o.detect || (!e.trigger && !o.trigger)) continue;
      if (o.kind != BodyKind::Static && j < i) continue;  // found from the other side
      // Parts of one body do not report each other. Serial 0 means no body, so two controllers
      // without bodies still can.
      if (e.body.serial() != 0 && e.body.serial() == o.body.serial()) continue;
      if (PairIgnored(e, o)) continue;
      if (!CollideShapes(e.shape, o.shape).hit) continue;
      Pair pair;
      // Ordering the two by serial gives a pair the same key whichever side found it, which the
      // merge in Step needs in order to recognise it again.
      const bool older = e.ref.serial() < o.ref.serial();
      pair.a = older ? e.ref : o.ref;
      pair.b = older ? o.ref : e.ref;
      pair.first = pair.a.serial();
      pair.second = pair.b.serial();
      pairs.push_back(pair);
    }
  }
  std::sort(pairs.begin(), pairs.end());
}

namespace {

// Collects references before any handler is called, so a handler can add or destroy behaviours
// without disturbing the loop over this list.
void CollectBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& into) {
  if (go == nullptr || !go->activeInHierarchy()) return;
  for (Behaviour* b : go->GetComponents<Behaviour>()) into.emplace_back(b);
}

}  // namespace

void PhysicsWorld::DeliverTriggerEvents(const std::vector<PendingEvent>& events) {
  Runtime& runtime = Runtime::Current();
  std::vector<Ref<Behaviour>> receivers;
  for (const PendingEvent& event : events) {
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider>& selfRef = side == 0 ? event.a : event.b;
      const Ref<Collider>& otherRef = side == 0 ? event.b : event.a;
      Collider* self = selfRef.get();
      // If either collider has been destroyed, neither side is told, and that includes an Exit.
      if (self == nullptr || !otherRef) continue;
      receivers.clear();
      GameObject* go = self->gameObject();
      CollectBehaviours(go, receivers);
      if (go->activeInHierarchy()) {
        Rigidbody* body = self->attachedRigidbody();
        // A collider on a child object also reports to its body's object. The comparison avoids
        // calling the same behaviours twice when both are one object.
        if (body != nullptr && body->gameObject() != go) {
          CollectBehaviours(body->gameObject(), receivers);
        }
      }
      for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.get();
        Collider* other = otherRef.get();
        // Checked again before each call because an earlier handler may have destroyed or switched
        // off any of these.
        if (b == nullptr || other == nullptr || !b->gameObject()->activeInHierarchy()) continue;
        switch (event.kind) {
          case TriggerEvent::Enter:
            runtime.Guard(*b, "OnTriggerEnter", [b, other] { b->OnTriggerEnter(other); });
            break;
          case TriggerEvent::Stay:
            runtime.Guard(*b, "OnTriggerStay", [b, other] { b->OnTriggerStay(other); });
            break;
          case TriggerEvent::Exit:
            runtime.Guard(*b, "OnTriggerExit", [b, other] { b->OnTriggerExit(other); });
            break;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- controllers

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller,
                                            const Vector3& motion) {
  GameObject* go = controller.gameObject();
  if (go == nullptr || !controller.enabled_ || !go->activeInHierarchy()) {
    return CollisionFlags::None;
  }
  SyncPending();
  Transform* t = controller.transform();
  const Vector3 start = t->position();
  Vector3 pos = start;
  const uint32_t self = controller.proxy_;
  const uint64_t selfSerial = controller.handleSerial();
  const int32_t layer = go->layer();
  // The floor on the radius keeps the division that follows away from zero.
  const float radius = Mathf::Max(controller.ShapeAt(pos).radius, 1e-3f);
  const float length = motion.magnitude();
  // Steps of at most half a radius keep the capsule from jumping over thin walls: 1 unit with
  // radius 0.5 takes 4 steps. The count stops at kMaxMoveSteps, beyond which the steps grow
  // longer. A zero motion still runs one step, so the touches and the grounded state are renewed.
  const int32_t steps =
      length > 0.0f ? Mathf::Clamp(Mathf::CeilToInt(length / (radius * 0.5f)), 1, kMaxMoveSteps)
                    : 1;
  const Vector3 step = motion / static_cast<float>(steps);
  CollisionFlags flags = CollisionFlags::None;
  std::vector<ControllerColliderHit> hits;

  // Tests with a slightly larger capsule, so near contacts are seen as touches. The push below
  // takes the extra width off again.
  auto shapeAt = [&](const Vector3& p) {
    PhysicsShape shape = controller.ShapeAt(p);
    shape.radius += kContactOffset;
    shape.ComputeBounds();
    return shape;
  };
  for (int32_t s = 0; s < steps; ++s) {
    pos += step;
    for (int pass = 0; pass < kSolverPasses; ++pass) {
      PhysicsShape shape = shapeAt(pos);
      Query(shape.lo, shape.hi, moveFound_);
      bool pushed = false;
      for (uint32_t j : moveFound_) {
        if (j == self) continue;
        const Entry& o = entries_[j];
        if (!o.active || o.trigger || !o.detect) continue;
        if (!ignoredPairs_.empty()) {
          const uint64_t x = selfSerial, y = o.ref.serial();
          if (ignoredPairs_.count({x < y ? x : y, x < y ? y : x}) != 0) continue;
        }
        Collider* other = o.ref.get();
        if (other == nullptr || !other->enabled_ || !other->gameObject()->activeInHierarchy()) {
          continue;
        }
        // The layer as it is now: code switches layers between steps.
        const int32_t otherLayer = other->gameObject()->layer();
        if ((layerMatrix_[static_cast<size_t>(layer & 31)] & (1u << (otherLayer & 31))) == 0) {
          continue;
        }
        // Its own object's parts (a shield, a weapon) never stop the controller.
        if (other->transform() == t || other->transform()->IsChildOf(*t)) continue;
        const PhysicsContact c = CollideShapes(shape, o.shape);
        if (!c.hit) continue;
        // The normal points at the controller, so a floor has an upward one. The limit of 0.5
        // counts slopes of less than 60 degrees from level as ground.
        if (c.normal.y > 0.5f) {
          flags |= CollisionFlags::Below;
        } else if (c.normal.y < -0.5f) {
          flags |= CollisionFlags::Above;
        } else {
          flags |= CollisionFlags::Sides;
        }
        // A collider met again in a later pass or step is reported once, with the details of its
        // first touch.
        const bool known =
            std::any_of(hits.begin(), hits.end(), [&](const ControllerColliderHit& h) {
              return h.colliderRef.serial() == o.ref.serial();
            });
        if (!known) {
          ControllerColliderHit hit;
          hit.controllerRef = &controller;
          hit.colliderRef = o.ref;
          hit.point_ = c.point;
          hit.normal_ = c.normal;
          hit.moveDirection_ = motion.normalized();
          hit.moveLength_ = length;
          hits.push_back(hit);
        }
        // A depth of 0.03 moves the capsule by 0.02, while 0.005 is a touch with no push. Pushing
        // by the full depth would lift it clear of the contact it rests on.
        const float depth = c.depth - kContactOffset;
        if (depth > 0.0f) {
          pos += c.normal * depth;
          shape = shapeAt(pos);
          pushed = true;
        }
      }
      if (!pushed) break;
    }
  }
  // The transform is written once, after the steps are done; until then the position is a local
  // value.
  t->set_position(pos);
  const float dt = Time::deltaTime();
  controller.velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::zero();
  controller.collisionFlags_ = flags;
  // Updates the controller's own entry now, so a query made by the handlers below finds it at its
  // new place.
  if (self < entries_.size()) Refresh(entries_[self]);

  if (!hits.empty()) {
    Runtime& runtime = Runtime::Current();
    std::vector<Ref<Behaviour>> receivers;
    CollectBehaviours(go, receivers);
    // Handlers run after the position, velocity and flags are stored, so they can read the
    // finished move. The hit they receive lives in a local list and is gone once this call
    // returns.
    for (ControllerColliderHit& hit : hits) {
      for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.get();
        if (b == nullptr || !hit.colliderRef || !b->gameObject()->activeInHierarchy()) continue;
        runtime.Guard(*b, "OnControllerColliderHit",
                      [b, &hit] { b->OnControllerColliderHit(&hit); });
      }
    }
  }
  return flags;
}

}  // namespace engine
