#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/media/Material.h"

namespace engine {

class Camera;

// What makes an object seen: its material, lightmap placement and a box around
// its shape. It is visible while it is enabled on an active object and its box
// meets the frustum of an enabled camera that sees its layer, or while a test
// forces it. Once per frame, at the input phase, a change of visibility is told
// to the object's behaviours (`OnBecameVisible`, `OnBecameInvisible`).
class Renderer : public Component {
  ENGINE_COMPONENT(Renderer, Component)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  // A material as content files give it, its texture by name.
  struct MaterialFields {
    std::string name;
    Color color = Color::white();
    std::string mainTexture;
    Vector2 mainTextureOffset = Vector2::zero();
    Vector2 mainTextureScale = Vector2::one();

    static void DeclareFields(FieldTable& fields);
  };

  Renderer();
  Renderer(const Renderer& other);

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

  // The material as assigned, possibly shared with other renderers.
  const std::shared_ptr<Material>& sharedMaterial() const {
    TakeMaterialFields();
    return material_;
  }
  void set_sharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the first read copies the shared one (named
  // with " (Instance)") and keeps the copy, so changes to it show here only.
  const std::shared_ptr<Material>& material();
  void set_material(std::shared_ptr<Material> material) { set_sharedMaterial(std::move(material)); }

  int32_t lightmapIndex() const { return lightmapIndex_; }
  void set_lightmapIndex(int32_t index) { lightmapIndex_ = index; }
  // Scale x, scale y, offset x, offset y.
  Vector4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
  void set_lightmapScaleOffset(const Vector4& scaleOffset) { lightmapScaleOffset_ = scaleOffset; }

  // The box around the shape in the object's own space (a unit cube unless set),
  // and the world box around that.
  Bounds localBounds() const { return localBounds_; }
  void set_localBounds(const Bounds& bounds) { localBounds_ = bounds; }
  Bounds bounds() const;

  bool isVisible() const;
  // Tests (and a front end) may decide visibility themselves; none gives it
  // back to the cameras.
  void set_forcedVisibility(std::optional<bool> visible) { forced_ = visible; }

 private:
  friend struct RendererVisibility;
  // Seen by one of `cameras`; the bounds are worked out only when a camera may see the layer.
  bool VisibleTo(const std::vector<Camera*>& cameras) const;
  void Register();
  // Makes the material a content file gave the shared one, once, unless code set one first.
  void TakeMaterialFields() const;

  bool enabled_ = true;
  mutable std::shared_ptr<Material> material_;
  // From a content file: the first is the renderer's material. Emptied once taken.
  mutable std::vector<MaterialFields> sharedMaterials_;
  bool ownMaterial_ = false;
  int32_t lightmapIndex_ = -1;
  Vector4 lightmapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
  Bounds localBounds_{Vector3::zero(), Vector3::one()};
  std::optional<bool> forced_;
  bool reportedVisible_ = false;
};

}  // namespace engine
