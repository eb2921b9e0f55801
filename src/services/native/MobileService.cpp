/*
 * Init copies the device identifiers from the platform layer, replacing earlier values.
 */
#include "services/native/MobileService.h"

#include "services/native/PlatformUtil.h"

namespace lantern {

void MobileService::Init() {
    UUID = PlatformUtil::GetUUIDInKeychain();
    IDFV = PlatformUtil::GetIDFV();
}

}  // namespace lantern
