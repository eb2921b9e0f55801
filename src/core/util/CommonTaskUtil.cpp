#include "core/util/CommonTaskUtil.h"

namespace lantern {

Task CommonTaskUtil::Delay(Owner /*owner*/, double seconds, Action action) {
    co_await lantern::Delay(seconds);
    if (action) action();
}

}  // namespace lantern
