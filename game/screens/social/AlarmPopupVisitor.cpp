/*
 * Shows the newest visitors' alarm with a photo, today's count and a button. A timer or a tap on
 * the button ends it through onClose, which asks the main screen's interface to remove it; the tap
 * then opens the visitor popup.
 */
#include "game/screens/social/AlarmPopupVisitor.h"

#include "game/scene/GameScene.h"
#include "game/screens/social/SocialWidgets.h"

namespace {

constexpr float kLifeSeconds = 20;
constexpr Point kMessagePosition{104, 40.5};
constexpr TextStyle kMessageText{10, {68, 68, 94}, kAnchorBottom};
constexpr Point kCountPosition{88.5, 7};
constexpr TextStyle kCountText{9, {71, 89, 99}, kAnchorBottom};

}  // namespace

AlarmPopupVisitor::AlarmPopupVisitor() {
    takePanelTouches();
    load("UI_Resources/Xml/main_visitor.xml");
    startPolling();
    schedule(&AlarmPopupVisitor::onClose, kLifeSeconds);
}

void AlarmPopupVisitor::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bbs_bg") addLabel(addSprite(*resource), "好友已來過。", kMessageText, kMessagePosition);
    if (id == "btn_action") m_action = addButton(*resource, &AlarmPopupVisitor::onBtnAction);
    // The first recent visitor lends the photo. With an empty list the frame is left out, as there
    // is no first entry to read.
    if (id == "bbs_thumb" && !friends().recentVisitors().empty())
        addFramedPhoto(*this, *resource, friends().recentVisitors().front()->strMemberNo, kThumbPhotoWidth);
    if (id == "visitor_alarm")
        addLabel(addSprite(*resource), format("%d人", socialRecord().getTodayVisitor()), kCountText, kCountPosition);
}

// A button takes taps as long as it is visible itself.
void AlarmPopupVisitor::setVisible(bool visible) {
    UIBase::setVisible(visible);
    setShown(m_action, visible);
}

void AlarmPopupVisitor::onClose() { redraw(&GameSceneUI::RemoveAlarmPopupRecentVisitor); }

void AlarmPopupVisitor::onBtnAction() {
    // The alarm is removed first, and the step after it no longer uses any member.
    onClose();
    ZamUtility::getGameScenePtr()->onStartPopupRecentVisitor();
}
