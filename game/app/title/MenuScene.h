// The title screen: waits for a tap, lets the platform log in, shows the patch run and its errors, starts the game.
// A small state machine, driven mostly from outside: by the platform callbacks, the patch manager and the replies.
#pragma once

#include "game/core/Engine.h"

enum eMENU_UI : int {
    eMENU_UI_NONE = 0,
    eMENU_UI_IDLE = 3,
    eMENU_UI_VERSION_CHECK = 4,
    eMENU_UI_PATCHING = 5,
    eMENU_UI_PATCH_DONE = 6,
    eMENU_POPUP_LOGIN_FAILED = 8,
    eMENU_POPUP_SERVER_INSPECTION = 9,
    eMENU_POPUP_SERVER_ERROR = 10,
    eMENU_POPUP_NETWORK_ERROR = 11,
    eMENU_POPUP_NEW_CLIENT_VERSION = 12,
    eMENU_POPUP_AUTH_ERROR = 13,
    eMENU_POPUP_PATCH_FAILED = 14,
    eMENU_UI_GUEST_LOGIN = 21,
    eMENU_KAKAO_LOGIN_START = 22,
    eMENU_KAKAO_LOGIN_READY = 23,
};

class TitleGauge;

class MenuScene : public Layer {
public:
    static Scene* scene();
    static Scene* resetScene() { return scene(); }
    static MenuScene* node() { return make<MenuScene>(); }
    // showUiforVSP on the platform manager's title scene, when it has one.
    static void showIfPresent(eMENU_UI state);

    MenuScene();
    ~MenuScene() override;

    void ShowUI(eMENU_UI state);
    void showUiforVSP(eMENU_UI state);  // unless it is in that state already
    eMENU_UI uiState() const { return m_state; }
    void RemoveSpritePopup();
    void kakaoLoginBtnHiden();

    void UpdateLoadingGauge(int percent);
    void setDownloadFileCountInfo();

    void setStartGameScene(bool start);
    void setStartGameScene();  // builds the game scene and, when the flag above is set, shows it

    void onEnter() override;
    void onExit() override;
    void update(float elapsed) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    Sprite* addPicture(const std::string& name, Point position);
    void showTapText();
    void logInAsGuest();
    void startPatch();
    void finishPatch();
    void patchAfresh();
    void stopWaiting();
    void showCommentSoon(const char* name);
    void startRepatchWatch();
    void repatchTimer();
    void showMessage(const std::string& text);
    void showUniversal(const char* firstLine, const char* secondLine, void (MenuScene::*onOk)());
    void showNewVersionPopup();
    void showPatchFailedPopup();
    void onGameStart();

    static inline bool s_gameStarting = false;  // makes the start run once

    eMENU_UI m_state = eMENU_UI_NONE;
    Layer* m_uiLayer = nullptr;
    Sprite* m_background = nullptr;
    Sprite* m_kakaoButton = nullptr;
    Sprite* m_comment = nullptr;
    TitleGauge* m_gauge = nullptr;
    Weak<Layer> m_messagePopup;
    Weak<Sprite> m_okButton;
    int m_secondsWithoutProgress = 0;
    int m_loginFailures = 0;
    bool m_startGame = false;
};
