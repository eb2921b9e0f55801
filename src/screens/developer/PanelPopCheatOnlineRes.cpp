/*
 * Shows the stored data version above the online one, both read once when the panel opens, so a
 * later change needs a reopening.
 */
#include "screens/developer/PanelPopCheatOnlineRes.h"

#include "core/status/StatusUtil.h"
#include "services/packs/OnlineResUtil.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopCheatOnlineRes);

void PanelPopCheatOnlineRes::OnOpen() {
    WireClose([this] { CloseSelf(/*animation=*/false); });
    TxtLable->LocalizationText("本地版本：{0}\n线上版本：{1}", StatusUtil::DataVersion(),
                               OnlineResUtil::OnlineVersion());
}

}  // namespace lantern
