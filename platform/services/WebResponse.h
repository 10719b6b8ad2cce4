#pragma once

#include <cstdint>
#include <string>

#include "platform/base/OrderedMap.h"

namespace services {

// What one web request brought back. Header names are upper-cased, in the order
// the final answer sent them; a header sent twice holds both values joined by ", ".
struct WebResponse {
  // The final answer's status code (after redirects); 0 when nothing answered.
  int32_t status = 0;
  std::string text;
  base::OrderedMap<std::string, std::string> headers;
  // Empty on success. Set when the transfer failed (no connection, certificate,
  // time-out...) and when the answer's status is not a success (2xx).
  std::string error;
};

}  // namespace services
