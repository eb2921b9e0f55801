/*
 * Holds one on/off switch per ad format, set through a chain of builder calls and read-only
 * afterwards. A switch that is never mentioned stays on, so
 * `Builder().BannerEnabled(false).Build()` turns off banners and leaves the other four formats on.
 */
#pragma once

namespace lantern {

/// The five switches with which remote configuration can turn an ad format off. Made by its `Builder`.
class JynEnabledAdFormats {
public:
    // Only declared here, because it holds a `JynEnabledAdFormats` by value and that type is not
    // complete until its own class ends.
    class Builder;

    bool IsBannerEnabled() const { return _banner; }
    bool IsMRecEnabled() const { return _mrec; }
    bool IsInterEnabled() const { return _inter; }
    bool IsOpenEnabled() const { return _open; }
    bool IsRewardedEnabled() const { return _rewarded; }
    bool IsAnyEnabled() const { return _banner || _mrec || _inter || _open || _rewarded; }

private:
    JynEnabledAdFormats() = default;

    bool _banner = true;
    bool _mrec = true;
    bool _inter = true;
    bool _open = true;
    bool _rewarded = true;
};

/// Starts with every switch on.
class JynEnabledAdFormats::Builder {
public:
    Builder& BannerEnabled(bool enabled) { return Set(_formats._banner, enabled); }
    Builder& MRecEnabled(bool enabled) { return Set(_formats._mrec, enabled); }
    Builder& InterEnabled(bool enabled) { return Set(_formats._inter, enabled); }
    Builder& RewardedEnabled(bool enabled) { return Set(_formats._rewarded, enabled); }
    Builder& OpenEnabled(bool enabled) { return Set(_formats._open, enabled); }

    // Returns a copy, so later calls on the builder do not change a set already built.
    JynEnabledAdFormats Build() const { return _formats; }

private:
    Builder& Set(bool& field, bool enabled) {
        field = enabled;
        return *this;
    }

    JynEnabledAdFormats _formats;
};

}  // namespace lantern
