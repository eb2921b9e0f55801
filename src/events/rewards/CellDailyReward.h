#pragma once

#include <string>

#include "engine/host/Signal.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/ImgLightCircle.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// One day of the login calendar, with its coins.
class CellDailyReward : public ViewController {
public:
    /// A day that is past, today, or one to come.
    enum class Type { None, Checked, Checking, UnCheck };

    Part<ImgBase> ImgChecking{this, "ImgChecking"};
    Part<ImgBase> ImgChecked{this, "ImgChecked"};
    Part<ImgBase> ImgMask{this, "ImgMask"};
    Part<TextBase> TextTitle{this, "TextTitle"};
    Part<TextBase> TextContent{this, "TextContent"};
    Part<lantern::ImgLightCircle> ImgLightCircle{this, "ImgLightCircle"};

    void InitData(const std::string& dayStr, int count);
    Type CheckType() const { return _checkType; }
    void SetCheckType(Type type);
    /// Stamps the tick onto it, with input blocked meanwhile. The cell must lie in a panel.
    void CheckAni(Action callback);

private:
    void RefreshUI();

    Type _checkType = Type::None;
};

}  // namespace lantern
