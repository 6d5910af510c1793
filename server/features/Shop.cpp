// What gems buy: gold, cleaning tickets and materials.
#include <algorithm>

#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kCleaningEnd = "cleaning_end";
// The tables' number for a price in gems.
constexpr int kCostsGems = 2;

// [user id, "bs101" for the table's first pack and so on]
Json::Value buyGold(Call& call) {
    constexpr int kFirstPackCode = 101;
    int code = kFirstPackCode;
    for (const Row& pack : call.tables.rows("Gold")) {
        if (call.args[1].text() != "bs" + std::to_string(code++)) continue;
        call.player().pay({.gems = pack.integer("Cash")});
        call.player().gold += pack.integer("Gold");
        return list();
    }
    refuse(RetCode::NotFound);
}

// [user id, ticket, ...] -> [currency, gems left, when the service ends]. The price and length sent are not trusted.
Json::Value buyCleaningTicket(Call& call) {
    Player& player = call.player();
    const Row& ticket = call.tables.get("allcleanItem", "no", call.args[1].integer());
    const int cost = ticket.integer("cost");
    player.pay(ticket.integer("costtype") == kCostsGems ? Price{.gems = cost} : Price{.gold = cost});
    const std::time_t end = std::max(call.now, player.value(kCleaningEnd)) + ticket.integer("Time") * kSecondsPerMinute;
    player.setValue(kCleaningEnd, end);
    return list(ticket.integer("costtype"), player.gems, timeText(end));
}

// [user id] -> [when the service ends], or nothing for a player who never had it
Json::Value cleaningService(Call& call) {
    const std::time_t end = call.player().value(kCleaningEnd);
    return end == 0 ? list() : list(timeText(end));
}

// [user id] -> [[item, amount]...]
template <Stock stock>
Json::Value listStock(Call& call) {
    Json::Value rows = list();
    for (const Row& row : call.player().holdings(stock)) rows.append(list(row.integer("item"), row.integer("amount")));
    return rows;
}

// [user id, [[material, count, how]...]] -> [gold spent, gems spent]. Drops found in play come this way too, a few
// lines at a time; a request of more lines than any screen sends is refused, so that no loop of them holds every other
// player up or brings more than a thousand materials at once.
template <Stock stock>
Json::Value buyMaterials(Call& call) {
    enum How { ForGold = 1, ForGems, Found };
    constexpr int kMostOfOne = 10;
    constexpr int kMostLines = 100;
    require(call.args[1].size() <= kMostLines, RetCode::BadRequest);
    Price total;
    for (const Argument& line : call.args[1].items()) {
        const int id = line[0].integer();
        const int count = line[1].integer(1, kMostOfOne);
        const Row& material = call.tables.get(stock == Stock::Material ? "MTRL" : "catMTRL", "mtrlNum", id);
        call.player().give(stock, id, count);
        if (line[2].integer(ForGold, Found) == Found) continue;
        if (material.integer("mtrlCostType") == kCostsGems) {
            total.gems += material.integer("mtrlCash") * count;
        } else {
            total.gold += material.integer("mtrlGold") * count;
        }
    }
    call.player().pay(total);
    return list(total.gold, total.gems);
}

}  // namespace

Feature shopFeature() {
    return {.modes = {{"buygold", buyGold},
                      {"buygarbagefinditem", buyCleaningTicket},
                      {"checkgarbagefinditem", cleaningService},
                      {"myfitemmtrl", listStock<Stock::Material>},
                      {"mynpcmtrl", listStock<Stock::CatMaterial>},
                      {"getcollectitem", listStock<Stock::CollectItem>},
                      {"fmtrlbuy", buyMaterials<Stock::Material>},
                      {"npcmtrlbuy", buyMaterials<Stock::CatMaterial>}}};
}

}  // namespace server
