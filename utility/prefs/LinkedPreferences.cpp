/*
 * Stores each list entry as a separate preference, and finds the end of a list by probing slot
 * keys until one is missing. Reading and adding both stop at the first missing slot, so the
 * entries have to be contiguous from slot 0. Adding to a full list hands over to
 * ReplaceLastString, which shifts the entries.
 */
#include "utility/prefs/LinkedPreferences.h"

#include "platform/base/Format.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefs/PlayerPrefs.h"

namespace Brumel {

using engine::PlayerPrefs;

// Slot 3 of the key "scores" becomes "scores_003".
std::string LinkedPreferences::SlotKey(const std::string& key, int32_t slot) {
  return key + "_" + base::ToString(slot, DNUMBER);
}

void LinkedPreferences::WarnEmpty(const std::string& key) {
  engine::Debug::LogWarning("LinkedPreferences: key(" + key + ") don't have elements;");
}

std::vector<std::string> LinkedPreferences::GetString(const std::string& key) {
  std::vector<std::string> values;
  for (int32_t i = 0; i < MAXELEMENTS; ++i) {
    const std::string slot = SlotKey(key, i);
    // With slots 0 and 2 present and slot 1 missing, only slot 0 is returned.
    if (!PlayerPrefs::HasKey(slot)) break;
    values.push_back(PlayerPrefs::GetString(slot));
  }
  if (values.empty()) WarnEmpty(key);
  return values;
}

void LinkedPreferences::AddString(const std::string& key, const std::string& value) {
  for (int32_t i = 0; i < MAXELEMENTS; ++i) {
    const std::string slot = SlotKey(key, i);
    if (!PlayerPrefs::HasKey(slot)) {
      PlayerPrefs::SetString(slot, value);
      return;
    }
  }
  ReplaceLastString(key, value);
}

void LinkedPreferences::ReplaceLastString(const std::string& key, const std::string& value) {
  // Shifting a list with a gap would leave the new value in the last slot,
  // behind the gap, where no reader reaches it; such a list takes the value in
  // its first free slot instead.
  for (int32_t i = 0; i < MAXELEMENTS; ++i) {
    const std::string slot = SlotKey(key, i);
    if (!PlayerPrefs::HasKey(slot)) {
      PlayerPrefs::SetString(slot, value);
      return;
    }
  }
  // Runs upwards so that each slot is read before it is overwritten; downwards, the last value
  // would be copied into all the others. A full list a to j that receives k ends as b to k.
  for (int32_t i = 0; i < MAXELEMENTS - 1; ++i) {
    PlayerPrefs::SetString(SlotKey(key, i), PlayerPrefs::GetString(SlotKey(key, i + 1)));
  }
  PlayerPrefs::SetString(SlotKey(key, MAXELEMENTS - 1), value);
}

void LinkedPreferences::DeleteKey(const std::string& key) {
  // Goes through all ten slots without stopping at a missing one, so entries behind a gap are
  // removed too.
  for (int32_t i = 0; i < MAXELEMENTS; ++i) PlayerPrefs::DeleteKey(SlotKey(key, i));
}

std::string LinkedPreferences::ToString(const std::string& key) {
  std::string text = "LinkedPreferences(" + key + ") {";
  for (int32_t i = 0; i < MAXELEMENTS; ++i) {
    const std::string slot = SlotKey(key, i);
    if (!PlayerPrefs::HasKey(slot)) break;
    text += " " + PlayerPrefs::GetString(slot);
    if (i < MAXELEMENTS - 1) text += ",";
  }
  // The loop stops at once when slot 0 is missing, so this test alone tells an empty list.
  if (!PlayerPrefs::HasKey(SlotKey(key, 0))) WarnEmpty(key);
  return text + " }";
}

}  // namespace Brumel
