#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/DateTime.h"
#include "services/EventDic.h"
#include "services/http/HttpBody.h"

namespace lantern {

/// Builds the headers of backend requests and the record of a feedback.
class NetWorkParam {
public:
    /// For the registration, which has no token yet.
    static NameValues KelportRequestHeader();
    /// Gives the headers of every other backend request, once the account token is settled. After a failed
    /// registration the session token is empty.
    static void KelportAccountTokenRequestHeader(std::function<void(const NameValues& headers)> callback);
    /// The device's identifiers as headers.
    static NameValues Header();

    /// The signed JSON text to post to `GameConfig::FEEDBACK_URL`.
    static std::string FeedBackParam(const std::string& email, const std::string& text,
                                     const std::vector<std::string>& links, const EventDic& extra);
    /// Whole seconds since the local time at which 1970 began in UTC.
    static std::int64_t ConvertDateTimeToLong(DateTime time);
};

}  // namespace lantern
