#pragma once

#include <array>
#include <vector>

#include "engine/scene/Alignment.h"
#include "engine/scene/LayoutPass.h"

namespace lantern {

/// Places the active children of its object, anchoring them at its top left. It moves them only when their places
/// change, so between such changes a tween may do with them as it likes.
class LayoutGroup : public LayoutController, public SizeSource {
public:
    Insets padding;
    Alignment childAlignment = Alignment::MiddleCenter;

    /// A group overrules the picture behind it.
    int Rank() const override { return 1; }
    const SizeSource* AsSizeSource() const override { return this; }
    void Describe(Fields& fields) override;

protected:
    /// One child's stretch of an axis, measured from the left or the top.
    struct Slot {
        SceneObject* child;
        float start;
        float length;

        bool operator==(const Slot&) const = default;
    };

    /// Appends a slot for every member.
    virtual void Plan(Axis axis, std::vector<Slot>& slots) const = 0;
    void OnEnable() override;

    /// The children that take part. Good until the next call.
    const std::vector<SceneObject*>& Members() const;
    float PaddingAlong(Axis axis) const;
    /// The room inside the padding.
    float Room(Axis axis) const;
    /// Where content of that length starts when it is aligned.
    float AlignedStart(Axis axis, float length) const;

private:
    void PlaceChildren(Axis axis, bool force) override;
    static void Apply(const Slot& slot, Axis axis);

    struct Applied {
        std::vector<Slot> slots;
        unsigned childrenAdded = 0;
    };
    std::array<Applied, 2> _applied;
    // Kept so that a frame allocates nothing.
    std::vector<Slot> _planned;
    mutable std::vector<SceneObject*> _members;
};

}  // namespace lantern
