#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/core/Message.h"  // TypeInfo.h needs MessageTable complete
#include "platform/engine/core/TypeInfo.h"
#include "platform/engine/math/Color.h"
#include "utility/GeneralClassType.h"

namespace Brumel::Internal {

// A class kind that has no colour of its own.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The kind of a library class, and the colour its log prefix takes in the editor.
// A class carries it only by declaring it in its own body (BRUMEL_CLASS); a
// deriving class does not inherit it.
class BrumelClass final {
 public:
  explicit BrumelClass(GeneralClassType type) : type(type) {}

  GeneralClassType type;
  std::optional<engine::Color32> customColor;

  // Throws NotImplementedError for a kind without a colour (Unclassified among them).
  engine::Color32 defaultLogColor() const;

  static BrumelClass FromAttribute(const engine::TypeInfo::ClassAttribute& attribute);
};

template <typename T>
concept DeclaresBrumelClass = requires {
  typename T::ClassAttributeOwner;
  T::kClassAttribute;
};

template <typename T>
concept IsComponentClass = requires {
  T::StaticType();
};

// The attribute `T` declares itself: for components as the runtime records it,
// for plain classes from the class body.
template <typename T>
std::optional<BrumelClass> DeclaredBrumelClass() {
  if constexpr (IsComponentClass<T>) {
    const auto& attribute = T::StaticType().attribute();
    if (attribute) return BrumelClass::FromAttribute(*attribute);
    return std::nullopt;
  } else if constexpr (DeclaresBrumelClass<T>) {
    if constexpr (std::is_same_v<typename T::ClassAttributeOwner, T>) {
      return BrumelClass::FromAttribute(T::kClassAttribute);
    } else {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
}

}  // namespace Brumel::Internal

#define BRUMEL_CLASS_ATTRIBUTE_(Self, Kind, Color)                          \
 public:                                                                    \
  using ClassAttributeOwner = Self;                                         \
  static constexpr ::engine::TypeInfo::ClassAttribute kClassAttribute{      \
      static_cast<int>(::Brumel::Internal::GeneralClassType::Kind), Color}; \
                                                                            \
 private:

// Gives the class the kind `Kind` (a member of GeneralClassType, e.g.
// `BRUMEL_CLASS(RoutineHost, InstantiatedManager)`). Put it near the top of the
// class body; it leaves the access private.
#define BRUMEL_CLASS(Self, Kind) BRUMEL_CLASS_ATTRIBUTE_(Self, Kind, ::std::nullopt)
// The same with a colour of its own, as 0xRRGGBBAA.
#define BRUMEL_CLASS_COLOR(Self, Kind, Rgba) BRUMEL_CLASS_ATTRIBUTE_(Self, Kind, Rgba)
