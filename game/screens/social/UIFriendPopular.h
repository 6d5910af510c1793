// The panel that slides up with a friend's friendship score while points fly to it.
#pragma once

#include "game/ui/UIBase.h"

struct tFriendInfo;

class UIFriendPopular : public UIBase {
public:
    static constexpr int kZOrder = 7;
    static constexpr int kTag = 64;

    UIFriendPopular(tFriendInfo* host, int amount);
    void setLableCount();
    void BackToGamePlay() override;

private:
    tFriendInfo* m_host;
    Label* m_score = nullptr;
};
