// The small gains that the player has had but the server has not yet confirmed. The totals are stored, so they
// outlive the app; each gain is sent once, and only the reply to the request that carried it clears it.
#pragma once

#include <map>

#include "game/net/Endpoint.h"

struct Gains {
    int gold = 0;
    int exp = 0;
    int hearts = 0;

    bool operator==(const Gains&) const = default;
};

class ActivityLedger {
public:
    static ActivityLedger& shared();

    // What goes beyond a total's cap is lost.
    void add(const Gains& gains);
    Gains unconfirmed() const;
    // The part of that which no request under way carries.
    Gains unsent() const;

    void noteSent(RequestId request, const Gains& gains);
    void confirm(RequestId request);
    // The request failed: its gains go with the next one.
    void release(RequestId request);
    // For a new session, to which no earlier reply will come.
    void releaseAll() { m_underWay.clear(); }

private:
    std::map<RequestId, Gains> m_underWay;
};
