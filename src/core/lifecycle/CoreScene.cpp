#include "core/lifecycle/CoreScene.h"

#include "core/config/TestManager.h"
#include "core/console/Log.h"
#include "core/lifecycle/LaunchManager.h"
#include "core/lifecycle/MonoService.h"

namespace lantern {

void PlaceCoreObjects() {
    SceneObject& switches = SceneObject::Create("TestManager");
    // First, so that the switches find it when they wake.
    switches.AddComponent<Log>();
    switches.AddComponent<TestManager>();
    SceneObject::Create("LaunchManager").AddComponent<LaunchManager>();
    SceneObject::Create("MonoService").AddComponent<MonoService>();
}

}  // namespace lantern
