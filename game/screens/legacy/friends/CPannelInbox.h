// The older letters panel: a strip of the letters that friends left when they cleaned the player's shop. Confirming
// one removes it on the server and pays its reward.
#pragma once

#include "game/core/Plist.h"
#include "game/screens/legacy/HandBuilt.h"

class cUICustomScroll;
class GameScene;

class CPannelInbox : public ZamBaseLayer {
public:
    /// How far a finger may move and still confirm a letter.
    static constexpr float kTapSlack = 5;

    void initWithScene(GameScene* scene);
    void showInbox();
    void BackToGamePlay() override;
    /// At most 30 letters from `start` on.
    PlistTable getCurrentLetterList(int start) const;
    void loadLicenseSprite() { setDPList(); }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void generateSpriteUI();
    void resetDPList();
    void setDPList();
    void confirmLetter(int index);

    Size m_winSize;
    GameScene* m_scene = nullptr;
    PlistTable m_letters;
    int m_currentLetter = -1;
    Sprite* m_frame = nullptr;
    Sprite* m_close = nullptr;
    int m_savedIndex = 0;
    cUICustomScroll* m_list = nullptr;
    Point m_touchBegan;
};
