#pragma once

#include <string>

#include "core/DrovSingleton.h"
#include "events/profile/UserInfoData.h"

namespace lantern {

/// The player's profile: the name shown in rankings, and the user properties, which every change saves and uploads.
class UserInfoManager : public DrovSingleton<UserInfoManager> {
public:
    UserInfoManager();

    /// Counts this start-up. Follows the start of the analytics.
    void Init();

    /// Makes one up when none is stored.
    std::string PlayerName();
    void SetPlayerName(const std::string& name);
    /// "Mah_" and a number whose tens digit is odd or even, so that two kinds of made-up names never meet.
    static std::string CreateNewPlayerName(bool oddNumber);

    void SetMaxLv(int lv);
    /// Counts a level's start or restart.
    void AddLtLvCount();
    void UpdateTileValueChoose(int index);
    void UpdateBgChoose(int index);
    /// Notes that developer mode was opened.
    void OpenTestManager();
    /// Takes the highest level and the attempts from the saved state.
    void UpdateUserProperties();

    /// Whether today is the install day or one of the two after it.
    bool InstallDayIn3() const;
    const UserInfoData& GetUserInfoData() const { return _userInfoData; }

    void SaveAndUploadUserProperty();
    void SaveData() const;
    /// Uploads in the next frame.
    void ManualUpload();
    /// The same, once in a run.
    void Upload();

private:
    void CountLoginDay();
    void CopyAttribution();

    UserInfoData _userInfoData;
    bool _isUploaded = false;
};

}  // namespace lantern
