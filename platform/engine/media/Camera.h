#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A view into the scene: where it looks from (its object's position and
// rotation; it looks along its forward axis), how (perspective with a vertical
// field of view, or orthographic with a half height) and onto which part of the
// screen (the normalised viewport). Nothing is drawn; the camera answers the
// projections the game asks for and whether a box is inside its frustum.
class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera, Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  Camera();
  Camera(const Camera& other);

  // The first enabled camera on an active object tagged "MainCamera", in
  // creation order, or none.
  static Camera* main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> allCameras();

  // Degrees, vertical.
  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the height of the view, in world units.
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float distance) { far_ = distance; }
  // Layers it sees (bit per layer).
  int32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(int32_t mask) { cullingMask_ = mask; }

  // Width over height: the viewport's on the screen, unless set.
  float aspect() const;
  void set_aspect(float aspect);
  void ResetAspect() { aspectSet_ = false; }

  // The viewport in normalised screen coordinates, (0, 0, 1, 1) the whole screen.
  Rect rect() const { return rect_; }
  void set_rect(const Rect& rect) { rect_ = rect; }
  // The viewport in pixels.
  Rect pixelRect() const;
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;

  // Viewport points are (0..1, 0..1, distance in front of the camera); screen
  // points the same in pixels from the screen's bottom left.
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToScreenPoint(const Vector3& position) const;
  // The ray from the near plane through the point (z is ignored).
  Ray ViewportPointToRay(const Vector3& position) const;
  Ray ScreenPointToRay(const Vector3& position) const;

  // Whether any part of the world box may be inside the frustum (a box near
  // a corner outside it can count as inside).
  bool SeesBounds(const Bounds& bounds) const;

 private:
  void Register();
  Vector3 ToLocal(const Vector3& world) const;
  Vector3 ToWorld(const Vector3& local) const;
  // Half sizes of the view at distance 1 (perspective) or at any distance (orthographic).
  float HalfHeight() const;

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  int32_t cullingMask_ = -1;
  float aspect_ = 1.0f;
  bool aspectSet_ = false;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
