// Replies about gold, gem packs, the monthly card, cleaning tickets and the stamp card.
#include "game/net/replies/ZamCallBackUser.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/Saturating.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/net/SettingKeys.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/PopupBabyNoteStamp.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/shop/PopupBuyTrash.h"
#include "game/screens/shop/StorePurchase.h"
#include "game/ui/PopupUniversal.h"

namespace {

CPannelAddCashGoldNew* cashShop() { return ZamUtility::findScreen<CPannelAddCashGoldNew>(GAME_POPUP_STATE::CashShop); }
PopupBuyTrash* ticketPopup() { return ZamUtility::findScreen<PopupBuyTrash>(GAME_POPUP_STATE::BuyConfirm); }

// Shared by the ticket and package handlers. It does nothing once the purchase popup has been
// closed.
void refuseTicket() {
    if (ticketPopup()) ticketPopup()->onBuyRefused();
}

// Writes the card's days and today's flag to the record before touching the HUD, so the record is
// right even without a HUD. Zero days win over the flag: 0 days gives ForSale even when
// isTakenToday is true, while 12 days gives RewardTaken or RewardWaiting.
void showMonthlyCard(int daysLeft, bool isTakenToday) {
    playerRecord().setm_iMonthlyRemain(daysLeft);
    playerRecord().setm_bMonthlyCashReceived(isTakenToday);
    using enum MonthlyCardState;
    const MonthlyCardState running = isTakenToday ? RewardTaken : RewardWaiting;
    if (GameSceneUI* hud = gameHud()) hud->setMonthlyBubbleLabel(daysLeft == 0 ? ForSale : running);
}

void showPaymentResult(ePOPUP_PAYMENT_TYPE result) {
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->popupPayment(result);
}

// Reports each payment, and the first one a second time under its own event. The kWasPaid setting
// tells them apart: while it is 0 both pairs are sent, afterwards only the first pair.
void trackPayment() {
    constexpr int kFacebookPayment = 2;
    constexpr int kFacebookFirstPayment = 6;
    platform().FirebaseTracking("ad_pay", "");
    platform().FacebookTracking(kFacebookPayment, playerRecord().getPurchasedAmount());
    if (settings().getInt(setting::kWasPaid) != 0) return;
    settings().setInt(setting::kWasPaid, 1);
    platform().FirebaseTracking("ad_firstpay", "");
    platform().FacebookTracking(kFacebookFirstPayment, 0);
}

// Applies a verified receipt. Gems, gold and hearts in the reply are new totals, not amounts to
// add, so they replace what the record holds.
void grantReceipt(const ReplyValue& data, const std::string& token, PurchaseKind kind) {
    enum Field { Gems, Gold, Hearts, MonthlyDays };
    constexpr int kPurchaseConversion = 2;
    const int gems = data[Gems].toInt();
    const std::int64_t gold = data[Gold].toLong();
    const int hearts = data[Hearts].toInt();

    ZamGameData& record = playerRecord();
    // MonthlyDays is read for this kind alone. The card counts as taken today from the moment it
    // is bought, so the bubble does not offer a reward yet.
    if (kind == PurchaseKind::MonthlyCard) showMonthlyCard(data[MonthlyDays].toInt(), true);
    if (kind == PurchaseKind::FirstOffer) record.setm_firstpayStep(record.getm_firstpayStep() + 1);
    platform().TnkBuyCompleted(token.c_str());
    record.setCash(gems);
    record.setGold(gold);
    record.m_socialHeart = hearts;
    showPaymentResult(ePOPUP_PAYMENT_TYPE::Bought);
    // The price is still the text stored in the social record, so this must run before
    // callBackCheckItem sets it back to "0".
    platform().eeafCpa(kPurchaseConversion, leadingInt(socialRecord().getProductPay()));
}

}  // namespace

// Takes over the new balances after gems were exchanged for gold, and redraws the cash shop if it
// is open.
void ZamCallBackUser::callBackBuyGold(const Reply& reply) {
    if (!reply.succeeded()) return;
    const std::int64_t gold = withUntoldGold(reply.state()[StateField::Gold].toLong());
    const int gems = reply.state()[StateField::Gems].toInt();
    // An exchange must raise gold and lower gems. With 500 gold and 40 gems held, a reply of 1500
    // and 30 is accepted, while 1500 and 40 is ignored. A repeated reply is ignored too, as its
    // gold is no longer above the record's.
    if (gold <= playerRecord().getM_gold() || gems >= playerRecord().getM_cash()) return;
    showGold(gold);
    showGems(gems);
    if (cashShop()) cashShop()->resetGoldCash();
}

// Second step of a store purchase: the reply brings the payment key, the echo brings back the
// product id, and both are handed to the platform's store.
void ZamCallBackUser::callBackGetPaymentKey(const Reply& reply) {
    constexpr int kEchoedProduct = 1;
    // Runs ahead of the success check, so a refused key also counts as answered.
    storePurchase::onKeyAnswered();
    if (!reply.succeeded()) return storePurchase::showResult(ePOPUP_PAYMENT_TYPE::Failed);
    const std::string key = reply.data()[0].toText();
    const std::string productId = reply.echo()[kEchoedProduct].toText();

    if (Node* layer = ZamUtility::getGameLayer()) {
        const std::vector<std::string> texts{"正在等待交易回應。", "請稍候！"};
        // Added before the store starts. callBackCheckItem finds this popup by its Universal state
        // and closes it, so both places must use the same state. Without a game layer the purchase
        // still starts, only without the popup.
        layer->addChild(make<PopupUniversal>(ePOPUP_TYPE::Waiting, texts), zorder::kSystem,
                        GAME_POPUP_STATE::Universal);
    }
    platform().startBuyCashItem(productId.c_str(), key.c_str());
}

// Ends a store purchase once its receipt has been checked. The waiting popup is closed first,
// whatever the result; then one of the outcomes is handled, and the product fields are cleared.
void ZamCallBackUser::callBackCheckItem(const Reply& reply) {
    enum Echo { Token, Kind };
    enum RetCode { NotVerified = 153, Forged = 154, AlreadyUsed = 159 };
    if (auto* waiting = ZamUtility::findScreen<PopupUniversal>(GAME_POPUP_STATE::Universal)) waiting->suicide();
    const std::string token = reply.echo()[Token].toText();
    const auto kind = static_cast<PurchaseKind>(reply.echo()[Kind].toInt());

    const int retCode = reply.retCode();
    if (reply.succeeded()) grantReceipt(reply.data(), token, kind);
    // Both codes lead to the same error popup, which needs the cash shop to be open. Other
    // refusals show nothing here.
    if ((retCode == NotVerified || retCode == Forged) && cashShop()) cashShop()->buyCashErrPopup();
    // The store keeps offering a receipt until it is reported as used.
    if (retCode == AlreadyUsed) platform().TnkBuyCompleted(token.c_str());

    // From here on the steps run for success and failure alike. The product fields go back to "0"
    // last because grantReceipt still reads the price.
    ZamSendDataUser::callGetAutoTrashInfo();
    playerRecord().setm_bSelectMonthlyCash(false);
    socialRecord().setProductID("0");
    socialRecord().setProductPay("0");
}

// Refreshes everything a payment can change: money, offer step, monthly card and ticket time. The
// result popup comes last, when the record and the shop already hold the new values.
void ZamCallBackUser::callBackPayinfo(const Reply& reply) {
    enum Field { OfferStep, MonthlyCard };
    // The store's success left a waiting popup without a button, which a refused summary must take down.
    if (!reply.succeeded()) return storePurchase::showResult(ePOPUP_PAYMENT_TYPE::Failed);
    const int offerStep = reply.data()[OfferStep].toInt();
    const int daysLeft = reply.data()[MonthlyCard][0].toInt();
    const bool isTakenToday = reply.data()[MonthlyCard][1].toInt() != 0;

    refreshMoney(reply.state());
    playerRecord().setm_firstpayStep(offerStep);
    showMonthlyCard(daysLeft, isTakenToday);
    ZamSendDataUser::callGetAutoTrashInfo();
    if (cashShop()) cashShop()->setDPList();
    trackPayment();
    showPaymentResult(ePOPUP_PAYMENT_TYPE::Bought);
}

// Credits the daily gems of the monthly card. The amount is fixed here and not read from the
// reply.
void ZamCallBackUser::callBackGetMonthlyCash(const Reply& reply) {
    enum Field { DaysLeft, IsTaken };
    constexpr int kDailyGems = 15;
    if (!reply.succeeded() || reply.data().empty()) return;
    const int daysLeft = reply.data()[DaysLeft].toInt();
    const int isTaken = reply.data()[IsTaken].toInt();

    // Adds to the local count: 100 gems become 115. Near the type's limit the sum stops at the
    // limit instead of wrapping round.
    showGems(saturatingAdd(playerRecord().getM_cash(), kDailyGems));
    showMonthlyCard(daysLeft, true);
    // Must follow showMonthlyCard, which has just written true to the same flag. The bubble is
    // drawn as taken, while the record ends up with the reply's own value.
    playerRecord().setm_bMonthlyCashReceived(isTaken != 0);
    showMessage(format("獲得%d寶石!", kDailyGems));
}

// Hands the ticket's end time to the cleaning service. The date is set first because the calls
// after it work on the service's stored time.
void ZamCallBackUser::callBackGetAutoTrashInfo(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) return;
    AllCleanDataManager* service = AllCleanDataManager::getInstance();
    service->setRestTimeDate(reply.data()[0].toText());
    service->CheckRestTimeDate();
    service->UpdateAutoTrashBackSide();
    service->setLeftTime();
    service->m_state = AllCleanDataManager::State::Counting;
}

// Handles a bought cleaning ticket. A refusal and an empty reply both go to refuseTicket, so the
// popup gets an answer either way.
void ZamCallBackUser::callBackBuyAutoTrash(const Reply& reply) {
    enum Field { Currency, GemsLeft, EndTime };
    if (!reply.succeeded() || reply.data().empty()) return refuseTicket();
    const bool wasPaidInGems = static_cast<eBUY_TYPE>(reply.data()[Currency].toInt()) == eBUY_TYPE::Cash;
    const int gems = reply.data()[GemsLeft].toInt();

    AllCleanDataManager* service = AllCleanDataManager::getInstance();
    service->setRestTimeDate(reply.data()[EndTime].toText());
    service->m_state = AllCleanDataManager::State::Asked;
    service->CheckRestTimeDate();
    // The gem total is applied only when the echoed currency was Cash. For another currency
    // GemsLeft is ignored and the shown gems stay as they are.
    if (wasPaidInGems) showGems(gems);
    if (cashShop()) cashShop()->resetGoldCash();
    if (ticketPopup()) ticketPopup()->onBuyOk();
}

void ZamCallBackUser::callBackBuyPakageItem(const Reply& reply) {
    constexpr int kMaterials = 3;
    if (!reply.succeeded() || reply.data().empty()) return refuseTicket();
    // The list names one unit per entry, so repeats count: 7, 7, 9 adds two of material 7 and one
    // of 9.
    for (const int material : integersOf(reply.data()[kMaterials])) MtrlInven::getInstance()->add(material, 1);
    if (ticketPopup()) ticketPopup()->afterProcessCallbackBuyPakage();
}

// Serves three stamp-card actions with one reply: looking, stamping and taking the reward. The
// record is updated before the popup is looked up, so stamping and looking keep their counts even
// when the card is closed.
void ZamCallBackUser::callBackBabyStamp(const Reply& reply) {
    enum Field { IsReady, RewardType, RewardFurniture, Stamps, Action };
    constexpr int kFullCard = PopupBabyNoteStamp::kFullCard;
    using Reward = PopupBabyNoteStamp::Reward;
    if (!reply.succeeded()) return;
    const ReplyValue& data = reply.data();
    const auto action = static_cast<StampAction>(data[Action].toInt());
    const int stamps = data[Stamps].toInt();
    const auto rewardType = static_cast<Reward>(data[RewardType].toInt());
    const int furniture = data[RewardFurniture].toInt();
    // The reward counts as taken only if it was asked for, the card is full and the reply says it
    // is ready.
    const bool isRewardTaken = action == StampAction::TakeReward && stamps >= kFullCard && data[IsReady].toInt() == 1;

    if (action == StampAction::Stamp) {
        socialRecord().set_BabyGameCount(socialRecord().get_BabyGameCount() + 1);
        // After stamping, the record holds one more than the reply's count: 4 is stored as 5.
        // Looking stores the count unchanged.
        playerRecord().setm_BabyStampCount(stamps + 1);
    } else if (action == StampAction::Look) {
        playerRecord().setm_BabyStampCount(stamps);
    }
    auto* card = ZamUtility::findScreen<PopupBabyNoteStamp>(GAME_POPUP_STATE::BabySticker);
    if (!card) return;
    card->setStampIcons(stamps);
    card->setCanReciveReward(stamps >= kFullCard, rewardType, furniture);
    if (furniture > 0 && rewardType == Reward::Furniture) card->setRewardFurObjNum(furniture);
    if (!isRewardTaken) return;
    // A taken reward starts a new card, so the count returns to 0 before the popup is told.
    playerRecord().setm_BabyStampCount(0);
    card->showPopupAfterCallback();
}
