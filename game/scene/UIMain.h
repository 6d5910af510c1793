// The main menu: the buttons around the map, the sliding sub menu and the buttons that come and go.
// It is never in the scene itself: its controls lie on the game layer and on a top-menu layer of its own.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/data/player/Place.h"
#include "game/scene/ScreenArguments.h"
#include "game/ui/UIBase.h"

class GameScene;
class GameSceneUI;
class IconCatSearch;
struct CatSearchData;

/// The main menu's controls. Each is null until it is built, and optional ones may stay so.
struct MainMenuControls {
    using Button = Ref<cUIButton>;
    using Picture = Ref<Sprite>;

    Button btn_menu, btn_video, btn_achievement, btn_friend, btn_baby, btn_home, btn_office;
    Button btn_upperfloor, btn_downerfloor, btn_wall, btn_shopclass, visitor_icon, giftBox;
    Button mysteryBox, monthlyCard, firstBuy, catEvent, miniGame, btn_order, btn_wings;
    Picture alarm_friend, alarm_bbs, new_quest_icon;

    Picture top_back, work_back, top_frame, icon_pic;
    Picture bg_gold, btn_cash, btn_gold, btn_deco, bg_heart, icon_gold, icon_cash, icon_heart;
    Button gauge_bg_exp, work_exp_bg, gauge_bg_hppt, gauge_hppt;
    Picture gauge_exp, work_exp;
    Ref<ZamSpriteTouch> expTooltip, expTouchStrip;

    Ref<Layer> topLayer;
    Ref<Label> monthlyCardLabel;
    Ref<IconCatSearch> catSearch;
};

class UIMain : public UIBase {
public:
    static constexpr int kSubMenuSize = 10;
    /// The icon inside the experience tooltip.
    static constexpr int kExpIconTag = 999;

    explicit UIMain(GameScene* scene);
    ~UIMain() override;

    void createControl(UIResource* resource) override;
    bool load(const std::string& script) override;

    MainMenuControls& controls() { return m_controls; }

    // ---- Set-up, in this order
    void initTopMenuIcons();
    void initIcons();
    void addIconsToScene();
    void initPlayInfo() { m_hasPlayInfo = true; }

    // ---- Showing and hiding
    void showMainUI();
    void hideMainUI();
    void showSubUI();
    void hideSubUI();
    void showSubUIAction();
    void hideSubUIAction();
    void showPlayInfo(int hint);
    void hidePlayInfo();
    void hidePlayInfoAction() { hidePlayInfo(); }
    /// Shows the button that leads to the other place, and hides its twin.
    void showTravelButton();
    void showMysteryBox(bool visible);
    /// The first-purchase offer and the monthly card, as far as the player's level allows.
    void showOffers(bool visible);
    void slideIn();

    // ---- Touch
    void addMainMenuTouchDelegate();
    void removeMainMenuTouchDelegate();
    /// The same for the sub menu's buttons.
    void addTargetTouchDelegate();
    void removeTargetTouchDelegate();
    /// Every button that can be tapped now, in the order in which they are asked.
    std::vector<ZamSpriteTouch*> buttonsToPoll() const;

    // ---- Buttons and marks that come and go
    void createBtnMonthlyCash();
    void setMonthlyCardState(MonthlyCardState state);
    void createBtnFirstBuy();
    void removeBtnFirstBuy();
    void createBtnCatEvent();
    void setCatEventPicture(bool buffActive);
    void SetGiftBoxUI();
    /// Removes the button instead when it is already there.
    void createBtnMiniGame();
    void removeBtnMiniGame();
    /// Keeps a copy of the record.
    void addIconCatSearchToScene(tStateIconCatSearch state, const CatSearchData& search);
    void removeIconCatSearchToScene();
    const CatSearchData* getCatSearchData() const { return m_catSearch.get(); }
    void addIconBabynoteToScene();
    void createTouchpoint();
    void removeTouchpoint();
    void newStryQstIconVisible(bool visible);
    void newGuestIconChk();

    // ---- Entries for other screens
    void popupRoomInfo(int room);
    /// Enters decoration mode with the furniture shop open.
    void ProcessBtnShopDeco(eDCSP_STATE state, int kind, int objectNumber, bool quick);

    // ---- Button handlers
    void onBtnMenu();
    void onBtnVideo();
    void onBtnVideoYes();
    void onBtnVideoNo();
    void onBtnAchievement();
    void onBtnOrder();
    void onBtnWings();
    void onBtnFriend();
    void onBtnBaby();
    void onBtnBuilding();
    void onBtnFloor(int floorsUp);
    void onBtnFloorUp() { onBtnFloor(1); }
    void onBtnFloorDown() { onBtnFloor(-1); }
    void onBtnWall();
    void onBtnShopClass();
    void onBtnVisitor();
    void onBtnGiftBox();
    void onBtnMonthlyCash();
    void onBtnFirstBuy();
    void onBtnCatEvent();
    void onBtnMiniGame();
    void onBtnCatSearch();
    void onBtnMysteryBox();
    void onBtnSelDeco1();
    void onBtnSelDeco2();
    void onBtnDecoShop();
    void onBtnAlbum();
    void onBtnCollectionSet();
    void onBtnCashShop();
    void onBtnPetShop();
    void onBtnLifeShop();
    void onBtnEmployee();
    void onBtnFurnitureInven();
    void onBtnOption();
    void onBtnPlayInfoClose();
    void onBtnDaily();
    void onBtnTraining();

private:
    GameSceneUI& hud() const;
    std::vector<ZamSpriteTouch*> mainButtons() const;
    cUIButton* scriptButton(const std::string& id, Handler handler);
    cUIButton* newButton(const std::string& name, const std::string& image, Point position, Handler handler);
    void buildSubMenu();
    void buildExpTooltip();
    void addUnderWorkPanel(Node* button);
    void arrangeTopCorner(Place place);
    void refreshFriendMarks();
    void showSubMenu(bool open);
    void jumpSubMenu(bool in);
    void closeSubMenu();
    void enterDecoration();
    bool tutorialAllowsTravel();
    bool prepareSupplyShop();

    GameScene* m_scene;
    MainMenuControls m_controls;
    Ref<Sprite> m_subMenuBar;
    std::array<Ref<ZamSpriteTouch>, kSubMenuSize> m_subMenu;
    Point m_babyButtonHome;
    Point m_workPanelHome;
    std::unique_ptr<CatSearchData> m_catSearch;
    tStateIconCatSearch m_catSearchState = tStateIconCatSearch::Missing;
    bool m_hasPlayInfo = false;
};
