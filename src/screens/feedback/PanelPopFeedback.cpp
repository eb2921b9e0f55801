/*
 * Collects a message, an address and picked pictures, and hands them to the submission as one
 * draft. Pictures arrive in steps: a tap on the add cell checks room and permission, the gallery
 * reports a path by signal, the file is read and decoded, and a cell is attached. The cell list is
 * the shared state behind the count, the add cell's visibility and the draft's paths, so a change
 * to it must be followed by RefreshPictureRow.
 */
#include "screens/feedback/PanelPopFeedback.h"

#include "core/config/GameConfig.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "core/util/Util.h"
#include "engine/host/RegularFile.h"
#include "engine/resources/Layout.h"
#include "services/backend/NetworkRequestUtil.h"
#include "services/native/DrovManager.h"
#include "services/native/GameNativeInterface.h"
#include "services/native/PlatformUtil.h"
#include "ui/toasts/ToastManager.h"

namespace lantern {

LANTERN_COMPONENT(PanelPopFeedback);

void PanelPopFeedback::OnOpen() {
    WireClose();
    Wire(BtnSubmit, &PanelPopFeedback::OnSubmitClick);
    Wire(BtnClear, [this] { InputEmail->SetText(""); });
    Wire(AddCellBtn->BtnAddImg, &PanelPopFeedback::OnAddClick);
    ScrollInputContent->InputContent->OnValueChanged.Add(this, [this] { RefreshCharacterCount(); });
    // Draws the opening state of the count and the row; otherwise they would wait for the first
    // change.
    RefreshCharacterCount();
    RefreshPictureRow();
    ListenToGallery();
    // The record names the player by the account token.
    NetworkRequestUtil::AccountToken();
}

void PanelPopFeedback::OnClose() {
    // The submission's time-outs end with the pop-up, so a silent server would keep the overlay up.
    ToastManager::Instance().HideLoading();
}

void PanelPopFeedback::ListenToGallery() {
    const auto onPicked = [this](const std::string& path) { OnPhotoPickGallery(path); };
    DrovManager::OnSelectImage().Add(this, onPicked);
    GameNativeInterface::OnPhotoPickGallery().Add(this, onPicked);
    GameNativeInterface::OnPhotoRequestEnd().Add(this, [this](bool granted) { OnPhotoRequestEnd(granted); });
}

bool PanelPopFeedback::CheckEmail() const {
    return Util::IsEmail(InputEmail->GetText());
}

/// The service's limit is in bytes, not in characters.
bool PanelPopFeedback::IsMessageTooLong() const {
    // A message of exactly the limit still passes; one byte more is too long.
    return std::ssize(ScrollInputContent->Message()) > GameConfig::FeedbackCharacterLimit;
}

void PanelPopFeedback::RefreshCharacterCount() {
    const auto bytes = static_cast<int>(ScrollInputContent->Message().size());
    TextCharacterCount->LocalizationText("{0}/{1}", bytes, GameConfig::FeedbackCharacterLimit);
    TextCharacterCount->RefreshColor(IsMessageTooLong() ? ColorType::Warnning : ColorType::TitleSound);
}

bool PanelPopFeedback::HasRoomForPicture() const {
    // Asks about one more picture, hence the strict comparison: with a limit of 3, two attached
    // pictures leave room and three do not.
    return std::ssize(_cellFeedbackImgList) < GameConfig::FeedbackImgLimit;
}

// Opens the gallery when there is permission, shows the settings option when the system has
// already asked, and otherwise asks and waits. After a grant OnPhotoRequestEnd calls this again,
// so that the second pass can open the gallery.
void PanelPopFeedback::OnAddClick() {
    if (!HasRoomForPicture()) return;
    if (PlatformUtil::HavePhotoReadPermission()) return PlatformUtil::PickFromGallery();
    // The system asks only once; after that the permission is given on its settings page.
    if (StatusUtil::CheckReadPhotoPermission()) return PlatformUtil::ShowOption();
    Signal<bool>& answered = DrovManager::OnPhotoRequestEnd();
    // Drops the listener of an earlier request that got no answer, so that one answer on this
    // signal does not run it twice.
    answered.Remove(_permissionListener);
    _permissionListener = answered.Add(this, [this](bool granted) { OnPhotoRequestEnd(granted); });
    PlatformUtil::RequestPhotoReadPermission();
}

void PanelPopFeedback::OnPhotoRequestEnd(bool granted) {
    Logger::Info("Request Photo Access End: {}", granted ? "True" : "False");
    DrovManager::OnPhotoRequestEnd().Remove(_permissionListener);
    // Set for a refusal as well as for a grant, since it is what sends later taps to the settings
    // option. It comes before OnAddClick, so a grant that the permission check does not confirm
    // cannot start another request in a loop.
    StatusUtil::SetCheckReadPhotoPermission(true);
    if (granted && !IsClosing()) OnAddClick();
}

void PanelPopFeedback::OnPhotoPickGallery(const std::string& path) {
    // The tap's own check is not enough: picks come in through signals, and the row may have
    // filled up since.
    if (!HasRoomForPicture()) return;
    const std::optional<std::string> bytes = ReadPicture(path);
    if (!bytes) return;
    if (const SpriteRef picture = Util::ConvertByteToTexture2D(*bytes)) Attach(path, picture);
}

std::optional<std::string> PanelPopFeedback::ReadPicture(const std::string& path) {
    // Ties the limit named in the toast to the one used for reading; changing just one of them
    // stops the build.
    static_assert(Util::ByteToMB(GameConfig::FeedbackImgByteLimit) == MaxImgLimitMB);
    try {
        return FileUtil::Read(path, GameConfig::FeedbackImgByteLimit);
    } catch (const std::system_error& error) {
        // The size is known before a byte is read, so a huge file costs no time.
        if (RegularFile::Is(error, RegularFile::Refusal::TooLarge)) {
            ToastManager::Instance().ShowToast(
                TextData::Of(GLanguageKey::toast_feedback_overflow_image_size, static_cast<int>(MaxImgLimitMB)));
        } else {
            Logger::Info("[Feedback] The picture is not taken: {}", error.what());
        }
        return std::nullopt;
    }
}

void PanelPopFeedback::Attach(const std::string& path, const SpriteRef& picture) {
    const Ref<CellFeedbackImg> cell = Instantiate<CellFeedbackImg>("cellfeedbackimg", LayoutImgContent);
    // The row shows the newest picture first, while the list keeps the order of picking: after
    // picks A, B and C the row reads C, B, A.
    cell->Object().SetAsFirstSibling();
    cell->SetImgData(path);
    cell->SetPreviewImgBySprite(picture);
    cell->BtnDelete->OnClick.Add(UntilDestroyed(), [this, cell] { Detach(*cell); });
    _cellFeedbackImgList.push_back(cell);
    RefreshPictureRow();
}

void PanelPopFeedback::Detach(CellFeedbackImg& cell) {
    // Matches by address and not by path: a file picked twice has two cells, and only the tapped
    // one goes. The entry leaves the list before the cell is destroyed, so that no later count or
    // draft meets a dead cell.
    std::erase_if(_cellFeedbackImgList, [&](const CellFeedbackImg* each) { return each == &cell; });
    cell.Hide();
    cell.Object().Destroy();
    RefreshPictureRow();
}

void PanelPopFeedback::RefreshPictureRow() {
    const auto count = static_cast<int>(_cellFeedbackImgList.size());
    TextImgCount->LocalizationText("{0}/{1}", count, GameConfig::FeedbackImgLimit);
    // The add cell disappears when the last place is taken, and returns as soon as a picture is
    // deleted.
    AddCellBtn->Object().SetActive(HasRoomForPicture());
}

void PanelPopFeedback::OnSubmitClick() {
    // Set on each tap, so a warning from an earlier tap goes once the message has been shortened.
    TextSubmitWarning->Object().SetActive(IsMessageTooLong());
    if (IsMessageTooLong()) return;
    // Text or a picture is enough by itself; an address alone is not.
    if (ScrollInputContent->Message().empty() && _cellFeedbackImgList.empty()) {
        return ToastManager::Instance().ShowToast(GLanguageKey::toast_feedback_content_empty);
    }
    SubmitProcess();
}

void PanelPopFeedback::SubmitProcess() {
    FeedbackSubmission::Draft draft{.text = ScrollInputContent->Message(), .email = InputEmail->GetText()};
    // The draft carries the file paths, not the bytes that were read for the preview.
    for (const CellFeedbackImg* cell : _cellFeedbackImgList) draft.picturePaths.push_back(cell->ImgPath());
    // Comes before the submission starts, so that a second tap cannot send the form again while
    // the first is under way.
    SetSubmitUsable(false);
    ToastManager::Instance().ShowLoading(GLanguageKey::feedback_uploading);
    // The back key still closes the pop-up under the overlay, and the player hears of the outcome all the same.
    _submission.SubmitProcess(std::move(draft), [self = Ref(this)](bool sent) {
        ToastManager::Instance().ShowToast(sent ? GLanguageKey::toast_feedback_success
                                                : GLanguageKey::toast_feedback_fail);
        // With the pop-up gone there is no button to restore, and its OnClose has already hidden
        // the overlay.
        if (!self) return;
        ToastManager::Instance().HideLoading();
        self->SetSubmitUsable(true);
        if (sent) self->CloseSelf();
    });
}

void PanelPopFeedback::SetSubmitUsable(bool usable) {
    BtnSubmit->interactable = usable;
    BtnSubmit->SetInteractableType(usable);
}

}  // namespace lantern
