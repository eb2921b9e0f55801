#pragma once

#include <map>
#include <set>
#include <utility>

#include "ads/bridge/JynSdkAndroid.h"
#include "ads/bridge/JynSdkCallbacks.h"
#include "support/UiTest.h"

namespace lantern {

/// A plugin that writes down what it is told, answers what the test says, and sends no message by itself.
class ScriptedPlugin : public AdPlugin {
public:
    PluginValue Call(std::string_view method, const PluginArguments& arguments) override {
        const bool asksReady = method.ends_with("Ready");
        const bool asksRemote = method.starts_with("getRc");
        if (asksReady) return ready.contains(std::get<std::string>(arguments[0]));
        if (asksRemote) return AnswerTo(std::get<std::string>(arguments[0]), arguments[1]);
        _calls.push_back(Spell({std::string(method), arguments}));
        return AnswerTo(std::string(method), JynSdkEditor::Plugin().Call(method, arguments));
    }

    /// The calls since the last time, such as "loadRv(id, null, false)", without the questions on units and switches.
    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

    /// By method name, or by remote key.
    std::map<std::string, PluginValue> answers;
    std::set<std::string> ready;

private:
    PluginValue AnswerTo(const std::string& name, const PluginValue& otherwise) const {
        return answers.contains(name) ? answers.at(name) : otherwise;
    }

    static std::string Spell(const PluginCall& call) {
        std::string text;
        for (const PluginValue& argument : call.arguments) {
            text += (text.empty() ? "" : ", ") + std::visit([](const auto& value) { return Word(value); }, argument);
        }
        return call.method + "(" + text + ")";
    }
    static std::string Word(const auto& value) { return fmt::format("{}", value); }
    static std::string Word(std::monostate) { return "null"; }
    static std::string Word(const std::shared_ptr<const PluginObject>& object) {
        std::string text = object->className;
        for (const PluginCall& call : object->calls) text += "." + Spell(call);
        return text;
    }

    std::vector<std::string> _calls;
};

/// The real bridge and receiver in front of a scripted plugin. The units are B, I and R, and B2, I2 and R2.
class AdsTest : public UiTest {
protected:
    using Calls = std::vector<std::string>;

    AdsTest() {
        auto& ids = RunInstance<Settings>();
        std::tie(ids.bannerUnit, ids.interstitialUnit, ids.rewardedUnit) = std::tuple("B", "I", "R");
        std::tie(ids.secondBannerUnit, ids.secondInterstitialUnit, ids.secondRewardedUnit) =
            std::tuple("B2", "I2", "R2");
    }

    /// The message "On" + `what` + "Callback", with every member that any type needs.
    static void Hear(std::string_view what, std::string_view id = "") {
        JynSdkCallbacks::OnJynCallback(fmt::format(
            R"({{"type": "On{}Callback", "ad_id": "{}", "error": "e", "reward_label": "l", "reward_amount": 1}})", what,
            id));
    }

    ScriptedPlugin& plugin = Seam<AdPlugin>::Plug<ScriptedPlugin>();
};

}  // namespace lantern
