#include "game/screens/legacy/friends/CPannelFriendShop.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/social/CPannelOrder.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr const char* kNpcFriend = "1004";
constexpr int kMenuPriority = 1;
constexpr int kMenuZ = 1;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlide = 62;
constexpr float kVisitDelay = 0.5f;

constexpr Point kOrderStart{-30, 227};
constexpr Point kLetterStart{32, -30};
constexpr Point kHomeStart{392, -30};
constexpr Point kFriendsStart{448, -30};

constexpr Point kListBack{210, 64};
constexpr Point kAddBox{38, 50};
constexpr Point kAddLabel{38, 80};
constexpr Point kLeftArrow{170, 129};
constexpr Point kRightArrow{250, 129};
constexpr TextStyle kAddText{9, color::kBrown};
constexpr float kCountStartX = 247;
constexpr float kOneDigitCountStartX = 227;
constexpr float kPageStartX = 197;
constexpr float kDigitsY = 110;
constexpr float kDigitStep = 20;
constexpr float kDigitScale = 1.5f;
constexpr float kRightArrowGapOneDigit = 50;
constexpr float kRightArrowGap = 70;
constexpr float kLeftArrowGap = 10;
constexpr float kFirstCellX = 73;
constexpr float kCellStep = 69;

// The older screens were laid out on 480 x 320 points, which stand in the middle of the window.
Point at(Point point) { return hand_built::kOrigin + point; }

GameSceneUI* hud() { return gameHud(); }
ZamGameData& player() { return *ZamGameData::sharedData(); }

std::vector<int> digitsOf(int number) {
    std::vector<int> digits;
    for (const char digit : IntToStr(number)) digits.push_back(digit - '0');
    return digits;
}

}  // namespace

int CPannelFriendShop::lastPageFor(int friends) { return friends <= 0 ? 0 : (friends - 1) / kCellsAPage; }

std::pair<bool, bool> CPannelFriendShop::arrowsFor(int page, int lastPage) {
    if (lastPage == 0) return {false, false};
    if (page == 0) return {false, true};
    if (page == lastPage) return {true, false};
    return {true, true};
}

void CPannelFriendShop::initWithScene(GameScene* scene) {
    m_winSize = kWindowSize;
    m_scene = scene;
    m_order = m_letter = m_home = m_spare = m_friends = m_addFriend = nullptr;
    m_addFriendLabel = nullptr;
    m_listBack = m_right = m_left = nullptr;
    m_lastPage = m_page = m_cellCount = 0;
    m_listOpen = false;
    m_first.clear();
    m_second.clear();
    m_third.clear();
    m_cells.clear();
    takePanelTouches(PanelTouches::Swallow);
}

void CPannelFriendShop::setFriendLists(PlistTable first, PlistTable second) {
    m_first = std::move(first);
    m_second = std::move(second);
    m_cellCount = static_cast<int>(m_first.size() + m_second.size());
    m_lastPage = lastPageFor(m_cellCount);
}

void CPannelFriendShop::showFriendShop() {
    if (hud()) hud()->hideMainUI();
    RemoveSpritesFromScene();
    FriendShopSprite();
}

std::vector<cUIButtonAction*> CPannelFriendShop::menuButtons() const { return {m_order, m_letter, m_home, m_friends}; }

void CPannelFriendShop::RemoveSpritesFromScene() {
    removeMenuTouchDelegate();
    for (cUIButtonAction** button : {&m_order, &m_letter, &m_home, &m_spare, &m_friends}) discard(*button);
}

bool CPannelFriendShop::showsLetterButton() const { return player().m_visitMemberNo != kNpcFriend; }

void CPannelFriendShop::FriendShopSprite() {
    if (!m_scene) return;
    auto add = [this](const char* image, Point start, Callback callback) {
        cUIButtonAction* button = hand_built::addButton(nullptr, image, at(start), std::move(callback));
        m_scene->addChild(button, kMenuZ);
        return button;
    };
    m_order = add("Image_UI_main/phone/order.png", kOrderStart, [this] { touchOrder(); });
    m_letter = add("Image_UI_friend/btn_letter.png", kLetterStart, [this] { touchLetter(); });
    m_home = add("Image_UI_friend/btn_home.png", kHomeStart, [this] { touchHome(); });
    m_friends = add("Image_UI_main/phone/btn_friend.png", kFriendsStart, [this] { onBtnFriend(); });
    addMenuTouchDelegate();
    if (hud()) {
        hud()->LabelTTFWithLevel();
        hud()->hideTopMyUI();
    }
    if (m_scene->isVisiting()) setShown(m_letter, showsLetterButton());
    menuAction();
    startPolling();
}

void CPannelFriendShop::menuAction() {
    if (m_order) m_order->runAction(act::moveBy(kSlideSeconds, {kSlide, 0}));
    for (cUIButtonAction* button : {m_letter, m_home, m_friends}) {
        if (button) button->runAction(act::moveBy(kSlideSeconds, {0, kSlide}));
    }
}

void CPannelFriendShop::addMenuTouchDelegate() {
    for (cUIButtonAction* button : menuButtons()) {
        if (button) ZamUtility::addTargetedDelegateSafely(button, kMenuPriority, true);
    }
}

void CPannelFriendShop::removeMenuTouchDelegate() {
    for (cUIButtonAction* button : menuButtons()) {
        if (button) touchDispatcher().removeDelegate(button);
    }
}

Sprite* CPannelFriendShop::initSpriteWithFileName(const std::string& name, Point point, int kind) {
    constexpr int kFriendImages = 10;
    const char* folder = kind == kFriendImages ? "CH_UI_Resources/Image_Friend/" : "CH_UI_Resources/Image_Main/";
    return addImage(nullptr, format("%s%s.png", folder, name), point);
}

void CPannelFriendShop::loopCheckTouched(float) {
    if (hud() && hud()->isLoadingShown()) return;
    if (ZamUtility::getGamePopupState() != State::Visiting) {
        unselectButtons({m_order, m_letter, m_home, m_friends, m_spare});
        return;
    }
    pollButtons({m_order, m_letter, m_home, m_listOpen ? m_addFriend : nullptr, m_friends, m_spare});
}

void CPannelFriendShop::touchOrder() {
    if (ZamUtility::getGamePopupState() != State::Visiting || !m_scene || !m_scene->isVisiting()) return;
    removeMenuTouchDelegate();
    // The catalogue's own opener adds it under its state, asks for both order lists and what can be ordered.
    CPannelOrder::open(false);
}

void CPannelFriendShop::touchLetter() {
    if (ZamUtility::getGamePopupState() != State::Visiting || !m_letter || !m_letter->isVisible()) return;
    if (const tFriendInfo* host = cFriendManager::GetInstance()->GetFriendInfoByUserID(player().m_userID)) {
        ZMPManagerAndroid::getInstance()->showFriendPage(host->strMemberNo);
    }
}

void CPannelFriendShop::touchHome() {
    if (ZamUtility::getGamePopupState() != State::Visiting) return;
    playEffect(Sound::Tap);
    BackToGamePlay();
    ReturnMyShop();
    if (hud()) hud()->setFriendListShown(false);
}

void CPannelFriendShop::ReturnMyShop() {
    logLine("CPannelFriendShop::ReturnMyShop() start");
    player().m_bVisitFriend = false;
    if (m_scene) {
        m_scene->setGamePopupState(State::ReturningHome, true, false);
        m_scene->setVisiting(false);
    }
    if (hud()) {
        hud()->showTopMyUI();
        hud()->setFriendListShown(false);
    }
    player().m_visitMemberNo = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
    if (hud()) hud()->showLoadingUI(LoadingType::Travel);
    restoreMainMenuTouches();
    if (m_scene) m_scene->schedule(&GameScene::visitFriendShopWithSiteID, kVisitDelay);
    logLine("CPannelFriendShop::ReturnMyShop() end");
}

void CPannelFriendShop::BackToGamePlay() {
    removeMenuTouchDelegate();
    removeCells();
    RemoveSpritesFromScene();
    discard(m_addFriend);
    discard(m_addFriendLabel);
    discard(m_listBack);
    discard(m_left);
    discard(m_right);
    stopPolling();
    if (m_scene) m_scene->setGamePopupState(State::Play, true, true);
    if (hud()) hud()->showMainUI();
    leaveScreen();
}

void CPannelFriendShop::touchFriend() {
    if (ZamUtility::getGamePopupState() != State::Visiting) return;
    playEffect(Sound::Tap);
    removeMenuTouchDelegate();
    RemoveSpritesFromScene();
    if (hud()) hud()->setFriendListShown(false);
    leaveScreen();
}

void CPannelFriendShop::onBtnFriend() {
    if (ZamUtility::getGamePopupState() != State::Visiting || (hud() && !hud()->isLoadingFinished())) return;
    playEffect(Sound::Tap);
    if (m_listOpen) return;
    m_listOpen = true;
    showFriendList();
    removeMenuTouchDelegate();
    for (cUIButtonAction* button : {m_friends, m_letter, m_home}) setShown(button, false);
}

void CPannelFriendShop::onBtnAddFriend() {
    setShown(m_letter, false);
    ZMPManagerAndroid::getInstance()->showRecommendFriendsPage();
    playEffect(Sound::Tap);
}

// The lists are handed over before the strip opens (setFriendLists) and emptied when it closes, so opening it keeps
// them rather than clearing them.
void CPannelFriendShop::hideUpdate() {}

void CPannelFriendShop::showFriendList() {
    hideUpdate();
    GenerateSpriteFriendList();
    ResetFriendListDPList();
}

void CPannelFriendShop::GenerateSpriteFriendList() {
    if (m_listBack) {
        for (Node* part :
             {static_cast<Node*>(m_listBack), static_cast<Node*>(m_addFriend), static_cast<Node*>(m_addFriendLabel)}) {
            setShown(part, true);
        }
    } else if (m_scene) {
        m_listBack = addImage(m_scene, "Image_UI_list/phone/list_back", at(kListBack), kAnchorCenter, kMenuZ);
        m_addFriend = hand_built::addButton(nullptr, "Image_UI_list/phone/invite_box.png", at(kAddBox),
                                            [this] { onBtnAddFriend(); });
        m_scene->addChild(m_addFriend, kMenuZ);
        m_addFriendLabel = addLabel(m_scene, "加為好友", kAddText, at(kAddLabel), kMenuZ);
        m_left = addImage(m_scene, "Image_UI/phone/arrow_left", at(kLeftArrow), kAnchorCenter, kMenuZ);
        m_right = addImage(m_scene, "Image_UI/phone/arrow_right", at(kRightArrow), kAnchorCenter, kMenuZ);
        if (m_left) m_left->setName("arrow_left");
        if (m_right) m_right->setName("arrow_right");
    }
    ShowFriendListArrow();
    GenerateSpriteFriendListArrow();
}

void CPannelFriendShop::ShowFriendListArrow() {
    const auto [left, right] = arrowsFor(m_page, m_lastPage);
    setShown(m_left, left);
    setShown(m_right, right);
}

void CPannelFriendShop::GenerateSpriteFriendListArrow() {
    for (std::vector<Sprite*>* digits : {&m_countDigits, &m_pageDigits}) {
        for (Sprite*& digit : *digits) discard(digit);
        digits->clear();
    }
    if (!m_listBack) return;
    // Both numbers are drawn from their last digit to their first, leftwards.
    auto draw = [this](int number, float x, std::vector<Sprite*>& into) {
        std::vector<int> digits = digitsOf(number);
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            Sprite* sprite = addImage(m_listBack, format("Image_UI/phone/category/guage%d", *digit), {x, kDigitsY});
            if (sprite) sprite->setScale(kDigitScale);
            into.push_back(sprite);
            x -= kDigitStep;
        }
        return x;
    };
    const int count = m_lastPage + 1;
    const bool oneDigit = count < 10;
    const float countEnd = draw(count, oneDigit ? kOneDigitCountStartX : kCountStartX, m_countDigits);
    const float pageEnd = draw(m_page + 1, kPageStartX, m_pageDigits);
    if (m_right) m_right->setPosition(at({countEnd + (oneDigit ? kRightArrowGapOneDigit : kRightArrowGap), kDigitsY}));
    if (m_left) m_left->setPosition(at({pageEnd - kLeftArrowGap, kDigitsY}));
}

void CPannelFriendShop::removeCells() {
    for (const Ref<CPannelFriendListDP>& cell : m_cells) cell->removeSprites();
    m_cells.clear();
}

void CPannelFriendShop::ResetFriendListDPList() {
    removeCells();
    for (int i = 0; i < kCellsAPage; ++i) {
        auto cell = make<CPannelFriendListDP>();
        cell->initBox(m_scene, at({kFirstCellX + kCellStep * static_cast<float>(i), 0}), i);
        m_cells.emplace_back(cell);
    }
    showFriendListItems();
}

const PlistRow* CPannelFriendShop::entry(int index) const {
    if (index < std::ssize(m_first)) return &m_first[index];
    index -= static_cast<int>(m_first.size());
    return index < std::ssize(m_second) ? &m_second[index] : nullptr;
}

void CPannelFriendShop::showFriendListItems() {
    // The HUD keeps no ranking any more, so no friend shows a medal.
    static const PlistTable kNoRanking;
    const bool visiting = m_scene && m_scene->isVisiting();
    for (int i = 0; i < std::ssize(m_cells); ++i) {
        m_cells[i]->removeSprites();
        if (const PlistRow* shown = entry(m_page * kCellsAPage + i)) m_cells[i]->setList(*shown, visiting, kNoRanking);
    }
}

bool CPannelFriendShop::touchEndedFListButtonWithLocation(Point point) {
    int step = 0;
    if (m_left && m_left->isVisible() && ZamUtility::PtInRectToSpace(m_left, point)) step = -1;
    if (m_right && m_right->isVisible() && ZamUtility::PtInRectToSpace(m_right, point)) step = 1;
    if (step == 0) return false;
    m_page = std::clamp(m_page + step, 0, m_lastPage);
    ShowFriendListArrow();
    GenerateSpriteFriendListArrow();
    showFriendListItems();
    return true;
}

void CPannelFriendShop::touchEndedFListItemWithLocation(Point point) {
    for (const Ref<CPannelFriendListDP>& cell : m_cells) {
        switch (cell->touchEndedWithLocation(point)) {
            case CPannelFriendListDP::Kind::Friend: {
                const std::string member = cell->memberNo();
                if (hud()) hud()->showLoadingUI(LoadingType::Travel);
                player().m_visitMemberNo = member;
                if (m_scene) m_scene->finishCleaning();
                discard(m_spare);
                playEffect(Sound::Tap);
                BackToFriendList();
                if (m_scene) m_scene->setGamePopupState(State::MapLoading, true, false);
                addMenuTouchDelegate();
                if (m_scene) m_scene->schedule(&GameScene::visitFriendShopWithSiteID, kVisitDelay);
                // The next shop comes up with the visit menu of today, which this one would only stand over.
                RemoveSpritesFromScene();
                leaveScreen();
                return;
            }
            case CPannelFriendListDP::Kind::Add:
                playEffect(Sound::Tap);
                ZMPManagerAndroid::getInstance()->showRecommendFriendsPage();
                return;
            case CPannelFriendListDP::Kind::None: break;
        }
    }
    BackToFriendList();
    addMenuTouchDelegate();
}

void CPannelFriendShop::BackToFriendList() {
    m_listOpen = false;
    discard(m_spare);
    setShown(m_friends, true);
    setShown(m_home, true);
    setShown(m_letter, showsLetterButton());
    removeCells();
    m_first.clear();
    m_second.clear();
    m_third.clear();
    for (std::vector<Sprite*>* digits : {&m_countDigits, &m_pageDigits}) {
        for (Sprite*& digit : *digits) discard(digit);
        digits->clear();
    }
    setShown(m_left, false);
    setShown(m_right, false);
    setShown(m_listBack, false);
    setShown(m_addFriend, false);
    setShown(m_addFriendLabel, false);
    if (m_scene) m_scene->setGamePopupState(State::Visiting, true, false);
    if (hud()) hud()->hideTopMyUI();
}

bool CPannelFriendShop::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::getGamePopupState() != State::Visiting || !m_listOpen) return false;
    // The add-friend box is a button of its own.
    return !ZamUtility::PtInRectToSpace(m_addFriend, touch.location);
}

void CPannelFriendShop::touchEnded(Point point) {
    if (ZamUtility::getGamePopupState() != State::Visiting || !m_listOpen) return;
    if (touchEndedFListButtonWithLocation(point)) return;
    touchEndedFListItemWithLocation(point);
}
