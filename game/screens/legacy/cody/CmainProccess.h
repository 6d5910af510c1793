// Runs one coordination game: title, play and result window in turn, and then lets the customer go.
#pragma once

#include "game/screens/legacy/cody/SmainVars.h"
#include "game/ui/ZamBaseLayer.h"

class CodyWindow;

enum class CodyResult { None = 0, Poor = 64, Good = 65, Perfect = 66 };

class CmainProccess : public ZamBaseLayer {
public:
    /// Puts a controller on the game layer and shows the title, unless no theme suits the customer.
    static void start(int characterIndex, int gender);
    /// Redraws the level bar of the result window, if one is open.
    static void UpdateDPGameExp();

    void initWithScene(GameScene* scene);
    void setCharacterInfo(int characterIndex, int gender) { m_vars.setUser({characterIndex, gender}); }
    SmainVars& _vars() { return m_vars; }

    void showTitleWindow();
    void showGameWindow();
    void showResultWindow();
    void setResult(CodyResult result) { m_result = result; }
    void exitCodyGame();

    void updateFrame(float elapsed);
    void touchEndedWithLocation(Point point);
    void setBigChrUid(int) {}
    int getBigChrUid() const { return 0; }

private:
    void show(CodyWindow* window);

    GameScene* m_scene = nullptr;
    SmainVars m_vars;
    Weak<CodyWindow> m_window;
    CodyResult m_result = CodyResult::None;
    float m_sinceLastFrame = 0;
};
