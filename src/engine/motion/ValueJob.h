#pragma once

#include <optional>
#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenJob.h"

namespace lantern {

/// A tween of one value of up to four floats.
class ValueJob final : public TweenJob {
public:
    enum class Mode {
        Absolute,
        Relative,
        Additive,
        /// An offset from the value, which anything else may set anew meanwhile.
        Overlay,
    };

    struct Property {
        std::string_view name;
        std::function<Vec4()> get;
        std::function<void(Vec4)> set;
    };
    /// The value at `progress`, for a way from `start` that is not a straight line.
    using Shape = std::function<Vec4(Vec4 start, float progress)>;

    ValueJob(const Owner& owner, Property property, Vec4 to, double seconds);
    static Tween Start(std::shared_ptr<ValueJob> job) { return Tween(std::move(job)); }

    Mode mode = Mode::Absolute;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;
    Shape shape;

    void SetFrom(Vec4 from);
    /// Takes back the early showing of a start value.
    void HideFrom();
    bool SharesPropertyWith(const ValueJob& other) const;

private:
    void Show(double time) override;
    void ShowOffset(Vec4 offset);
    void Release() override;

    Owner _subject;
    Property _property;
    Vec4 _to;
    std::optional<Vec4> _from;
    std::optional<Vec4> _beforeFrom;
    Vec4 _base{0};
    Vec4 _offset{0};
};

}  // namespace lantern
