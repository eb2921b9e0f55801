#pragma once

#include "core/tables/Templates.h"
#include "engine/controls/Slider.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

class Image;

/// Shows a daily task after a win: what it asks, a bar with a segment for each step, and the box at its end.
class TaskCard : public ViewController {
public:
    Part<lantern::Animation> Animation{this, "Animation"};
    Part<Image> ImgGiftBox{this, "ImgGiftBox"};
    Part<Slider> GiftBoxProgressBar{this, "GiftBoxProgressBar"};
    Part<TextBase> TextProgressCount{this, "TextProgressCount"};
    /// Beside the tile of a task of pairs.
    Part<TextBase> TextProgress{this, "TextProgress"};
    /// For every other task.
    Part<TextBase> TextProgressSingle{this, "TextProgressSingle"};
    Part<SceneObject> ImgTileBg{this, "ImgTileBg"};
    Part<Image> ImgTile{this, "ImgTile"};
    /// Its children are the segments, each with its fill as its first child.
    Part<SceneObject> RTProgressBar{this, "RTProgressBar"};
    Part<SceneObject> ImageMiddle{this, "ImageMiddle"};

    /// Shows the task at `count`. With `holdLastStep` the last segment earned stays empty, for `FillLastStep`.
    void RefreshGift(const DailytaskTemplate& task, int count, bool holdLastStep);
    Tween FillLastStep();

    void CheckLayout() const override;

private:
    void RefreshWording(const DailytaskTemplate& task);
    void RefreshProgressBar(int filled, int total);
    Image& FillOf(int segment) const;

    int _lastStep = 0;
};

}  // namespace lantern
