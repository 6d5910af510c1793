// What the three windows of the coordination game share. They take every touch, and test it against their own parts.
#pragma once

#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/cody/CmainProccess.h"
#include "game/screens/legacy/cody/CoodiGameCharac.h"

class CodyWindow : public ZamBaseLayer {
public:
    explicit CodyWindow(GAME_POPUP_STATE state);

    void initWithScene(GameScene* scene, CmainProccess* game);
    virtual void showWindow() = 0;
    virtual void touchEndedWithLocation(Point point) = 0;
    void updateFrame();
    void BackToGamePlay() override { closeTo(GAME_POPUP_STATE::Play); }

    GAME_POPUP_STATE state() const { return m_state; }
    bool isInFront() const { return ZamUtility::getGamePopupState() == m_state; }

    bool ccTouchBegan(const Touch&) override { return isInFront(); }
    void ccTouchEnded(const Touch& touch) override;

protected:
    static constexpr int kLevelSteps = 5;
    static constexpr Color kThemeColor{187, 114, 255};

    /// A row of five levels of the game: those reached are lit, the last of them as far as its experience goes.
    struct LevelSteps {
        const char* picture;  // takes the step's number
        std::array<float, kLevelSteps> x;
        float y;
        Point labelOffset;
        TextStyle label;
        bool showsLevelsAhead;
    };
    static void addLevelSteps(Node* parent, const LevelSteps& steps);

    SmainVars& vars() const { return m_game->_vars(); }
    void makeMannequin(Point position, int animation);

    GameScene* m_scene = nullptr;
    CmainProccess* m_game = nullptr;
    Ref<CoodiGameCharac> m_mannequin;

private:
    GAME_POPUP_STATE m_state;
};
