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
    eMENU_POPUP_PATCH_SERVER_DISCONNECT = 15,
    eMENU_POPUP_MEMBER_OUT = 16,
    eMENU_POPUP_GET_GAMESVR_FAILED = 17,
    eMENU_UI_TERMS = 18,  // the terms window, until the player agrees
    eMENU_KAKAO_GET_USER = 20,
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
    // Dims what lies behind the title's window in front, as the game scene does behind its own.
    void visit() override;
    // Once, as it opens: the window in front moves clear of the game's name drawn on the backdrop.
    void placeClearOfTheName(Node& window);

    void ShowUI(eMENU_UI state);
    void showUiforVSP(eMENU_UI state);  // unless it is in that state already
    eMENU_UI uiState() const { return m_state; }
    void RemoveSpritePopup();
    void kakaoLoginBtnHiden();

    void UpdateLoadingGauge(int percent);
    void setDownloadFileCountInfo();
    // 0: the comment of the patch run; any other kind: that of a wait.
    void changeLoadingMentSprite(int kind);
    Layer* getUILayer() const { return m_uiLayer; }

    // Starts afresh: stops the patch, deletes what it brought, and ends the app.
    void startRepatch();
    void popupRepatchYes() { startRepatch(); }
    void popupRepatchNo() { startRepatchWatch(); }
    // The cached download list failed its check; the patch fetches it again meanwhile.
    void showPopupFaildDownlist();
    void popupFailDownlistOk();
    void showPopupRedownAniData();
    void popupRedownAniDataOk() {}
    void mainThreadSetText(const std::string&) {}

    virtual bool getm_agree_state_1() const { return m_agreeState1; }
    virtual void setm_agree_state_1(bool agreed) { m_agreeState1 = agreed; }
    virtual bool getm_agree_state_2() const { return m_agreeState2; }
    virtual void setm_agree_state_2(bool agreed) { m_agreeState2 = agreed; }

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
    void showTerms();
    // After the OK of a message popup.
    void leaveMessage();
    void onGameStart();

    static inline bool s_gameStarting = false;  // makes the start run once

    eMENU_UI m_state = eMENU_UI_NONE;
    Layer* m_uiLayer = nullptr;
    Sprite* m_background = nullptr;
    Sprite* m_kakaoButton = nullptr;
    Sprite* m_guestButton = nullptr;
    Sprite* m_bubble = nullptr;
    Sprite* m_comment = nullptr;
    TitleGauge* m_gauge = nullptr;
    Weak<Layer> m_messagePopup;
    Ref<ColorLayer> m_windowShade;
    std::vector<Weak<Node>> m_shadesPutAway;  // the shades that the title's windows brought, not drawn meanwhile
    std::vector<Weak<Node>> m_placedWindows;  // the windows that have moved clear of the game's name
    Weak<Sprite> m_okButton;
    int m_secondsWithoutProgress = 0;
    int m_loginFailures = 0;
    bool m_startGame = false;
    bool m_agreeState1 = false;
    bool m_agreeState2 = false;
};
