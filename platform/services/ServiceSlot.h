#pragma once

#include <memory>
#include <utility>

#include "platform/engine/core/Runtime.h"

namespace services {

// One installed implementation of a service interface per runtime: the local one
// unless a test or a front end installs another. A fresh runtime starts with a
// fresh local service.
template <typename Interface>
struct ServiceSlot {
  std::unique_ptr<Interface> service;
};

template <typename Interface, typename Local>
Interface& CurrentService() {
  auto& slot = engine::Runtime::Current().Service<ServiceSlot<Interface>>();
  if (!slot.service) slot.service = std::make_unique<Local>();
  return *slot.service;
}

template <typename Interface>
void InstallService(std::unique_ptr<Interface> service) {
  engine::Runtime::Current().Service<ServiceSlot<Interface>>().service = std::move(service);
}

}  // namespace services
