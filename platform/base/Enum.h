#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Parse.h"

namespace base {

// One member of an enumeration's name table.
struct EnumMember {
  int64_t value;
  std::string_view name;
};

// The text of an enumeration value: the name of the first member with that
// value, or the value in decimal when no member has it.
inline std::string EnumText(int64_t value, std::span<const EnumMember> members) {
  for (const EnumMember& member : members) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

template <typename E>
requires std::is_enum_v<E> std::string EnumText(E value, std::span<const EnumMember> members) {
  return EnumText(static_cast<int64_t>(value), members);
}

// The text of a value of a flags enumeration: a member's name when one has
// exactly the value; otherwise the names of the members that make it up, in
// increasing value, separated by ", ", taking the largest members first; the
// value in decimal when the members do not make it up exactly. Zero is the
// name of a zero member, or "0".
inline std::string FlagsText(int64_t value, std::span<const EnumMember> members) {
  for (const EnumMember& member : members) {
    if (member.value == value) return std::string(member.name);
  }
  if (value == 0) return "0";
  std::vector<EnumMember> sorted(members.begin(), members.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const EnumMember& a, const EnumMember& b) {
    return static_cast<uint64_t>(a.value) < static_cast<uint64_t>(b.value);
  });
  auto rest = static_cast<uint64_t>(value);
  std::vector<std::string_view> names;
  for (auto it = sorted.rbegin(); it != sorted.rend() && rest != 0; ++it) {
    const auto bits = static_cast<uint64_t>(it->value);
    if (bits != 0 && (rest & bits) == bits) {
      rest -= bits;
      names.push_back(it->name);
    }
  }
  if (rest != 0) return std::to_string(value);
  std::string text;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!text.empty()) text += ", ";
    text += *it;
  }
  return text;
}

template <typename E>
requires std::is_enum_v<E> std::string FlagsText(E value, std::span<const EnumMember> members) {
  return FlagsText(static_cast<int64_t>(value), members);
}

// Reads a member's name (as written, white space around allowed) or a number
// (any value, member or not, that the enumeration's type holds). Returns false and leaves `result`
// alone for anything else.
inline bool TryParseEnum(std::string_view text, std::span<const EnumMember> members,
                         int64_t& result) {
  std::string_view trimmed = text;
  auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!trimmed.empty() && white(trimmed.front())) trimmed.remove_prefix(1);
  while (!trimmed.empty() && white(trimmed.back())) trimmed.remove_suffix(1);
  if (trimmed.empty()) return false;
  const char first = trimmed.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+')
    return TryParseInt64(trimmed, result);
  for (const EnumMember& member : members) {
    if (member.name == trimmed) {
      result = member.value;
      return true;
    }
  }
  return false;
}

template <typename E>
requires std::is_enum_v<E>
bool TryParseEnum(std::string_view text, std::span<const EnumMember> members, E& result) {
  using Underlying = std::underlying_type_t<E>;
  int64_t value = 0;
  if (!TryParseEnum(text, members, value) || !std::in_range<Underlying>(value)) return false;
  result = static_cast<E>(static_cast<Underlying>(value));
  return true;
}

}  // namespace base
