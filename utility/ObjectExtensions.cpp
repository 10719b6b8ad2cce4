/*
 * Builds the log prefix of a class from its run-time type: the bare class name, coloured when the
 * class carries an attribute for it, then wrapped in the chosen enclosing characters. The
 * overloads for a type and for an object both end in Prefix, which the header's template version
 * also uses, so the format is decided in one place.
 */
#include "utility/ObjectExtensions.h"

#include "platform/engine/core/Application.h"
#include "utility/ColorU.h"

namespace Brumel::Internal {

std::string_view SimpleClassName(std::string_view name) {
  // The template arguments go first, since they may hold "::" themselves:
  // "Brumel::Singleton<Brumel::Foo>" becomes "Brumel::Singleton" and then "Singleton", where
  // searching the full name would give "Foo>". Without a '<', find returns npos and the whole name
  // stays.
  name = name.substr(0, name.find('<'));
  const size_t scope = name.rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace Brumel::Internal

namespace Brumel {

std::string ObjectExtensions::GetClassLogPrefix(const engine::TypeInfo& classType,
                                                EnclosingType enclosing) {
  std::optional<Internal::BrumelClass> attribute;
  // Only the class's own attribute is read; bases are not searched, so a class without one gets a
  // plain prefix.
  if (classType.attribute())
    attribute = Internal::BrumelClass::FromAttribute(*classType.attribute());
  return Prefix(Internal::SimpleClassName(classType.name()), attribute, enclosing);
}

std::string ObjectExtensions::GetObjectClassLogPrefix(const engine::Component& obj,
                                                      EnclosingType enclosing) {
  return GetClassLogPrefix(obj.GetType(), enclosing);
}

std::string ObjectExtensions::Prefix(std::string_view name,
                                     const std::optional<Internal::BrumelClass>& attribute,
                                     EnclosingType enclosing) {
  std::string text(name);
  // Only the editor's console reads colour markup; on a device it would be noise.
  if (engine::Application::isEditor() && attribute &&
      attribute->type != Internal::GeneralClassType::Unclassified) {
    const engine::Color32 colour =
        attribute->customColor ? *attribute->customColor : attribute->defaultLogColor();
    text = "<color=#" + ColorU::ColorToHex(colour) + ">" + text + "</color>";
  }
  switch (enclosing) {
    case EnclosingType::Brackets:
      return "[" + text + "]";
    case EnclosingType::Parentheses:
      return "(" + text + ")";
    case EnclosingType::Braces:
      return "{" + text + "}";
    case EnclosingType::AngleBrackets:
      return "<" + text + ">";
    default:
      return text;
  }
}

}  // namespace Brumel
