/*
 * Asks the player a yes-or-no question and carries out the answer. Each constructor stores the
 * kind and what goes with it, then hands over to build(), which loads a script and adds texts, a
 * gift, a price or a reward on top. The kKinds table supplies the wording and the screen to go
 * back to. onBuyYes() and onClose() take the answers, and both lean on BackToGamePlay() to settle
 * which popup state and HUD the player returns to. Several steps read that state afterwards, so
 * closing comes before them.
 */
#include "game/ui/PopupXmlTwoButton.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/character/icon/CIconCollecting.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcGifts.h"
#include "game/data/staff/TrainingManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/social/GameSceneGiveGift.h"
#include "game/screens/social/UIGiveGift.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/ui/SpriteNumberFont.h"

#include <algorithm>

using enum tPopXmlTwoBtn;
using State = GAME_POPUP_STATE;

namespace {

constexpr const char* kGiftScript = "UI_Resources/popup_gift.xml";
constexpr const char* kBuyScript = "CH_UI_Resources/Xml/buy_popup.xml";
constexpr const char* kPlainScript = "UI_Resources/popup_non.xml";

/// What a kind says, and the screen that it goes back to (None: the one it was opened over).
struct Kind {
    tPopXmlTwoBtn kind;
    const char* title;
    // A "%s" here is replaced by the text given to the constructor. In a row without it, that text
    // is not shown.
    const char* message;
    const char* okCaption;
    // MoreGold and MoreGems keep None here because BackToGamePlay() works out their screen from
    // what lay below.
    State home = State::None;
    // A second line of text, set 30 points from the message; HireClerk and FireClerk use it
    // because their message is filled by the caller.
    const char* question = "";
};

constexpr Kind kKinds[] = {
    {MoreGold, "MORE GOLD", "金幣不足，\n是否要儲值？", "儲值"},
    {GiveGift, "", "%s", "送禮", State::GiveGift},
    {MoreGems, "MORE CASH", "寶石不足。\n需要儲值嗎？", "購買"},
    {BuyGold, "", "", "購買", State::CashShop},
    {Buy, "", "", "購買", State::CashShop},
    {RegisterTraining, "登記打工", "是否要登記打工？", "購買", State::Training},
    {BuyClerk, "購買店員", "是否要購買 NPC 店員？", "購買", State::Employees},
    {HireClerk, "雇用店員", "%s", "雇用", State::Employees, "是否要雇用 NPC 店員？"},
    {FireClerk, "解僱店員", "%s", "解僱", State::Employees, "是否要解僱 NPC 店員？"},
    {DailyReward, "", "收到每日獎勵。", "確認", State::DailyReward},
    {CancelAccountClosing, "", "是否要取消帳號終止？", "確認"},
    {FacebookInvite, "", "是否要透過Facebook邀請%s？", ""},
    {FacebookRequest, "", "是否要透過Facebook向%s索取？", ""},
};

constexpr Point kTitlePosition = kOldScreenCentre + Point(-102, 7);
constexpr Point kMessagePosition = kOldScreenCentre + Point(-102, -45);
constexpr Point kGiftMessagePosition = kOldScreenCentre + Point(-102, -30);
constexpr Point kDailyMessagePosition = kOldScreenCentre + Point(-122, -90);
constexpr Point kQuestionPosition = kOldScreenCentre + Point(-102, -75);
constexpr Point kPricePosition = kOldScreenCentre + Point(-92, -80);
constexpr Point kPriceIconPosition = kOldScreenCentre + Point(-122, -80);
constexpr Point kGiftNameDesignPosition = kOldScreenCentre + Point(-30, 55);
constexpr Point kGiftPosition{120, 60};
/// The message of the offers to top up stands this far up its background.
constexpr float kOfferHeightShare = 1 / 1.6f;

constexpr TextStyle kLightText{13, kWhite, kAnchorCenter, {250, 30}};
constexpr TextStyle kOfferText{13, color::kBrown, kAnchorCenter, {250, 30}};
constexpr TextStyle kAccountText{12, color::kBrown};
constexpr TextStyle kDarkText{13, color::kDarkBrown, kAnchorCenter, {250, 30}};
constexpr TextStyle kGiftNameText{10, color::kDarkBrown, kAnchorCenter, {70, 20}};
constexpr Point kCaptionShift{4, 1.5};
constexpr Point kLongCaptionShift{10, 1.5};

/// The rewards of the seven days: gold, and gems on the last two.
constexpr int kDailyRewards[] = {100, 500, 1000, 1500, 2000, 1, 2};
// Has to agree with kDailyRewards: days 6 and 7 are its entries 1 and 2, which count gems. Moving
// the boundary without the table would show a gold amount as gems or the reverse.
constexpr int kFirstGemDay = 6;
constexpr Point kRewardPosition = kOldScreenCentre + Point(-122, -40);
constexpr Point kRewardIconPosition = kOldScreenCentre + Point(-142, -30);
constexpr Point kGlowLift{0, 20};
constexpr float kRewardSpacing = -1.5f;
constexpr float kGlowTurnSeconds = 8;
constexpr float kFullTurn = 360;
// At 8 seconds a turn, 14 turns keep the glow moving for 112 seconds; after that it stands still.
constexpr int kGlowTurns = 14;

// Returns a copy of the row. A kind without a row gets empty texts and no home, so callers need no
// check and the popup closes to the state below it.
Kind describe(tPopXmlTwoBtn kind) {
    const auto found = std::ranges::find(kKinds, kind, &Kind::kind);
    return found != std::end(kKinds) ? *found : Kind{kind, "", "", ""};
}

// The last test relies on the order of the enumerators: FacebookInvite and whatever follows it get
// the plain frame. A kind added after it gets that frame too, unless it is handled earlier.
const char* scriptOf(tPopXmlTwoBtn kind) {
    if (kind == DailyReward) return "UI_Resources/bonus_ok.xml";
    return kind == BuyClerk || kind == HireClerk || kind == FireClerk || kind >= FacebookInvite ? kPlainScript
                                                                                                : kBuyScript;
}

// Moves the caption from where it stands now, so a second call would move it again. A missing
// button or label is passed over.
void shiftCaption(cUIButton* button, Point shift) {
    if (button && button->getLabel()) button->setLabelPosition(button->getLabel()->getPosition() + shift);
}

// Makes the shop usable again, but only when it exists and is the current state; otherwise returns
// null and touches nothing. Callers close the popup first, since before that the state would not
// yet be the one the player returns to.
CPannelAddCashGoldNew* resumeCashShop() {
    auto* shop = ZamUtility::findScreen<CPannelAddCashGoldNew>(State::CashShop);
    if (!shop || ZamUtility::getGamePopupState() != State::CashShop) return nullptr;
    shop->setItemSelect(false);
    shop->setControlEnable(true);
    return shop;
}

void refreshStaffPanel() {
    if (auto* staff = ZamUtility::findScreen<UIEmployees>(State::Employees)) staff->requestRefresh();
}

}  // namespace

PopupXmlTwoButton::PopupXmlTwoButton() : m_nPopupType(MoreGold) { build(kGiftScript); }

PopupXmlTwoButton::PopupXmlTwoButton(tPopXmlTwoBtn kind, int value) : PopupXmlTwoButton(kind, value, {}) {}

// The training must not be null, as its price is read at once. Only the pointer is kept, and
// onBuyYes() reads it again, so the data has to outlive the popup.
PopupXmlTwoButton::PopupXmlTwoButton(tPopXmlTwoBtn kind, const TrainingData* training)
    : m_nPopupType(kind), m_nValue(training->Price), m_pTrainingData(training) {
    build(kBuyScript);
}

PopupXmlTwoButton::PopupXmlTwoButton(tPopXmlTwoBtn kind, int value, const std::string& text)
    : m_nPopupType(kind), m_nValue(value) {
    build(scriptOf(kind), text);
}

// The cell is held weakly, so the popup does not keep it alive; each later use tests it first.
PopupXmlTwoButton::PopupXmlTwoButton(UIGiveGift* cell, const std::string& message)
    : m_nPopupType(GiveGift), m_pGiftCell(cell) {
    build(kGiftScript, message);
}

// Runs inside the constructors, so virtual calls made while the script loads reach this class's
// createControl() and not that of a derived class. The texts have to wait for the load, because
// addTexts() measures the background that createControl() stores. If loading fails, nothing more
// is added.
void PopupXmlTwoButton::build(const char* script, const std::string& text) {
    playEffect(Sound::Tap);
    m_stateBelow = stateBelow(State::Confirm);
    takePanelTouches();
    if (!loadCentered(script)) return;

    addTexts(text);
    if (m_nPopupType == GiveGift) addGift();
    if (m_nPopupType == DailyReward) addDailyReward();
    // BuyClerk has no training data and is therefore priced in gold. For a training, a Pricetype
    // of 0 means gold and any other value gems.
    if (m_nPopupType == BuyClerk || m_pTrainingData) addPrice(m_pTrainingData && m_pTrainingData->Pricetype != 0);
}

// Handles one control of the script, picked by its id. A script that lacks an id leaves the
// matching member null, and other ids are ignored.
void PopupXmlTwoButton::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg") m_spBg = addSprite(*resource);
    if (id == "sp_notice") addSprite(*resource);
    if (id == "btn_two_ok") {
        m_btnTwoOk = addAnswerButton(*resource, &PopupXmlTwoButton::onBuyYes, describe(m_nPopupType).okCaption,
                                     {.color = color::kYesCaption});
        shiftCaption(m_btnTwoOk, kCaptionShift);
    }
    if (id == "btn_two_cancel") {
        // For this kind the second button is no mere cancel: its caption says that the game ends,
        // and onClose() goes on to unregister the account.
        const bool quits = m_nPopupType == CancelAccountClosing;
        m_btnTwoCancel = addAnswerButton(*resource, &PopupXmlTwoButton::onClose, quits ? "結束遊戲" : "取消",
                                         {.color = quits ? color::kNoCaption : kWhite});
        shiftCaption(m_btnTwoCancel, quits ? kLongCaptionShift : kCaptionShift);
    }
}

// An empty title brings up the notice image in its place, except for DailyReward, which gets
// neither. Titles are tested by their first character, so a row must use an empty string and never
// a null pointer.
void PopupXmlTwoButton::addTexts(const std::string& text) {
    const Kind kind = describe(m_nPopupType);
    const std::string message = replaceAll(kind.message, "%s", text);
    if (*kind.title) {
        addLabel(this, kind.title, kLightText, kTitlePosition);
    } else if (m_nPopupType != DailyReward) {
        addImage(this, "UI_Resources/Image_PopUp/title_notice", kTitlePosition);
    }
    addLabel(this, kind.question, kDarkText, kQuestionPosition);

    // These three kinds write in the background's own space: centred across and at 1 / 1.6 = 0.625
    // of its height, so 125 points up a background of 200. Without a background they fall through
    // to the fixed position at the end.
    if (m_spBg && (m_nPopupType == MoreGold || m_nPopupType == MoreGems || m_nPopupType == CancelAccountClosing)) {
        const Size background = m_spBg->getContentSize();
        addLabel(m_spBg, message, m_nPopupType == CancelAccountClosing ? kAccountText : kOfferText,
                 {background.width / 2, background.height * kOfferHeightShare});
    } else if (m_nPopupType == DailyReward) {
        addLabel(this, message, kLightText, kDailyMessagePosition, zorder::kLabel);
    } else {
        addLabel(this, message, kLightText, m_nPopupType == GiveGift ? kGiftMessagePosition : kMessagePosition);
    }
}

// Adds nothing when the cell is gone or holds no gift; the question itself still stands.
void PopupXmlTwoButton::addGift() {
    const NpcGiftData* gift = m_pGiftCell ? m_pGiftCell->getGift() : nullptr;
    if (!gift) return;
    const TextStyle& style = kGiftNameText;
    createDefaultTTF(gift->CollectItemName, style.box, style.align, kGiftNameDesignPosition, style.size, style.color);
    addImage(this, format("UI_Resources/NpcGift/%s", gift->CollectItemImg), kGiftPosition, kAnchorBottomLeft);
}

void PopupXmlTwoButton::addPrice(bool inGems) {
    addLabel(this, IntToStr(m_nValue), kDarkText, kPricePosition);
    addImage(this, inGems ? "UI_Resources/cash_m" : "UI_Resources/gold_m", kPriceIconPosition);
}

// The value is the day, counted from 1. It chooses the glow, the digits and the icon together, so
// that all three show the same currency.
void PopupXmlTwoButton::addDailyReward() {
    const int day = m_nValue;
    const bool inGems = day >= kFirstGemDay;
    if (cZamSprite* glow = uiutil::SpriteZamWithResource(getScript(), inGems ? "sp_blue" : "sp_yell")) {
        glow->setAnchorPoint(kAnchorCenter);
        glow->setPosition(glow->getContentSize().center() + kGlowLift);
        glow->runAction(act::repeat(act::rotateBy(kGlowTurnSeconds, kFullTurn), kGlowTurns));
        addChild(glow);
    }
    // Day 5 reads entry 4, 2000 gold; day 6 reads entry 5, 1 gem. A day outside 1 to 7 shows 0
    // instead of reading past the table.
    const int amount = day >= 1 && day <= std::ssize(kDailyRewards) ? kDailyRewards[day - 1] : 0;
    Node* number =
        SpriteNumberFont::createNumberSprite(amount, inGems ? eNUMBER_FONT::Gems : eNUMBER_FONT::Gold, kRewardSpacing);
    number->setPosition(kRewardPosition);
    addChild(number);
    addImage(this, inGems ? "UI_Resources/cash_m_new" : "UI_Resources/gold_new", kRewardIconPosition);
}

void PopupXmlTwoButton::loopCheckTouched(float) { pollButtons({m_btnTwoOk, m_btnTwoCancel}); }

void PopupXmlTwoButton::onBuyYes() {
    switch (m_nPopupType) {
        case MoreGold:
        case MoreGems: return openCashShop();
        case BuyClerk:
        case HireClerk:
        case FireClerk: return settleClerk();
        case DailyReward: return claimDailyReward();
        case GiveGift:
            // The request needs the gift's id, so it is skipped when the cell has gone; the popup
            // closes and the selection ends either way.
            if (const NpcGiftData* gift = m_pGiftCell ? m_pGiftCell->getGift() : nullptr) {
                ZamSendDataClerk::callMyClerkGift(ZamGameData::sharedData()->m_giftClerk, gift->CollectionID);
            }
            BackToGamePlay();
            return endGiftSelection();
        case BuyGold:
        case Buy:
            BackToGamePlay();
            if (m_nPopupType == BuyGold) ZamSendDataUser::callBuyGold();
            // The shop was blocked while the question stood over it, so its selection is cleared
            // and its controls are enabled after closing.
            resumeCashShop();
            return;
        case RegisterTraining:
            if (m_pTrainingData) ZamSendDataTraining::callDataTrainingBuy(m_pTrainingData->TrainningNum);
            return BackToGamePlay();
        case CancelAccountClosing: ZamSendDataSocial::callGameRejoingame(); return BackToGamePlay();
        default: return;
    }
}

// Closing comes first because it decides the way on. Opened over the shop, MoreGems returns to
// CashShop, and the shop already there switches to its gems tab. Opened elsewhere, it returns to
// Play, and the scene opens the shop at that tab.
void PopupXmlTwoButton::openCashShop() {
    BackToGamePlay();
    const tCashShop tab = m_nPopupType == MoreGold ? tCashShop::Gold : tCashShop::Gems;
    if (isPlayState(ZamUtility::getGamePopupState())) {
        ZamUtility::getGameScenePtr()->onStartAddCashGold(tab);
    } else if (CPannelAddCashGoldNew* shop = resumeCashShop()) {
        shop->selectTab(tab);
    }
}

// Collecting work and icons are put back before the staff changes. Hiring and firing also stop the
// balloon and player info timers, while BuyClerk leaves them running.
void PopupXmlTwoButton::settleClerk() {
    WorkInven::getInstance()->BackCollectingWork();
    if (GameScene* scene = ZamUtility::getGameScenePtr(); scene && m_nPopupType != BuyClerk) {
        scene->unscheduleStateBalloon();
        scene->unschedulePlayerInfo();
    }
    CIconCollectingMng::sharedMng()->DeleteIconAll();
    const auto* staff = ZamUtility::findScreen<UIEmployees>(State::Employees);
    // The clerk's id and row come from the staff screen, not from this popup, so without that
    // screen no request is sent.
    if (staff && m_nPopupType != FireClerk) {
        ZamSendDataClerk::callCatBuy(staff->getPendingClerkId(), staff->getPendingRow(), false);
    }
    BackToGamePlay();
}

// Two layers close here: this popup, whose home is the DailyReward state, and then the reward
// screen itself. Play is set after both, so that it has the last word over the states they leave
// behind.
void PopupXmlTwoButton::claimDailyReward() {
    BackToGamePlay();
    ZamSendDataQuest::callMyDailyBonus();
    if (auto* daily = ZamUtility::findScreen<ZamBaseLayer>(State::DailyReward)) daily->BackToGamePlay();
    restoreMainMenuTouches();
    ZamUtility::setGamePopupState(State::Play);
    playEffect(Sound::Close);
}

// Clears the mark on the cell and the selection of the gift screen; either may be gone by now.
void PopupXmlTwoButton::endGiftSelection() {
    if (m_pGiftCell) m_pGiftCell->setSelVisible(false);
    if (auto* gifts = ZamUtility::findScreen<GameSceneGiveGift>(State::GiveGift)) gifts->setItemSelect(false);
}

// The shop is resumed only if closing led back to it. FireClerk is absent from the staff refresh
// because BackToGamePlay() does it for that kind, on either answer.
void PopupXmlTwoButton::onClose() {
    BackToGamePlay();
    resumeCashShop();
    if (m_nPopupType == GiveGift) endGiftSelection();
    if (m_nPopupType == BuyClerk || m_nPopupType == HireClerk) refreshStaffPanel();
    if (m_nPopupType == CancelAccountClosing) QmKakaoMain::sharedQmKakaoMain()->kakaoUnregister(1);
}

// The kind is read again after closeTo(), and callers go on using members too, so closing must not
// destroy the popup at once.
void PopupXmlTwoButton::BackToGamePlay() {
    UIBase::BackToGamePlay();
    State home = describe(m_nPopupType).home;
    if (m_nPopupType == MoreGold || m_nPopupType == MoreGems) {
        // Over anything but the shop, an offer to top up ends in Play, not in the state below.
        home = m_stateBelow == State::CashShop ? State::CashShop : State::Play;
    }
    // The HUD shows only on a return to Play: RegisterTraining goes to Training and hides it.
    // Employees and kinds without a home leave it as it is.
    if (GameSceneUI* hud = gameHud(); hud && home != State::None && home != State::Employees) {
        hud->setVisibleAllUI(home == State::Play);
        home == State::Play ? hud->showMainUI() : hud->hideMainUI();
        hud->addMainMenuTouchDelegate();
    }
    closeTo(home == State::None ? m_stateBelow : home);
    if (m_nPopupType == FireClerk) refreshStaffPanel();
}
