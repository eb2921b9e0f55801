#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollView.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// A scrolling text field for a long message. An invisible mirror of the text gives the scroll content its height.
class MessageBox : public ViewController {
public:
    Part<ScrollView> ScrollInputContent{this, "ScrollInputContent"};
    Part<Button> Viewport{this, "Viewport"};
    Part<InputField> InputContent{this, "InputContent"};
    Part<TextBase> TextContentBg{this, "TextContentBg"};

    const std::string& Message() const { return InputContent->GetText(); }

protected:
    void Awake() override;

private:
    void Follow(const std::string& text);
};

}  // namespace lantern
