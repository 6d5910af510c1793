// Shows a locked room and buys it, for gold and enough decoration points or for gems. Rooms open strictly in order.
#pragma once

#include "game/data/player/Place.h"
#include "game/ui/UIBase.h"

struct RoomData;
enum class tCashShop : int;

class PopupRoomInfo : public UIBase {
public:
    PopupRoomInfo(int room, Place place);

    /// The server has answered, for better or worse: the buttons listen again.
    void endWaiting();
    void changeToComplete();

    void setRoomInfo(int, int) {}
    /// The sale sticker: twelve frames played once, after which the popup shows the room as bought.
    void GenerateSpriteAnimation();
    void setEnableStickerAni(bool on);
    void removeStickerAnimation();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    enum class RoomPopupState { ForSale, LevelTooLow, Waiting, Bought };
    /// As the request numbers them.
    enum class Payment { Gold = 1, Gems = 2 };

    void setRoomImg(Point position);
    void onOpenRoom(Payment payment);
    bool canPay(Payment payment);
    void mustBuyPrevRoom() const;
    Callback leaveFor(tCashShop tab);
    void onSelectYes();

    const RoomData* m_room;
    RoomPopupState m_state = RoomPopupState::ForSale;
    cUIButton* m_goldButton = nullptr;
    cUIButton* m_gemButton = nullptr;
    cUIButton* m_close = nullptr;
    Label* m_goldPrice = nullptr;
    Ref<Sprite> m_sticker;
    Action m_stickerAction;
};
