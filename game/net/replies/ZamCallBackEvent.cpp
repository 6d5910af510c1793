/*
 * Applies replies about the cat event, coupons, the gift box and mini-game rewards to the managers
 * that hold their data, then refreshes the screens that happen to be open. Popups are looked up
 * anew for each reply, because the player may have closed them while it was on its way. Gem
 * balances from event replies pass through takeGemsOf, and coupon outcomes through
 * showCouponResult.
 */
#include "game/net/replies/ZamCallBackEvent.h"

#include "game/app/options/GameSceneOptionNewCoupon.h"
#include "game/character/effect/EffectManager.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/net/SettingKeys.h"
#include "game/net/ZamSendData.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/family/cats/CPannelCatEvent.h"
#include "game/screens/family/cats/PopupCatCatchSelect.h"
#include "game/screens/shop/PopupGiftBox.h"
#include "game/screens/shop/PopupGiftBoxReward.h"
#include "game/ui/PopupClever.h"

namespace {

CatEventDataManager& catEvent() { return *CatEventDataManager::getInstance(); }
CPannelCatEvent* catEventPanel() { return ZamUtility::findScreen<CPannelCatEvent>(GAME_POPUP_STATE::CatEvent); }
bool hasCatEventButton() { return mainMenu() && mainMenu()->controls().catEvent; }

// kUnchanged in the gem field means the server reports no new balance, so the shown count stays;
// it must not be displayed as an amount.
void takeGemsOf(const ReplyValue& state) {
    if (state.empty()) return;
    if (const int gems = state[StateField::Gems].toInt(); gems != kUnchanged) showGems(gems);
}

// The code goes into the player record even when the coupon popup is closed. 0 stands for success,
// other values come from the server's refusal.
void showCouponResult(int retCode) {
    playerRecord().m_eventRewardCode = retCode;
    if (auto* popup = ZamUtility::findScreen<GameSceneOptionNewCoupon>(GAME_POPUP_STATE::Coupon)) {
        popup->viewRewardPopup(false);
    }
}

void refreshGiftBox() {
    if (auto* box = ZamUtility::findScreen<PopupGiftBox>(GAME_POPUP_STATE::GiftBox)) box->updateUIAll();
}

// The row carries the expiry before the sending time, while the struct has them the other way
// round; designated initializers must keep the struct's order, so the fields are picked by name.
GiftBoxData giftOf(const ReplyValue& row) {
    enum Field { Index, Source, Kind, Value, Expiry, Sent, Extra };
    return {.index = row[Index].toLong(),
            .source = row[Source].toInt(),
            .kind = static_cast<eGIFT_KIND>(row[Kind].toInt()),
            .value = row[Value].toInt(),
            .sentTime = row[Sent].toText(),
            .expiryTime = row[Expiry].toText(),
            .extra = row[Extra].toInt()};
}

}  // namespace

// A missing echo counts as -1, any event. With no echo and data 2, 3 the review promotion starts;
// with 1 among the data, or with a specific event echoed, it does not.
void ZamCallBackEvent::callBackEventRewardList(const Reply& reply) {
    constexpr int kAnyEvent = -1;
    constexpr int kReviewEvent = 1;
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.succeeded()) return;
    const int askedFor = reply.echo().empty() ? kAnyEvent : reply.echo()[0].toInt();
    const bool hasReviewed = std::ranges::count(integersOf(reply.data()), kReviewEvent) > 0;
    if (askedFor == kAnyEvent && !hasReviewed) scene->onStartReviewPromotion();
}

void ZamCallBackEvent::callBackTnkReward(const Reply&) {}

void ZamCallBackEvent::callBackGetCatEventInfo(const Reply& reply) {
    enum Field { Kind, Points, FirstLimit };
    constexpr int kShortEventSteps = 5;
    if (!reply.succeeded()) return;
    const int steps = reply.data()[Kind].toInt() > 0 ? kShortEventSteps : CatEventDataManager::kRewardSteps;
    const std::vector<int> values = integersOf(reply.data());
    // The limits start at entry 2, so a short event needs at least 2 + 5 = 7 values. Checking the
    // length before the first write keeps a short reply from leaving half the limits replaced.
    if (std::ssize(values) < FirstLimit + steps) throw MalformedReply("reward steps are missing");
    const bool isFromStartUp = !reply.echo().empty() && reply.echo()[0].toInt() != 0;

    for (int step = 0; step < steps; ++step) catEvent().setRewardMaxPoint(step, values[FirstLimit + step]);
    catEvent().set_iEventPoint(values[Points]);
    // A nonzero echo marks a start-up request, which fills the manager without starting the cat
    // event on screen.
    if (hasCatEventButton() && !isFromStartUp) ZamUtility::getGameScenePtr()->onStartCatEvent();
}

void ZamCallBackEvent::callBackGetCatEventPoint(const Reply& reply) {
    constexpr int kPoints = 1;
    if (reply.succeeded() && !reply.data().empty()) catEvent().set_iEventPoint(reply.data()[kPoints].toInt());
}

void ZamCallBackEvent::callBackBuyCatEventBuff(const Reply& reply) {
    constexpr int kRetCodeNotEnoughGems = 7;
    constexpr int kBuffEnd = 1;
    // Lack of gems arrives as a refusal, so the prompt has to come before the return below.
    if (reply.retCode() == kRetCodeNotEnoughGems && catEventPanel()) catEventPanel()->popCashPopup();
    if (!reply.succeeded()) return;
    if (!reply.data().empty()) {
        catEvent().set_strEventBuffEndTime(reply.data()[kBuffEnd].toText());
        catEvent().setBuffRemainTime();
        if (catEventPanel()) catEventPanel()->resetBuffTime();
        if (hasCatEventButton()) redraw(&GameSceneUI::resetCatEventButtonLabel);
    }
    takeGemsOf(reply.state());
}

void ZamCallBackEvent::callBackButCatEventItem(const Reply& reply) {
    if (!reply.succeeded()) return;
    takeGemsOf(reply.state());
    if (auto* popup = ZamUtility::findScreen<PopupCatCatchSelect>(GAME_POPUP_STATE::CatCatchSelect)) {
        popup->reciveCatBinCallback();
    }
}

void ZamCallBackEvent::callBackEventReward(const Reply& reply) {
    if (!reply.succeeded()) return showCouponResult(reply.retCode());
    const bool isCoupon = !reply.data().empty() && reply.data()[0].toInt() == ZamSendData::kCouponEvent;
    takeGemsOf(reply.state());
    // Success is shown as 0, and only for a coupon; other event rewards end with the gems.
    if (isCoupon) showCouponResult(0);
}

void ZamCallBackEvent::callBackEvnetCheckSerial(const Reply& reply) {
    if (!reply.succeeded() || reply.data().toInt() != 1) return;
    // Recorded before the scene is looked up, so the redemption is remembered even when no message
    // can be shown.
    settings().setString(setting::kSerial, setting::kSerialRedeemed);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) {
        PopupClever::showMessage("ゲットした特典は、\nマイアイテムをご確認ください!", zorder::kPopup,
                                 {scene, &GameScene::openAddPhoto});
    }
}

void ZamCallBackEvent::callBackGiftBoxList(const Reply& reply) {
    if (!reply.succeeded()) return;
    // Anything but a list leaves the stored gifts alone. An empty list clears them.
    if (reply.data().isList()) {
        const std::vector<GiftBoxData> gifts = readAll(reply.data(), giftOf);
        GiftBoxManager::getInstance()->removeAllList();
        for (const GiftBoxData& gift : gifts) GiftBoxManager::getInstance()->addGift(gift);
    }
    refreshGiftBox();
}

void ZamCallBackEvent::callBackGiftGet(const Reply& reply) {
    enum Echo { Index, Kind, Value, IsAll };
    GiftBoxManager* gifts = GiftBoxManager::getInstance();
    // Set ahead of the checks, so a refused claim also ends with the flag set.
    gifts->m_requestReady = true;
    if (!reply.succeeded() || reply.data().toInt() != 0) return;
    const bool isAll = reply.echo()[IsAll].toInt() != 0;
    const std::int64_t index = reply.echo()[Index].toLong();
    const auto kind = static_cast<eGIFT_KIND>(reply.echo()[Kind].toInt());
    const int value = reply.echo()[Value].toInt();

    if (!reply.state().empty()) {
        const int exp = reply.state()[StateField::Exp].toInt();
        refreshMoney(reply.state());
        adoptExp(exp);
        redraw(&GameSceneUI::updateTopInfo);
    }
    // Claiming one gift takes 3 waiting down to 2 and leaves 0 at 0; claiming all goes straight to
    // 0.
    gifts->m_waitingCount = isAll ? 0 : std::max(gifts->m_waitingCount - 1, 0);
    isAll ? gifts->setReceiveAllItem() : gifts->setReceiveItemByIndex(index);
    openPopup<PopupGiftBoxReward>(GAME_POPUP_STATE::GiftBoxReward, Entrance::PopIn, kind, value, isAll);
    refreshGiftBox();
}

void ZamCallBackEvent::callBackGetMiniGameReward(const Reply& reply) {
    enum Field { Gold = 2, Exp };
    constexpr Point kOffset{30, 0};
    Node* layer = ZamUtility::getGameLayer();
    if (!layer || !reply.succeeded() || reply.data().empty()) return;
    const int gold = reply.data()[Gold].toInt();
    // Entry 3 is optional: a reply that ends after the gold at entry 2 counts as no exp.
    const int exp = reply.data().has(Exp) ? reply.data()[Exp].toInt() : 0;
    if (gold > 0) EffectManager::sharedMng()->addEffectActionGold(layer, gold, rewardOrigin(), kOffset, true);
    if (exp > 0) EffectManager::sharedMng()->addEffectActionExp(layer, exp, rewardOrigin(), kOffset, true);
}
