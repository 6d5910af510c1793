/*
 * Fills the numbered slots of the layout with the latest visitors, each a photo under a card that
 * works as a button. A card carries its visitor's index as its tag; a tap turns the tag back into
 * a visitor and requests the profile, and the profile card is opened by onSelectProfile_Callback.
 */
#include "game/screens/social/PopupRecentVisitor.h"

#include "game/screens/social/QmPopupProfile.h"
#include "game/screens/social/SocialWidgets.h"

namespace {

constexpr int kSlots = 6;
constexpr int kPhotoWidth = 50;
constexpr Point kNicknamePosition{35, 10};
constexpr float kNicknameWidth = 62;

}  // namespace

PopupRecentVisitor::PopupRecentVisitor() {
    takePanelTouches();
    if (loadCentered("UI_Resources/Xml/visitor_popup.xml")) setVisitorList();
}

void PopupRecentVisitor::createControl(UIResource* resource) {
    if (resource->id == "btn_close") m_buttons.push_back(addButton(*resource, &PopupRecentVisitor::onClose));
}

void PopupRecentVisitor::setVisitorList() {
    // Eight visitors fill six slots; two visitors fill two, and nothing is added for the other
    // four.
    const int count = std::min<int>(kSlots, std::ssize(friends().recentVisitors()));
    for (int index = 0; index < count; ++index) {
        const tFriendInfo& visitor = *friends().recentVisitors()[index];
        // The layout counts from 1, the list and the tags from 0: index 0 looks for
        // "photo_dummy1", "photo_bg1" and "frame_1".
        const auto part = [&](const char* pattern) { return getScript()->find(format(pattern, index + 1)); };
        const UIResource *dummy = part("photo_dummy%d"), *card = part("photo_bg%d"), *frame = part("frame_%d");
        // A slot needs its photo place and its card; the frame is optional.
        if (!dummy || !card) continue;

        // The dummy lends its position to the photo, and is itself shown when no photo was added.
        if (!addPhoto(this, visitor.strMemberNo, kPhotoWidth, dummy->position)) addSprite(*dummy);
        cUIButton* button = addPlainButton(*card, &PopupRecentVisitor::onSelectProfile);
        button->setTag(index);
        addLevelDigits(button, visitor.nLevel);
        shrinkToWidth(addLabel(button, visitor.strNickName, {10, kWhite, kAnchorBottom}, kNicknamePosition),
                      kNicknameWidth);
        m_buttons.push_back(button);
        if (frame) addSprite(*frame);
    }
}

void PopupRecentVisitor::onSelectProfile(Node* button) {
    const cFriendManager::OwnedFriends& visitors = friends().recentVisitors();
    // The list is read afresh at the tap and may have become shorter since the cards were built,
    // so the tag is checked against its present size.
    if (button->getTag() >= std::ssize(visitors)) return;
    playEffect(Sound::Tap);
    ZamSendDataSocial::callGetUserProfile(visitors[button->getTag()]->strSocialID, ProfilePurpose::Friend);
}

void PopupRecentVisitor::onSelectProfile_Callback(PROFILE_TYPE whose) { QmPopupProfile::open(whose); }

void PopupRecentVisitor::onClose() {
    playEffect(Sound::Close);
    closeToPlay();
}
