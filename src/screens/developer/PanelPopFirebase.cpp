#include "screens/developer/PanelPopFirebase.h"

#include "core/GEvents.h"
#include "services/remote/FirebaseService.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopFirebase);

void PanelPopFirebase::OnOpen() {
    WireClose([this] { CloseSelf(/*animation=*/false); });
    Listen<GEvent_Firebase_RemoteConfig_Fetched>(&PanelPopFirebase::Refresh);
    Refresh();
}

void PanelPopFirebase::Refresh() {
    const FirebaseService& remote = FirebaseService::Instance();
    TextFetchContent->LocalizationText(remote.IsFetchRemoteSuccess() ? "已经从远端拉取成功！" : "还未拉取到配置！");
    std::string lines;
    for (const std::string& key : remote.RemoteConfigKeys()) {
        lines += fmt::format("{}:{}\n", key, remote.GetStringRemoteConfig(key));
    }
    TextContent->LocalizationText(lines);
}

}  // namespace lantern
