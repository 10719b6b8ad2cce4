#pragma once

#include <optional>

#include "platform/base/DateTime.h"

namespace Brumel {

// The outcome of a server-time request: whether a server's date was read, and
// that date (the device's local time when none was).
class ServerTimeResponse {
 public:
  explicit ServerTimeResponse(bool success, std::optional<base::DateTime> date = std::nullopt);

  bool success() const { return m_success; }
  base::DateTime date() const { return m_date; }

 private:
  bool m_success;
  base::DateTime m_date;
};

}  // namespace Brumel
