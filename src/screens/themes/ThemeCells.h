#pragma once

// The two pooled cells of a theme grid.

#include "board/themes/CellTheme.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

struct CellBGThemeData : CellThemeData {};
struct CellFrontThemeData : CellThemeData {};

/// What both cells show around their picture: the name or the lock, and the mark of the chosen theme.
class CaptionedThemeCell : public Component {
public:
    Part<Button> Btn{this, "Btn"};
    Part<TextBase> TxtLock{this, "TxtLock"};
    Part<TextBase> TxtName{this, "TxtName"};
    Part<SceneObject> ImgSelect{this, "ImgSelect"};
    Part<SceneObject> ImgLock{this, "ImgLock"};
    Part<SceneObject> ImgSelectMask{this, "ImgSelectMask"};
    Part<SceneObject> ImgState{this, "ImgState"};

    Button& GetBtn() const { return *Btn; }
    void RefreshSelect(int markedId);

protected:
    /// Without `captioned` it shows neither the name nor the lock.
    void Adopt(const CellThemeData& data, bool captioned);

private:
    int _id = 0;
    bool _isUnlock = false;
};

/// A theme of any kind.
class CellBGTheme : public CaptionedThemeCell {
public:
    Part<Image> ImgFrontThumbnail{this, "ImgFrontThumbnail"};
    Part<Image> ImgMagicTileThumbnail{this, "ImgMagicTileThumbnail"};
    Part<Image> ImgMagicValueThumbnail{this, "ImgMagicValueThumbnail"};
    Part<Image> ImgBGThumbnail{this, "ImgBGThumbnail"};
    Part<TextBase> TxtLeftTime{this, "TxtLeftTime"};

    void SetData(const CellBGThemeData& data);
};

/// A face theme. No screen uses it at present.
class CellFrontTheme : public CaptionedThemeCell {
public:
    Part<Image> ImgThumbnail{this, "ImgThumbnail"};

    void SetData(const CellFrontThemeData& data);
};

}  // namespace lantern
