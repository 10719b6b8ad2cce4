/*
 * Reads settings as numbers through one template: the whole text must parse, or the fallback is
 * returned.
 */
#include "platform/services/SettingValue.h"

#include <charconv>
#include <string>

#include "platform/engine/content/Settings.h"
#include "platform/engine/core/Log.h"

namespace services {

namespace {

template <typename T>
T ReadNumber(std::string_view key, T fallback, T low, T high) {
  const std::string text = engine::Settings::GetString(key, "");
  // A setting that is present but empty counts as missing and gives no warning.
  if (text.empty()) return fallback;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must reach the end of the text: "12px" stops after 12 and is refused, as is a leading
  // space or an overflowing number. Both bounds are themselves allowed.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    engine::Debug::LogWarning("Setting \"" + std::string(key) +
                              "\" is not a number in its range; its default is used");
    return fallback;
  }
  return value;
}

}  // namespace

int32_t IntSetting(std::string_view key, int32_t fallback, int32_t low, int32_t high) {
  return ReadNumber<int32_t>(key, fallback, low, high);
}

float FloatSetting(std::string_view key, float fallback, float low, float high) {
  return ReadNumber<float>(key, fallback, low, high);
}

}  // namespace services
