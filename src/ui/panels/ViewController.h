#pragma once

#include "engine/scene/Part.h"

namespace lantern {

/// The base of cells and small widgets: a component with named parts that can be shown and hidden.
class ViewController : public Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

}  // namespace lantern
