// The states and steps that the platform manager keeps for the portal, the login and the text-entry windows.
#pragma once

namespace tav {

// State of the portal login.
enum class VSPState {
    None = 0,
    Online = 1,
    Offline = 2,
    Closed = 3,
    Suspended = 4,
    Unusable = 6,
    Initializing = 8,
};

// State of the service, as the platform server reports it. Any other value is an authentication error.
enum class LaunchingState {
    Open = 0,
    UpdateAdvised = 1,
    UpdateRequired = 2,
    Testing = 3,
    Inspection = 4,
    GameInspection = 8,
    PlatformInspection = 10,
};

}  // namespace tav

enum eLOGIN_STEP : int {
    eLOGIN_STEP_NONE = 0,
    eLOGIN_STEP_PORTAL = 1,
    eLOGIN_STEP_PROFILE = 2,
    eLOGIN_STEP_RELATIONS = 3,
    eLOGIN_STEP_COMPLETE = 5,
    eLOGIN_STEP_FAILED = 6,
    eLOGIN_STEP_KAKAO_USER = 9,
    eLOGIN_STEP_KAKAO_FRIENDS = 10,
};

// Which text-entry window waits for the Java keyboard.
enum eEDIT_STEP : int {
    eEDIT_STEP_NONE = 0,
    eEDIT_STEP_NICKNAME = 1,  // of a new character or of a baby
    eEDIT_STEP_FIND_FRIEND = 2,
    eEDIT_STEP_DIARY = 3,
    eEDIT_STEP_GUEST_BOOK = 4,
    eEDIT_STEP_COUPON = 5,
    eEDIT_STEP_CAT_RENAME = 6,
    eEDIT_STEP_FRIEND_CODE = 7,
};

enum eALERT_STEP : int { eALERT_STEP_NONE = 0 };
