#pragma once

#include <utility>

#include "services/EventDic.h"

namespace lantern {

/// The parameters of events that name just one thing.
struct AnalyticDicUtil {
    static EventDic Id(EventValue id) { return {{"id", std::move(id)}}; }
    static EventDic Theme(EventValue theme) { return {{"theme", std::move(theme)}}; }
};

}  // namespace lantern
