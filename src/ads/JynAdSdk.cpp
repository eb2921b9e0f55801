/*
 * Takes the mediation from `JynAdHandler`, and sets the debug state of wrapper and plugin
 * together.
 */
#include "ads/JynAdSdk.h"

#include "ads/bridge/JynLogger.h"
#include "ads/units/JynAdHandler.h"

namespace lantern {

Mediation JynAdSdk::GetMediation() {
    return JynAdHandler::Instance().CurrentMediation();
}

void JynAdSdk::EnableDebug(bool enable) {
    JynLogger::SetLogEnabled(enable);
    JynSdkBridge::EnableDebug(enable);
}

}  // namespace lantern
