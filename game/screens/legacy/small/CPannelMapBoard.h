// The notice board that tells a player in the first city at which level the next one opens.
#pragma once

#include <array>

#include "game/core/Engine.h"

class GameScene;
class ZamSoundManager;

class CPannelMapBoard : public Layer {
public:
    /// Adds the panel to the game layer. It shows nothing before showMapBoard.
    void initWithScene();
    void showMapBoard() { generateSpritesUI(); }
    /// Takes the board down and goes back to play.
    void BackToGamePlay();
    Sprite* initSpriteWithFileName(const std::string& name, Point point, int kind);

    void onEnter() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    static constexpr int kNoticeImages = 0;
    static constexpr int kPhoneImages = 3;

private:
    void generateSpritesUI();
    void removeSpritesUI();

    Size m_windowSize;
    Node* m_gameLayer = nullptr;
    Weak<Sprite> m_board;
    Weak<Sprite> m_city;
    std::array<Weak<Label>, 4> m_labels;
    Weak<Sprite> m_ok;
    Weak<Label> m_okLabel;
    ZamSoundManager* m_sound = nullptr;
};
