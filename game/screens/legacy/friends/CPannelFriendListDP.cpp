#include "game/screens/legacy/friends/CPannelFriendListDP.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/core/ZamUtility.h"
#include "game/net/friends/cFriendManager.h"
#include "game/ui/Widgets.h"

namespace {

constexpr const char* kNpcFriend = "1004";
constexpr int kMedals = 3;
constexpr Point kPlaceholder{13, 34};
constexpr Point kAddIcon{10, 80};
constexpr Point kName{34, 85};
// At (21, 91) the "new" mark sits on any name of two characters or more, centred on 34: it goes to the card's upper
// left corner, above the name strip.
constexpr Point kNew{5, 95};
constexpr Point kOrderMark{3, 5};
constexpr Point kCleanMark{34, 5};
constexpr Point kMedal{4, 25};
constexpr float kPhotoWidth = 42;
constexpr TextStyle kAddText{9, {179, 179, 179}};
constexpr TextStyle kNameText{9, {183, 76, 101}};
constexpr int kBoxZ = 415;

std::string list(const char* name) { return std::string("Image_UI_list/phone/") + name; }

std::string field(const PlistRow& row, const char* key) {
    const auto found = row.find(key);
    return found == row.end() ? std::string() : found->second;
}

}  // namespace

void CPannelFriendListDP::initBox(Node* layer, Point point, int index) {
    m_layer = layer;
    m_position = m_basePosition = point;
    m_index = index;
    m_box = nullptr;
    m_kind = Kind::None;
}

void CPannelFriendListDP::setList(const PlistRow& dictionary, bool visiting, const PlistTable& ranking) {
    logLine("setList ");
    m_friend = dictionary;
    m_box = addImage(m_layer, list("list_box"), m_position, kAnchorBottomLeft, kBoxZ);
    if (!m_box) return;
    m_box->setName("list_box");
    addImage(m_box, list("pic_none_32"), kPlaceholder, kAnchorBottomLeft);
    if (!dictionary.contains("Name")) {
        m_kind = Kind::Add;
        addImage(m_box, list("icon_add"), kAddIcon, kAnchorBottomLeft);
        // Left-aligned 4 points right of the middle and 4 above the icon, the label would stand past the card's top
        // and right edges: it is centred in the empty space under the picture, where a friend's card has its marks.
        addLabel(m_box, "加為好友", kAddText, {m_box->getContentSize().width / 2, kPlaceholder.y / 2});
        return;
    }
    m_kind = Kind::Friend;
    m_memberNo = field(dictionary, "siteID");
    m_vdt = std::atoll(field(dictionary, "vdt").c_str());
    const tFriendInfo* known = cFriendManager::GetInstance()->GetFriendInfoByMemberNo(m_memberNo);
    addLabel(m_box, field(dictionary, "Name"), kNameText, kName);
    if (m_vdt != 0) {
        if (!visiting) addRankMedal(ranking);
    } else {
        addImage(m_box, list("new"), kNew);
    }
    // The friend record no longer keeps whether an order can be placed with them.
    const bool cleaned = known && known->bClean;
    addImage(m_box, list("list_order_off"), kOrderMark, kAnchorBottomLeft);
    addImage(m_box, list(cleaned ? "list_clean" : "list_clean_off"), kCleanMark, kAnchorBottomLeft);
    addPhoto();
}

void CPannelFriendListDP::addRankMedal(const PlistTable& ranking) {
    for (int place = 0; place < kMedals && place < std::ssize(ranking); ++place) {
        if (field(ranking[place], "siteID") != m_memberNo) continue;
        addImage(m_box, list(format("rank_%d", place + 1).c_str()), kMedal, kAnchorBottomLeft);
        return;
    }
}

void CPannelFriendListDP::addPhoto() {
    if (m_memberNo == kNpcFriend) {
        if (cZamSprite* photo =
                addImage(m_box, "Image_UI/phone/Pic_39x39/pic_npc_1_32", kPlaceholder, kAnchorBottomLeft)) {
            photo->setScaleByWidth(kPhotoWidth);
        }
    } else if (cZamSprite* photo =
                   UserPhotoManager::getInstance()->getUserPhoto(m_memberNo, static_cast<int>(kPhotoWidth))) {
        photo->setAnchorPoint(kAnchorBottomLeft);
        photo->setPosition(kPlaceholder);
        m_box->addChild(photo);
    }
}

void CPannelFriendListDP::removeSprites() { discard(m_box); }

CPannelFriendListDP::Kind CPannelFriendListDP::touchEndedWithLocation(Point point) const {
    return ZamUtility::PtInRectToSpace(m_box, point) ? m_kind : Kind::None;
}

void CPannelFriendListDP::movePos(float dx) {
    m_position.x += dx;
    if (m_box) m_box->setPosition(m_position);
}
