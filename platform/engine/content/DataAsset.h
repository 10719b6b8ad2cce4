#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeInfo.h"
#include "platform/engine/core/TypeRegistry.h"

namespace engine {

// The engine's data asset: an object of stored fields, loaded from a JSON file
// under the resources folder by its class name (`Resources::LoadAll<T>`). Loaded
// assets are kept for the whole run; changing one changes it in memory only.
class DataAsset : public Object {
 public:
  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }
  ~DataAsset() override;

  // The file it was read from, relative to the content folder.
  const std::string& assetPath() const { return assetPath_; }

 protected:
  DataAsset() = default;

 private:
  friend class Resources;
  std::string assetPath_;
};

// The data asset classes that files may name, by class name.
using DataAssetRegistry = TypeRegistry<DataAsset>;

// Defined for each class by ENGINE_REGISTER_DATA_ASSET (see LinkComponents).
template <typename T>
const TypeInfo& RegisteredDataAsset();

template <typename... Ts>
void LinkDataAssets() {
  ((void)RegisteredDataAsset<Ts>(), ...);
}

}  // namespace engine

// Declares a data asset class: its name, its base and its fields (a static
// `DeclareFields`). Put it first in the class body.
#define ENGINE_DATA_ASSET(Self, Base)                                                   \
 public:                                                                                \
  static const ::engine::TypeInfo& StaticType() {                                       \
    static const ::engine::TypeInfo info = ::engine::TypeInfo::Make<Self, Base>(#Self); \
    return info;                                                                        \
  }                                                                                     \
  const ::engine::TypeInfo& GetType() const override {                                  \
    return StaticType();                                                                \
  }                                                                                     \
                                                                                        \
 private:

// Makes the data asset class `Self` known to files by its name; at global
// namespace scope in the class's .cpp file, like ENGINE_REGISTER_COMPONENT.
#define ENGINE_REGISTER_DATA_ASSET(Self)                                                        \
  template <>                                                                                   \
  const ::engine::TypeInfo& engine::RegisteredDataAsset<Self>() {                               \
    static const bool added = ::engine::DataAssetRegistry::Add(                                 \
        Self::StaticType(),                                                                     \
        []() -> ::std::unique_ptr<::engine::DataAsset> { return ::std::make_unique<Self>(); }); \
    (void)added;                                                                                \
    return Self::StaticType();                                                                  \
  }                                                                                             \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONTENT_CONCAT(                      \
      kRegisteredAsset_, __LINE__) = ::engine::RegisteredDataAsset<Self>()
