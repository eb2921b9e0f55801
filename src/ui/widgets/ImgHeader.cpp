#include "ui/widgets/ImgHeader.h"

namespace lantern {

LANTERN_COMPONENT(ImgHeader);

}  // namespace lantern
