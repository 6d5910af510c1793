// The older popup of messenger invitations: invite friends, or accept an invitation and see its reward marked.
#pragma once

#include "game/screens/legacy/HandBuilt.h"

class GameScene;

class CPannelCacao : public ZamBaseLayer {
public:
    /// The one panel that lives, or null.
    static inline CPannelCacao* sInstance = nullptr;

    CPannelCacao();
    ~CPannelCacao() override;

    /// Puts the panel on the game layer; it shows nothing until GenerateSpritesUI.
    void initWithScene(GameScene* scene);
    void GenerateSpritesUI();
    /// Marks the accept button as rewarded, when the popup shows.
    void completeReward();
    void BackToGamePlay() override;

    void loopCheckTouched(float) override;
    bool ccTouchBegan(const Touch&) override { return false; }

private:
    void RemoveSpriteUI();
    void onBtnX() { BackToGamePlay(); }
    void onBtnInvite();
    void onBtnAccept();

    Size m_winSize;
    GameScene* m_scene = nullptr;
    Sprite* m_shade = nullptr;
    Sprite* m_frame = nullptr;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_invite = nullptr;
    cUIButtonAction* m_accept = nullptr;
    cUIButtonAction* m_secondInvite = nullptr;
};
