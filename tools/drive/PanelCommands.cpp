/*
 * Opens panels, toasts and layouts on request, and reports what is open and which texts show.
 * `open` looks for a prepared sample first and falls back to pushing the panel by its name. The
 * commands that show something run a frame afterwards, so a following `state` sees the result. The
 * report adds to the arrays that the driver has put into the fresh state.
 */
#include <chrono>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/OnScreen.h"
#include "drive/PanelSamples.h"
#include "engine/resources/Layout.h"
#include "engine/resources/Resources.h"
#include "ui/panels/UIKit.h"
#include "ui/toasts/ImgLoading.h"
#include "ui/toasts/ImgToast.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

namespace {

/// A layout is text of some kilobytes.
constexpr std::size_t kLargestLayoutFile = std::size_t{1} << 20;

/// Answers how long the sample's own set-up took, which a player would never wait for.
void Open(const std::string& panel, const std::string& variant, Json& answer) {
    for (const PanelSample& sample : PanelSamples::All()) {
        // Without a variant the first sample of the panel matches; with one, both words must.
        if (sample.panel != panel || (!variant.empty() && sample.variant != variant)) continue;
        const auto start = std::chrono::steady_clock::now();
        // Inside the measured time the sample only prepares; the opening itself waits in `push`,
        // which runs after the clock has been read.
        const std::function<void()> push = sample.prepare();
        answer["setUpMs"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return push();
    }
    // Reached when no sample matched. A variant that was asked for is refused, not replaced by a
    // bare panel.
    if (!variant.empty()) throw Refusal(fmt::format("{} has no sample \"{}\"", panel, variant));
    // Makes a component just to learn whether the name stands for a panel; an unknown name or
    // another kind of component is refused before anything is pushed.
    if (!dynamic_cast<UIPanel*>(ComponentTypes::Make(panel).get())) throw Refusal("there is no panel " + panel);
    UIController::TopController().PushPanel(panel);
}

void Toast(const std::string& text) {
    const auto key = FindLanguageKey(text);
    ToastManager::Instance().ShowToast(key ? TextData::Of(*key) : TextData::Of(text));
}

/// `layout` is a shipped layout's name, or the path of a file.
void Show(const std::string& layout) {
    // A file is registered under its own path, so the next line finds it by the same string. If
    // nothing is read, the string is taken as the name of a known layout.
    if (const auto xml = ReadFile(layout, kLargestLayoutFile)) Resources::AddLayout(layout, *xml);
    if (SceneObject* shown = Instantiate(layout, &UIKit::Root().Object())) {
        UIKit::SetSortingOrder(*shown, SortingBase(UILevel::Guide));
    }
}

void ReportTextsOf(const Component* holder, const OnScreen& onScreen, Json& texts) {
    // There may be no open panel, toast or loading sign; then nothing is added.
    if (!holder) return;
    for (Text* text : holder->Object().GetComponentsInChildren<Text>()) {
        // Text that is clipped away entirely is still listed, with `cut` true or a rectangle of
        // zeros to tell it apart.
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        auto* fitted = dynamic_cast<ShrinkText*>(text);
        texts.push_back({{"name", text->Object().Name()},
                         {"text", fitted ? fitted->ShownText() : text->GetText()},
                         {"cut", IsCut(*text, onScreen)},
                         {"rect", RectToJson(onScreen.Visible(*text))}});
    }
}

void ReportPanels(Json& state) {
    for (const UIPanel* panel : UIKit::GetOpenPanels()) state["panels"].push_back(ComponentTypes::NameOf(*panel));
    state["blocked"] = !UIKit::IsPointEnabled();
    const OnScreen onScreen;
    // Texts come from the top panel alone, so a panel beneath it appears in `panels` without its
    // texts.
    ReportTextsOf(UIKit::GetTopPanel(), onScreen, state["texts"]);
    ReportTextsOf(ToastManager::Instance().Toast(), onScreen, state["texts"]);
    ReportTextsOf(ToastManager::Instance().Loading(), onScreen, state["texts"]);
}

}  // namespace

void AddPanelCommands(Driver& driver) {
    driver.Add("open", [&driver](Arguments& arguments, Json& answer) {
        const std::string panel = arguments.Word();
        Open(panel, arguments.Empty() ? "" : arguments.Word(), answer);
        driver.Frame();
    });
    driver.Add("samples", [](Arguments&, Json& answer) {
        answer["samples"] = Json::array();
        for (const PanelSample& sample : PanelSamples::All()) {
            answer["samples"].push_back({{"panel", sample.panel}, {"variant", sample.variant}});
        }
    });
    driver.Add("toast", [&driver](Arguments& arguments, Json&) {
        Toast(arguments.Text());
        driver.Frame();
    });
    driver.Add("show", [&driver](Arguments& arguments, Json&) {
        Show(arguments.Text());
        driver.Frame();
    });
    driver.AddToState(ReportPanels);
}

}  // namespace lantern
