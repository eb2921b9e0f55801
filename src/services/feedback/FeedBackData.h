#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/EventDic.h"

namespace lantern {

/// Where a feedback comes from.
enum class FeedBackEntry { RateUs, FeedBack };

/// One feedback, with what `NetWorkParam::FeedBackParam` needs to know of it.
struct FeedBackData {
    FeedBackData(FeedBackEntry source, EventDic info, std::string content)
        : FeedBackData(source, "", std::move(content), {}, std::move(info)) {}
    FeedBackData(FeedBackEntry source, std::string email, std::string content, std::vector<std::string> links,
                 EventDic info)
        : entry(source),
          emailtr(std::move(email)),
          contentStr(std::move(content)),
          lstUrl(std::move(links)),
          otherInfo(std::move(info)) {
        otherInfo.Set("feedback_type", static_cast<int>(entry));
    }

    FeedBackEntry entry;
    std::string emailtr;
    std::string contentStr;
    /// The links of the uploaded pictures.
    std::vector<std::string> lstUrl;
    EventDic otherInfo;
};

}  // namespace lantern
