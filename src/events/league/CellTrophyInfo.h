#pragma once

#include "ui/buttons/BtnBehaviour.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// The league's badge with its time left. No screen shows it while the league is dormant.
class CellTrophyInfo : public ViewController {
public:
    Part<TextBase> TextTime{this, "TextTime"};
    Part<BtnBehaviour> BtnPoint{this, "BtnPoint"};

    /// Takes the place and the time left from the league.
    void Init(int rankState);
    int RankState() const { return _rankState; }
    int RankIndex() const { return _rankIndex; }

private:
    int _rankState = 0;
    int _rankIndex = 0;
};

}  // namespace lantern
