/*
 * Prepares every wording of a messenger message for one receiver, lets the player leaf through
 * them, and sends the one on show. The constructor picks the list by message kind and relation and
 * fills in the names before it loads the layout, because createControl already shows the first
 * text. Sending and cancelling both end in BackToGamePlay, which gives the add-friend window its
 * controls back.
 */
#include "game/screens/social/PopupKakaoMsg.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/data/notice/kakaoMessageManager.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAdd.h"

namespace {

constexpr TextStyle kMessageText{12, {54, 56, 57}, kAnchorBottomLeft, {193, 73}};
constexpr Point kMessagePosition{16, 12.5};

// The receiver's relation matters for item requests alone: a friend with MessengerOnly gets the
// invitation wordings (1), another friend the item wordings (4).
int templateKindOf(PopupKakaoMsg::Kind kind, FriendRelation relation) {
    enum TemplateKind { kInvitation = 1, kOther = 2, kItemRequest = 4, kCatHelp = 8 };
    switch (kind) {
        case PopupKakaoMsg::Kind::Invitation: return kInvitation;
        case PopupKakaoMsg::Kind::ItemRequest:
            return relation == FriendRelation::MessengerOnly ? kInvitation : kItemRequest;
        case PopupKakaoMsg::Kind::CatHelp: return kCatHelp;
        case PopupKakaoMsg::Kind::Other: break;
    }
    return kOther;
}

// The player's social nickname is preferred, the server's is used when it is empty. Stars are
// replaced last, so a "*" inside either inserted name becomes "☆" as well.
std::string filledIn(std::string text, const std::string& friendName) {
    text = replaceAll(std::move(text), "${user_name}",
                      socialRecord().getSocialNickName().empty() ? socialRecord().getServerNickName()
                                                                 : socialRecord().getSocialNickName());
    return replaceAll(replaceAll(std::move(text), "${friend_name}", friendName), "*", "☆");
}

}  // namespace

PopupKakaoMsg::PopupKakaoMsg(Kind kind, tFriendInfo receiver) : m_kind(kind), m_receiver(std::move(receiver)) {
    for (const kakaoMessageData* wording :
         kakaoMessageManager::getInstance()->getListByKind(templateKindOf(kind, m_receiver.nRelation)))
        m_messages.push_back(filledIn(wording->message, m_receiver.strSocialNickName));
    // One empty text stands in for a missing list: front() in createControl and the division by
    // the count in turnTemplate both need at least one entry.
    if (m_messages.empty()) m_messages.emplace_back();
    takePanelTouches();
    loadCentered("UI_Resources/Xml/friend_kakao_message.xml");
}

void PopupKakaoMsg::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "text") m_label = addLabel(addSprite(*resource), m_messages.front(), kMessageText, kMessagePosition);
    if (id == "btn_kakao") m_buttons.push_back(addButton(*resource, &PopupKakaoMsg::onBtnKakao));
    if (id == "btn_cancel") m_buttons.push_back(addButton(*resource, &PopupKakaoMsg::BackToGamePlay));
    if (id == "btn_left") m_buttons.push_back(addButton(*resource, &PopupKakaoMsg::onSelectLeft));
    if (id == "btn_right") m_buttons.push_back(addButton(*resource, &PopupKakaoMsg::onSelectRight));
}

void PopupKakaoMsg::turnTemplate(int step) {
    const int count = static_cast<int>(m_messages.size());
    // Adding the count keeps the remainder from going negative. With three wordings, a step of -1
    // from 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 % 3 = 0.
    m_index = (m_index + step + count) % count;
    setText(m_label, m_messages[m_index]);
}

void PopupKakaoMsg::onBtnKakao() {
    QmKakaoMain* messenger = QmKakaoMain::sharedQmKakaoMain();
    // The target, the relation and the amount are put into shared objects before the send, whose
    // call takes just the id, the type and the text.
    playerRecord().m_inviteTarget = static_cast<std::uint64_t>(leadingLongLong(m_receiver.strSocialID));
    messenger->m_pendingSendKind = static_cast<int>(m_receiver.nRelation);
    // What the request for a collect item names is the event, so that the server knows which item is meant.
    messenger->m_pendingSendAmount = m_kind == Kind::ItemRequest ? playerRecord().m_collectId : 0;
    messenger->kakaoSendMessage(m_receiver.strSocialID, static_cast<KakaoMessageType>(m_kind), m_messages[m_index]);
    const UIFriendAdd* window = friendAddWindow();
    // The window may be absent or have no row selected; the message is sent all the same.
    if (window && window->selectedRow()) window->selectedRow()->setTextureBtn(true);
    BackToGamePlay();
}

void PopupKakaoMsg::BackToGamePlay() {
    playEffect(Sound::Close);
    if (UIFriendAdd* window = friendAddWindow()) window->setControlEnable(true);
    ZamBaseLayer::BackToGamePlay();
    closeTo(m_stateBelow);
}
