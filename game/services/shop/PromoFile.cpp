/*
 * Turns the text of a promotion file into checked entries. Read cuts the text at each bar, pairs
 * ids with quantities and then runs Valid over the pairs. A fault of form clears the entries,
 * while a bad entry leaves them in the result with ok false. Valid can also judge a single entry,
 * and ValidId checks a promotion's own name.
 */
#include "game/services/shop/PromoFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "game/core/Constants.h"
#include "game/core/items/IconDictionary.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// A whole decimal number with blanks around it and an optional sign.
bool ReadWhole(std::string_view text, int64_t& value) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars accepts a minus but no plus, so "+5" needs its sign removed to read as 5.
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12x" yields 12 but stops early and fails.
  return error == std::errc() && end == text.data() + text.size();
}

bool InIconTable(const std::string& id) {
  // Filled on first use; an empty table would refuse every item id.
  if (IconDictionary::consumableID_IconsDct.empty()) IconDictionary::Init();
  return IconDictionary::consumableID_IconsDct.contains(id);
}

}  // namespace

// The ranges are spelled out so that the answer does not depend on the locale.
bool PromoFile::ValidId(std::string_view id) {
  return !id.empty() && id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool PromoFile::Valid(const PromoProduct& product, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  if (product.id == "gold") {
    // The last pack is the largest only while the table is in ascending order.
    const int32_t most = Constants::IAP_GOLD_PACK_VALUE.back();
    if (product.qt >= 1 && product.qt <= most) return true;
    return fail("gold must be 1 to " + std::to_string(most));
  }
  if (product.id == "gem") {
    const int32_t most = Constants::IAP_GEM_PACK_VALUE.back();
    if (product.qt >= 1 && product.qt <= most) return true;
    return fail("gems must be 1 to " + std::to_string(most));
  }
  if (!InIconTable(product.id)) return fail("no item has this id");
  if (product.qt < 1 || product.qt > 99) return fail("an item's quantity must be 1 to 99");
  return true;
}

PromoFile::Result PromoFile::Read(std::string_view text) {
  Result result;
  const auto fail = [&result](size_t position, std::string reason) {
    result.ok = false;
    result.products.clear();
    result.position = position;
    result.reason = std::move(reason);
    return result;
  };
  if (text.empty()) return fail(0, "the file is empty");
  if (text.size() > kMaxBytes) {
    return fail(0, "the file is over " + std::to_string(kMaxBytes) + " bytes");
  }
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t bar = text.find('|', start);
    // A closing bar adds an empty part: "gold|100|" gives three parts and is refused at position
    // 2.
    parts.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (parts.size() % 2 != 0) return fail(parts.size() - 1, "an id without a quantity");
  for (size_t i = 0; i < parts.size(); i += 2) {
    int64_t qt = 0;
    // Read as 64 bits, so that a number beyond int32_t is caught here and not cut by the cast
    // below.
    if (!ReadWhole(parts[i + 1], qt) || qt < INT32_MIN || qt > INT32_MAX) {
      return fail(i + 1, "the quantity is not a whole number");
    }
    result.products.push_back({std::string(parts[i]), static_cast<int32_t>(qt)});
  }
  // Every entry is read; the first bad one is the file's fault.
  result.ok = true;
  for (size_t k = 0; k < result.products.size() && result.ok; ++k) {
    std::string why;
    if (!Valid(result.products[k], &why)) {
      result.ok = false;
      // Counted in parts, not entries: a bad second entry has k = 1 and is reported at part 2, its
      // id.
      result.position = 2 * k;
      result.reason = "\"" + result.products[k].id.substr(0, 32) + "\": " + why;
    }
  }
  return result;
}
