/*
 * Registers an empty component so that scenes can carry it.
 */
#include "game/core/boot/PushNotificationsAndroid.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PushNotificationsAndroid);
