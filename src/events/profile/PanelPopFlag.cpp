/*
 * Fills the picker with a cell for each offered flag and keeps the mark on the stored choice. A
 * tap on another flag goes from the cell to OnSelectFlag, which stores the id, moves the mark and
 * tells the listeners.
 */
#include "events/profile/PanelPopFlag.h"

#include "core/GEvents.h"
#include "core/pools/ObjectPoolName.h"
#include "core/sound/SoundUtil.h"
#include "core/status/StatusUtil.h"
#include "engine/motion/Timer.h"
#include "engine/resources/Resources.h"
#include "events/profile/Flags.h"
#include "ui/extensions/UIExtension.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopFlag);

void PanelPopFlag::OnOpen() {
    for (const FlagTemplate& flag : Flags::Offered()) AddCell(flag.id);
    WireClose();
    MarkCurrentFlag();
    After(this, 0.1, [this] { UIExtension::ScrollToTop(*ScrollView); });
}

void PanelPopFlag::AddCell(int id) {
    Ref<CellFlag>& cell = _dicCellFlag[id];
    // A cell is borrowed only while the map holds none for this id.
    if (!cell) cell = Ref(Borrow(ObjectPoolName::CELL_FLAG_POOL))->GetComponent<CellFlag>();
    cell->Object().SetParent(ScrollView->Content);
    cell->Object().SetScale(1);
    cell->SetData({Resources::LoadSprite(Flags::SpriteName(id))});
    Wire(cell->Btn, [this, id] {
        if (id == StatusUtil::HustleFlagId()) return;
        SoundUtil::PlaySound(GSoundKey::Eff_btn_click);
        OnSelectFlag(id);
    });
}

void PanelPopFlag::OnSelectFlag(int id) {
    // Stored first, because both MarkCurrentFlag and CellPlayerName read the id from StatusUtil.
    StatusUtil::SetHustleFlagId(id);
    MarkCurrentFlag();
    SoundUtil::PlaySound(GSoundKey::Eff_btn_click);
    Bus::Send<GEvent_Player_Flag_Change>();
}

void PanelPopFlag::MarkCurrentFlag() {
    for (const auto& [id, cell] : _dicCellFlag) cell->SetFlag(id == StatusUtil::HustleFlagId());
}

}  // namespace lantern
