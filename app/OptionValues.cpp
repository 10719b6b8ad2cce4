/*
 * Makes CLI11 validators that parse an option's text, check its range and rewrite it as plain
 * decimal. To CLI11 an empty result means success, and any other text is the error shown. One
 * phrase describing the range serves both the refusal and the option's help line.
 */
#include "app/OptionValues.h"

#include <utility>
#include <vector>

#include "platform/base/Parse.h"

namespace app {

namespace {

// Two names give "A or B", three give "A, B or C", and an empty table gives an empty text.
std::string MemberList(std::span<const base::EnumMember> members) {
  std::string text;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i > 0) text += i + 1 == members.size() ? " or " : ", ";
    text += members[i].name;
  }
  return text;
}

// Empty when `value` lies within the range, else why not.
std::string Check(int64_t value, int32_t min, int32_t max, const std::string& text,
                  const std::string& wanted) {
  if (value < min || value > max) return "'" + text + "' is not " + wanted;
  return {};
}

}  // namespace

std::string RangeText(int32_t min, int32_t max) {
  // The two extreme values stand for "no bound" and are never written out.
  if (min == kAnyLow && max == kAnyHigh) return "a whole number";
  if (max == kAnyHigh) return "a whole number from " + std::to_string(min);
  if (min == kAnyLow) return "a whole number up to " + std::to_string(max);
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

CLI::Validator WholeNumber(int32_t min, int32_t max) {
  const std::string wanted = RangeText(min, max);
  return CLI::Validator(
      [min, max, wanted](std::string& text) {
        int32_t value = 0;
        // Text that is no 32-bit number and a number outside the range are refused in the same
        // words.
        if (!base::TryParseInt32(text, value)) return "'" + text + "' is not " + wanted;
        std::string problem = Check(value, min, max, text, wanted);
        // Rewritten only on success, so a refusal quotes what was typed; " 12 " becomes "12".
        if (problem.empty()) text = std::to_string(value);
        return problem;
      },
      wanted);
}

CLI::Validator MemberOrNumber(std::span<const base::EnumMember> members, int32_t min, int32_t max) {
  const std::string wanted = RangeText(min, max) + ", or " + MemberList(members);
  // The table outlives every command line: it is the enumeration's own.
  return CLI::Validator(
      [members, min, max, wanted](std::string& text) {
        // 64 bits wide, so that a large value is compared with the bounds before it could be cut
        // to 32.
        int64_t value = 0;
        if (!base::TryParseEnum(text, members, value)) return "'" + text + "' is not " + wanted;
        std::string problem = Check(value, min, max, text, wanted);
        // Turns a member's name into its number, since the option's own conversion to an integer
        // would not understand the name.
        if (problem.empty()) text = std::to_string(value);
        return problem;
      },
      wanted);
}

CLI::Option* Within(CLI::Option* option, CLI::Validator range) {
  option->description(option->get_description() + " (" + range.get_description() + ")");
  // CLI11 shows a validator's description in the help as well, so it is cleared once copied;
  // otherwise the range would appear twice.
  range.description("");
  // Uses transform because check would discard the rewritten text.
  return option->transform(std::move(range));
}

}  // namespace app
