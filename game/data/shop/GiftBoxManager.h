// The gifts that wait to be received, as the server last listed them.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Holding.h"

enum class eGIFT_KIND : int { None = 0, Gold = 1, Cash = 2, Furniture = 3, Heart = 4, Exp = 5, Material = 6 };

struct GiftBoxData {
    std::int64_t index = 0;  // the gift's id on the server
    int source = 0;
    eGIFT_KIND kind = eGIFT_KIND::None;
    int value = 0;  // the id of a piece of furniture or a material; otherwise an amount
    std::string sentTime = "00000000000000";
    std::string expiryTime = "00000000000000";
    int extra = 0;
    bool received = false;
};

class GiftBoxManager : public Holding<GiftBoxManager, GiftBoxData> {
public:
    void addGift(GiftBoxData gift);
    GiftBoxData* getItemByIndex(std::int64_t index) const { return findBy(&GiftBoxData::index, index); }
    // Seconds until it expires, negative afterwards; 0 for an unknown gift.
    std::int64_t getGiftRemainTimeByIndex(std::int64_t index) const;
    std::string getGiftSenderByIndex(std::int64_t index) const;
    static std::string getTypeStrByType(eGIFT_KIND kind);

    void setReceiveItemByIndex(std::int64_t index);
    void setReceiveAllItem();
    void removeAllList() { clear(); }
    // How many are not yet received.
    int getGiftCount() const;

    // How many wait, as the server said at login and less those received since.
    int m_waitingCount = 0;
    // False while a receive request is in flight, so that a second tap sends nothing.
    bool m_requestReady = true;
};
