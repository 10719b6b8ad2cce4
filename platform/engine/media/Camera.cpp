/*
 * Answers projection and visibility questions for cameras and runs the render callbacks of their
 * objects. Cameras list themselves in a per-runtime service on construction; that list feeds the
 * main and all-camera lookups and the render pass. Projections go from world to camera space, then
 * to the normalised viewport, then to pixels, and the inverse calls walk the same steps back.
 * Depth in front of the camera travels along as z, since the way back needs it.
 */
#include "platform/engine/media/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"

namespace engine {

namespace {

// Per-runtime list of cameras, which hooks itself into the render handlers when first built.
struct Cameras {
  Cameras() {
    Runtime::Current().renderHandlers().push_back(
        [] { Runtime::Current().Service<Cameras>().Render(); });
  }

  // Each camera in creation order: its object's enabled behaviours hear before
  // and after it renders (nothing is drawn in between).
  void Render() {
    // Live returns a separate vector, so a camera created by a callback joins the list without
    // disturbing this loop and is first rendered in the next pass.
    for (Camera* camera : Live()) {
      // Gathered once for both callbacks, so a behaviour added during OnPreRender does not get
      // this pass's OnPostRender.
      std::vector<Ref<Behaviour>> listeners;
      for (Behaviour* b : camera->gameObject()->GetComponents<Behaviour>())
        listeners.emplace_back(b);
      Notify(listeners, "OnPreRender", [](Behaviour& b) { b.OnPreRender(); });
      Notify(listeners, "OnPostRender", [](Behaviour& b) { b.OnPostRender(); });
    }
  }

  template <typename Hook>
  static void Notify(const std::vector<Ref<Behaviour>>& listeners, std::string_view callback,
                     Hook hook) {
    for (const Ref<Behaviour>& ref : listeners) {
      Behaviour* b = ref.get();
      // Checked again before each call, because an earlier callback may have destroyed or disabled
      // this behaviour.
      if (b == nullptr || !b->isActiveAndEnabled()) continue;
      Runtime::Current().Guard(*b, callback, [&] { hook(*b); });
    }
  }

  std::vector<Ref<Camera>> list;

  std::vector<Camera*> Live() {
    // Dead Refs go first, which is why the loop below can use the pointer without a null check.
    // Erasing keeps the creation order.
    std::erase_if(list, [](const Ref<Camera>& ref) { return !ref; });
    std::vector<Camera*> live;
    for (const Ref<Camera>& ref : list) {
      Camera* camera = ref.get();
      if (camera->isActiveAndEnabled()) live.push_back(camera);
    }
    return live;
  }
};

}  // namespace

Camera::Camera() {
  Register();
}

// Written out because the copy must list itself too; a new setting has to be added here or copies
// lose it.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView_(other.fieldOfView_),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      near_(other.near_),
      far_(other.far_),
      cullingMask_(other.cullingMask_),
      aspect_(other.aspect_),
      aspectSet_(other.aspectSet_),
      rect_(other.rect_) {
  Register();
}

void Camera::Register() {
  // Without a current runtime the camera is not listed, so main, allCameras and the render pass do
  // not see it.
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->Service<Cameras>().list.emplace_back(this);
}

Camera* Camera::main() {
  for (Camera* camera : Runtime::Current().Service<Cameras>().Live()) {
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  return Runtime::Current().Service<Cameras>().Live();
}

float Camera::aspect() const {
  if (aspectSet_) return aspect_;
  const Rect pixels = pixelRect();
  // On a 1920 by 1080 screen, a viewport covering the left half is 960 by 1080, an aspect of about
  // 0.89. An empty height gives 1 instead of dividing by 0.
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::set_aspect(float aspect) {
  aspect_ = aspect;
  // From now on the aspect no longer follows the screen or the viewport, until ResetAspect.
  aspectSet_ = true;
}

Rect Camera::pixelRect() const {
  // The viewport is kept inside the screen.
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Edges are clamped, not sizes, so a viewport hanging off the screen is cut: x 0.75 with width
  // 0.5 ends at 1, and on an 800 pixel wide screen gives x 600 and width 200.
  const float x0 = Mathf::Clamp01(rect_.xMin()), x1 = Mathf::Clamp01(rect_.xMax());
  const float y0 = Mathf::Clamp01(rect_.yMin()), y1 = Mathf::Clamp01(rect_.yMax());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int32_t Camera::pixelWidth() const {
  return static_cast<int32_t>(std::lround(pixelRect().width));
}
int32_t Camera::pixelHeight() const {
  return static_cast<int32_t>(std::lround(pixelRect().height));
}

Vector3 Camera::ToLocal(const Vector3& world) const {
  const Transform* t = transform();
  // Position comes off before the rotation is undone. The object's scale plays no part, so z is
  // true world distance along the forward axis.
  return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::ToWorld(const Vector3& local) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

float Camera::HalfHeight() const {
  // For 60 degrees this is tan 30, about 0.577, so at depth 10 a perspective view reaches 5.77 up
  // and down.
  return orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 local = ToLocal(position);
  const float halfHeight = HalfHeight();
  const float halfWidth = halfHeight * aspect();
  // Perspective divides by the depth; a point level with the camera has no
  // projection and lands at infinity, as a division by 0 gives.
  const float scale = orthographic_ ? 1.0f : local.z;
  // Maps minus half to plus half onto 0 to 1: with a half width of 10 in an orthographic view,
  // local x 5 gives 0.75. Behind a perspective camera z is negative and the division mirrors x and
  // y, so callers must check z before trusting the point.
  return {0.5f + local.x / (scale * halfWidth) * 0.5f, 0.5f + local.y / (scale * halfHeight) * 0.5f,
          local.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
  const Rect pixels = pixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
  const Rect pixels = pixelRect();
  // An empty viewport divides by 1, which keeps the result finite.
  const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
  const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
  return {(position.x - pixels.x) / w, (position.y - pixels.y) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
  const float halfHeight = HalfHeight();
  const float halfWidth = halfHeight * aspect();
  // In perspective the offset grows with depth, so z must hold the wanted distance; with z 0 every
  // point collapses onto the camera's position.
  const float scale = orthographic_ ? 1.0f : position.z;
  const Vector3 local{(position.x * 2.0f - 1.0f) * halfWidth * scale,
                      (position.y * 2.0f - 1.0f) * halfHeight * scale, position.z};
  return ToWorld(local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
  const Vector3 onNear = ViewportToWorldPoint({position.x, position.y, near_});
  // Orthographic rays are parallel and differ only in origin; perspective rays fan out from the
  // camera's position.
  if (orthographic_) return Ray(onNear, transform()->forward());
  return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
  return ViewportPointToRay(ScreenToViewportPoint(position));
}

bool Camera::SeesBounds(const Bounds& bounds) const {
  const Vector3 lo = bounds.min(), hi = bounds.max();
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick low or high per axis: i = 5 takes high x, low y and high z. Testing in
    // camera space keeps the frustum's sides simple even when the camera is rotated.
    corners[static_cast<size_t>(i)] = ToLocal(
        {(i & 1) != 0 ? hi.x : lo.x, (i & 2) != 0 ? hi.y : lo.y, (i & 4) != 0 ? hi.z : lo.z});
  }
  const float halfHeight = HalfHeight();
  const float halfWidth = halfHeight * aspect();
  // Each side of the frustum as "value >= 0 inside"; the box is out when all
  // its corners are out on one side.
  const auto outside = [&](auto inside) {
    return std::none_of(corners.begin(), corners.end(), inside);
  };
  if (outside([&](const Vector3& c) { return c.z >= near_; })) return false;
  if (outside([&](const Vector3& c) { return c.z <= far_; })) return false;
  const auto reach = [&](const Vector3& c, float half) {
    // Perspective sides widen with depth: a half of 0.5 reaches 5 at depth 10. Multiplying by z,
    // not dividing the corner by it, keeps each side a proper plane test for corners level with or
    // behind the camera.
    return orthographic_ ? half : c.z * half;
  };
  if (outside([&](const Vector3& c) { return c.x >= -reach(c, halfWidth); })) return false;
  if (outside([&](const Vector3& c) { return c.x <= reach(c, halfWidth); })) return false;
  if (outside([&](const Vector3& c) { return c.y >= -reach(c, halfHeight); })) return false;
  if (outside([&](const Vector3& c) { return c.y <= reach(c, halfHeight); })) return false;
  return true;
}

// Aspect is not among the fields, so a camera set up by content takes it from the viewport until
// code sets one.
void Camera::DeclareFields(FieldTable& fields) {
  fields.Add("fieldOfView", &Camera::fieldOfView_);
  fields.Add("orthographic", &Camera::orthographic_);
  fields.Add("orthographicSize", &Camera::orthographicSize_);
  fields.Add("nearClipPlane", &Camera::near_);
  fields.Add("farClipPlane", &Camera::far_);
  fields.Add("cullingMask", &Camera::cullingMask_);
  fields.Add("rect", &Camera::rect_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Camera);
