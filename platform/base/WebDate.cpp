/*
 * Reads an HTTP date in any of its three layouts into a UTC DateTime. TryParse trims the text and
 * offers it to one reader per layout until one matches. The readers check only the shape, moving a
 * TextCursor through the text and filling a Fields; TryParse then checks the ranges and the
 * weekday for all of them. The result is written only after every check has passed.
 */
#include "platform/base/WebDate.h"

#include <array>

#include "platform/base/TextCursor.h"

namespace base {

namespace {

using detail::TextCursor;

// In DayOfWeek order, Sunday first.
constexpr std::array<std::string_view, 7> kShortDays = {"Sun", "Mon", "Tue", "Wed",
                                                        "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Returns the index of the first name found at the cursor, or -1 with the cursor unmoved. Matching
// is case-sensitive and by prefix, so "Sun" also matches the start of "Sunday"; the separator the
// caller expects next is what rejects that.
template <std::size_t N>
int EatName(TextCursor& cursor, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (cursor.EatWord(names[i])) return static_cast<int>(i);
  }
  return -1;
}

// Raw values as read, not yet range-checked. `weekday` is an index from 0 for Sunday, and `month`
// runs from 1, with 0 for none.
struct Fields {
  int weekday = -1;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Takes exactly two digits for each part and leaves their ranges to TryParse, so "99:99:99" passes
// here. On failure the cursor may have moved and some fields may be set.
bool ReadTimeOfDay(TextCursor& cursor, Fields& fields) {
  return cursor.ReadDigits(2, 2, fields.hour) && cursor.Eat(':') &&
         cursor.ReadDigits(2, 2, fields.minute) && cursor.Eat(':') &&
         cursor.ReadDigits(2, 2, fields.second);
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool ReadFixdate(std::string_view text, Fields& fields) {
  TextCursor cursor(text);
  // Clears whatever an earlier reader left behind when it failed partway.
  fields = Fields{};
  fields.weekday = EatName(cursor, kShortDays);
  if (fields.weekday < 0 || !cursor.Eat(',') || !cursor.Eat(' ') ||
      !cursor.ReadDigits(2, 2, fields.day) || !cursor.Eat(' ')) {
    return false;
  }
  // EatName's -1 becomes 0 here, so one test for a positive month catches an unknown name.
  fields.month = EatName(cursor, kMonths) + 1;
  // The AtEnd check at the close refuses trailing text, such as an offset after "GMT".
  return fields.month > 0 && cursor.Eat(' ') && cursor.ReadDigits(4, 4, fields.year) &&
         cursor.Eat(' ') && ReadTimeOfDay(cursor, fields) && cursor.Eat(' ') &&
         cursor.EatWord("GMT") && cursor.AtEnd();
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
bool ReadRfc850(std::string_view text, Fields& fields) {
  TextCursor cursor(text);
  fields = Fields{};
  fields.weekday = EatName(cursor, kLongDays);
  if (fields.weekday < 0 || !cursor.Eat(',') || !cursor.Eat(' ') ||
      !cursor.ReadDigits(2, 2, fields.day) || !cursor.Eat('-')) {
    return false;
  }
  fields.month = EatName(cursor, kMonths) + 1;
  int twoDigitYear = 0;
  if (fields.month <= 0 || !cursor.Eat('-') || !cursor.ReadDigits(2, 2, twoDigitYear) ||
      !cursor.Eat(' ') || !ReadTimeOfDay(cursor, fields) || !cursor.Eat(' ') ||
      !cursor.EatWord("GMT") || !cursor.AtEnd()) {
    return false;
  }
  // The most recent year with these two last digits that is not more than
  // 50 years ahead of now.
  const int currentYear = DateTime::UtcNow().Year();
  int year = currentYear - currentYear % 100 + twoDigitYear;
  if (year > currentYear + 50) year -= 100;
  fields.year = year;
  return true;
}

// "Sun Nov  6 08:49:37 1994"
bool ReadAsctime(std::string_view text, Fields& fields) {
  TextCursor cursor(text);
  fields = Fields{};
  fields.weekday = EatName(cursor, kShortDays);
  if (fields.weekday < 0 || !cursor.Eat(' ')) return false;
  fields.month = EatName(cursor, kMonths) + 1;
  if (fields.month <= 0 || !cursor.Eat(' ')) return false;
  // The day is two digits, or a blank and one digit.
  if (cursor.Eat(' ')) {
    // A padded day takes one digit only: in "Nov  6" the first blank was the separator and the
    // second the padding. "Nov 16" goes to the other branch.
    if (!cursor.ReadDigits(1, 1, fields.day)) return false;
  } else if (!cursor.ReadDigits(2, 2, fields.day)) {
    return false;
  }
  return cursor.Eat(' ') && ReadTimeOfDay(cursor, fields) && cursor.Eat(' ') &&
         cursor.ReadDigits(4, 4, fields.year) && cursor.AtEnd();
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

bool WebDate::TryParse(std::string_view text, DateTime& result) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);

  Fields fields;
  // Order does not affect the outcome, since a text matches at most one layout: a comma follows
  // the short day name in the first, the long name in the second, and a blank the short name in
  // the third.
  if (!ReadFixdate(text, fields) && !ReadRfc850(text, fields) && !ReadAsctime(text, fields))
    return false;
  // The year is tested before DaysInMonth is called, and the readers have already held the month
  // to 1 to 12. Second 60 is refused, so a leap second does not parse.
  if (fields.year < 1 || fields.year > 9999 || fields.day < 1 ||
      fields.day > DateTime::DaysInMonth(fields.year, fields.month) || fields.hour > 23 ||
      fields.minute > 59 || fields.second > 59) {
    return false;
  }
  const DateTime parsed(fields.year, fields.month, fields.day, fields.hour, fields.minute,
                        fields.second, DateTimeKind::Utc);
  // The stated weekday must agree with the date: 6 November 1994 was a Sunday, so "Mon, 06 Nov
  // 1994 08:49:37 GMT" fails.
  if (static_cast<int>(parsed.DayOfWeek()) != fields.weekday) return false;
  result = parsed;
  return true;
}

}  // namespace base
