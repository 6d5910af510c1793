/*
 * Shows a ranking as a window with the player's own place in the header and a scrolling list of
 * two columns below it. The entries come from rankFriends or from the caller, and both have the
 * same form. Loading the layout lets createControl set the header and flag sprites, on which
 * addHeader and addRows then build. Each row takes its position from its own "ranking" value and
 * not from its order in the table.
 */
#include "game/screens/social/cUIFriendRanking.h"

#include "game/screens/social/SocialWidgets.h"
#include "game/ui/UITabControl.h"
#include "game/ui/VerticalLists.h"

namespace {

constexpr const char* kOwnPlaceKey = "my_ranking";
constexpr int kColumns = 2;
constexpr int kRowsInView = 3;
// Places up to this one are shown by a medal sprite, later ones by a text.
constexpr int kLastMedal = 2;
constexpr float kColumnStep = 305;
constexpr float kTopRowY = 210;

// On the flag and on the header.
constexpr Point kOwnPlacePosition{22.5, 26}, kOwnLevelPosition{232.5, 26}, kOwnNamePosition{311, 26};
constexpr float kOwnNameWidth = 96;
// The list reaches beyond the header by these shares of its width and its height.
constexpr float kListOverhang = 1.0f / 12, kListDrop = 1.0f / 6;

constexpr Point kPlacePosition{85, 39}, kLevelPosition{144, 32}, kNamePosition{223, 32};
constexpr float kNameWidth = 104;
constexpr TextStyle kPlaceText{18, {61, 69, 79}};
constexpr TextStyle kRowText{15, kRowNameColor};

bool isPlayers(const PlistRow& entry) {
    return ZamUtility::valueForKey("social_id", entry) == socialRecord().getSocialID();
}

// Depends on the order of the FriendRelation values: a value put between MessengerPlayer and
// FormerFavorite would be ranked too.
bool isRanked(const tFriendInfo* info) {
    return !cFriendManager::isMemberNoForNPC(info->strMemberNo) && info->nRelation >= FriendRelation::MessengerPlayer &&
           info->nRelation <= FriendRelation::FormerFavorite;
}

// The first entry that carries the own-place key or belongs to the player decides. 0 means that
// neither was found.
int ownPlaceIn(const PlistTable& entries) {
    for (const PlistRow& entry : entries) {
        if (entry.contains(kOwnPlaceKey)) return ZamUtility::valueForKeyInt(kOwnPlaceKey, entry);
        if (isPlayers(entry)) return ZamUtility::valueForKeyInt("ranking", entry);
    }
    return 0;
}

}  // namespace

PlistTable cUIFriendRanking::rankFriends() {
    tFriendInfo player;
    player.strSocialID = socialRecord().getSocialID();
    player.strNickName = socialRecord().getServerNickName();
    player.nLevel = playerRecord().getM_level();
    player.nGender = playerRecord().m_avatarType;
    // Not copied into the entries below; it is set for the sorting.
    player.nExp = playerRecord().getM_Exp();

    // The player goes in without the isRanked test, so the ranking has at least one entry. The
    // list points to the local object, which is why only copied values leave this method.
    cFriendManager::FriendList ranked{&player};
    std::ranges::copy_if(friends().gameFriends(), std::back_inserter(ranked), isRanked);
    ZamUtility::friendRankingSorting(ranked);

    PlistTable entries;
    for (const tFriendInfo* info : ranked) {
        // The size is read before the entry is added, so the first gets 1. Equal friends still get
        // different, consecutive places.
        entries.push_back({{"ranking", std::to_string(entries.size() + 1)},
                           {"social_id", info->strSocialID},
                           {"nickname", info->strNickName},
                           {"level", IntToStr(info->nLevel)},
                           {"gender", IntToStr(info->nGender)}});
    }
    return entries;
}

cUIFriendRanking::cUIFriendRanking(const PlistTable& entries) : m_tabs(makeRef<UITabControl>()) {
    hideHudForWindow();
    playEffect(Sound::Tap);
    takePanelTouches();
    load("UI_Resources/Xml/friend_ranking.xml");
    // The tabs are added by createControl during the load, so this has to follow it. With the
    // single tab of this window the index is 0.
    m_tabs->initTab(m_tabs->size() - 1);
    addHeader(ownPlaceIn(entries));
    // addRows measures the header, so without that sprite there is no list.
    if (m_header) addRows(entries);
    startPolling();
}

void cUIFriendRanking::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // Avatar type 0 selects the female picture, any other value the male one.
    if (id == "scroll_bg" || id == (playerRecord().m_avatarType == 0 ? "female" : "male")) addSprite(*resource);
    if (id == "roundBox") m_header = addSprite(*resource);
    if (id == "flag") m_flag = addSprite(*resource);
    if (id == "pic_profile") addFramedPhoto(*this, *resource, socialRecord().getSocialID());
    if (id == "tab_2") m_tabs->addTab(createSpriteTabButton(id), this, &cUIFriendRanking::onSelectTab);
    if (id == "btn_close") {
        m_close = addButton(*resource, &cUIFriendRanking::onBtnClose);
        m_close->setMinTouchSize(kWindowCloseTouchSize);
    }
}

void cUIFriendRanking::addHeader(int place) {
    addLabel(m_flag, format("%d位", place), {17}, kOwnPlacePosition);
    addLabel(m_header, format("Lv.%d", playerRecord().getM_level()), {20}, kOwnLevelPosition);
    shrinkToWidth(addLabel(m_header, socialRecord().getServerNickName(), {20}, kOwnNamePosition), kOwnNameWidth);
}

void cUIFriendRanking::addRows(const PlistTable& entries) {
    const Rect header = m_header->boundingBox();
    const float drop = header.height * kListDrop;
    // A header 600 wide and 60 high at (20, 240) gives a drop of 10 and a list 650 wide and 240
    // high, placed at (20, -70).
    auto* list = make<cUITextScroll>(static_cast<int>(header.width * (1 + kListOverhang)), static_cast<int>(header.y));
    list->initScroll(cUIFriendRankingDP::kRowStep, kRowsInView, 0, kColumns);
    list->setPosition({header.x, -header.height - drop});
    list->SetVisitPosition(0, -drop);
    for (const PlistRow& entry : entries) {
        // The entry with the own-place key has already served the header through ownPlaceIn.
        if (!entry.contains(kOwnPlaceKey)) list->addItem(make<cUIFriendRankingDP>(entry));
    }
    addChild(list);
}

void cUIFriendRanking::loopCheckTouched(float) {
    // The close button is not polled while the tab control reports a selection.
    if (!m_tabs->isSelected()) pollButtonsIn(GAME_POPUP_STATE::FriendRanking, {m_close});
}

void cUIFriendRanking::onSelectTab() { playEffect(Sound::Tap); }

// Gives back what the constructor took, the touches and the HUD, and returns to the state recorded
// when the window was created.
void cUIFriendRanking::onBtnClose() {
    playEffect(Sound::Close);
    BackToGamePlay();
    restoreMainMenuTouches();
    closeTo(m_stateBelow);
    showHudAfterWindow();
}

// m_place is read from m_entry, because the parameter has been moved from by then. This needs
// m_entry to be declared before m_place.
cUIFriendRankingDP::cUIFriendRankingDP(PlistRow entry)
    : m_entry(std::move(entry)), m_place(ZamUtility::valueForKeyInt("ranking", m_entry)) {
    // Places count from 1 and fill the rows from left to right. Place 4 has index 3, so it stands
    // in column 1 of row 1, at x 305 and y 210 - 80 = 130. The division must come before the
    // multiplication to give whole rows.
    const int index = m_place - 1;
    setPosition({kColumnStep * static_cast<float>(index % kColumns),
                 kTopRowY - static_cast<float>(index / kColumns * kRowStep)});
    // Named with its class because a virtual call in a constructor does not reach an override in a
    // derived class.
    cUIFriendRankingDP::loadSprite();
}

void cUIFriendRankingDP::loadSprite() {
    if (!beginLoading()) return;
    load("UI_Resources/Xml/friend_ranking_list.xml");
    if (m_place > kLastMedal) addLabel(this, format("%d位", m_place), kPlaceText, kPlacePosition);
    addLabel(this, format("Lv.%d", ZamUtility::valueForKeyInt("level", m_entry)), kRowText, kLevelPosition);
    shrinkToWidth(addLabel(this, ZamUtility::valueForKey("nickname", m_entry), kRowText, kNamePosition), kNameWidth);
}

void cUIFriendRankingDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const char* box = isPlayers(m_entry) ? "box_myinfo" : "box_friendinfo";
    const char* gender = ZamUtility::valueForKeyInt("gender", m_entry) == 0 ? "sp_female" : "sp_male";
    // The number in the sprite's id must equal the place, so place 2 takes only sp_rank2. From
    // place 3 on the first test fails and the text from loadSprite stands instead.
    const bool isMedal = m_place <= kLastMedal && resource->indexIn("sp_rank%d") == m_place;
    if (id == box || id == gender || isMedal) addSprite(*resource);
    if (id == "pic_profile") addFramedPhoto(*this, *resource, ZamUtility::valueForKey("social_id", m_entry));
}
