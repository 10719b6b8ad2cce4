#pragma once

#include <string_view>

#include "platform/base/DateTime.h"

namespace base {

// The dates of web headers, in the three forms that a recipient has to accept:
//   IMF-fixdate  "Sun, 06 Nov 1994 08:49:37 GMT"
//   RFC 850      "Sunday, 06-Nov-94 08:49:37 GMT"
//   asctime      "Sun Nov  6 08:49:37 1994"
// Names are matched as written (case-sensitive), white space only around the
// whole text. The weekday has to match the date. The two-digit year of the
// RFC 850 form is read as the most recent year with those last two digits that
// is not more than 50 years after the current calendar's UTC year. A leap
// second (:60) cannot be held by DateTime and fails.
class WebDate {
 public:
  // On success `result` is the moment in UTC, Kind Utc; on failure it is untouched.
  static bool TryParse(std::string_view text, DateTime& result);
};

}  // namespace base
