// The gift box: the server's gifts, each with its countdown, received singly or all at once.
#pragma once

#include <cstdint>

#include "game/ui/cUIScrollitem.h"

class cUITextScroll;

class PopupGiftBox : public UIBase {
public:
    PopupGiftBox();

    // Shows what the gift inbox holds now.
    void updateUIAll();
    void setDPList();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void onBtnReceiveAll();
    void onBtnX();

    bool m_hasGifts = false;
    Sprite* m_background = nullptr;
    Sprite* m_emptyMark = nullptr;
    Label* m_count = nullptr;
    cUIButton* m_receiveAll = nullptr;
    cUIButton* m_close = nullptr;
    cUITextScroll* m_list = nullptr;
};

// One gift of the list.
class PopupGiftBoxDP : public cUIScrollitem {
public:
    explicit PopupGiftBoxDP(std::int64_t giftId);

    int getItemHeight() override;
    void loadSprite() override {}
    void removeSprites() override {}
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void setDPBox();
    void tick();
    void onBtnReceive();

    std::int64_t m_giftId;
    cUIButton* m_receive = nullptr;
    Label* m_countdown = nullptr;
};
