#pragma once

#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// The curtain that covers the game while an app-open ad is on its way, from the layout "imgpreload". It keeps the
/// banner hidden and removes itself when an interstitial has closed.
class ImgPreload : public ViewController {
public:
    static constexpr const char* StrLoading = "Loading";
    static constexpr float LoadingDotInterval = 0.5f;
    static constexpr int MaxLoadingDotCount = 3;

    Part<TextBase> TextVersion{this, "TextVersion"};

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshText();
    void Close();

    float _loadingDotTimer = 0;
    int _loadingDotCount = 0;
};

}  // namespace lantern
