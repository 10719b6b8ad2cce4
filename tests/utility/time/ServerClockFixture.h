/*
 * Sends web requests to a fake transport, so that tests of server time decide what each address
 * answers, with what status and after how many frames.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequestService.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/time/ServerTimeResponse.h"
#include "utility/time/TimeU.h"

namespace utility_test {

// A runtime whose web requests go to the fake transport.
class ServerClockFixture : public testing_support::RuntimeFixture {
 protected:
  ServerClockFixture() {
    auto transport = std::make_unique<services::FakeWebTransport>();
    // Taken before the move, which leaves transport empty. The service owns the object from then
    // on, and fake_ is only a plain pointer to it.
    fake_ = transport.get();
    services::WebRequestService::Current().set_transport(std::move(transport));
  }

  // With delayFrames at 0 the answer arrives within the first frame stepped.
  void AnswerDate(const std::string& url, const std::string& date, int32_t status = 200,
                  int32_t delayFrames = 0) {
    services::WebResponse response;
    response.status = status;
    response.headers.insert("DATE", date);
    fake_->Answer(url, response, delayFrames);
  }

  static std::string First() { return Brumel::TimeU::firstDefaultUrl(); }
  static std::string Second() { return Brumel::TimeU::secondDefaultUrl(); }

  services::FakeWebTransport* fake_ = nullptr;
};

}  // namespace utility_test
