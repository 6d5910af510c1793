// Replies of the older protocol about orders between friends.
#include "game/net/ZamCallBack.h"

#include "game/character/GCharacterManager.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ClicenseData.h"
#include "game/net/ZamSendData.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/social/CPannelOrder.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/CPannelOrderMessage.h"

namespace {

// Ties a word of refusal to the message shown for it. The explanation is a plain function pointer,
// so the lambdas in the table must not capture anything.
struct Refusal {
    std::string_view name;
    void (*explain)(CPannelOrderMessage&);
};

// The words must match the reply's "return" exactly. A further refusal needs only a new row here.
constexpr Refusal kRefusals[] = {
    {"ACCEPT_LIMIT", [](CPannelOrderMessage& panel) { panel.showCantFriendOrderMessage(); }},
    {"PERSON_ACCEPT_LIMIT", [](CPannelOrderMessage& panel) { panel.showCantOrderMessage(-1); }},
    {"ALREADY_USED", [](CPannelOrderMessage& panel) { panel.showAlready_usedMessage(); }},
    {"ACTION_LIMIT", [](CPannelOrderMessage& panel) { panel.showCantMYOrderMessage(); }},
};

// Keys of an order with the position of each value in the server's row. Positions 6, 12 and 13 are
// not read, so the numbers must not be closed up.
constexpr std::pair<const char*, int> kOrderColumns[] = {
    {"OrderID", 0},    {"OrderState", 1},     {"OrderUser", 2}, {"ReceiveUser", 3}, {"LicenseNum", 4},
    {"EA", 5},         {"Gold", 7},           {"Exp", 8},       {"Confirm", 9},     {"OrderAP", 10},
    {"ReceiveAP", 11}, {"MakeStartTime", 14}, {"MakeType", 15}, {"NickName", 16},   {"site_id", 17},
};

PlistRow readOrder(const ReplyValue& row) {
    PlistRow order;
    for (const auto& [key, position] : kOrderColumns) order[key] = row[position].toText();
    // An empty nickname is replaced by this text, so the field is never empty for those who read
    // the list.
    if (order["NickName"].empty()) order["NickName"] = "NULL";
    return order;
}

// Each answer holds the whole list, so it takes the place of the one before: added to it, every opening of a panel
// would list the same orders once more. The deliveries count down to the server's time, which comes with the list.
void replaceOrders(const Reply& reply, PlistTable& list, const PlistTable& orders) {
    const ReplyValue& state = reply.state();
    if (state.has(StateField::Time) && !state[StateField::Time].toText().empty())
        storeServerDate(state[StateField::Time].toText());
    GameScene* scene = ZamUtility::getGameScenePtr();
    list.clear();
    for (const PlistRow& order : orders) {
        list.push_back(order);
        // Deliveries appear only at home and only for orders whose time has run out: of two orders
        // with 0 and 120 left, the first gets one. The call to at() relies on readOrder, which
        // sets the key in every row.
        if (scene && !scene->isVisiting() && ZamUtility::calcRemainTime(order.at("MakeStartTime")) <= 0) {
            scene->getM_charManager()->createDelivery(leadingInt(order.at("OrderID")));
        }
    }
}

// An orderable licence comes as its number and the member number of whoever holds an order on it; the rest of its
// row is the licence table's.
PlistRow readOrderableLicence(const ReplyValue& entry) {
    const int number = entry[0].toInt();
    PlistRow licence{{"LicenseNum", std::to_string(number)}, {"UserID", entry[1].toText()}};
    const PlistTable* table = ClicenseData::getLicensePtr();
    // The number serves as an index, so a table of 50 rows accepts 0 to 49. For any other number,
    // or without a table, the entry has just its two own fields. The signed size keeps a negative
    // number from being compared as a huge one.
    if (!table || number < 0 || number >= std::ssize(*table)) return licence;
    const PlistRow& row = (*table)[number];
    for (const char* key : {"Name", "Kind", "Level", "Price", "EXP", "lcType"})
        licence[key] = ZamUtility::valueForKey(key, row);
    // Kept apart from the loop because the key differs from the column's name.
    licence["buyType"] = ZamUtility::valueForKey("LicenseCostType", row);
    return licence;
}

void flushActivity(int exp = 0) { ZamSendData::saveActivity(0, exp, ZamSendData::kNoLicence, true, 0, 0, 1); }

void payForSentOrders(GameScene& scene, int gold, int exp) {
    const ZamGameData& record = playerRecord();
    flushActivity();
    // The first order that a beginner sends is worth a level.
    const int missing = ZamGameData::requiredExp(record.getM_level()) - record.getM_Exp();
    // With 100 experience required and 40 held, 60 are missing and 61 are sent, one more than the
    // gap.
    if (record.getM_level() == 1 && missing >= 0) flushActivity(missing + 1);

    const GCharacter* courier = scene.getM_charManager()->getTouchedCharacter();
    // The rewards rise from the character that was touched, or from the general origin if there is
    // none. The caller must therefore not clear the touched character before this.
    const Point origin = courier ? courier->mapPos() : rewardOrigin();
    EffectManager::sharedMng()->addEffectActionGold(&scene, gold, origin, {}, false);
    EffectManager::sharedMng()->addEffectActionExp(&scene, exp, origin, {}, false);
    redraw(&GameSceneUI::LabelTTFWithGold);
    redraw(&GameSceneUI::LabelTTFWithExp);
    ZamSendData::callOrderListR(0);
}

}  // namespace

// Success returns the player to the visit with a notice. A refusal is looked up in kRefusals and
// explained on the message panel.
void ZamCallBack::callBackSaveOrder(const Reply& reply) {
    using enum GAME_POPUP_STATE;
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    if (reply.returnedOk()) {
        scene->setGamePopupState(Visiting);
        return showSystemPopup(SystemPopup::OrderSent);
    }
    const std::string error = reply["return"].toText();
    logLine("callBackSaveOrder :%s ", error);
    const Refusal* refusal = std::ranges::find(kRefusals, error, &Refusal::name);
    // An unknown word has been logged by now and changes neither state nor screen.
    if (refusal == std::end(kRefusals)) return;

    CPannelOrderMessage* panel = scene->orderPanels().message;
    scene->setGamePopupState(OrderMessage);
    // The panel is kept between uses and may still be in the scene from an earlier refusal, so it
    // is added only while it has no parent.
    if (!panel->getParent()) scene->addChild(panel, zorder::kPanel, tagOf(OrderMessage));
    refusal->explain(*panel);
}

void ZamCallBack::callBackOrderable(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene || !reply.returnedOk()) return;
    CPannelOrder* catalogue = scene->orderPanels().catalogue.get();
    // The catalogue can exist without being on screen; the answer is then dropped.
    if (!catalogue || !catalogue->getParent()) return;
    catalogue->setOrderList(readAll(reply.data(), readOrderableLicence));
    catalogue->showOrder();
}

// A refused answer frees the order, so that the player can try again.
void ZamCallBack::callBackAcceptOrder(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    CPannelOrderCheck* check = scene->orderPanels().check.get();
    // With no check panel there is no order to settle on screen, and the answer has no effect.
    if (check) reply.returnedOk() ? check->AcceptOrder() : check->UnLockOrder();
}

void ZamCallBack::callBackRefuseOrder(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    CPannelOrderCheck* check = scene->orderPanels().check.get();
    // As with accepting, a refused answer unlocks the order.
    if (check) reply.returnedOk() ? check->RejectOrder() : check->UnLockOrder();
    logLine("ZamCallBack::callBackRefuseOrder end");
}

void ZamCallBack::callBackConfirmCompleteOrder(const Reply& reply) {
    // Nothing is requested while a friend is being visited; the orders sent are the player's own
    // list.
    if (!reply.returnedOk() || ZamSendData::isVisitingFriend()) return;
    flushActivity();
    ZamSendData::callOrderListO();
}

void ZamCallBack::callBackConfirmCompleteReceive(const Reply& reply) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    if (reply.returnedOk() && !scene->isVisiting()) {
        payForSentOrders(*scene, reply.data()["gold"].toInt(), reply.data()["exp"].toInt());
    }
    // Done whatever the answer was, and only after the payment, which takes the starting point of
    // its effects from this character.
    if (GCharacterManager* people = scene->getM_charManager()) people->setTouchedCharacter(nullptr);
}

void ZamCallBack::callBackOrderListO(const Reply& reply) {
    if (!reply.returnedOk()) return;
    replaceOrders(reply, playerRecord().getM_orderListO(), readAll(reply.data(), readOrder));
    // Follows the replacement, so that the panel finds the new list. The handler of the other list
    // gives no such notice.
    CPannelOrderCheck::onOrderListsCome();
}

void ZamCallBack::callBackOrderListR(const Reply& reply) {
    if (!reply.returnedOk()) return;
    PlistTable orders = readAll(reply.data(), readOrder);
    // Rows of this list lack the key that those of callBackOrderListO have, so code serving both
    // must not rely on it. It is removed before replaceOrders copies the rows.
    for (PlistRow& order : orders) order.erase("ReceiveUser");
    replaceOrders(reply, playerRecord().getM_orderListR(), orders);
}
