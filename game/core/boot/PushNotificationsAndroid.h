#pragma once

#include "platform/engine/core/Behaviour.h"

// Stands where push notifications would be connected; none are. Scenes carry it, so the class
// must exist.
class PushNotificationsAndroid : public engine::Behaviour {
  ENGINE_COMPONENT(PushNotificationsAndroid, engine::Behaviour)
};
