/*
 * Builds the rename box from its XML layout, lets the platform keyboard supply the text, and sends
 * that text as the cat's new name once the player confirms. Tapping the name field sets a global
 * edit step and opens the keyboard, and the typed text is read back from the temporary string in
 * QmSocialUserData. Both answers go through onSelectNo, which resets that shared state and returns
 * to the popup state below.
 */
#include "game/screens/legacy/cats/PopupCatRename.h"

#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/net/requests/ZamSendDataClerk.h"

namespace {

constexpr TextStyle kHintText{11, color::kBrown, kAnchorBottom};
constexpr TextStyle kNameText{12, {189, 189, 189}, kAnchorBottom};
constexpr Point kQuestionPosition{136, 122};
constexpr Point kHintPosition{136, 105};
constexpr Point kNamePosition{67, 5};
constexpr Point kAnswerTextPosition{28, 13};
constexpr Point kAnswerIconPosition{10, 9};

MobileZamImplAndroid* keyboard() { return ZMPManagerAndroid::getInstance()->velora(); }

}  // namespace

PopupCatRename::PopupCatRename(int index, int catId, std::string name)
    : m_index(index), m_catId(catId), m_name(std::move(name)), m_stateBelow(stateBelow(GAME_POPUP_STATE::Confirm)) {
    // Loading waits for the constructor body because load reads m_name, which the initialiser list
    // has set by then.
    takePanelTouches();
    loadCentered("CH_UI_Resources/Xml/cat_name_popup.xml");
    setPositionY(getPosition().y + getContentSize().height / 4);  // clear of the keyboard
}

bool PopupCatRename::load(const std::string& path) {
    if (!UIBase::load(path)) return false;
    addLabel(this, "ネコに名前をつけてください。", kHintText, kQuestionPosition);
    addLabel(this, "大文字1～6字", kHintText, kHintPosition);
    // m_field is created by createControl while UIBase::load runs, so the name can be hung on it
    // only after that call has succeeded.
    m_nameLabel = addLabel(m_field, m_name, kNameText, kNamePosition);
    return true;
}

void PopupCatRename::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") {
        m_yes = addAnswer(*resource, "確認", color::kYesCaption, "CH_UI_Resources/Image_Common/btn_ok_icon-hd.png",
                          &PopupCatRename::onSelectYes);
    } else if (resource->id == "btn_no") {
        m_no = addAnswer(*resource, "取消", color::kNoCaption, "CH_UI_Resources/Image_Common/btn_cancel_icon-hd.png",
                         &PopupCatRename::onSelectNo);
    } else if (resource->id == "sp_text") {
        m_field = addPlainButton(*resource, &PopupCatRename::onSelectText);
    }
}

cUIButtonAction* PopupCatRename::addAnswer(const UIResource& resource, const char* text, Color color, const char* icon,
                                           Handler handler) {
    cUIButtonAction* button = addButton(resource, text, {.color = color}, std::move(handler));
    if (button) button->setLabelPosition(kAnswerTextPosition, kAnchorBottomLeft);
    addImage(button, icon, kAnswerIconPosition, kAnchorBottomLeft);
    return button;
}

void PopupCatRename::onSelectText() {
    // The flag flips on each tap: the first tap sets the edit step and opens the keyboard, the
    // second only shows it, and the third opens it again.
    if (m_opensKeyboard) {
        ZMPManagerAndroid::getInstance()->setEditStep(eEDIT_STEP_CAT_RENAME);
        keyboard()->OpenKeyBoardCatRename();
    } else {
        keyboard()->ShowKeyBoard();
    }
    m_opensKeyboard = !m_opensKeyboard;
    setShown(m_nameLabel, false);
}

void PopupCatRename::onSelectYes() {
    // The text is copied before onSelectNo, which empties the shared string. An empty entry closes
    // the box like a cancel and sends no request.
    const std::string typed = QmSocialUserData::sharedQmSocialUserData()->getTempString();
    onSelectNo();
    if (!typed.empty()) ZamSendDataClerk::callCatRename(m_index, m_catId, typed);
}

void PopupCatRename::onSelectNo() {
    keyboard()->CloseKeyBoard();
    // Emptying the string keeps this entry from being taken as the typed name when the box is next
    // confirmed.
    QmSocialUserData::sharedQmSocialUserData()->setTempString({});
    ZMPManagerAndroid::getInstance()->setEditStep(eEDIT_STEP_NONE);
    closeTo(m_stateBelow);
}
