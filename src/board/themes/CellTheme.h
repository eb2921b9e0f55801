#pragma once

#include "core/config/GEnum.h"
#include "engine/controls/Button.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextData.h"

namespace lantern {

/// What a cell shows of one theme.
struct CellThemeData {
    int Id = 0;
    GEnum::Prop PropType = GEnum::Prop::None;
    SpriteRef AssetThumbnail;
    /// The plate behind a magic tile's face.
    SpriteRef AssetBGThumbnail;
    TextData ThemeName;
    TextData LockDes;
    bool IsUnlock = false;
};

/// A theme's preview, marked as locked or in use. Its layout is "celltheme".
class CellTheme : public ViewController {
public:
    enum class Type { None, Lock, Unlock, Selecting };

    Part<ImgBase> ImgPreload{this, "ImgPreload"};
    Part<ImgBase> ImgBorder{this, "ImgBorder"};
    Part<ImgBase> ImgSelect{this, "ImgSelect"};
    Part<ImgBase> ImgLockBg{this, "ImgLockBg"};
    Part<Button> Btn{this, "Btn"};

    Type CheckType() const { return _checkType; }
    void SetCheckType(Type type);

private:
    Type _checkType = Type::None;
};

}  // namespace lantern
