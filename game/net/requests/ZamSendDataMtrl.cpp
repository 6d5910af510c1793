/*
 * Sends the material requests, each starting with the user id. A purchase becomes rows of
 * material, count and kind, and is also passed, whole or in part, as the echo, so the reply knows
 * what was bought.
 */
#include "game/net/requests/ZamSendDataMtrl.h"

namespace {

RequestList rowsOf(const std::vector<MtrlUnit>& lines) {
    RequestList rows;
    for (const MtrlUnit& line : lines) rows.emplace_back(listOf(line.material, line.count, line.kind));
    return rows;
}

}  // namespace

void ZamSendDataMtrl::callTodayMtrl() { send(Endpoint::License, "todaymaterial", listOf(userId())); }

void ZamSendDataMtrl::callMtrlList() { send(Endpoint::Item, "myfitemmtrl", listOf(userId())); }

void ZamSendDataMtrl::callCatMtrlList() { send(Endpoint::Npc, "mynpcmtrl", listOf(userId())); }

void ZamSendDataMtrl::callMtrlBuy(const std::vector<MtrlUnit>& lines) {
    send(Endpoint::Item, "fmtrlbuy", listOf(userId(), rowsOf(lines)), rowsOf(lines));
}

void ZamSendDataMtrl::callCatMtrlBuy(const std::vector<MtrlUnit>& lines) {
    RequestList materials;
    // Only the material numbers are echoed here; callMtrlBuy echoes the whole rows.
    for (const MtrlUnit& line : lines) materials.emplace_back(line.material);
    send(Endpoint::Npc, "npcmtrlbuy", listOf(userId(), rowsOf(lines)), materials);
}
