#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/media/Renderer.h"

// Lightmap placement baked with a template: each copy hands its renderers the
// lightmap index and scale and offset stored here when it starts.
class PrefabLightmapData : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabLightmapData, engine::Behaviour)

 public:
  struct RendererInfo {
    engine::Ref<engine::Renderer> renderer;
    int32_t lightmapIndex = 0;
    // Scale x, scale y, offset x, offset y.
    engine::Vector4 lightmapOffsetScale;

    static void DeclareFields(engine::FieldTable& fields);
  };

  static void DeclareFields(engine::FieldTable& fields);

  // Applies every record in order, with its index as stored. A record whose
  // renderer is gone is passed over: the others still get theirs.
  static void ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                int32_t lightmapOffsetIndex);

  void Start() override;

  std::vector<RendererInfo> m_RendererInfo;
  // The lightmaps baked with the template, by texture name; kept, not read.
  std::vector<std::string> m_Lightmaps;
};
