// Confirms how a part-time order with a friend turned out, and tells the server that the player has seen it.
#pragma once

#include "game/ui/UIBase.h"

struct InvenSendRequestTrainingInfo;
struct InvenReceiveRequestTrainingInfo;

class PopupTrainingReceipt : public UIBase {
public:
    enum class Kind { None = 0, Sent = 1, Received = 2 };

    PopupTrainingReceipt() = default;

    /// An order the player sent to a friend, or one a friend sent to the player. The records outlive the popup.
    void init(const InvenSendRequestTrainingInfo* sent);
    void init(const InvenReceiveRequestTrainingInfo* received);

    bool load(const std::string& path = {}) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_yes}); }
    void onEnter() override;

    void onSelectYes();
    Kind kind() const { return m_kind; }

private:
    void initCommon();
    void initIcon();

    cUIButtonAction* m_yes = nullptr;
    cZamSprite* m_gold = nullptr;
    cZamSprite* m_exp = nullptr;
    cZamSprite* m_photoFrame = nullptr;
    Sprite* m_picture = nullptr;
    const InvenSendRequestTrainingInfo* m_sent = nullptr;
    const InvenReceiveRequestTrainingInfo* m_received = nullptr;
    Kind m_kind = Kind::None;
    Sprite* m_photo = nullptr;  // the friend's photo; none is fetched for it
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
};
