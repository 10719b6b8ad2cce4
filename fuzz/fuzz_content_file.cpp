// Content files: the input read as a template, as a scene and as a data asset.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/FuzzContent.h"
#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/DataAsset.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/content/SceneFile.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::FuzzContent& content = fuzz::FuzzContent::Get();
  content.Write("Resources/Fuzz/input.json", data, size);
  content.Write("Resources/GameData/input.json", data, size);
  engine::Statics::ResetAll();
  {
    auto runtime = std::make_unique<engine::Runtime>();
    // Faults are logged, never thrown, by the template and asset loaders.
    (void)engine::Resources::Load("Fuzz/input");
    (void)engine::Resources::LoadAll<engine::DataAsset>("GameData");
    try {
      engine::SceneFile::Build("Resources/Fuzz/input.json");
    } catch (const engine::ContentError&) {
    }
    runtime->Step(1.0 / 60.0);
  }
  engine::Statics::ResetAll();
  return 0;
}
