/*
 * Shows the letters as a sideways strip that slides in from the left, and pays out the one the
 * player confirms. showInbox copies the list from ZamGameData, builds the frame and scroll, and
 * resetDPList makes one cell per letter in list order, so a cell's index is also its letter's
 * index in m_letters. setDPList then loads the cells' art. Touches go to the scroll first; a short
 * tap on a cell's confirm button leads to confirmLetter, which writes the shortened list back and
 * rebuilds the strip. BackToGamePlay takes it all down.
 */
#include "game/screens/legacy/friends/CPannelInbox.h"

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/friends/CPannelInboxDP.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>
#include <cmath>

namespace {

using State = GAME_POPUP_STATE;

constexpr const char* kPhone = "Image_UI/phone/";
constexpr int kMostLetters = 30;
constexpr float kLineY = 268;
constexpr Point kTab{48, 299};
constexpr Point kClose{462, 302};
constexpr Point kTitle{48, 298};
constexpr TextStyle kTitleText{13, {255, 63, 129}};
constexpr TextStyle kText{11, {183, 76, 101}};
constexpr Size kListSize{480, 252};
constexpr Point kListOrigin{0, 10};
constexpr int kVisibleLetters = 3;
constexpr float kFirstCellX = 4;
constexpr float kCellY = 17;
constexpr float kSlideOver = 15;
constexpr float kSlideSeconds = 0.2f;
// The cells tested around the current one.
constexpr int kCellsBefore = 1;
constexpr int kCellsAfter = 3;
constexpr int kFrameZ = 425;

std::string image(const char* name) { return std::string(kPhone) + name; }

}  // namespace

void CPannelInbox::initWithScene(GameScene* scene) {
    ZamBaseLayer::init();
    m_winSize = kWindowSize;
    m_scene = scene;
    m_currentLetter = -1;
    m_savedIndex = 0;
    takePanelTouches(PanelTouches::Swallow);
}

// A negative start counts as 0, and one past the end gives an empty table. With 40 letters, start
// 5 gives entries 5 to 34, and start 25 gives the last 15.
PlistTable CPannelInbox::getCurrentLetterList(int start) const {
    PlistTable letters;
    for (int i = std::max(start, 0); i < std::ssize(m_letters) && std::ssize(letters) < kMostLetters; ++i) {
        letters.push_back(m_letters[i]);
    }
    return letters;
}

void CPannelInbox::showInbox() {
    m_letters = ZamGameData::sharedData()->m_inboxList;
    // The state is set before the cells load, because a cell adds its sender's photo only while
    // the popup state is Letters, and ccTouchBegan refuses touches in any other state.
    if (m_scene) m_scene->setGamePopupState(State::Letters, true, true);
    generateSpriteUI();
    if (!m_frame) return;

    m_list = make<cUICustomScroll>(static_cast<int>(kListSize.width), static_cast<int>(kListSize.height));
    // The frame is still off the left edge here, so the scroll gets the corner where the list will
    // lie once the slide has ended, not where it is now.
    const Point screenOrigin = hand_built::kOrigin + kListOrigin;
    m_list->initScroll(kVisibleLetters, 0, 1, screenOrigin);
    m_list->setPosition(kListOrigin);
    m_list->SetVisitPosition(screenOrigin.x * kContentScale, screenOrigin.y * kContentScale);
    m_list->setUseSubScroll(true, true);
    m_list->setSubScrollVisible(false);
    m_list->loadItemFn([this] { setDPList(); });
    m_frame->addChild(m_list);
    resetDPList();

    // Moves the frame right by its width plus 15, then back by 15, so it overshoots a little and
    // ends one frame width from its start. The two moves take 0.4 seconds together.
    m_frame->runAction(act::sequence({act::moveBy(kSlideSeconds, {m_frame->getContentSize().width + kSlideOver, 0}),
                                      act::moveBy(kSlideSeconds, {-kSlideOver, 0})}));
}

void CPannelInbox::generateSpriteUI() {
    // It comes in from the left, and rests where the screens of its time stand.
    const Point start{hand_built::kOrigin.x - kOldScreenCentre.x * 2, hand_built::kOrigin.y};
    m_frame = addImage(this, image("main_back"), start, kAnchorBottomLeft, kFrameZ);
    if (!m_frame) return;
    addImage(m_frame, image("main_line"), {kOldScreenCentre.x, kLineY});
    addImage(m_frame, image("tab_on"), kTab);
    m_close = addImage(m_frame, image("btn_x"), kClose);
    if (m_close) m_close->setName("btn_x");
    addLabel(m_frame, "信箱", kTitleText, kTitle);
    addLabel(m_frame, "請查看好友寄來的信件。", kText, {kOldScreenCentre.x, kLineY});
}

// Run on opening and again after a letter is confirmed. The cells must follow the order of
// m_letters, since confirmLetter uses one index for both.
void CPannelInbox::resetDPList() {
    m_list->resizeScroll(std::ssize(m_letters));
    for (int i = 0; i < std::ssize(m_letters); ++i) {
        auto* cell = make<CPannelInboxDP>();
        // Cells stand edge to edge from x 4 in steps of 158: 4, 162, 320. The third ends at 478,
        // just inside the list's width of 480.
        cell->initBox(nullptr, {kFirstCellX + static_cast<float>(CPannelInboxDP::kWidth * i), kCellY}, i);
        cell->setLetter(m_letters[i]);
        m_list->addItem(cell);
    }
    setDPList();
}

// Loads from the saved index, or from the scroll's current one when none is saved, to the last
// cell. A saved 4 among 10 cells loads 4 to 9 and moves the scroll to 4; the saved index is then
// spent, so later calls follow the scroll.
void CPannelInbox::setDPList() {
    const int from = m_savedIndex > 0 ? m_savedIndex : m_list->getCurrentIndex();
    for (int i = std::max(from, 0); i < m_list->getItemCount(); ++i) m_list->getItemIdx(i)->loadSprite();
    if (m_savedIndex > 0) m_list->setMoveCurrentIndex(m_savedIndex);
    m_savedIndex = 0;
}

void CPannelInbox::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // The index must be read before the pointer is cleared. The list and the close button hang on
    // the frame, so their pointers go before the frame is discarded.
    if (m_list) m_savedIndex = m_list->getCurrentIndex();
    m_list = nullptr;
    m_close = nullptr;
    discard(m_frame);
    ZamUtility::setGamePopupState(State::Play);
    leaveScreen();
    restoreMainMenuTouches();
}

bool CPannelInbox::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::getGamePopupState() != State::Letters) return false;
    m_touchBegan = touch.location;
    if (m_list) m_list->ccTouchBegan(touch);
    return true;
}

void CPannelInbox::ccTouchMoved(const Touch& touch) {
    if (m_list) m_list->ccTouchMoved(touch);
}

void CPannelInbox::ccTouchEnded(const Touch& touch) {
    // The scroll gets the end of the touch before anything else is decided, so a drag it began is
    // also finished when the touch closes the panel or confirms nothing.
    if (m_list) m_list->ccTouchEnded(touch);
    if (ZamUtility::PtInRectToSpace(m_close, touch.location)) {
        playEffect(Sound::Close);
        return BackToGamePlay();
    }
    const Point moved = touch.location - m_touchBegan;
    // Tells a tap from a drag by the straight distance moved. A move of 3 by 4 is exactly 5 and
    // still confirms; 4 by 4 is about 5.7 and does not.
    if (!m_list || m_letters.empty() || std::hypot(moved.x, moved.y) > kTapSlack) return;
    const int current = m_list->getCurrentIndex();
    // The range is cut to the cells that exist: at cell 0 of 2 letters it runs from 0 to 1 instead
    // of from -1 to 3.
    const int first = std::max(current - kCellsBefore, 0);
    const int last = std::min(current + kCellsAfter, m_list->getItemCount() - 1);
    for (int i = first; i <= last; ++i) {
        // The loop must end here, as confirmLetter rebuilds the cells it is walking over.
        if (m_list->getItemIdx(i)->touchEndedWithLocation(touch.location)) return confirmLetter(i);
    }
}

void CPannelInbox::confirmLetter(int index) {
    // The cast holds because resetDPList puts nothing but CPannelInboxDP cells in the list. All
    // reads from the cell come before the rebuild at the end.
    const auto* cell = static_cast<const CPannelInboxDP*>(m_list->getItemIdx(index));
    ZamSendData::callLetterRemove(cell->getLetterIdx());
    // The viral point is given only when the sender is found among the friends; the reward below
    // is paid either way.
    if (const tFriendInfo* sender = cFriendManager::GetInstance()->GetFriendInfoByMemberNo(cell->getLetterMemberNo())) {
        if (m_scene) m_scene->createRandomViralPoint({format("%d", sender->nUserID)}, ViralKind::AllClean);
    }
    const int value = cell->getRewardValue();
    switch (cell->getRewardType()) {
        case LetterReward::Gold:
            if (m_scene) m_scene->addEffectRandomPosition(RandomReward::Gold, value);
            ZamSendData::saveActivity(value, 0, ZamSendData::kNoLicence, true, 0, 0, 1);
            break;
        case LetterReward::Exp:
            if (m_scene) m_scene->addEffectRandomPosition(RandomReward::Experience, value);
            ZamSendData::saveActivity(0, value, ZamSendData::kNoLicence, true, 0, 0, 1);
            break;
        case LetterReward::Material:
            if (m_scene) m_scene->addEffectRandomPosition(RandomReward::Material, value);
            // For a material the value is its id and not an amount, as the cell looks up the name
            // with it. "mtrl,4" sends the pair "4" and "1".
            ZamSendData::callMaterialFree({{format("%d", value), "1"}}, 0);
            break;
    }
    m_letters.erase(m_letters.begin() + index);
    // Without this the next showInbox would copy the confirmed letter back in from the player's
    // data.
    ZamGameData::sharedData()->m_inboxList = m_letters;
    resetDPList();
}
