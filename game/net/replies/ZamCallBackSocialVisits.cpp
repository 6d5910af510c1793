// Replies about visits to friends' salons, collect items and guest books.
#include "game/net/replies/ZamCallBackSocial.h"

#include "game/core/Saturating.h"
#include "game/data/items/CollectInven.h"
#include "game/data/quest/QuestBook.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/screens/shop/PopupCollectItem.h"
#include "game/screens/shop/UICollectItem.h"
#include "game/screens/social/QmPopupGuestBook.h"
#include "game/screens/social/UIFriendShop.h"

namespace {

// The count is the new total for the item and replaces the old one, so applying the same reply
// twice does no harm. The window is refreshed only if it is open, after the inventory has the new
// count.
void showCollected(const ReplyValue& data) {
    enum Field { Item, Count };
    const int count = data[Count].toInt();
    CollectInven::getInstance()->set(data[Item].toInt(), count);
    if (auto* window = ZamUtility::findScreen<UICollectItem>(GAME_POPUP_STATE::CollectItem)) {
        window->loadBox();
        window->resetloadWaterTower(count);
    }
}

GUEST_BOOK_FILE messageOf(const ReplyValue& row) {
    // Positions 0 to 6 of a row. The braces below fill GUEST_BOOK_FILE by order, so its fields and
    // this list have to stay in step.
    enum Field { Id, MemberNo, Nickname, Photo, Message, Date, Secret };
    return {row[Id].toText(),      row[MemberNo].toText(), row[Nickname].toText(), row[Photo].toText(),
            row[Message].toText(), row[Date].toText(),     row[Secret].toInt()};
}

}  // namespace

void ZamCallBackSocial::callBackFriendShopVisit(const Reply& reply) {
    enum Field { Reward, Time };
    // A refused visit pays nothing, but the friend still counts as visited today.
    if (!reply.succeeded()) logLine("Visit callback Err: retCode %d", reply.retCode());
    // Time is position 1, so a successful reply with only a reward is dropped whole. A refused one
    // goes on, with a reward of 0 and no time.
    if (reply.succeeded() && !reply.data().has(Time)) return;
    const int reward = reply.succeeded() ? reply.data()[Reward].toInt() : 0;
    const std::string time = reply.succeeded() ? reply.data()[Time].toText() : "";
    // Set before the host is looked up, so a refused visit replaces the value of the last one with
    // 0 even when there is no host.
    playerRecord().m_visitShopValue = reward;
    tFriendInfo* host = ZamSendData::visitedFriend();
    if (!host) return;
    // Has to be asked before the flag is set in the next step: the first visit of the day moves
    // the quest on, a second one finds the flag true and does not.
    if (!host->bVisitToday) QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::VisitFriend, kAnyQuestTarget);
    host->bVisitToday = true;
    host->strLastVisit = time.substr(0, kTimeLength);
    auto* visitHud = activeScreen<UIFriendShop>(GAME_POPUP_STATE::Visiting);
    // The reward is dropped only when the visit screen is up and there is something to drop.
    if (visitHud && reward > 0) visitHud->dropVisitReward(reward);
}

void ZamCallBackSocial::callBackAllCleanFriendShop(const Reply& reply) {
    constexpr int kTime = 2;
    tFriendInfo* host = ZamSendData::visitedFriend();
    if (!reply.succeeded()) return logLine("fallclean retCode: %d", reply.retCode());
    // The host is whoever is being visited when the answer arrives, since the echo is not
    // consulted. After the visit has ended there may be none.
    if (!host || reply.data().empty()) return;
    host->strLastVisit = reply.data()[kTime].toText().substr(0, kTimeLength);
    // Closes cleaning for this friend. copyDates() opens it again when a later friend list gives a
    // last visit that is not today.
    host->bClean = false;
}

void ZamCallBackSocial::callBackGetCollectItem(const Reply& reply) {
    if (!reply.succeeded()) return;
    // Each pair sets the count of one item. Items that the reply does not name keep the count they
    // had.
    for (const auto& [item, count] : pairsOf(reply.data())) CollectInven::getInstance()->set(item, count);
}

void ZamCallBackSocial::callBackSetCollectItem(const Reply& reply) {
    enum Echo { Kind, Target };
    // A refused send costs no gem and leaves the counts as they were.
    if (!reply.succeeded()) return logLine("setcollectitem retCode: %d", reply.retCode());
    if (reply.data().empty()) return;
    // How the item was paid for is known only from the request, so it is read back from the echo.
    const bool wasBought = reply.echo()[Kind].toInt() == ZamSendDataSocial::kCollectForGem;
    // Null when the target is not in the friend list; the counts and gems are still updated then,
    // and only the date is left out.
    tFriendInfo* asked = friends().GetFaFriendInfoBySocialID(reply.echo()[Target].toText());
    const std::string today = reply.state()[StateField::Time].toText().substr(0, kDateLength);

    showCollected(reply.data());
    // One gem is taken from the total held here, as the method reads no new total from the reply:
    // 5 becomes 4. The saturating subtraction keeps the number from wrapping round at its limit.
    if (wasBought) showGems(saturatingSubtract(playerRecord().getM_cash(), 1));
    // The server's date, cut to kDateLength, is the form noteMessage() stores as well.
    if (asked) asked->strLastMessage = today;
}

void ZamCallBackSocial::callBackExchangeCollectItem(const Reply& reply) {
    // A refused exchange must not tell the purchase popup that it is complete.
    if (!reply.succeeded()) return logLine("exchangecollectitem retCode: %d", reply.retCode());
    if (reply.data().empty()) return;
    // The counts are brought up to date before the popup reports completion, so it does not finish
    // over old numbers.
    showCollected(reply.data());
    if (auto* popup = ZamUtility::findScreen<PopupCollectItem>(GAME_POPUP_STATE::Confirm))
        popup->recvCompletePurchase();
}

void ZamCallBackSocial::callBackGuestBookList(const Reply& reply) {
    if (!reply.succeeded()) return;
    // The page is read in full before the old list is emptied below. The list then holds this page
    // alone; pages are not joined.
    const std::vector<GUEST_BOOK_FILE> page = readAll(reply.data()["list"], messageOf);
    friends().m_nGuestBookTotal = reply.data()["totalcnt"].toInt();
    friends().removeGuestBoolList();
    for (const GUEST_BOOK_FILE& message : page) {
        friends().addPhotoList(message.writerMemberNo, message.writerPhotoUrl);
        friends().addGuestBoolList(message);
    }
    // Called last, because the scroll is to show the messages just added.
    if (auto* book = ZamUtility::findScreen<QmPopupGuestBook>(GAME_POPUP_STATE::GuestBook)) book->createScroll();
}

// Clears the draft, its recipient and its key whatever the answer says, so the next message starts
// afresh. The list itself is not touched here.
void ZamCallBackSocial::callBackGuestBookSave(const Reply&) {
    socialRecord().setGuestBookMent("");
    socialRecord().setGuestBookSendId(0);
    socialRecord().setGuestBookKey(0);
}

// The page comes again from the book on show, whose owner it names: a book opened from the friend list outside a visit
// is a friend's, and refilling it with the player's own messages would show them under the friend's name.
void ZamCallBackSocial::callBackGuestBookDelete(const Reply& reply) {
    if (!reply.succeeded()) return;
    // Nothing is removed from the list here. The page that is asked for replaces it in
    // callBackGuestBookList().
    if (auto* book = ZamUtility::findScreen<QmPopupGuestBook>(GAME_POPUP_STATE::GuestBook)) book->requestPage();
}
