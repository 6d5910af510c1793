/*
 * Shows the server's notice across the screen and ends the app on a touch of either button. The
 * constructor loads the script, which gives createControl() the two buttons, and then writes the
 * message over it.
 */
#include "game/ui/QmPopupServerErr.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/player/ZamGameData.h"

namespace {

constexpr TextStyle kButtonText{12, color::kCaramel};
constexpr TextStyle kNoticeText{17, {109, 88, 88}, {1, 0}};
constexpr Point kNoticePosition{625, 114.5};
constexpr float kNoticeWidth = 400;

enum class ClientInfo : std::size_t { NoticeMessage = 1, NoticeLink = 2 };

std::string clientInfo(ClientInfo entry) {
    const std::vector<std::string>& entries = ZamGameData::sharedData()->m_clientInfo;
    const auto index = static_cast<std::size_t>(entry);
    // A short or empty list gives an empty text: with two entries, the message at index 1 is found
    // and the link at index 2 is not.
    return index < entries.size() ? entries[index] : std::string();
}

}  // namespace

QmPopupServerErr::QmPopupServerErr() {
    load("UI_Resources/Xml/notice_full.xml");
    setPositionCenter();
    createEtcControl();
    takePanelTouches(PanelTouches::Swallow);
}

void QmPopupServerErr::createControl(UIResource* resource) {
    if (resource->id == "img_bg") addSprite(*resource);
    if (resource->id == "btn_popup_1") m_details = addButton(*resource, "仔細查看", kButtonText);
    if (resource->id == "btn_popup_2") m_close = addButton(*resource, "關閉", kButtonText);
}

void QmPopupServerErr::createEtcControl() {
    const std::string message = clientInfo(ClientInfo::NoticeMessage);
    logLine("%s", message);
    // The message carries its line breaks as a backslash and an n, two characters that become one
    // real break here.
    const std::string notice = replaceAll(message, "\\n", "\n");
    logLine("---------");
    logLine("%s", notice);
    shrinkToWidth(addLabel(this, notice, kNoticeText, kNoticePosition), kNoticeWidth);
}

bool QmPopupServerErr::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::PtInRectToSpace(m_close, touch.location)) {
        ZamUtility::appShutdown();
    } else if (ZamUtility::PtInRectToSpace(m_details, touch.location)) {
        ZMPManagerAndroid::getInstance()->openUrl(clientInfo(ClientInfo::NoticeLink).c_str());
        ZamUtility::appShutdown();
    }
    // Claims touches outside the buttons as well.
    return true;
}
