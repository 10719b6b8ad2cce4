#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/TypeInfo.h"
#include "utility/BrumelClass.h"
#include "utility/EnclosingType.h"
#include "utility/ObjectExtensions.h"
#include "utility/StaticInstance.h"
#include "utility/data/AbsGameData.h"

namespace Brumel::Game {

// The data-table store: every data asset of the resources folder "GameData",
// loaded once for the run, one per class, handed out by class.
class GameDataManager final : public StaticInstance<GameDataManager> {
  BRUMEL_CLASS(GameDataManager, StaticManager)
  BRUMEL_TYPE_NAME(GameDataManager)

 public:
  static constexpr std::string_view RESOURCE_PATH = "GameData";

  GameDataManager() = default;

  // Loads the folder once; later calls return at once.
  static void Load();
  // Loads the folder when that has not happened yet, with a warning.
  static void PreLoad();

  // The loaded asset whose class is exactly T; an error when there is none.
  template <typename T>
  static T* GetDataBase() {
    PreLoad();
    return static_cast<T*>(Find(T::StaticType()));
  }

  // Overwrites the fields of the loaded asset of class T from JSON.
  template <typename T>
  static void OverwriteDataFromJson(const std::string& json) {
    PreLoad();
    Find(T::StaticType())->FromJson(json);
  }

  std::unordered_map<const engine::TypeInfo*, AbsGameData*> m_data;
  bool m_initialized = false;

 private:
  static AbsGameData* Find(const engine::TypeInfo& type);
  static std::string Prefix() {
    return ObjectExtensions::GetClassLogPrefix<GameDataManager>(EnclosingType::Brackets);
  }

  bool m_loading = false;
};

}  // namespace Brumel::Game
