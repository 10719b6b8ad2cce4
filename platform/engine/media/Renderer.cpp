/*
 * Works out which renderers the cameras see and tells their behaviours when that changes.
 * Constructors enter each renderer in a per-runtime list, which an animation handler walks once
 * per call, comparing the fresh answer with the one last reported. Materials given by content
 * files stay as plain fields until first needed, then become a shared material; asking for a
 * renderer's own material replaces that with a private copy.
 */
#include "platform/engine/media/Renderer.h"

#include <optional>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Camera.h"

namespace engine {

// Declared outside the anonymous namespace because Renderer names it as a friend; a type of the
// same name inside would have no access to reportedVisible_ or VisibleTo.
struct RendererVisibility {
  RendererVisibility() {
    Runtime::Current().animationHandlers().push_back(
        [] { Runtime::Current().Service<RendererVisibility>().Step(); });
  }

  void Step() {
    // The cameras of the frame's start; a hook that adds or removes one counts from the next frame.
    cameras = Camera::allCameras();
    stepping = true;
    // Hooks may create renderers, which append to the list and can reallocate it. Walking by index
    // up to the starting count stays valid, and newcomers wait for the next step.
    const size_t count = renderers.size();
    for (size_t i = 0; i < count; ++i) {
      Renderer* renderer = renderers[i].get();
      if (renderer == nullptr || renderer->gameObject() == nullptr) continue;
      const bool visible = renderer->VisibleTo(cameras);
      if (visible == renderer->reportedVisible_) continue;
      renderer->reportedVisible_ = visible;
      // An inactive object hears nothing; it starts over as unseen.
      GameObject* go = renderer->gameObject();
      if (!go->activeInHierarchy()) continue;
      // Held as Refs because one hook may destroy a behaviour later in the list; such an entry
      // then reads as null and is skipped.
      std::vector<Ref<Behaviour>> listeners;
      for (Behaviour* b : go->GetComponents<Behaviour>()) listeners.emplace_back(b);
      for (const Ref<Behaviour>& ref : listeners) {
        Behaviour* b = ref.get();
        if (b == nullptr) continue;
        if (visible) {
          Runtime::Current().Guard(*b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
        } else {
          Runtime::Current().Guard(*b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
        }
      }
    }
    stepping = false;
    std::erase_if(renderers, [](const Ref<Renderer>& ref) { return !ref; });
  }

  std::vector<Ref<Renderer>> renderers;
  bool stepping = false;  // the list is being walked by index
  std::vector<Camera*> cameras;
};

Renderer::Renderer() {
  Register();
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled_(other.enabled_),
      lightmapIndex_(other.lightmapIndex_),
      lightmapScaleOffset_(other.lightmapScaleOffset_),
      localBounds_(other.localBounds_),
      forced_(other.forced_) {
  // Copies of a template share the material its file gave, as they share one set by code.
  other.TakeMaterialFields();
  // Must follow the call above, or a template not yet asked for its material would hand on null.
  // ownMaterial_ stays false, so the copy's first material() call makes its own instance.
  material_ = other.material_;
  Register();
}

void Renderer::TakeMaterialFields() const {
  if (sharedMaterials_.empty()) return;
  // Copied, not referenced, since the clear on the next line destroys the element. Clearing comes
  // before the null check, so a material set earlier by code wins and the file's fields are
  // dropped.
  const MaterialFields given = sharedMaterials_.front();
  sharedMaterials_.clear();
  if (material_ != nullptr) return;
  auto made = std::make_shared<Material>(given.name);
  made->set_color(given.color);
  if (!given.mainTexture.empty())
    made->set_mainTexture(std::make_shared<Texture>(Texture{given.mainTexture, 0, 0}));
  made->set_mainTextureOffset(given.mainTextureOffset);
  made->set_mainTextureScale(given.mainTextureScale);
  material_ = std::move(made);
}

void Renderer::Register() {
  if (Runtime* runtime = Runtime::TryCurrent()) {
    RendererVisibility& visibility = runtime->Service<RendererVisibility>();
    auto& renderers = visibility.renderers;
    // Builds with no frame between would leave the gone ones to pile up.
    if (!visibility.stepping && renderers.size() == renderers.capacity() &&
        renderers.size() >= 1024) {
      std::erase_if(renderers, [](const Ref<Renderer>& ref) { return !ref; });
    }
    renderers.emplace_back(this);
  }
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  // Dropping the file's fields matters when null is assigned: otherwise the next read would build
  // the file's material again.
  sharedMaterials_.clear();
  material_ = std::move(material);
  ownMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  TakeMaterialFields();
  if (!ownMaterial_) {
    auto own = material_ != nullptr ? std::make_shared<Material>(*material_)
                                    : std::make_shared<Material>();
    // A material named "Stone" becomes "Stone (Instance)"; with none assigned the copy is
    // "Default-Material (Instance)". Later calls return the same copy, and so does
    // sharedMaterial().
    own->set_name((material_ != nullptr ? material_->name() : std::string("Default-Material")) +
                  " (Instance)");
    material_ = std::move(own);
    ownMaterial_ = true;
  }
  return material_;
}

Bounds Renderer::bounds() const {
  const Transform* t = transform();
  const Vector3 lo = localBounds_.min(), hi = localBounds_.max();
  // Starts at a real corner so the world origin isn't drawn into the box. Bits 0, 1 and 2 of i
  // pick the high x, y and z: i = 5 is (hi.x, lo.y, hi.z). All eight corners are needed because
  // rotation can make any of them the extreme.
  Bounds world(t->TransformPoint(lo), Vector3::zero());
  for (int i = 1; i < 8; ++i) {
    world.Encapsulate(t->TransformPoint(
        {(i & 1) != 0 ? hi.x : lo.x, (i & 2) != 0 ? hi.y : lo.y, (i & 4) != 0 ? hi.z : lo.z}));
  }
  return world;
}

bool Renderer::isVisible() const {
  // Computed afresh, so it can differ from what the hooks last reported.
  return VisibleTo(Camera::allCameras());
}

bool Renderer::VisibleTo(const std::vector<Camera*>& cameras) const {
  // A forced answer comes first and overrides even a disabled renderer or an inactive object.
  if (forced_.has_value()) return *forced_;
  const GameObject* go = gameObject();
  if (!enabled_ || go == nullptr || !go->activeInHierarchy()) return false;
  const uint32_t layerBit = 1u << (static_cast<uint32_t>(go->layer()) & 31u);
  std::optional<Bounds> box;
  for (const Camera* camera : cameras) {
    if ((static_cast<uint32_t>(camera->cullingMask()) & layerBit) == 0) continue;
    if (!box) box = bounds();
    if (camera->SeesBounds(*box)) return true;
  }
  return false;
}

void Renderer::MaterialFields::DeclareFields(FieldTable& fields) {
  fields.Add("name", &MaterialFields::name);
  fields.Add("color", &MaterialFields::color);
  fields.Add("mainTexture", &MaterialFields::mainTexture);
  fields.Add("mainTextureOffset", &MaterialFields::mainTextureOffset);
  fields.Add("mainTextureScale", &MaterialFields::mainTextureScale);
}

void Renderer::DeclareFields(FieldTable& fields) {
  fields.Add("sharedMaterials", &Renderer::sharedMaterials_);
  fields.Add("lightmapIndex", &Renderer::lightmapIndex_);
  fields.Add("lightmapScaleOffset", &Renderer::lightmapScaleOffset_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::Renderer);
