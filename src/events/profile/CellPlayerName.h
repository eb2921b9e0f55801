#pragma once

#include "engine/controls/InputField.h"
#include "ui/buttons/BtnBehaviour.h"
#include "ui/panels/ViewController.h"

namespace lantern {

/// The player's name, to edit in place, and their flag, which opens the flag picker.
class CellPlayerName : public ViewController {
public:
    Part<InputField> InputFieldPlayerName{this, "InputFieldPlayerName"};
    Part<BtnBehaviour> BtnFalg{this, "BtnFalg"};
    Part<Image> ImgFalg{this, "ImgFalg"};
    /// A pencil that does what a tap on the name does.
    Part<BtnBehaviour> BtnEdit{this, "BtnEdit"};

protected:
    void Start() override;

private:
    void ShowFlag();
    void OnNameTyped(std::string name);
    void OnNameEdited(const std::string& name);
};

}  // namespace lantern
