/*
 * Lists the goods of one shop kind at a time and leads a tapped row through a question to a
 * purchase. A tab sets m_kind and setDPList rebuilds the rows, each of which carries its record
 * back to onSelectDP or onSelectMonthlyDP. Gem packs and the monthly card go on to the store, gold
 * to the game's server, and tickets and packages to a screen of their own. m_purchasing locks the
 * shop in the meantime, and the answers to the questions release it. A store result is left in
 * PaymentPopupType and shown by the polling loop.
 */
#include "game/screens/shop/CPannelAddCashGoldNew.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/data/shop/CashDataManager.h"
#include "game/data/shop/GoldDataManager.h"
#include "game/data/shop/PakageItemDataManager.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/screens/shop/PopupBuyTrash.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/shop/StorePurchase.h"
#include "game/screens/shop/UICashGoldShop.h"
#include "game/ui/PopupClever.h"
#include "game/ui/cUICustomScroll.h"

namespace {

constexpr Rect kListArea{20, 0, 590, 255};
constexpr int kVisibleRows = 4;
constexpr Point kFirstRow{5, 10};
constexpr float kRowStep = 130;
constexpr float kPackageStep = 170;
constexpr Point kBannerPosition{221.1f, 254};
constexpr Point kFreeLabelShift{6, 0};
constexpr int kMonthlyCardPack = 2;  // the gem pack that costs the same
constexpr int kMonthlyCardDays = 28;

// False while another popup state is set, as when the ticket screen opens under BuyConfirm, so the
// shop then ignores taps.
bool isInFront() { return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::CashShop; }

}  // namespace

CPannelAddCashGoldNew::CPannelAddCashGoldNew(tCashShop kind) : m_kind(kind) {
    playEffect(Sound::Open);
    takePanelTouches();
    // The tabs are built from the layout, and addTab compares each with m_kind, so m_kind and
    // m_tabs have to be set by now. Their member initializers see to that.
    load("UI_Resources/Xml/shop_cash.xml");
    m_currencies = make<GameSceneTopAccumUI>(false, false);
    addChild(m_currencies);
    addCashBackBanner();
    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleRows);
    setDPList();
    ZMPManagerAndroid::getInstance()->FirebaseTracking("ad_openmall", "");
    // Polling comes last because loopCheckTouched uses m_list and would meet a null pointer before
    // the list exists.
    startPolling();
}

void CPannelAddCashGoldNew::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, &CPannelAddCashGoldNew::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    } else if (id == "free") {
        m_free = addButton(*resource, "無料チャージ所", {12, color::kCaramel});
        m_free->setLabelPosition(m_free->getLabel()->getPosition() + kFreeLabelShift);
    } else if (id == "_sp_tab_cash") {
        addTab(*resource, tCashShop::Gems, &CPannelAddCashGoldNew::onTabCash);
    } else if (id == "_sp_tab_gold") {
        addTab(*resource, tCashShop::Gold, &CPannelAddCashGoldNew::onTabGold);
    } else if (id == "_sp_tab_clean") {
        addTab(*resource, tCashShop::CleaningTickets, &CPannelAddCashGoldNew::onTabTrash);
    } else {
        addSprite(*resource, id == "_sp_shadow" ? 1 : 0);
    }
}

void CPannelAddCashGoldNew::addTab(const UIResource& resource, tCashShop kind, Handler handler) {
    const int index = m_tabs->addTab(createSpriteTabButton(resource.id), this, std::move(handler));
    // Marks just the tab of the kind the shop was opened with. Packages has no tab in
    // createControl, so opening with it marks none.
    if (kind == m_kind) m_tabs->initTab(index);
}

void CPannelAddCashGoldNew::addCashBackBanner() {
    ZamGameData& player = *ZamGameData::sharedData();
    // The flag is read again after the update, which may have changed it, so the banner follows
    // the fresh value.
    if (player.getIsShowCashback()) player.updateIsShowCashBack();
    if (player.getIsShowCashback())
        addImage(this, "UI_Resources/Image_CashGold/cash_bonus_bar_30.png", kBannerPosition, kAnchorBottomLeft);
}

void CPannelAddCashGoldNew::selectTab(tCashShop kind) {
    m_kind = kind == tCashShop::Gems ? kind : tCashShop::Gold;
    // The enum value serves as the tab index, so the tabs must be added in the order of the
    // tCashShop values.
    m_tabs->initTab(static_cast<int>(m_kind));
    setDPList();
}

void CPannelAddCashGoldNew::onTab(tCashShop kind) {
    playEffect(Sound::Tap);
    // The other kinds set m_kind directly, because selectTab would turn cleaning tickets or
    // packages into gold.
    if (kind == tCashShop::Gems) return selectTab(kind);
    m_kind = kind;
    setDPList();
}

void CPannelAddCashGoldNew::setDPList() {
    m_list->removeAllItems();
    setDPListByShopType();
}

void CPannelAddCashGoldNew::setDPListByShopType() {
    switch (m_kind) {
        case tCashShop::Gold: return addRows(GoldDataManager::getInstance()->getList(), kRowStep);
        case tCashShop::CleaningTickets: return addRows(AllCleanDataManager::getInstance()->getList(), kRowStep);
        case tCashShop::Packages: return addRows(PakageItemDataManager::getInstance()->getList(), kPackageStep);
        default: break;
    }
    const CashDataManager& packs = *CashDataManager::getInstance();
    const CashData_Qm* monthly = packs.getItemByIdx(kMonthlyCardPack);
    // Sized here for the packs and the card together, since addRows leaves the size alone when it
    // starts after another row. With 6 packs and the card that makes 7.
    m_list->resizeScroll(packs.count() + (monthly ? 1 : 0));
    if (monthly) {
        auto* row = make<UICashGoldShop>(tCashShop::MonthlyCard);
        row->initMonthlyDPBox(monthly, kFirstRow);
        row->setCommand(this, &CPannelAddCashGoldNew::onSelectMonthlyDP);
        m_list->addItem(row);
    }
    // The count is 1 after the monthly card and 0 without it. In the second case addRows sizes the
    // list again, to the same number.
    addRows(packs.getList(), kRowStep, m_list->getItemCount());
}

template <class Record>
void CPannelAddCashGoldNew::addRows(const std::vector<const Record*>& records, float step, int firstColumn) {
    // A first column other than 0 means that the caller has already sized the list for its own
    // rows as well.
    if (firstColumn == 0) m_list->resizeScroll(static_cast<int>(records.size()));
    for (const Record* record : records) {
        auto* row = make<UICashGoldShop>(m_kind);
        // Position follows the number of rows already added, so rows must be added in the order
        // shown. At a step of 130 the first row is at x = 5 and the second at 135; behind the
        // monthly card, the first gem pack is the one at 135.
        row->initDPBox(record, kFirstRow + Point(step * static_cast<float>(m_list->getItemCount()), 0));
        row->setCommand(this, &CPannelAddCashGoldNew::onSelectDP);
        m_list->addItem(row);
    }
}

void CPannelAddCashGoldNew::setControlEnable(bool enabled) {
    m_tabs->setEnable(enabled);
    m_list->setEnable(enabled);
    m_list->setScrollable(enabled);
}

void CPannelAddCashGoldNew::resetGoldCash() { m_currencies->resetLabel(); }

void CPannelAddCashGoldNew::cashFirstBuyAfterSetting() {
    // Reaches just the rows now in the list; rows of another tab do not exist until setDPList
    // builds them.
    for (UICashGoldShop* row : m_list->getItems<UICashGoldShop>()) row->cashFirstBuyAfterSetting();
}

void CPannelAddCashGoldNew::buyCashErrPopup() {
    PopupClever::showMessage("결재 인증 오류 입니다.\n개발사에 문의해 주세요.");
}

void CPannelAddCashGoldNew::checkPaymentPopup() {
    const ePOPUP_PAYMENT_TYPE result = getPaymentPopupType();
    // Cleared before the result is shown, so that one answer from the store brings up one popup
    // and not another on each frame.
    setPaymentPopupType(ePOPUP_PAYMENT_TYPE::None);
    if (result != ePOPUP_PAYMENT_TYPE::None) storePurchase::showResult(result);
}

void CPannelAddCashGoldNew::loopCheckTouched(float) {
    // Runs ahead of the lock check: the store's answer arrives while m_purchasing is still set and
    // would otherwise never be shown.
    checkPaymentPopup();
    const bool active = isInFront() && !m_purchasing;
    setControlEnable(active);
    // Drops the pressed look of the buttons, which are no longer polled while the shop is locked
    // or covered.
    if (!active) return unselectButtons({m_close, m_free});
    // The close button goes first, and the free button gets its turn just when neither it nor a
    // tab has taken the touch.
    if (!pollButtons({m_close}) && !m_tabs->isSelected()) pollButtons({m_free});
}

void CPannelAddCashGoldNew::onSelectDP(UICashGoldShop* row) {
    if (!isInFront() || m_purchasing) return;
    // Locked before a question opens, so a second tap cannot start another purchase.
    // onPopupClickNo, onGoldBuyYes and onCashChargeYes unlock it, and onCashBuyYes sets the lock
    // anew.
    setItemSelect(true);
    playEffect(Sound::Tap);
    const auto openTicket = [](auto* record, tPopupTrashType stage) {
        openScreen<PopupBuyTrash>(GAME_POPUP_STATE::BuyConfirm, zorder::kPopup, Entrance::PopIn, record, stage);
    };
    // The record's type decides the path: record gives null for a type the row does not hold. Gem
    // packs are what remains after the three tests, so the pack below is dereferenced without one.
    if (const auto* gold = row->record<GoldData_Qm>()) return askToBuyGold(*gold);
    if (const auto* ticket = row->record<AllCleanData>()) return openTicket(ticket, tPopupTrashType::AskTicket);
    if (const auto* package = row->record<PakageItemData>()) return openTicket(package, tPopupTrashType::AskPackage);

    const CashData_Qm& pack = *row->record<CashData_Qm>();
    // The gem pack and the monthly card share onCashBuyYes, which tells them apart by this flag.
    // It must be set on both paths, or a choice made earlier would decide.
    ZamGameData::sharedData()->setm_bSelectMonthlyCash(false);
    PopupClever* question = gemQuestion("是否要購買寶石？", pack);
    question->initPoint(POPUP_POINT_TYPE::Gems, pack.gems);
    question->open();
}

void CPannelAddCashGoldNew::onSelectMonthlyDP(UICashGoldShop* row) {
    if (!isInFront() || m_purchasing) return;
    ZamGameData& player = *ZamGameData::sharedData();
    player.setm_bSelectMonthlyCash(true);
    const int daysLeft = player.getm_iMonthlyRemain();
    // A card already received, or one with 1 to 27 days left, cannot be bought again. With 0 days
    // left and nothing received, the question opens.
    if (player.getm_bMonthlyCashReceived() || (daysLeft >= 1 && daysLeft < kMonthlyCardDays)) {
        PopupClever::showMessage("此為無法重複購買的商品");
        return;
    }
    playEffect(Sound::Tap);
    // The shop is not locked yet at this point; onCashBuyYes does that once the player agrees.
    gemQuestion("是否要購買月卡？", *row->record<CashData_Qm>())->open();
}

PopupClever* CPannelAddCashGoldNew::gemQuestion(const char* text, const CashData_Qm& pack) {
    auto* question = make<PopupClever>(text, POPUP_BTN_CNT::Two);
    question->initPrice(POPUP_PRICE_TYPE::TextOnly, format("NTD %s", pack.price));
    // The pack travels with the popup, and onCashBuyYes takes it back from there. The caller still
    // has to open the popup.
    question->setCashData(&pack);
    question->setYesSelector(this, &CPannelAddCashGoldNew::onCashBuyYes);
    question->setNoSelector(this, &CPannelAddCashGoldNew::onPopupClickNo);
    return question;
}

void CPannelAddCashGoldNew::askToBuyGold(const GoldData_Qm& pack) {
    const Callback no{this, &CPannelAddCashGoldNew::onPopupClickNo};
    // Without enough gems the question becomes an offer to charge, and a yes leads to the gem tab
    // instead of a purchase.
    if (!canAffordGems(pack.gemPrice)) {
        PopupClever::showQuestion("寶石不足。\n需要儲值嗎？", {this, &CPannelAddCashGoldNew::onCashChargeYes}, no,
                                  zorder::kPopup);
        return;
    }
    // Noted before the question opens because onGoldBuyYes receives no pack and sends its request
    // without arguments.
    ZamGameData::sharedData()->setM_selectGold(pack.gemPrice);
    auto* question = make<PopupClever>("是否要購買金幣？", POPUP_BTN_CNT::Two);
    question->initPoint(POPUP_POINT_TYPE::Gold, pack.gold);
    question->initPrice(POPUP_PRICE_TYPE::Gems, IntToStr(pack.gemPrice));
    question->setYesSelector(this, &CPannelAddCashGoldNew::onGoldBuyYes);
    question->setNoSelector(no);
    question->open();
}

void CPannelAddCashGoldNew::onCashBuyYes(PopupClever* question) {
    const CashData_Qm* pack = question->getCashData();
    // A pack that the store does not sell unlocks the shop again rather than leaving it waiting for no reply.
    setItemSelect(pack && pack->rowIndex < std::ssize(storePurchase::kGemPacks));
    // Stops here for a null pack as well as for a row index beyond kGemPacks, so the indexing
    // below stays in range. With 6 entries, index 5 passes and 6 does not.
    if (!m_purchasing) return;
    const bool monthly = ZamGameData::sharedData()->getm_bSelectMonthlyCash();
    storePurchase::begin(monthly ? storePurchase::kMonthlyCard : storePurchase::kGemPacks[pack->rowIndex]);
    ZMPManagerAndroid::getInstance()->FirebaseTracking("ad_clicktopay", "");
}

void CPannelAddCashGoldNew::onGoldBuyYes() {
    ZamSendDataUser::callBuyGold();
    setItemSelect(false);
}

void CPannelAddCashGoldNew::onCashChargeYes() {
    selectTab(tCashShop::Gems);
    setItemSelect(false);
}

void CPannelAddCashGoldNew::onBtnX() {
    logLine("BackToGamePlay Call");
    BackToGamePlay();
    playEffect(Sound::Close);
}

void CPannelAddCashGoldNew::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    restoreMainMenuTouches();
    // A missing scene counts as not visiting. During a visit the state must return to Visiting, or
    // the game would go on as if the player were at home.
    const GameScene* scene = ZamUtility::getGameScenePtr();
    closeTo(scene && scene->isVisiting() ? GAME_POPUP_STATE::Visiting : GAME_POPUP_STATE::Play);
}
