#pragma once

// Small widgets that only name their parts; whoever shows one fills it.

#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A power-up's icon in flight.
struct RTFlyProp : ViewController {
    Part<SceneObject> RT{this, "RT"};
    Part<ImgBase> ImgIcon{this, "ImgIcon"};
};

/// A small tile in flight.
struct SmallMahjongHolder : ViewController {
    Part<ImgBase> Mahjong{this, "Mahjong"};
};

/// Marks the label that shows the version.
struct TextVersion : ViewController {};

struct RankUp : Component {
    Part<ImgBase> ImgRankUpBg{this, "ImgRankUpBg"};
    Part<TextBase> TextRankUp{this, "TextRankUp"};
};

struct RankDown : Component {
    Part<ImgBase> ImgRankDownBg{this, "ImgRankDownBg"};
    Part<TextBase> TextRankDown{this, "TextRankDown"};
};

}  // namespace lantern
