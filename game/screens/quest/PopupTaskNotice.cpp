/*
 * Shows a price, and on the buy button sends the request that finishes a clerk's task or a
 * delivery. The price is set at construction and follows no countdown; it is drawn and compared
 * with the player's gems, but neither request carries it. Both buttons restore the popup state
 * found at construction, except that the close button does nothing in the tutorial.
 */
#include "game/screens/quest/PopupTaskNotice.h"

#include "game/data/quest/QuestBook.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/scene/Shorthands.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupClever.h"

using namespace shorthand;

namespace {
constexpr TextStyle kQuestionText{13};
constexpr Point kQuestionPosition{122, 121.5};
constexpr Point kPricePosition{35, 1};
}  // namespace

PopupTaskNotice::PopupTaskNotice(int key, int price, bool delivery)
    : m_key(key), m_price(price), m_delivery(delivery), m_stateBelow(stateBelow(GAME_POPUP_STATE::TaskPopup)) {
    if (quests().IsOnTutorial(tutorial::kPressFinishNow)) {
        quests().m_arrow_sub = tutorial::arrow::kPayButton;
        quests().SetArrowPosition();
    }
    takePanelTouches();
    loadCentered("UI_Resources/Xml/popup_normal_task.xml");
}

void PopupTaskNotice::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_bg") addLabel(addSprite(*resource), "要現在立刻完成嗎？", kQuestionText, kQuestionPosition);
    if (id == "sp_bubble")
        addLabel(addSprite(*resource), IntToStr(m_price), standing(kQuestionText.size), kPricePosition);
    if (id == "sp_cash_icon") addSprite(*resource);
    if (id == "close") m_close = addButton(*resource, &PopupTaskNotice::onClose);
    if (id == "buy") m_buy = addButton(*resource, &PopupTaskNotice::onBuy);
}

void PopupTaskNotice::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::TaskPopup, {m_close, m_buy}); }

void PopupTaskNotice::onClose() {
    if (!inTutorial()) closeTo(m_stateBelow);
}

void PopupTaskNotice::onBuy() {
    if (inTutorial()) quests().HideArrowPositon();
    closeTo(m_stateBelow);
    // Short of gems the player is offered the shop, and the request goes all the same: the server's count decides.
    if (!canAffordGems(m_price)) popCashPopup();
    // For a delivery m_key is a furniture key, so this branch must leave before the quest step and
    // the work request, which concern a clerk.
    if (m_delivery) return ZamSendDataItem::callInstallCfrm(m_key, true);
    if (quests().IsOnTutorial(tutorial::kPressFinishNow)) {
        // The tutorial's quest is advanced on the press itself, before the request is sent.
        quests().Change_Quest_Value(QUEST_KIND::FinishTaskWithGems, kTutorialQuestTarget);
    }
    WorkInven::getInstance()->work_ClerkCollectCashRequest(m_key);
}

void PopupTaskNotice::popCashPopup() {
    PopupClever::askToChargeGems([] { openCashShop(tCashShop::Gems); });
}
