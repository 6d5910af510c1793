// The builders of the event script, which belong to the envelope's own class.
#include "game/core/ZamUtility.h"
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"

namespace {

// Read afresh for each request, so the cat event requests below name the event that is current
// when they are sent.
int catEventNumber() { return CatEventDataManager::getInstance()->get_iEventNumber(); }

}  // namespace

// The flag is sent inverted: a query sends false, a call that is not a query sends true.
void ZamSendData::callADviewCnt(bool query) { send(Endpoint::Event, "adviewcnt", listOf(userId(), !query)); }

void ZamSendData::callADview() {
    ZamGameData* record = ZamGameData::sharedData();
    // Lowered as soon as the request is made, without waiting for the reply.
    record->setRewardADCount(record->getRewardADCount() - 1);
    send(Endpoint::Event, "adview", listOf(userId()));
}

void ZamSendData::callTnkReward(std::int64_t amount, const std::string& text) {
    send(Endpoint::Event, "tnkreward", listOf(userId(), typedText(text), amount));
}

void ZamSendData::callGetInvitationreward(const std::string& code) {
    send(Endpoint::Event, "invitationcode", listOf(userId(), typedText(code)));
}

void ZamSendData::callGetInvitationcnt() { send(Endpoint::Event, "invitationcnt", listOf(userId())); }

void ZamSendData::callCheckSerial(const std::string& code) {
    send(Endpoint::Event, "partyevent", listOf(userId(), typedText(code)));
}

void ZamSendData::callEventRewardList(int kind) {
    // `kind` is not sent as data; it only tells the handler which list was wanted.
    send(Endpoint::Event, "geteventrewardlist", listOf(userId()), listOf(kind));
}

void ZamSendData::callEventReward(int kind, const char* code) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    // A coupon code that the scene recognises as a debug message ends here and is not sent. The
    // null tests come first because isDebugMessage needs both a scene and a code.
    if (kind == kCouponEvent && code && scene && scene->isDebugMessage(code)) return;
    // A null code becomes an empty value, keeping the list at three entries.
    send(Endpoint::Event, "geteventreward",
         listOf(userId(), std::to_string(kind), code ? RequestValue(typedText(code)) : RequestValue()));
}

void ZamSendData::callGetMiniGameReward(int kind) {
    send(Endpoint::Event, "getminireward", listOf(userId(), kind, kind));
}

// The argument is ignored; the request names only the current event.
void ZamSendData::callButCatEventItem(int) { send(Endpoint::Event, "eventbin", listOf(userId(), catEventNumber())); }

void ZamSendData::callBuyCatEventBuff(int kind) {
    send(Endpoint::Event, "geteventgoldcat", listOf(userId(), catEventNumber(), kind));
}

void ZamSendData::callGetCatEventPoint(int points) {
    send(Endpoint::Event, "puteventpoint", listOf(userId(), catEventNumber(), points));
}

void ZamSendData::callGetCatEventInfo(int fromInit) {
    // `fromInit` is only echoed to the handler.
    send(Endpoint::Event, "eventpointview", listOf(userId(), catEventNumber()), listOf(fromInit));
}

void ZamSendData::callGiftList() { send(Endpoint::Event, "giftlist", listOf(userId())); }

// Takes one gift, or all of them. For all, a default GiftBoxData stands in, so the echo has the
// same four entries in both cases and no lookup is made. A single gift whose index is unknown
// sends nothing.
void ZamSendData::callGetGift(std::int64_t index, bool all) {
    const GiftBoxData kAllGifts;
    const GiftBoxData* gift = all ? &kAllGifts : GiftBoxManager::getInstance()->getItemByIndex(index);
    if (!gift) return;
    using std::to_string;
    // to_string turns the flag into "1" or "0". The index is sent even when all gifts are taken.
    send(Endpoint::Event, "getgift", listOf(userId(), to_string(index), to_string(all)),
         listOf(to_string(index), to_string(static_cast<int>(gift->kind)), to_string(gift->value), to_string(all)));
}
