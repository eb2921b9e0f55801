#pragma once

#include <functional>
#include <string_view>

#include "engine/host/Bus.h"
#include "ui/buttons/BtnBehaviour.h"
#include "ui/panels/PanelBase.h"
#include "ui/panels/PanelPopBase.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UIKit.h"

namespace lantern {

namespace detail {
/// Cut out of the compiler's own spelling of this function, which ends in "T = lantern::PanelHome]".
template <class T>
consteval std::string_view ClassName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.find_last_of(':') + 1);
}
}  // namespace detail

/// The base of every screen. `Self` is the screen's class, whose name is also its layout's; `OwnData` is its open data.
/// `Base` is for a screen that a lower floor knows by an interface of its own.
template <class Self, std::derived_from<UIPanelData> OwnData = UIPanelData, std::derived_from<UIPanel> Base = UIPanel>
class Panel : public Base {
public:
    using Data = OwnData;
    static constexpr std::string_view NAME = detail::ClassName<Self>();

    Part<lantern::PanelBase> PanelBase{this, "PanelBase"};

    /// The record given at the last push; a default one when none, or one of another class, was given.
    Data& mData() {
        if (!this->mUIData.template As<Data>()) this->mUIData = Data{};
        return *this->mUIData.template As<Data>();
    }
    const Data& mData() const { return const_cast<Panel*>(this)->mData(); }

protected:
    /// `Wire(BtnPlay, &PanelHome::OnBtnPlayClick);`, or with a lambda. The button makes its own click sound.
    template <class Handler>
    void Wire(Button* button, Handler handler) {
        Ref(button)->OnClick.Add(this, [this, handler] {
            if (!this->IsClosing()) Call(handler);
        });
    }

    /// `Listen<GEvent_Refresh_Match>(&PanelGame::RefreshMatch);`. The handler takes the message, or nothing.
    template <class Message, class Handler>
    void Listen(Handler handler) {
        Bus::Register<Message>(this, [this, handler](const Message& message) {
            if constexpr (std::invocable<Handler, const Message&> || std::invocable<Handler, Self&, const Message&>) {
                Call(handler, message);
            } else {
                Call(handler);
            }
        });
    }

private:
    template <class Handler, class... Args>
    void Call(const Handler& handler, const Args&... args) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            std::invoke(handler, static_cast<Self&>(*this), args...);
        } else {
            handler(args...);
        }
    }
};

/// A panel in the pop-up frame, whose layout uses "popupframe".
template <class Self, std::derived_from<UIPanelData> OwnData = UIPanelData>
class PopupPanel : public Panel<Self, OwnData> {
public:
    Part<lantern::PanelPopBase> PanelPopBase{this, "PanelPopBase"};

protected:
    /// Has the frame's close button call `handler`.
    template <class Handler>
    void WireClose(Handler handler) {
        this->Wire(PanelPopBase->BtnClose, std::move(handler));
    }
    /// Has it just close the pop-up.
    void WireClose() {
        WireClose([this] { this->CloseSelf(); });
    }
};

}  // namespace lantern
