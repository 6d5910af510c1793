/*
 * Appends the server's work rows, kept as text, to the player record; a row without exactly six
 * fields is dropped.
 */
#include "game/net/replies/ZamCallBackClerkwork.h"

#include "game/net/replies/ReplyActions.h"

void ZamCallBackClerkwork::callBackClerkworkList(const Reply& reply) {
    constexpr std::size_t kRowLength = 6;
    if (!reply.succeeded()) return;
    for (const ReplyValue& row : reply.data()) {
        if (row.size() == kRowLength) playerRecord().m_clerkWorkList.push_back(readAll(row, &ReplyValue::toText));
    }
}
