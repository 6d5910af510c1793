/*
 * Holds received replies until the main thread asks for them. The transport's thread appends
 * through insertMsgQueue; pooling takes the oldest, decodes it and passes a reply that is a map to
 * ZamCallBack. The mutex guards the list alone and is released before a reply is handled, so
 * delivery can go on meanwhile.
 */
#include "game/net/ZZSsl.h"

#include <iterator>
#include <utility>

#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/Reply.h"
#include "game/net/ZamCallBack.h"
#include "game/net/replies/ReplyActions.h"

namespace {

// In the order of Endpoint.
constexpr const char* kProcedureNames[] = {
    "user", "item",  "clerk", "license",  "clerkwork", "perk",  "collection", "social", "poppoint", "quest",
    "npc",  "kakao", "event", "magicbox", "push",      "guest", "quiz",       "baby",   "dev",      "",
};
// Catches a missing or surplus name, but not two names in the wrong order.
static_assert(std::size(kProcedureNames) == static_cast<std::size_t>(Endpoint::Unnamed) + 1);

}  // namespace

ZZSsl* ZZSsl::sharedZZSsl() {
    // Never destroyed: the transport's thread may still deliver while the process exits.
    static ZZSsl* const queue = new ZZSsl;
    return queue;
}

const char* ZZSsl::getProcedureName(Endpoint endpoint) {
    // A negative value becomes a huge index, so the one comparison refuses it too.
    const auto index = static_cast<std::size_t>(endpoint);
    return index < std::size(kProcedureNames) ? kProcedureNames[index] : nullptr;
}

bool ZZSsl::insertMsgQueue(ZZSSLMSG reply) {
    const std::scoped_lock lock(m_mutex);
    m_replies.push_back(std::move(reply));
    // Counts the new reply: the 50th gives true, the 51st false, though both are kept.
    return m_replies.size() <= kSlotCount;
}

std::optional<ZZSSLMSG> ZZSsl::extractMsgQueue() {
    const std::scoped_lock lock(m_mutex);
    if (m_replies.empty()) return std::nullopt;
    ZZSSLMSG reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply;
}

void ZZSsl::pooling() {
    if (const auto reply = extractMsgQueue()) executeMsg(*reply);
}

void ZZSsl::executeMsg(const ZZSSLMSG& message) {
    bool& isErrorShown = ZamGameData::sharedData()->m_bReplyErrorShown;
    // An empty reply passes even without a request id, so that a lost connection is still
    // reported.
    if (isErrorShown || (!message.data.empty() && message.context == kNoRequest)) return;

    std::optional<ReplyValue> root = ReplyValue::decode(message.data);
    if (!root) {
        logLine("executeMsg: a reply of %zu bytes is empty, cut short or not msgpack", message.data.size());
        // The system popups need a game layer. The title has a message of its own, after which the player can retry.
        if (MenuScene* title = ZamUtility::getMenuScene()) return title->showUiforVSP(eMENU_POPUP_NETWORK_ERROR);
        // Not reached from the title, whose message can therefore appear again.
        isErrorShown = true;
        showSystemPopup(SystemPopup::NetworkError);
    } else if (root->isMap()) {
        const Reply reply(std::move(*root), message.context);
        ZamCallBack::sharedCallBack()->processWithRecivedData(&reply);
    }
}

int ZZSsl::getPacketCount() {
    constexpr int kPacketCountLimit = 99998;
    const int count = m_packetCount;
    // Runs from 0 to 99997: (99997 + 1) % 99998 is 0 again.
    m_packetCount = (count + 1) % kPacketCountLimit;
    return count;
}

void ZZSsl::printLogMsg(const Reply& reply) { logLine("mode %s", reply["mode"].toText()); }
