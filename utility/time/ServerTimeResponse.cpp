/*
 * Builds a time answer whose date can be read even after failure.
 */
#include "utility/time/ServerTimeResponse.h"

namespace Brumel {

ServerTimeResponse::ServerTimeResponse(bool success, std::optional<base::DateTime> date)
    : m_success(success), m_date(success && date.has_value() ? *date : base::DateTime::Now()) {}

}  // namespace Brumel
