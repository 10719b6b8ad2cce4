#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brumel {

// A rolling list of at most ten texts kept in the preference store under one
// base key, slot i under "<key>_" plus i in three digits. Nothing is held here:
// the store is the list. No operation saves the store.
class LinkedPreferences final {
 public:
  LinkedPreferences() = delete;

  static constexpr int32_t MAXELEMENTS = 10;
  static constexpr const char* DNUMBER = "D3";

  // Slots 0, 1, ... up to the first missing one. An empty list is warned about.
  static std::vector<std::string> GetString(const std::string& key);
  // Into the first missing slot; a full list drops its oldest entry.
  static void AddString(const std::string& key, const std::string& value);
  // Drops slot 0, moves the rest down and stores the value last.
  static void ReplaceLastString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static std::string ToString(const std::string& key);

 private:
  static std::string SlotKey(const std::string& key, int32_t slot);
  static void WarnEmpty(const std::string& key);
};

}  // namespace Brumel
