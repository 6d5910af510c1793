// Names of the stored settings that requests and replies share with the screens.
#pragma once

namespace setting {

// The date of the last login, and the number of days with a login after the first.
inline constexpr const char* kLastLoginDay = "DAILY";
inline constexpr const char* kLastLoginDate = "DAILY_DATE";
inline constexpr const char* kLoginDays = "LOGIN_DAYS";

// The mini-games at home and at work: plays today, seconds towards the next play, and plays saved up.
inline constexpr const char* kHomeGameCount = "H_GAME_CNT";
inline constexpr const char* kWorkGameCount = "W_GAME_CNT";
inline constexpr const char* kHomeGameCheckTime = "H_GAME_CHECK_TIME";
inline constexpr const char* kWorkGameCheckTime = "W_GAME_CHECK_TIME";
inline constexpr const char* kHomeGameStack = "HOME_GAME_STACK";
inline constexpr const char* kWorkGameStack = "WORK_GAME_STACK";
// When the app went to the background, in seconds; 0 for never.
inline constexpr const char* kGameOffTime = "GAME_OFF_TIME";

// An event code waiting to be redeemed, or one of the two marks.
inline constexpr const char* kSerial = "SERIAL";
inline constexpr const char* kNoSerial = "A";
inline constexpr const char* kSerialRedeemed = "B";

// The two notification switches of the options screen, in the order in which they travel.
inline constexpr const char* kPushOptions[] = {"OPTION_MENU_4", "OPTION_MENU_1"};

inline constexpr const char* kLastAllClean = "ALLCLEAN";
inline constexpr const char* kWasPaid = "WAS_PAID";
inline constexpr const char* kPhotoSaved = "MY_PHOTO_SAVE";

}  // namespace setting
