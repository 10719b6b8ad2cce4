/*
 * Turns the class attribute recorded as plain numbers into a BrumelClass, and maps each class kind
 * to its default log colour.
 */
#include "utility/BrumelClass.h"

#include <cstdint>
#include <string>

namespace Brumel::Internal {

// Looks at the kind alone; a `customColor` is not considered here, so a caller that wants it must
// test it first.
engine::Color32 BrumelClass::defaultLogColor() const {
  switch (type) {
    case GeneralClassType::StaticManager:
    case GeneralClassType::InstantiatedManager:
      return {128, 199, 79, 255};
    case GeneralClassType::StaticController:
    case GeneralClassType::InstantiatedController:
      return {255, 205, 34, 255};
    case GeneralClassType::Abstract:
    case GeneralClassType::Internal:
      return {160, 130, 255, 255};
    case GeneralClassType::Interface:
      return {184, 215, 255, 255};
    default:
      throw NotImplementedError("BrumelClass: no default log colour for class kind " +
                                std::to_string(static_cast<int32_t>(type)));
  }
}

BrumelClass BrumelClass::FromAttribute(const engine::TypeInfo::ClassAttribute& attribute) {
  BrumelClass result(static_cast<GeneralClassType>(attribute.kind));
  if (attribute.customColor) {
    const unsigned rgba = *attribute.customColor;
    // Red sits in the highest byte and each cast keeps the low eight bits: 0xFFCD22FF gives 255,
    // 205, 34, 255.
    result.customColor =
        engine::Color32(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                        static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
  }
  return result;
}

}  // namespace Brumel::Internal
