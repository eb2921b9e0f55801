#include "screens/developer/PanelPopFirebase.h"

#include "core/GEvents.h"
#include "engine/scene/LayoutPass.h"
#include "services/remote/FirebaseService.h"
#include "ui/widgets/TextCut.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopFirebase);

void PanelPopFirebase::OnOpen() {
    WireClose([this] { CloseSelf(/*animation=*/false); });
    Listen<GEvent_Firebase_RemoteConfig_Fetched>(&PanelPopFirebase::Refresh);
    Refresh();
}

// A remote value may hold a megabyte. Each line is cut where the list's view ends, so that such a value costs no more
// than a view of it, and the keys after it still show.
void PanelPopFirebase::Refresh() {
    const FirebaseService& remote = FirebaseService::Instance();
    TextFetchContent->LocalizationText(remote.IsFetchRemoteSuccess() ? "已经从远端拉取成功！" : "还未拉取到配置！");
    const Rect box = LineBox();
    std::string lines;
    for (const std::string& key : remote.RemoteConfigKeys()) {
        lines += ShownInBox(fmt::format("{}:{}", key, remote.GetStringRemoteConfig(key)), TextContent->Style(), box);
        lines += '\n';
    }
    TextContent->LocalizationText(lines);
}

Rect PanelPopFirebase::LineBox() {
    SceneObject& content = *ScrollContent->Content;
    LayoutPass::RebuildNow(content);
    return {{0, 0}, {TextContent->Object().LocalRect().Width(), content.Parent()->LocalRect().Height()}};
}

}  // namespace lantern
