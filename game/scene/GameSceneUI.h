// The heads-up display: the counters, the main menu with its visibility, the overlays and the loading screen.
#pragma once

#include <memory>
#include <vector>

#include "game/core/Engine.h"
#include "game/scene/ScreenArguments.h"

class AlarmPopupVisitor;
class GameScene;
class LoadingScreen;
class PopupFurnUpgradeDP;
class UIAuxDecoPointBalloon;
class UIFriendQuick;
class UIMain;
class UIQuestArrow;
class WorkExpPanel;
struct MainMenuControls;

class GameSceneUI : public Node {
public:
    static GameSceneUI* sInstance;

    GameSceneUI();
    ~GameSceneUI() override;

    /// Shows the loading screen; until `initWithScene` that is all there is.
    void initLoadingWithScene(GameScene* scene);
    void initWithScene(GameScene* scene);
    /// Null before `initWithScene`.
    UIMain* getMainMenu() const { return m_menu; }

    // ---- Counters: call one after changing its value
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    void LabelTTFWithHeart();
    void LabelTTFWithLevel();
    void LabelTTFWithExp();
    void LabelTTFWithPopul();
    void LabelTTFWithWorkExp();
    void GaugingWithExp();
    void GaugingWithWorkExp();
    void GaugingWittDecoPoint() {}
    void setWorkExpUI();
    void resetWorkExpUI();
    /// Level, experience, decoration points and work experience.
    void LabelTTF();
    void updateTopInfo();

    // ---- Cat event
    void setCatEventButtonLabel();
    void resetCatEventButtonLabel();
    void catBuffTimeTick(float = 0);

    // ---- Visibility. Nothing shows during the tutorial or before the quests have arrived.
    void setVisibleAllUI(bool show);
    void showMainUI();
    void hideMainUI();
    void showTopUI() { setVisibleAllUI(true); }
    void hideTopUI() { setVisibleAllUI(false); }
    void showTopMyUI() { setVisibleAllUI(true); }
    void hideTopMyUI() { setVisibleAllUI(false); }
    void showXPGageUI();
    void hideXPGaugeUI();
    void unscheduleAllUI();
    /// The controls slide in from the edges.
    void startAction();

    // ---- Passed on to the main menu
    void initTopMenuIcons();
    void initIcons();
    void addIconsToScene();
    void initPlayInfoMenu();
    void addSelectPlayInfoMenuToScene() {}
    void showSubUI();
    void hideSubUI();
    void hideSubUIAction();
    void hideSelDecoAction() { m_decoSubMenuOpen = false; }
    void showPlayInfoUI(int hint);
    void hidePlayInfoAction();
    void hidePlayInfoUI();
    void addMainMenuTouchDelegate();
    void removeMainMenuTouchDelegate();
    void removeTargetTouchDelegate();

    // ---- Left from the earlier HUD: there is nothing for them to do
    void removeSelDecoTouchDelegate() {}
    void initSelectDecoBtnIcons() {}
    void hideSelDecoUI() {}
    void NoticeBubble() {}
    void ShowBpOrderState() {}
    void sortFriendList() {}
    void addTargetTouchDelegate() {}
    void RemoveSpritesFriendListDpList() {}
    void SetPopupInfoCompose(int) {}
    bool isOnPopupInfoCompose() const { return false; }
    void RemovePopupInfoCompose() {}

    // ---- Touch
    /// A tap that nothing on the map took.
    void touchEnded(Point point);
    void loopCheckTouched(float = 0);

    // ---- Friends
    void onBtnFriend();
    void showFriendList();
    void BackToGameFromFriendList(bool restoreState);
    /// BackToGameFromFriendList without the photo reward's offer, for when the map is about to change.
    void closeFriendList(bool restoreState);
    void showFriendListQuick();
    void hideFriendListQuick();
    void setFriendQuickDir(int direction);
    void SetAlarmPopupRecentVisitor();
    void RemoveAlarmPopupRecentVisitor();
    void setVisibleAlarmPopupRecentVisitor(bool visible);

    // ---- Quest arrow
    void showQuestArrow();
    void hideQuestArrow();
    void SetQuestArrow(bool visible);

    // ---- Suggestions and bubbles
    // A suggestion to upgrade a piece, for 8 s. No step of the game offers it: an upgrade that becomes possible is
    // offered by the material purchase that made it so (PopupUpgradeNpcFur).
    void SetPopupUpgradeCompose(int furniture);
    void onUpgradeComposeAction(int furniture);
    bool isOnPopupUpgradeCompose() const { return m_upgradeSuggestion; }
    void RemovePopupUpgradeCompose(float = 0);
    void setDecoPopPointBalloon();
    void setMonthlyBubbleLabel(MonthlyCardState state);
    void DownloadMysteryBoxIcon();
    void finishDownloadMysteryBoxIcon();
    void showNetworkSpinner();
    void hideNetworkSpinner();

    // ---- Loading screen
    void showLoadingUI(LoadingType type);
    void hideLoadingUI(bool fromLoad = true);
    /// Loading has stopped for good (the server refused the login): the screen's picture stays behind the notice
    /// that says so, without its gauge, and no longer holds the buttons back.
    void stopLoadingForGood();
    void RemoveSpritesLoading();
    void UpdateLoadingGauge(int percent);
    void setAniLoadingGauge(int from, int to, float duration, int step);
    void initAniLoadingGauge();
    /// Stops the gauge's animation and shows that value.
    void setLoadingGauge(int percent);
    bool isLoadingShown() const { return m_loading; }
    bool isLoadingFinished() const { return m_loadingFinished; }

    // ---- Flags
    bool isSubMenuOpen() const { return m_subMenuOpen; }
    void setSubMenuOpen(bool open) { m_subMenuOpen = open; }
    bool isDecoSubMenuOpen() const { return m_decoSubMenuOpen; }
    void setDecoSubMenuOpen(bool open) { m_decoSubMenuOpen = open; }
    /// Set by the menu button, so that the same touch does not close the menu again. Closing panels clear it.
    bool isMenuPressed() const { return m_menuPressed; }
    void setMenuPressed(bool pressed) { m_menuPressed = pressed; }
    bool isFriendListShown() const { return m_friendListShown; }
    void setFriendListShown(bool shown) { m_friendListShown = shown; }
    bool isPlayInfoShown() const { return m_playInfoShown; }
    void setPlayInfoShown(bool shown) { m_playInfoShown = shown; }
    /// The event notice panel has been closed once and is not offered again.
    void setEventNoticeClosed(bool closed) { m_eventNoticeClosed = closed; }

private:
    /// Those of a menu that is not built yet are all null.
    MainMenuControls& controls();
    void showCounter(Label*& label, Node* plate, Point offset, const std::string& text);
    void showPlaceButtons(bool show);
    void showOwnCounters(bool show);
    void tapCounters(Point point);
    void tellMenu(void (UIMain::*operation)());
    void toggleExpTooltip();
    std::string mysteryBoxIconFile() const;
    void offerPhotoReward();
    void showPendingNotices();

    GameScene* m_scene = nullptr;
    Ref<UIMain> m_menu;
    Weak<LoadingScreen> m_loading;
    std::unique_ptr<WorkExpPanel> m_workExp;

    Label* m_goldLabel = nullptr;
    Label* m_gemLabel = nullptr;
    Label* m_heartLabel = nullptr;
    Label* m_decoPointLabel = nullptr;
    Label* m_expLabel = nullptr;
    Label* m_expTitle = nullptr;
    Label* m_catEventLabel = nullptr;
    std::vector<Node*> m_levelDigits;

    Weak<UIFriendQuick> m_friendQuick;
    Weak<UIQuestArrow> m_questArrow;
    Weak<PopupFurnUpgradeDP> m_upgradeSuggestion;
    Weak<UIAuxDecoPointBalloon> m_decoPointBubble;
    Weak<AlarmPopupVisitor> m_visitorAlarm;
    Weak<Node> m_spinner;

    int m_catBuffSeconds = 0;
    bool m_subMenuOpen = false;
    bool m_decoSubMenuOpen = false;
    bool m_menuPressed = false;
    bool m_friendListShown = false;
    bool m_playInfoShown = false;
    bool m_expTooltipShown = false;
    bool m_loadingFinished = false;
    bool m_eventNoticeClosed = false;
};
