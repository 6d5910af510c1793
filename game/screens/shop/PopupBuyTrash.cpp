/*
 * Takes one purchase, of a ticket or a package, through the stages ask, sent and bought, with
 * m_stage recording where it stands. onSelectYes moves it from ask to sent and makes the request.
 * The two success methods act only in their own sent stage and share showBought for the notice,
 * while a refusal brings the question back. Each constructor sets one of m_ticket and m_package
 * and leaves the other null.
 */
#include "game/screens/shop/PopupBuyTrash.h"

#include "game/data/shop/AllCleanDataManager.h"
#include "game/data/shop/PakageItemDataManager.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/shop/CPannelAddCashGoldNew.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"

namespace {

using enum tPopupTrashType;

constexpr Color kHighlight{255, 255, 142};
constexpr Point kMessagePosition{125, 110};
constexpr Point kGemIconPosition{80, 51};
constexpr Point kPricePosition{125, 52.5f};
constexpr Point kToMiddle{-28, 0};
constexpr Point kOneLineUp{0, 20};
constexpr int kMinutesPerDay = 1440;

CPannelAddCashGoldNew* cashShop() { return ZamUtility::findScreen<CPannelAddCashGoldNew>(GAME_POPUP_STATE::CashShop); }

}  // namespace

// The ticket is kept by pointer and read again for the request and the expiry line, so it must
// outlive the popup. It belongs with AskTicket, the stage in which onSelectYes reads it.
PopupBuyTrash::PopupBuyTrash(const AllCleanData* ticket, tPopupTrashType stage) : m_stage(stage), m_ticket(ticket) {
    build(ticket->name, ticket->cost);
}

PopupBuyTrash::PopupBuyTrash(const PakageItemData* package, tPopupTrashType stage)
    : m_stage(stage), m_package(package) {
    build(package->name, package->cost_value);
}

void PopupBuyTrash::build(const std::string& name, int price) {
    m_name = name;
    m_price = price;
    takePanelTouches();
    loadCentered("UI_Resources/Xml/popup_trash.xml");
    m_message =
        addLabel(this, format("是否要購買%s？\n※清掃券為清掃朋友家時使用", name), standing(11), kMessagePosition);
    m_gemIcon = addImage(this, kSmallGemIcon, kGemIconPosition, kAnchorBottomLeft);
    m_priceLabel = addLabel(this, format("    %d 寶石", price), standing(10, kHighlight), kPricePosition);
}

void PopupBuyTrash::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") {
        m_yes = addButton(*resource, &PopupBuyTrash::onSelectYes);
        // Kept for showBought, which puts this picture on the other button.
        m_yesPicture = resource->img;
    }
    if (resource->id == "btn_no") m_no = addButton(*resource, &PopupBuyTrash::onSelectNo);
}

void PopupBuyTrash::loopCheckTouched(float) {
    if (m_stage == TicketSent || m_stage == PackageSent) unselectButtons({m_yes, m_no});
    pollButtonsIn(GAME_POPUP_STATE::BuyConfirm, {m_yes, m_no});
}

// The gems are checked first, whatever the stage. With enough of them, a second yes during a
// request does nothing, as neither ask stage matches.
void PopupBuyTrash::onSelectYes() {
    if (!canAffordGems(m_price)) {
        onSelectNo();
        PopupClever::askToChargeGems([] { onBtnCashPopup_Yes(); });
    } else if (m_stage == AskTicket) {
        // The stage changes before the call, so that even an immediate answer would find
        // TicketSent and be accepted by onBuyOk.
        m_stage = TicketSent;
        ZamSendDataUser::callBuyAutoTrash(m_ticket->number, static_cast<int>(m_ticket->costType), m_price,
                                          m_ticket->time);
    } else if (m_stage == AskPackage) {
        m_stage = PackageSent;
        ZamSendDataUser::callBuyPakageItem(m_package->index);
    }
}

void PopupBuyTrash::onSelectNo() {
    CPannelAddCashGoldNew* shop = cashShop();
    // An open cash shop gets the state back and has its item deselected; without one the former
    // state returns.
    closeTo(shop ? GAME_POPUP_STATE::CashShop : ZamUtility::getGameOldPopupState());
    if (shop) shop->setItemSelect(false);
}

void PopupBuyTrash::onBtnCashPopup_Yes() {
    if (CPannelAddCashGoldNew* shop = cashShop()) shop->onTabCash();
}

void PopupBuyTrash::onBuyOk() {
    // A repeated answer has to stop here, or the button would be shifted again.
    if (m_stage != TicketSent) return;
    m_stage = TicketBought;
    showBought("請到朋友家確認");
    m_message->setPosition(kMessagePosition + kOneLineUp);
    // The expiry line takes the place the message had. The time is in minutes and the division
    // drops the rest: 43200 gives 30 days, 2000 gives 1, and less than 1440 gives 0.
    addLabel(this, format("到期日：%d日後", m_ticket->time / kMinutesPerDay), standing(11, kHighlight),
             kMessagePosition);
}

void PopupBuyTrash::afterProcessCallbackBuyPakage() {
    if (m_stage != PackageSent) return;
    m_stage = PackageBought;
    showBought("倉庫で確認できます。");
}

// The pointer that is set tells which question to restore, so one method serves both purchases.
void PopupBuyTrash::onBuyRefused() { m_stage = m_ticket ? AskTicket : AskPackage; }

void PopupBuyTrash::showBought(const char* hint) {
    setShown(m_yes, false);
    if (m_no) {
        m_no->setPosition(m_no->getPosition() + kToMiddle);
        // The one button left closes a notice of success: it wears the confirmation's tick, not the refusal's cross.
        m_no->setBtnSprite(m_yesPicture);
    }
    m_message->setString(format("已購買%s。", m_name));
    // The price label is reused for the hint, so the gem beside it has to go.
    discard(m_gemIcon);
    m_priceLabel->setString(hint);
    m_priceLabel->setColor(kWhite);
}
