/*
 * Keeps running totals of gains in the settings until the server confirms them, and remembers
 * which request carries which part. A request is noted when sent, then either confirmed, which
 * subtracts its gains from the totals, or released, which leaves them to be sent again.
 */
#include "game/net/ActivityLedger.h"

#include <algorithm>
#include <cstdint>

#include "engine/Settings.h"

using engine::settings;

namespace {

struct Total {
    int Gains::*amount;
    const char* key;
    int cap;
};

constexpr Total kTotals[] = {
    {&Gains::gold, "SAVE_GOLD", 10000},
    {&Gains::exp, "SAVE_EXP", 10000},
    {&Gains::hearts, "SAVE_HEART", 1000},
};

}  // namespace

ActivityLedger& ActivityLedger::shared() {
    static ActivityLedger ledger;
    return ledger;
}

void ActivityLedger::add(const Gains& gains) {
    for (const auto& [amount, key, cap] : kTotals) {
        // Summed in 64 bits so that the clamp sees the true value; totals may go negative, down to
        // -cap.
        const std::int64_t sum = std::int64_t{settings().getInt(key)} + gains.*amount;
        settings().setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, -cap, cap)));
    }
}

Gains ActivityLedger::unconfirmed() const {
    Gains gains;
    for (const Total& total : kTotals) gains.*total.amount = settings().getInt(total.key);
    return gains;
}

Gains ActivityLedger::unsent() const {
    Gains gains = unconfirmed();
    for (const auto& [request, carried] : m_underWay) {
        // With 500 gold stored and 200 under way, 300 is left to send.
        for (const Total& total : kTotals) gains.*total.amount -= carried.*total.amount;
    }
    return gains;
}

void ActivityLedger::noteSent(RequestId request, const Gains& gains) {
    if (request != kNoRequest) m_underWay[request] = gains;
}

void ActivityLedger::confirm(RequestId request) {
    if (const auto found = m_underWay.find(request); found != m_underWay.end()) {
        const Gains& carried = found->second;
        add({-carried.gold, -carried.exp, -carried.hearts});
    }
    release(request);
}

// Replies come in the order of their requests, so the earlier ones that are still waiting got none.
void ActivityLedger::release(RequestId request) {
    // With 5 and 7 waiting, confirming 7 also drops 5, whose gains were not subtracted and so
    // count as unsent again.
    m_underWay.erase(m_underWay.begin(), m_underWay.upper_bound(request));
}
