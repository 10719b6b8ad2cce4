#pragma once

#include <string>

#include "platform/engine/content/DataAsset.h"
#include "utility/BrumelClass.h"
#include "utility/data/IJsonManageable.h"

namespace Brumel {

// The base of the game's data tables shipped as data assets in the resources
// folder "GameData". A deriving class declares its stored fields
// (`DeclareFields`) and registers itself with ENGINE_REGISTER_DATA_ASSET.
class AbsGameData : public engine::DataAsset, public IJsonManageable {
  ENGINE_DATA_ASSET(AbsGameData, engine::DataAsset)
  BRUMEL_CLASS(AbsGameData, InstantiatedManager)

 public:
  // The stored fields as JSON, indented when `prettyPrint` is true.
  std::string ToJson(bool prettyPrint) const override;
  // Overwrites the stored fields that the JSON holds; the others keep their
  // values, and keys that name no field are passed over. Malformed JSON or a
  // value of the wrong kind is a ContentError, and then nothing is changed.
  void FromJson(const std::string& json) override;
  // Runs once, after the store has loaded the asset.
  virtual void OnLoaded();

 protected:
  AbsGameData() = default;
};

}  // namespace Brumel
