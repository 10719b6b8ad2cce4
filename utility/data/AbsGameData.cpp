#include "utility/data/AbsGameData.h"

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/JsonText.h"
#include "platform/engine/core/Log.h"
#include "utility/DebugU.h"
#include "utility/ObjectExtensions.h"
#include "utility/data/GameDataManager.h"

namespace Brumel {

std::string AbsGameData::ToJson(bool prettyPrint) const {
  return engine::WriteFields(*this, GetType()).dump(prettyPrint ? 4 : -1);
}

void AbsGameData::FromJson(const std::string& json) {
  engine::FieldReader reader;
  reader.file = "JSON text";
  reader.object = name();
  reader.ignoreUnknownFields = true;
  engine::Json document;
  try {
    document = engine::JsonText::Parse(json);
  } catch (const engine::JsonText::Error& error) {
    reader.Fail(error.what());
  }
  // A value of the wrong kind half way through must not leave the asset half
  // overwritten: the text is first read into a scratch asset of the same class.
  if (const auto* entry = engine::DataAssetRegistry::Find(GetType().name());
      entry != nullptr && entry->type == &GetType()) {
    std::unique_ptr<engine::DataAsset> scratch = entry->make();
    engine::ReadFields(*scratch, GetType(), document, reader);
  }
  engine::ReadFields(*this, GetType(), document, reader);
}

void AbsGameData::OnLoaded() {
  if (!DebugU::enabled()) return;
  engine::Debug::Log(
      "[" + ObjectExtensions::GetClassLogPrefix<Game::GameDataManager>(EnclosingType::None) + "<" +
      ObjectExtensions::GetClassLogPrefix(GetType(), EnclosingType::None) + ">] OnLoaded();");
}

}  // namespace Brumel
