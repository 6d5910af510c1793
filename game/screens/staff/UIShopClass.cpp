/*
 * Shows the steps of the shop's class as a sideways list, with a framed photo marking the player's
 * level. Opened after a level-up, it puts the mark on the previous level, scrolls back if a step
 * was left, and moves the mark across; the end of that move sets off the sparkles and, if a clerk
 * comes with it, the clerk's popup. While the mark moves the close button does not react. Closing
 * runs followUpLevel, which starts what the level brings in the main menu and as popups.
 */
#include "game/screens/staff/UIShopClass.h"

#include <cmath>

#include "game/app/photo/UserPhotoManager.h"
#include "game/data/family/BabyManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/shop/ShopClassManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/net/SettingKeys.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIMain.h"
#include "game/screens/family/CPopupGetBaby.h"
#include "game/screens/staff/PopupNpcInfo.h"
#include "game/screens/staff/UIShopClassDP.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupXmlOneButton.h"
#include "game/ui/cUICustomScroll.h"

using namespace shorthand;

namespace {
constexpr Rect kListArea{4, 0, 630, 230};
constexpr int kCellsInView = 5;
constexpr int kCloseTouchMargin = 5;

constexpr const char* kMarkFrame = "UI_Resources/Image_Friend/img_photo_line1";
constexpr float kMarkScale = 0.781f;
constexpr int kMarkZOrder = 10;
constexpr float kPauseBeforeMove = 0.3f;
constexpr float kMoveStep = 25;  // points that take
constexpr float kMoveStepSeconds = 0.2f;
constexpr int kSparkleFrames = 7;
constexpr int kMessageZOrder = 7;

constexpr int kPhotoLevel = 4;
constexpr int kPregnancyLevel = unlock_level::kBabies - 1;
constexpr int kMostCribs = 3;
constexpr const char* kReviewAskedKey = "REVIEW_POPUP";

void onBtnReview() {
    if (settings().getBool(kReviewAskedKey)) return;
    ZamUtility::getGameScenePtr()->onStartReviewPromotion();
    settings().setBool(kReviewAskedKey, true);
}

void welcomeFirstBaby(UIMain& menu) {
    tryShowScreen(make<CPopupGetBaby>(kNoSelection, false), GAME_POPUP_STATE::BabyAdoption, zorder::kPopup);
    menu.addIconBabynoteToScene();
    BabyManager& babies = *BabyManager::instance();
    if (babies.getBabySlotCount() < kMostCribs) babies.setBabySlotCount(babies.getBabySlotCount() + 1);
}

void redeemCouponOrAskForPhoto() {
    const std::string coupon = settings().getString(setting::kSerial, setting::kNoSerial);
    // A missing serial reads as kNoSerial, the default given above; that or a redeemed one leaves
    // no coupon to check, and the photo is asked for.
    if (coupon == setting::kNoSerial || coupon == setting::kSerialRedeemed) {
        ZamUtility::getGameScenePtr()->openAddPhoto();
    } else {
        ZamSendData::callCheckSerial(coupon);
    }
}
}  // namespace

UIShopClass::UIShopClass(bool afterLevelUp) : m_isLevelUp(afterLevelUp), m_level(playerLevel()) {
    playEffect(Sound::Open);
    if (!load("UI_Resources/Xml/class.xml")) return;
    InitScrollView();
    setDPList();
    takePanelTouches();
    startPolling();

    // Null on an ordinary opening, or if no step is found for the previous level; the mark is then
    // drawn in place.
    const ShopClassData* oldStep =
        afterLevelUp ? ShopClassManager::getInstance()->getItemByLevel(m_level - 1) : nullptr;
    if (oldStep) {
        // Has to run before animateLevelMarkMove, which reads m_isUpgraded to decide on the clerk.
        m_isUpgraded = upgradeShopClass(*oldStep);
        animateLevelMarkMove(*oldStep);
    } else {
        setLevelMark(m_level);
    }
}

void UIShopClass::createControl(UIResource* resource) {
    if (resource->id != "btn_close") return;
    m_close = addButton(*resource, &UIShopClass::BackToGamePlay);
    m_close->setMinTouchSizeWH(kCloseTouchMargin, kCloseTouchMargin);
}

void UIShopClass::InitScrollView() {
    m_list = make<UICustomAlterScroll>(static_cast<int>(kListArea.width), static_cast<int>(kListArea.height));
    m_list->initScroll(kCellsInView, 0, 1, kListArea.origin());
    m_list->setPosition(kListArea.origin());
    m_list->SetVisitPosition(kListArea.x * kContentScale, kListArea.y * kContentScale);
    m_list->setUseSubScroll(true, true);
    m_list->setSubScrollVisible(false);
    addChild(m_list);
}

void UIShopClass::setDPList() {
    std::vector<UIShopClassDP*> cells;
    int current = 0;
    for (const ShopClassData* step : ShopClassManager::getInstance()->getSortList()) {
        // The index counts cells and not steps, and is taken before the push. If the first step
        // has a picture, its cells are 0 and 1 and the second step begins at 2.
        if (step->startLevel <= m_level && m_level <= step->endLevel) current = std::ssize(cells);
        cells.push_back(make<UIShopClassDP>(*step, UIShopClassDP::Shows::Levels));
        if (step->skillAllowed) cells.push_back(make<UIShopClassDP>(*step, UIShopClassDP::Shows::Picture));
    }
    m_list->resizeScroll(std::ssize(cells));
    for (float x = 0; UIShopClassDP * cell : cells) {
        // exchange hands out the old x and moves it on by this cell's width: widths of 100 and 60
        // put the first three cells at 0, 100 and 160.
        cell->setPosition({std::exchange(x, x + cell->getItemWidth()), 0});
        m_list->addItem(cell);
    }
    m_list->setMoveCurrentIndex(current);
}

void UIShopClass::moveListBy(int cells) { m_list->setMoveCurrentIndex(m_list->getCurrentIndex() + cells); }

std::optional<Point> UIShopClass::markPosition(int level) const {
    for (const UIShopClassDP* cell : m_list->getItems<UIShopClassDP>()) {
        // A cell answers in its own coordinates, so its position is added to get a point in the
        // list's content layer, where the mark is placed.
        if (const std::optional<Point> place = cell->markPosition(level)) return cell->getPosition() + *place;
    }
    return std::nullopt;
}

Node* UIShopClass::setLevelMark(int level) {
    const std::optional<Point> position = markPosition(level);
    Node* mark =
        position ? addImage(m_list->getContentLayer(), kMarkFrame, *position, kAnchorCenter, kMarkZOrder) : nullptr;
    if (!mark) return nullptr;
    mark->setScale(kMarkScale);
    const Point middle = mark->getContentSize().center();
    const std::string me = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
    if (Sprite* photo = UserPhotoManager::getInstance()->getUserPhoto(me, UIShopClassDPInside::kPhotoWidth)) {
        photo->setAnchorPoint(kAnchorCenter);
        photo->setPosition(middle);
        mark->addChild(photo);
    }
    // The frame is drawn again because the photo, a child of the mark, covers the mark's own
    // picture.
    addImage(mark, kMarkFrame, middle);
    return mark;
}

// Brings a step that has just been left back into view, and answers whether its picture lies between.
bool UIShopClass::upgradeShopClass(const ShopClassData& oldStep) {
    // For a step of levels 5 to 8, level 8 changes nothing and level 9 scrolls back. setDPList has
    // moved to the new step, so the old one is one cell back, or two if its picture cell lies
    // between.
    if (m_level <= oldStep.endLevel) return false;
    moveListBy(oldStep.skillAllowed ? -2 : -1);
    return oldStep.skillAllowed;
}

void UIShopClass::animateLevelMarkMove(const ShopClassData& oldStep) {
    Node* mark = setLevelMark(m_level - 1);
    const std::optional<Point> target = markPosition(m_level);
    // Without both places nothing moves, and m_markIsMoving is left false so that the close button
    // works.
    if (!mark || !target) return;
    for (UIShopClassDP* cell : m_list->getItems<UIShopClassDP>()) {
        if (cell->markPosition(m_level)) cell->showInsideBubble();
    }

    // Whole stretches of 25 points count, at 0.2 seconds each: 110 points give 4 and so 0.8
    // seconds, and less than 25 gives no time at all.
    const float seconds = std::floor((target->x - mark->getPosition().x) / kMoveStep) * kMoveStepSeconds;
    const bool bringsClerk = m_isUpgraded && oldStep.npcCategory != 0;
    m_markIsMoving = true;
    // animateLevelMarkEffect must be in the sequence, as it alone clears m_markIsMoving; without
    // it the close button would stay dead. The clerk's popup comes after it, or an empty action if
    // there is none.
    mark->runAction(act::sequence({act::delay(kPauseBeforeMove), act::moveTo(seconds, *target),
                                   act::call(this, &UIShopClass::animateLevelMarkEffect),
                                   bringsClerk ? act::call(this, &UIShopClass::startNpcInfoPop) : Action()}));
}

void UIShopClass::animateLevelMarkEffect(Node* mark) {
    m_markIsMoving = false;
    playEffect(Sound::ShopClassUp);
    // Moves on from the old step's first cell to its picture.
    if (m_isUpgraded) m_list->setAniMoveCurrentIndex(m_list->getCurrentIndex() + 1);

    for (const char* picture : {"shopclass_lvup_sprite_2-hd", "shopclass_lvup_sprite_1-hd"}) {
        Sprite* sparkle = makeLoopingStrip(std::string("UI_Resources/Image_Class/") + picture, kSparkleFrames);
        if (sparkle) sparkle->setPosition(mark->getPosition());
        m_list->getContentLayer()->addChild(sparkle, kMarkZOrder);
    }
    if (m_level == ZamRuleData::sharedData()->max_level) {
        openScreen<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, kMessageZOrder, Entrance::PopIn,
                                      tPopXmlOneBtn::HighestClass);
    }
}

void UIShopClass::startNpcInfoPop() {
    const NpcManager::List clerks = NpcManager::getInstance()->getOpenNpcData(m_level);
    // If the state is no longer ShopClass, the clerk's popup stays away. Only the first clerk of
    // the level is introduced.
    if (clerks.empty() || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::ShopClass) return;
    openScreen<PopupNpcInfo>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::None, clerks.front()->npc_id,
                             GAME_POPUP_STATE::ShopClass);
}

void UIShopClass::loopCheckTouched(float) {
    if (m_markIsMoving || ZamUtility::isNetworkLocked()) return unselectButtons({m_close});
    pollButtonsIn(GAME_POPUP_STATE::ShopClass, {m_close});
}

void UIShopClass::BackToGamePlay() {
    // The panel closes before followUpLevel opens popups of its own. Members are still read after
    // closeToPlay, so it must not destroy the panel at once.
    closeToPlay();
    ZamUtility::getGameScenePtr()->getGameUI()->updateTopInfo();
    followUpLevel();
    playEffect(Sound::Close);
}

void UIShopClass::followUpLevel() const {
    UIMain& menu = *ZamUtility::getGameScenePtr()->getGameUI()->getMainMenu();
    const ZamGameData& player = *ZamGameData::sharedData();
    if (m_isLevelUp && m_level == unlock_level::kBabies) welcomeFirstBaby(menu);
    // Unlike the baby and pregnancy steps, this needs no level-up and runs at each closing while
    // the player is at level 4; the offers below likewise run at each closing from kOffers up.
    if (m_level == kPhotoLevel) redeemCouponOrAskForPhoto();
    if (m_level >= unlock_level::kOffers) {
        if (player.getm_firstpayStep() <= ZamGameData::kLastFirstPayStep) menu.createBtnFirstBuy();
        menu.createBtnMonthlyCash();
    }
    if (m_isLevelUp && m_level == kPregnancyLevel) {
        PopupClever::showMessage("懷孕了 \n就快當媽媽了!", zorder::kPopup, [] { onBtnReview(); });
    }
    if (player.getm_isAbleToGradual()) BabyManager::instance()->AppearBabyRewards(false, 1);
}
