/*
 * Plays the part of the outside services: it delivers pushes, attribution and a picked photo to
 * the game, and records what the game sends out. Incoming commands read their arguments, hand them
 * to a desktop service and run a frame. In the other direction, listeners on the service log and
 * on vibrations pass entries to the driver for `log`.
 */
#include <utility>

#include "core/util/Json.h"
#include "desktop/services/DesktopServices.h"
#include "desktop/services/ServiceLog.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace lantern {

namespace {

/// Stands where the file chooser would. The path may come before the game asks for it, or after.
struct Gallery {
    // Called both when the game asks and when a path arrives; whichever comes second brings the
    // answer.
    void AnswerIfReady() {
        if (!open || path.empty()) return;
        // Both members are cleared before the answer goes out, so if the game asks again while
        // receiving it, that new request is kept and waits for another path.
        open = false;
        DesktopUtility::AnswerPick(std::exchange(path, {}));
    }

    bool open = false;
    std::string path;
};

/// The members of a JSON object, each as text.
EventDic ReadTexts(Arguments& arguments) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the one check below covers both cases.
    const auto object = OrderedJson::parse(arguments.Text(), nullptr, false);
    if (!object.is_object()) throw Refusal("expected a JSON object");
    EventDic texts;
    // A string is taken without its quotes and anything else as JSON text: {"a": "x", "b": 3}
    // gives x and 3.
    for (const auto& [key, value] : object.items())
        texts.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
    return texts;
}

void Attribute(const EventDic& texts) {
    DesktopAttribution& service = DesktopServices::Instance().attribution;
    if (!service.Started()) throw Refusal("the attribution service has not started");
    const auto text = [&texts](const char* key) {
        // A missing key stays distinct from one whose text is empty.
        return texts.Find(key) ? std::optional(texts.Text(key)) : std::nullopt;
    };
    // The values go by position and share one type, so two in the wrong order would still compile.
    service.Deliver({text("trackerName"), text("trackerToken"), text("network"), text("campaign"), text("adgroup"),
                     text("creative"), text("clickLabel")});
}

/// Event analytics gets every event but the install, unconverted, so it speaks for all the services.
void RecordEvent(Driver& driver, const ServiceLog::Record& record) {
    if (record.call != ServiceLog::kEvent) return;
    if (record.service == ServiceLog::kSocial) driver.Record("social", record.name);
    // The install is let through by its name, whichever service logs it.
    if (record.service == ServiceLog::kEventAnalytics || record.name == "first_open") {
        driver.Record("analytics", {{"name", record.name}, {"params", record.params.ToJson()}});
    }
}

void AddGallery(Driver& driver) {
    DesktopServices::Instance().utility.gallery = [] {
        RunInstance<Gallery>().open = true;
        RunInstance<Gallery>().AnswerIfReady();
    };
    driver.Add("picture", [&driver](Arguments& arguments, Json&) {
        // A second path given before the game asks replaces the first.
        RunInstance<Gallery>().path = arguments.Text();
        RunInstance<Gallery>().AnswerIfReady();
        driver.Frame();
    });
}

}  // namespace

void AddServiceCommands(Driver& driver) {
    for (const bool hasNotification : {false, true}) {
        // One body serves both commands; the flag is copied into each handler, as the loop
        // variable does not outlive its round.
        driver.Add(hasNotification ? "notification" : "push", [&driver, hasNotification](Arguments& arguments, Json&) {
            DesktopServices::Instance().push.Deliver({hasNotification, ReadTexts(arguments)});
            driver.Frame();
        });
    }
    driver.Add("attribution", [&driver](Arguments& arguments, Json&) {
        Attribute(ReadTexts(arguments));
        driver.Frame();
    });
    AddGallery(driver);

    ServiceLog::Instance().Written.Add(Owner::Run(),
                                       [&driver](const ServiceLog::Record& record) { RecordEvent(driver, record); });
    DesktopServices::Instance().utility.Vibrated.Add(Owner::Run(), [&driver](int time, int effectType) {
        driver.Record("vibrations", {{"time", time}, {"effectType", effectType}});
    });
}

}  // namespace lantern
