/*
 * Sends the cat search requests to the Social endpoint. All but the info request pass the same
 * list as data and echo, so the handler sees exactly what was asked.
 */
#include "game/net/requests/ZamSendDataCatSearch.h"

#include "game/data/staff/NpcInven.h"

void ZamSendDataCatSearch::callDataCatSearchInfo(int mark) {
    send(Endpoint::Social, "csinfo", listOf(userId()), listOf(mark));
}

void ZamSendDataCatSearch::callDataCatSearchReward(int search) {
    const RequestList data = listOf(userId(), search);
    send(Endpoint::Social, "csreward", data, data);
}

void ZamSendDataCatSearch::callDataCatSearchRegister(int catKey) {
    const InvenNpcInfo* cat = NpcInven::getInstance()->getInvenCatUserKey(catKey);
    if (!cat) return;
    // A cat the player has not named is registered under its catalogue name.
    const std::string name = typedText(cat->name.empty() ? cat->data->npc_nm : cat->name);
    const RequestList data = listOf(userId(), catKey, cat->data->npc_id, cat->level, name);
    send(Endpoint::Social, "csreg", data, data);
}

void ZamSendDataCatSearch::callDataCatSearchRequest(int number, const std::string& text) {
    const RequestList data = listOf(userId(), number, typedText(text));
    send(Endpoint::Social, "csreq", data, data);
}
