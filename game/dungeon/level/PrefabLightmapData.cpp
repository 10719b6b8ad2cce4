/*
 * Hands each stored lightmap index and scale and offset to its renderer when the component starts,
 * from records whose members are exposed by name through the field tables.
 */
#include "game/dungeon/level/PrefabLightmapData.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/media/LightmapSettings.h"

ENGINE_REGISTER_COMPONENT(PrefabLightmapData);

void PrefabLightmapData::RendererInfo::DeclareFields(engine::FieldTable& fields) {
  fields.Add("renderer", &RendererInfo::renderer);
  fields.Add("lightmapIndex", &RendererInfo::lightmapIndex);
  fields.Add("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void PrefabLightmapData::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_RendererInfo", &PrefabLightmapData::m_RendererInfo);
  fields.Add("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
}

void PrefabLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                           int32_t /*lightmapOffsetIndex*/) {
  for (const RendererInfo& info : infos) {
    engine::Renderer* renderer = info.renderer.get();
    if (renderer == nullptr) continue;
    // The index is not shifted: a record stored with index 2 sets 2, however many lightmaps are
    // loaded.
    renderer->set_lightmapIndex(info.lightmapIndex);
    renderer->set_lightmapScaleOffset(info.lightmapOffsetScale);
  }
}

void PrefabLightmapData::Start() {
  // Without records there is nothing to hand out, so the list of lightmaps is not looked up.
  if (m_RendererInfo.empty()) return;
  const auto& lightmaps = engine::LightmapSettings::lightmaps();
  ApplyRendererInfo(m_RendererInfo, static_cast<int32_t>(lightmaps.size()));
}
