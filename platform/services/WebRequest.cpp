#include "platform/services/WebRequest.h"

#include <utility>

#include "platform/services/WebRequestService.h"

namespace services {

WebRequest::WebRequest(std::string url, double timeoutSeconds)
    : state_(WebRequestService::Current().Start(std::move(url), timeoutSeconds)) {}

engine::WaitUntil WebRequest::Wait() const {
  // The wait keeps the state alive itself, whatever becomes of this object.
  return engine::WaitUntil{[state = state_] { return state->done; }};
}

}  // namespace services
