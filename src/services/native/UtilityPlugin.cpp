/*
 * Posts a plugin's message to the dispatcher and delivers it by object name, keeping its own
 * copies of the texts until then.
 */
#include "services/native/UtilityPlugin.h"

#include "engine/host/Dispatcher.h"
#include "engine/scene/Scene.h"

namespace lantern {

void SendNativeMessage(std::string objectName, std::string method, std::string argument) {
    Dispatcher::Instance().Post(
        Owner::Run(), [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
            // The receiver is looked up on delivery, so it may be created after the message is
            // sent.
            SceneObject* receiver = Scene::Instance().Root().Find(objectName);
            if (!receiver || !receiver->SendMessage(method, argument)) {
                Logger::Warning("[Native] {} has no receiver for {}", objectName, method);
            }
        });
}

}  // namespace lantern
