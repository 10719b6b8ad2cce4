/*
 * Names LocalNativeDevice as the type behind the NativeDevice slot and reads the API level setting
 * once, in the constructor; later changes go through set_apiLevel.
 */
#include "platform/services/native/LocalNativeDevice.h"

#include <utility>

#include "platform/services/ServiceSlot.h"
#include "platform/services/SettingValue.h"

namespace services {

NativeDevice& NativeDevice::Current() {
  return CurrentService<NativeDevice, LocalNativeDevice>();
}

void NativeDevice::Install(std::unique_ptr<NativeDevice> service) {
  InstallService<NativeDevice>(std::move(service));
}

LocalNativeDevice::LocalNativeDevice() : apiLevel_(IntSetting("native_api_level", 30, 1, 1000)) {}

}  // namespace services
