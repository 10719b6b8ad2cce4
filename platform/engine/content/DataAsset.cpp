/*
 * Holds the type record of the data asset root, built on first use.
 */
#include "platform/engine/content/DataAsset.h"

#include "platform/engine/content/FieldTable.h"

namespace engine {

const TypeInfo& DataAsset::StaticType() {
  static const TypeInfo info("DataAsset", nullptr, std::nullopt, nullptr);
  return info;
}

DataAsset::~DataAsset() = default;

}  // namespace engine
