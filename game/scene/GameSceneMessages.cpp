// The messages and overlays that the game layer shows by itself.
#include <algorithm>
#include <cctype>

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/options/GameSceneOptionNewCoupon.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/notice/EventManager.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/shop/PopupFirstBuyEvent.h"
#include "game/screens/shop/PopupMonthlyCashBuy.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupTwoButton.h"
#include "game/ui/PopupUniversal.h"

using namespace shorthand;

namespace {

// Shows the messages the game brings up by itself: errors that end the game, the stages of a store
// purchase, an event notice and the overlays around them. Windows are found again by the tag of
// their popup state instead of being kept in pointers, so a payment message can replace the one
// before it. The event notice is first stored, then shown, and answered in alertView, which saves
// the date that keeps later notices quiet.
constexpr const char* kNoticeDateKey = "EventSystemNoticeDate";
constexpr int kNoticeQuietSeconds = 7 * 60 * 60;  // after its link has been followed

struct PaymentMessage {
    ePOPUP_PAYMENT_TYPE type;
    ePOPUP_TYPE form;
    const char* text;
    const char* secondText;
};
// popupPayment looks a row up by its type, and a type without a row shows no message. A new type
// needs a row here, and its own case in popupPayment if its button has to do something.
constexpr PaymentMessage kPaymentMessages[] = {
    {ePOPUP_PAYMENT_TYPE::Waiting, ePOPUP_TYPE::Waiting, "正在等待交易回應。", "請稍候！"},
    {ePOPUP_PAYMENT_TYPE::Cancelled, ePOPUP_TYPE::OneButton, "已取消交易。", ""},
    {ePOPUP_PAYMENT_TYPE::Failed, ePOPUP_TYPE::OneButton, "交易失敗。", ""},
    {ePOPUP_PAYMENT_TYPE::Succeeded, ePOPUP_TYPE::Waiting, "交易成功。", "請勿結束或離開應用程式。"},
    {ePOPUP_PAYMENT_TYPE::Bought, ePOPUP_TYPE::OneButton, "商品已購買完成。", ""},
};

// Closes an offer window if one is open under the tag of the given state, and does nothing
// otherwise.
template <class Offer>
void closeOffer(GameScene& scene, GAME_POPUP_STATE state) {
    auto* offer = scene.childByTag<Offer>(tagOf(state));
    if (!offer) return;
    // The message lying over the offer keeps a state to go back to. It is set to Play before the
    // offer closes, so the message does not bring back the state of a window that is gone.
    if (auto* message = scene.childByTag<PopupUniversal>(tagOf(State::Universal))) message->setSavedState(State::Play);
    offer->onClose();
}

}  // namespace

// ---- Errors

void GameScene::onPopup_ConnetError() {
    // The process is ended from the message's callback and not here, so the player can read the
    // reason first.
    PopupClever::showMessage("因為重複登入，\n將結束遊戲。", zorder::kPopup,
                             {this, &GameScene::onPopup_ConnetError_Yes});
}

void GameScene::onPopup_ConnetError_Yes() { ZMPManagerAndroid::getInstance()->processKill(); }

void GameScene::onZamDataBroken() {
    // The game is paused before the message appears, so play does not go on over broken data while
    // the message waits for an answer.
    m_paused = true;
    PopupClever::showMessage("DBエラ?が?出されました。\nゲ?ムを再起動してください。", zorder::kPopup,
                             {this, &GameScene::resetDataAndShutDown});
}

void GameScene::onStartPopupReJoinUser() {
    const auto rejoin = [] { ZamSendDataSocial::callGameRejoingame(); };
    const auto leave = [] { QmKakaoMain::sharedQmKakaoMain()->kakaoUnregister(1); };
    // The question asks whether to call off the ending of the account, so the first callback
    // rejoins and the second unregisters. Swapping them would end the account of a player who
    // wants to stay.
    addChild(
        make<PopupUniversal>(ePOPUP_TYPE::TwoButtons, std::vector<std::string>{"是否要取消帳號終止？"}, rejoin, leave),
        zorder::kSystem);
}

// Takes the text by value because it is lowered in place. True means the text was the command and
// has been dealt with.
bool GameScene::isDebugMessage(std::string text) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which bytes outside ASCII can have as plain char.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "clientinfo") return false;

    std::vector<std::string> lines;
    const std::vector<std::string>& info = player().m_clientInfo;
    for (int index = 0; index < std::ssize(info); ++index) {
        // Empty entries are left out but the others keep their index: with entries 0 and 2 filled,
        // the lines read [0] and [2].
        if (!info[index].empty()) lines.push_back(format("clientinfo[%d] %s", index, info[index]));
    }
    addChild(make<PopupUniversal>(ePOPUP_TYPE::OneButton, lines), zorder::kSystem);
    if (auto* coupon = childByTag<GameSceneOptionNewCoupon>(tagOf(State::Coupon))) coupon->viewRewardPopup(true);
    return true;
}

// ---- Store purchases

void GameScene::popupPayment(ePOPUP_PAYMENT_TYPE type) {
    // The previous message goes before the new one is looked up, so stages do not pile up, and a
    // type without a row simply ends the one shown.
    if (auto* previous = childByTag<PopupUniversal>(tagOf(State::Universal))) previous->suicide();
    const auto* message = std::ranges::find(kPaymentMessages, type, &PaymentMessage::type);
    if (message == std::end(kPaymentMessages)) return;
    // Bought is the one stage whose button has work to do; the others get an empty callback.
    const Callback onYes =
        type == ePOPUP_PAYMENT_TYPE::Bought ? Callback(this, &GameScene::popupPayResultYes) : Callback();
    addChild(make<PopupUniversal>(message->form, message->text, message->secondText, "", onYes), zorder::kSystem);
}

void GameScene::popupPayResultYes() {
    m_hud->LabelTTFWithCash();
    m_hud->LabelTTFWithGold();
    m_hud->LabelTTFWithHeart();
    // The purchase can also come from an offer window, so the shop may not be open.
    if (CPannelAddCashGoldNew* shop = getM_isAddCashGold()) {
        shop->cashFirstBuyAfterSetting();
        shop->resetGoldCash();
    }
    closeOffer<PopupMonthlyCashBuy>(*this, State::MonthlyCard);
    closeOffer<PopupFirstBuyEvent>(*this, State::FirstBuyOffer);
    // Runs after every completed purchase, whether or not the first-buy offer was open.
    m_hud->getMainMenu()->removeBtnFirstBuy();
    player().set_StateFirstBuy(false);
}

// ---- The event notice

void GameScene::setEventSystemAlert(const std::string& firstLine, const std::string& secondLine,
                                    const std::string& link, int type) {
    const std::string followed = settings().getString(kNoticeDateKey);
    if (!followed.empty()) {
        const int since = ZamUtility::calcDateTimeInterval(followed, player().m_serverDate);
        // Followed at 10:00, the link keeps new notices away until 17:00, and the notice stored
        // before stays as it is. A negative interval, with the server date before the saved one,
        // does not count as quiet.
        if (since >= 0 && since < kNoticeQuietSeconds) return;
        m_eventNotice.shown = false;
    }
    // The old shown mark is carried into the new notice, so storing a notice again does not make
    // it count as unseen. Only the end of the quiet time above clears the mark.
    m_eventNotice = {firstLine, secondLine, link, static_cast<EventNotice::Type>(type), true, m_eventNotice.shown};
}

// Notices with a link need a choice and get two buttons; plain ones are only shown.
void GameScene::showEventSystemAlert() {
    switch (m_eventNotice.type) {
        case EventNotice::Type::Link:
        case EventNotice::Type::EventLink: PopupTwoButton::open(ConfirmPopup::EventNotice, zorder::kPrompt); break;
        case EventNotice::Type::Plain:
        case EventNotice::Type::PlainEvent: showSystemPopup(SystemPopup::EventAlert); break;
    }
}

void GameScene::alertView(int button) {
    if (button != 0) return;
    if (m_eventNotice.type == EventNotice::Type::Link) {
        ZMPManagerAndroid::getInstance()->openUrl(m_eventNotice.link.c_str());
    } else if (m_eventNotice.type == EventNotice::Type::EventLink) {
        EventManager::getInstance()->openEventUrl(m_eventNotice.link, true);
    } else {
        // A plain notice leaves before the date is saved, so the quiet time starts only when a
        // link is opened.
        return;
    }
    // Saved from the server date, the same clock setEventSystemAlert compares with, so changing
    // the device's clock does not shift the quiet time. It is flushed at once because following a
    // link can take the player out of the game.
    settings().setString(kNoticeDateKey, player().m_serverDate);
    settings().flush();
}

// ---- Overlays

void GameScene::createBGShadow(int opacity) {
    // There is one backdrop at most. A second call keeps the first with its opacity.
    if (m_backdrop) return;
    m_backdrop = make<ColorLayer>(kBlack);
    m_backdrop->setOpacity(opacity);
    addChild(m_backdrop, zorder::kBackdrop);
}

// The member is emptied in the same step, otherwise createBGShadow would take the removed layer
// for one still shown.
void GameScene::removeBGShadow() { removeChild(std::exchange(m_backdrop, nullptr)); }

void GameScene::accumUiAddChild(bool withHearts, bool withDecoPoints, int z) {
    addChild(make<GameSceneTopAccumUI>(withHearts, withDecoPoints), z, tag::kTopCurrencyBar);
}

void GameScene::accumUiRemove() { removeChildByTag(tag::kTopCurrencyBar); }

void GameScene::accumUiReset() {
    if (auto* bar = childByTag<GameSceneTopAccumUI>(tag::kTopCurrencyBar)) bar->resetLabel();
}
