#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lantern {

struct PluginObject;

/// An argument or an answer of the ad plugin. The first alternative is null.
using PluginValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 std::shared_ptr<const PluginObject>>;
using PluginArguments = std::vector<PluginValue>;

struct PluginCall {
    std::string method;
    PluginArguments arguments;

    bool operator==(const PluginCall&) const = default;
};

/// An object of the plugin's side, as the recipe for it: its class, and the calls that fill it.
struct PluginObject {
    std::string className;
    std::vector<PluginCall> calls;
};

/// The ad plugin, which the app plugs into `Seam<AdPlugin>`. It takes calls by name, on the main thread. What takes
/// time it answers on a later frame, with a message to `JynSdkCallbacks`; docs/ads.md has the protocol.
class AdPlugin {
public:
    virtual ~AdPlugin() = default;
    /// Null for a method without an answer.
    virtual PluginValue Call(std::string_view method, const PluginArguments& arguments) = 0;
};

}  // namespace lantern
