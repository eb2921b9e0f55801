#pragma once

#include "screens/feedback/CellFeedbackImg.h"
#include "screens/feedback/MessageBox.h"
#include "services/feedback/FeedbackSubmission.h"
#include "ui/buttons/BtnCommon.h"
#include "ui/panels/Panel.h"

namespace lantern {

struct PanelPopFeedbackData : UIPanelData {};

/// The feedback form: a message, an optional e-mail address and a few pictures. It closes once they have been sent,
/// and keeps them when that fails.
class PanelPopFeedback : public PopupPanel<PanelPopFeedback, PanelPopFeedbackData> {
public:
    static constexpr float MaxImgLimitMB = 5;

    Part<MessageBox> ScrollInputContent{this, "ScrollInputContent"};
    Part<TextBase> TextCharacterCount{this, "TextCharacterCount"};
    Part<TextBase> TextSubmitWarning{this, "TextSubmitWarning"};
    Part<SceneObject> LayoutImgContent{this, "LayoutImgContent"};
    Part<CellFeedbackImg> AddCellBtn{this, "AddCellBtn"};
    Part<TextBase> TextImgCount{this, "TextImgCount"};
    Part<InputField> InputEmail{this, "InputEmail"};
    Part<Button> BtnClear{this, "BtnClear"};
    Part<BtnCommon> BtnSubmit{this, "BtnSubmit"};

    void OnPhotoPickGallery(const std::string& path);
    void OnPhotoRequestEnd(bool granted);
    /// Whether what is typed looks like an address. The submission sends it either way.
    bool CheckEmail() const;

    void OnBtnEscapeClick() override { PanelPopBase->BtnClose->Click(); }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ListenToGallery();
    bool IsMessageTooLong() const;
    void RefreshCharacterCount();

    bool HasRoomForPicture() const;
    void OnAddClick();
    /// The picked file; nothing when it is not a readable picture file of at most 5 MB, with a toast for a larger one.
    static std::optional<std::string> ReadPicture(const std::string& path);
    void Attach(const std::string& path, const SpriteRef& picture);
    void Detach(CellFeedbackImg& cell);
    void RefreshPictureRow();

    void OnSubmitClick();
    void SubmitProcess();
    void SetSubmitUsable(bool usable);

    /// In the order of picking.
    std::vector<Ref<CellFeedbackImg>> _cellFeedbackImgList;
    ListenerId _permissionListener = ListenerId::None;
    FeedbackSubmission _submission;
};

}  // namespace lantern
