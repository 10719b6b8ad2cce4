#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "platform/base/Enum.h"

namespace app {

// Readers of option values that keep each value within the range declared with
// its option. Numbers are read by the game's own rules (decimal, white space
// around allowed) and handed on in plain decimal, so the option's own
// conversion never sees another base. Each describes its range; `Within`
// puts it on the option.

constexpr int32_t kAnyLow = std::numeric_limits<int32_t>::min();
constexpr int32_t kAnyHigh = std::numeric_limits<int32_t>::max();

// "a whole number", "a whole number from 1", "a whole number up to 1000",
// "a whole number from 0 to 100".
std::string RangeText(int32_t min, int32_t max);

// A whole number from `min` to `max`.
CLI::Validator WholeNumber(int32_t min = kAnyLow, int32_t max = kAnyHigh);

// The name of one of `members` (as written), or a whole number from `min` to
// `max`, which need not be a member's value.
CLI::Validator MemberOrNumber(std::span<const base::EnumMember> members, int32_t min, int32_t max);

// The same for the members of the enumeration E.
template <typename E>
CLI::Validator MemberOrNumber(int32_t min, int32_t max) {
  return MemberOrNumber(EnumMembers(E{}), min, max);
}

// Reads `option`'s values through `range` and adds the range to its help line.
CLI::Option* Within(CLI::Option* option, CLI::Validator range);

}  // namespace app
