// The game layer: runs the frame loop, owns the map view, the people and the HUD, and opens every screen.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/character/CharacterTypes.h"
#include "game/core/Engine.h"
#include "game/core/PopupState.h"
#include "game/core/Property.h"
#include "game/core/TilePos.h"
#include "game/data/player/Place.h"
#include "game/map/LayoutRecords.h"
#include "game/scene/DepthOrder.h"
#include "game/scene/GameState.h"
#include "game/scene/ScreenArguments.h"
#include "game/scene/WorldTimer.h"

class CFurnitureBaby;
class CIsometricMap;
class CleaningController;
class CmyMtrlInven;
class CPannelAddCashGoldNew;
class CPannelOrder;
class CPannelOrderCheck;
class CPannelOrderCompleteO;
class CPannelOrderCompleteR;
class CPannelOrderManage;
class CPannelOrderMessage;
class CStateBalloon;
class DecoPop;
class FurnitureFunc;
class GameSceneCharac;
class GameSceneDeco;
class GameSceneTouch;
class GameSceneUI;
class GCharacter;
class GCharacterManager;
class UIClerkDressShop;
class UIDecoShop;
class UILicense;
class UIMtrl;
class ZamBaseLayer;
struct babyCharacterData;
struct CatSearchData;
struct InvenNpcInfo;
struct LicenseData;

/// A notice of the operators, picked from the system-alert reply.
struct EventNotice {
    enum class Type : int { Plain = 0, Link = 1, PlainEvent = 2, EventLink = 3 };

    std::string firstLine;
    std::string secondLine;
    std::string link;
    Type type = Type::Plain;
    bool pending = false;
    bool shown = false;
};

/// The panels of the friend orders, which live as long as the game layer.
struct OrderPanels {
    Ref<CPannelOrder> catalogue;
    Ref<CPannelOrderMessage> message;
    Ref<CPannelOrderManage> manage;
    Ref<CPannelOrderCheck> check;
    Ref<CPannelOrderCompleteR> toSend;
    Ref<CPannelOrderCompleteO> arrived;
};

class GameScene : public Layer {
public:
    using TextRecord = std::map<std::string, std::string>;
    using TextRow = std::vector<std::string>;

    /// Seconds that the map takes to scroll to something.
    static constexpr float kScrollTime = 0.6f;

    /// The live game layer, from `initVariable` on; null outside the game.
    static GameScene* sInstance;

    /// An empty scene for the title scene to fill.
    static Scene* scene();
    static GameScene* node();

    GameScene();
    ~GameScene() override;

    bool init();
    /// Starts the frame loop. The layer must already lie in its scene, beside the map layer.
    void initVariable();
    void initUI();

    // ---- Frame loop and game state
    void update(float dt) override;
    void visit() override;
    void gameLoop();
    void shadeBehindFrontWindow();
    void gameStageProc();
    void gameDecoModeProc() {}
    GameState getGameState() const { return m_gameState; }
    void setGameState(GameState state) { m_gameState = state; }
    void schedulePlayerInfo();
    void unschedulePlayerInfo();
    void RunPlayerInfo(float = 0);
    void TimerTickXP(float = 0);
    void TimerTickUI(float = 0);
    void TimerTickWing(float = 0);
    void TimerTickViralHide(float = 0);
    /// Mutes the task sounds for a while, so that a map full of working clerks does not load with a bang.
    void setTaskSoundLock();
    void setTaskSoundUnlock(float = 0);
    void preloadSound_ya();
    void completeLoadingView();

    // ---- Waiting for the server
    /// Takes effect, with the spinner, 0.1 s after the latest call.
    void setNetworkLock(bool lock);
    /// The lock in force: no touch is accepted meanwhile.
    bool isNetworkLocked() const { return m_networkLocked; }
    void initLoadingAniDraw(float = 0);
    /// Set once the server has kept the player waiting for too long.
    bool isNetworkTimedOut() const { return m_networkTimedOut; }
    void setNetworkTimedOut(bool timedOut) { m_networkTimedOut = timedOut; }

    // ---- Leaving, and errors that end the game
    void BackToMenuScene();
    void BackToMenuSceneLogin();
    void onPopup_ConnetError();
    void onPopup_ConnetError_Yes();
    void onZamDataBroken();
    void resetDataAndShutDown();
    void onStartPopupReJoinUser();

    // ---- Popup state
    /// With both flags set, the HUD is shown or hidden to suit the new state.
    void setGamePopupState(GAME_POPUP_STATE state, bool apply = true, bool showHud = true);
    GAME_POPUP_STATE getGamePopupState() const { return m_popupState; }
    GAME_POPUP_STATE getGameOldPopupState() const { return m_oldPopupState; }
    void SetGameOldPopupState(GAME_POPUP_STATE state) { m_oldPopupState = state; }
    ZamBaseLayer* getCurrentPanel() const { return m_currentPanel; }
    void setCurrentPanel(ZamBaseLayer* panel);

    // ---- Openers. Each does nothing in a popup state that it does not accept.
    void onStartAddCashGold(tCashShop tab);
    void onStartCashShop();
    void onStartDecoShop(eDCSP_STATE state, int kind, int objectNumber, bool quick, bool requestMyItems);
    void onStartDecoShopCategory();
    void onStartDecoMode();
    void onStartEmployee(int clerkId, UIEmployees_TYPE type, bool flag);
    void onStartAlbum();
    void onStartGiftBox();
    void onStartCollectionSet(int npcId, int type, bool selectCurrent);
    void onStartCollect(int collectionId);
    void onStartOption();
    void onStartGiveGift();
    // The beauty-product screens by kind: 0 the order screen, 1 a delivery on its way (the order screen once it has
    // arrived), 2 collecting a finished delivery, 3 restoring returned materials.
    void onStartBeautyProducts(int orderKey, int remaining, int kind, int value);
    void onStartMetetial();
    void onStartSpecialFC(int furnitureId);
    void onStartLicenses(bool flag, const LicenseData* license);
    void onStartCatEvent();
    void onStartMysteryShop();
    void onStartTrainingScene(int mode, int userNumber);
    void onStartShopClass(bool afterLevelUp);
    /// The task panel of a clerk; task `kNoSelection` lets the panel choose.
    void onStartTesk(int clerkKey, int task, bool babyCare);
    void onStartMiniGame(MiniGameKind kind);
    void onStartDailyPopup();
    void onStartCatSearch(const CatSearchData* search);
    void onStartLifeShop(int kind, int objectNumber);
    void onStartPetShop(int kind, int objectNumber);
    void onStartMonthlyPopup();
    void onStartPopupRecentVisitor();
    void onStartPopupPlayBaby(int sex, int furnitureKey);
    void onStartPopupCatCatch();
    void onStartPopupPetCommGame(int objectNumber, FurnitureKind kind);
    void onStartAddAngel();
    void onStartStyleAdvice(int characterIndex, int gender);
    void onStartStyleBookPopup(int clerkPosition);
    void onStartNPCPromotion();
    void onStartShopUpgrade(int slot);
    void onStartReviewPromotion() {}
    void openAddPhoto();
    /// True when it opened.
    bool openRewardPhoto();
    void showInputNicknamePopup();
    void downloadCompleteLoadResourceNewUser();

    // ---- Messages and overlays
    void popupPayment(ePOPUP_PAYMENT_TYPE type);
    void popupPayResultYes();
    void setEventSystemAlert(const std::string& firstLine, const std::string& secondLine, const std::string& link,
                             int type);
    void showEventSystemAlert();
    /// The answer to the event notice; button 0 follows its link.
    void alertView(int button);
    EventNotice& eventNotice() { return m_eventNotice; }
    /// True when the text was a diagnostic command, which is then carried out.
    bool isDebugMessage(std::string text);
    void createBGShadow(int opacity);
    void removeBGShadow();
    void accumUiAddChild(bool withHearts, bool withDecoPoints, int z);
    void accumUiRemove();
    void accumUiReset();

    // ---- Layouts. Without a place they mean the map shown: the friend's, the home's or the salon's.
    void setM_tileData(const std::string& text, int flag = 0);
    cMsgTileMap* getM_tileData();
    void setM_furnitureData(const std::string& text, const std::vector<FurnitureDbRow>& items = {});
    cMsgFurnitureData* getM_furnitureData();
    cMsgFurnitureData* getM_furnitureData(Place place);
    void resetM_FurnitureTask(const std::vector<FurnitureDbRow>& items);

    // ---- Changing and building the map
    /// Clears the map shown, before any other is loaded.
    void processForVisitingFriend();
    void makeMapByInitMapData(float = 0);
    /// Runs `makeMapByInitMapData` on the next frame: for a map whose layout is already held.
    void scheduleMakeMap();
    void callInitMapForFriend(float = 0);
    /// The way to a friend's place (`visiting`), or home when the member is the player's own: after a moment,
    /// `callInitMapForFriend` takes the member and the friend's user id as the place to load. Until then the place on
    /// show stays the one the game reckons with, as the last steps of its loading still ask for what is its owner's.
    void scheduleTravel(const std::string& memberNo, int friendId, bool visiting);
    void visitFriendShopWithSiteID(float = 0);
    void downloadCompleteLoadResource();
    void initAfterDBLoad();
    void processAfterLoadTile();
    void processAfterLoadFurniture();
    void startQuizTrashCollect();

    // ---- People
    /// The new character's slot, or `kNoCharacter`.
    int addPlayer(PeopleType type, int tileX, int tileY, int sex, int contentId, int job);
    void setCharacterSprite(int index);
    void movePlayer(GCharacter* character, int tileX, int tileY);
    void allUserCreate(float = 0);
    void processForAllClerkCreate();
    void clerkCreate();
    /// May move an idle clerk here from the other place, and tells the server when it does.
    bool getIsNpcInMap(InvenNpcInfo* holding, Place place);
    void babyCreate();
    void petCreate();
    void AddPasserByStand();
    void expandMapNpcCreate();
    void addPlayersInShop();
    void UpdatePopularPoint();
    void showAllCharacterVisible(float = 0);
    /// Queues the slot; the character goes at the end of the play frame.
    void deletePlayer(int index);
    void characterDelete();
    void deleteAllPlayer();
    void babyDelete();
    GCharacter* getCharacterByNpcId(int key) const;

    // ---- Balloons over people
    void AddStateBalloonWithKind(int kind, GCharacter* character, int life = 0, int offset = 0, bool flag = true);
    void AddNameBalloonWithJob(GCharacter*) {}
    bool IsBalloonObject(const CStateBalloon* balloon) const;
    /// Null and unknown balloons are ignored.
    void DeleteStateBalloonDirect(CStateBalloon* balloon);
    void DeleteStateBalloonForce();
    void DeleteStateBalloon(float = 0);
    void DeleteNameBalloon() {}  // name tags are not shown
    void scheduleStateBalloon();
    void unscheduleStateBalloon();

    // ---- Timed world events. A primed timer fires within seconds; otherwise it gets its ordinary period.
    void controlByTimer();
    void miniGameTimer();
    void createEventCat();
    void AddPasserByMove();
    void checkShowNoticeNPC();
    void resetPasserbyTime(bool primed);
    void resetPasserbyAccidentTime(bool primed);
    void resetIntruderTime(bool primed);
    void resetShelterTime();
    void resetBabyPlayTime(bool primed);
    void resetBabyTaskTime(bool primed);
    void resetPetCommGameTime(bool primed);
    void addCatEventDelayTime(float seconds) { m_catDelayTime += seconds; }
    void setBabyGrowTimeCheckNow() { m_babyGrowthTimer.elapsed = m_babyGrowthTimer.period; }
    void updateBabyCryingBalloon();
    void deleteBabyCryingBalloon();
    void createRandomViralPoint(const std::vector<std::string>& friendIds, ViralKind kind);
    void addEffectRandomPosition(RandomReward kind, int amount);
    /// Seconds counted towards the next stacked play of that place's mini-game.
    float getMiniGameTime(Place place) const { return place == Place::Home ? m_homeGameTime : m_workGameTime; }
    void setMiniGameTime(Place place, float time) { (place == Place::Home ? m_homeGameTime : m_workGameTime) = time; }

    // ---- Map view and touches. Offsets are from the centre of the window.
    void zoomAtMapObject(Sprite* sprite, float scale, float offsetX, float offsetY, float duration);
    void moveMapAtMapObject(Sprite* sprite, float offsetX, float offsetY, float duration);
    /// Scrolls a sprite that is out of view to just below the middle of the screen.
    void scrollToShow(Sprite* sprite);
    void zoomDefault();
    void adjustMap();
    void ccTouchesBegan(const Touches& touches) override;
    /// The start of a single touch in play: the character it lands on is held until the touch ends.
    void grabCharacterAt(Point point);
    void ccTouchesMoved(const Touches& touches) override;
    void ccTouchesEnded(const Touches& touches) override;
    void ccTouchesCancelled(const Touches& touches) override;
    void dragCat(GCharacter* character, Point point);
    void reorderObjectInShop();
    void reorderObjectByMove(GCharacter* character);

    // ---- Decoration mode
    void initDeco();
    void releaseDeco();
    void openInteriorMode();
    void startRelocateMode(Point point, bool nothingPicked);

    // ---- Cleaning
    void startCleaning();
    void finishCleaning();
    void initCleaningMode();

    // ---- Services for screens
    /// The server's number for a kind of clothing.
    static int convertNum(unsigned kind, int license);
    void ProcessReward_Profile();
    void addItemToHangerWithLicenseNum(int, int) {}

    // ---- Parts of the scene; null while they do not exist
    Layer* getLayerMap() const { return m_mapLayer; }
    /// Inside the map layer; holds the sprites of people and furniture in their drawing order.
    Layer* getObjectLayer() const { return m_objectLayer; }
    CIsometricMap* getM_isometricManager() const { return m_map; }
    GCharacterManager* getM_charManager() const { return m_charManager; }
    GCharacterManager* getM_isCharacterMng() const { return getM_charManager(); }
    GameSceneUI* getGameUI() const { return m_hud; }
    GameSceneDeco* getM_gameDeco() const { return m_gameDeco; }
    GameSceneTouch* getM_isGameSceneTouch() const { return m_mapTouch.get(); }
    CleaningController* getCleaningController() const { return m_cleaning.get(); }
    DecoPop* getDecoPop() const { return m_decoPop; }
    OrderPanels& orderPanels() { return m_orderPanels; }
    UILicense* getM_isGameLicensesBeauty() const;
    UIMtrl* getM_isGameSceneMTRL() const;
    CPannelAddCashGoldNew* getM_isAddCashGold() const;
    GameSceneCharac* getM_isGameCharac() const { return nullptr; }  // the older clothes shop never registers itself
    UIClerkDressShop* getM_isUIClerkDressShop() const { return m_clerkDressShop; }
    void setM_isUIClerkDressShop(UIClerkDressShop* shop) { m_clerkDressShop = shop; }
    CmyMtrlInven* get_myMtrlInven() const { return m_myMtrlInven; }
    float getM_ScreenStartPosX() const { return m_screenStart.x; }
    float getM_ScreenStartPosY() const { return m_screenStart.y; }

    // ---- Plain properties
    /// True while the map shown is a friend's.
    bool isVisiting() const { return m_visiting; }
    void setVisiting(bool visiting) { m_visiting = visiting; }
    bool isFriendShopShown() const { return m_friendShopShown; }
    void setFriendShopShown(bool shown) { m_friendShopShown = shown; }
    bool isNewPlayer() const { return m_newPlayer; }
    void setNewPlayer(bool newPlayer) { m_newPlayer = newPlayer; }
    void setPrologueRequested(bool requested) { m_prologueRequested = requested; }
    bool isProloguePlaying() const { return m_prologuePlaying; }
    void setLevelUpPending(bool pending) { m_levelUpPending = pending; }
    /// The next furniture layout is applied without asking for the items and clerks again.
    void skipNextFurnitureReload() { m_skipFurnitureReload = true; }
    /// The next playing frame draws the clerks' names anew.
    void requestClerkNameRefresh() { m_refreshClerkNames = true; }
    bool isCleaningRunning() const { return m_cleaningRunning; }
    void setCleaningRunning(bool running) { m_cleaningRunning = running; }
    bool isBabyCrying() const { return m_babyCrying; }
    void setBabyCrying(bool crying) { m_babyCrying = crying; }
    bool isDecorationOpen() const { return m_decorationOpen; }
    void setDecorationOpen(bool open) { m_decorationOpen = open; }
    bool isBonusPaid() const { return m_bonusPaid; }
    void setBonusPaid(bool paid) { m_bonusPaid = paid; }
    bool isMaterialListStale() const { return m_materialListStale; }
    void setMaterialListStale(bool stale) { m_materialListStale = stale; }
    PROPERTY(int, CleanCount, 0);
    PROPERTY(bool, M_isInteriorMode, false);
    PROPERTY(bool, M_isRelocateMode, false);
    PROPERTY(bool, M_isTutorialModeReady, false);
    PROPERTY(bool, M_isTutoNotice, false);
    PROPERTY(bool, M_isTutoSMClerk, false);
    PROPERTY(bool, M_isDaily, false);
    PROPERTY(int, M_isCurrTutorialStep, 0);
    bool getM_isLvUpEffect() const { return m_levelUpPending; }
    PROPERTY(bool, FuncFurRestoreFlag, false);
    PROPERTY(bool, BintruderForced, false);
    PROPERTY(bool, BpasserbyAccidentForced, false);
    PROPERTY(bool, BtaskSoundMute, false);
    PROPERTY(ePOPUP_PAYMENT_TYPE, PaymentPopupType, ePOPUP_PAYMENT_TYPE::None);
    /// One record for each licence held, with the keys "LicenseNum", "LcLevel", "lcType" and "Level".
    std::vector<TextRecord>& getOwnLicense() { return m_ownLicenses; }
    /// The rows of the clerk list as the server sent them, for the gift screen.
    std::vector<TextRow>& clerkRows() { return m_clerkRows; }
    /// An entry is "1" once that notice picture has arrived.
    std::vector<std::string>& noticePictures() { return m_noticePictures; }

private:
    struct Layout {
        cMsgTileMap tiles;
        cMsgFurnitureData furniture;
    };

    // The window in front among a parent's children, from the first one on, and the window right behind it.
    struct FrontWindow {
        Node* window = nullptr;
        Node* behind = nullptr;
    };
    FrontWindow frontWindowAmong(Node& parent, std::size_t first, std::optional<int> stateTag) const;
    Node* popupOfScreenOverTheMap(const Node& screen) const;
    void placeClearOf(Node& window, Node* behind);
    void putAwayOtherShades(const Node* window);

    // Frame loop
    void initMap();
    void initWorldTimers();
    void initTouch();
    void initStateManager();
    void runGameStateStep();
    void runLoadingGaugeStep();
    void waitForTables();
    void finishDataLoad();
    void arriveAtFriend();
    void greetAtOwnPlace();
    void playStep();
    void startMusicIfWanted();
    void watchNetwork();
    void leaveGame(Scene* (*nextScene)());
    bool isShowingOwnPlace() const;
    bool isTravelling() const;

    // Openers
    void applyHudRule();
    bool tutorialAllowsTask(int clerkKey);
    template <class Shop>
    void openSupplyShop(GAME_POPUP_STATE state, int shopCategory, int kind, int objectNumber);

    // Map and people
    Layout& shownLayout();
    void clearActivities();
    void clearMap();
    void deleteMapIcons();
    void drawMap();
    void centreOnMainRooms();
    GCharacter* addCharacter(PeopleType type, TilePos tile, int sex, int contentId = 0, int job = 0);
    void placeCharacter(GCharacter& character, TilePos tile);
    void createClerk(InvenNpcInfo& holding);
    void seatGuest();
    std::optional<TilePos> findGuestSeat(TilePos door) const;
    int drawGuestSex() const;
    const LicenseData* chooseService(int sex) const;
    void createBaby(CFurnitureBaby& box);
    static bool hasOutgrownStep(const babyCharacterData& baby);

    // World events
    void tickEventCat();
    void tickPasserbyAccident();
    void tickIntruder();
    void tickShelter();
    void tickPets();
    void askToPlayWithPet();
    void calmDown(AIWork wish);
    void tickBabyGrowth();
    void tickBabyPlay();
    void tickBabyTask();
    void startBabyAccident();
    GCharacter* residentOf(const FurnitureFunc* piece) const;
    std::vector<GCharacter*> clerksWhoHearTheBaby() const;

    // Touches
    bool acceptsTouches() const;
    bool isOnTheMap() const;
    void grab(GCharacter& character);
    void scrollMapBy(Point delta);
    void dragMap(Point point);
    void pinchMap(const Touch& first, const Touch& second);
    /// True when the touch had been dragging a character, which is then put down.
    bool releaseTouch(Point point);
    GCharacter* grabbedCharacter() const;
    void dropGrabbedCharacter(GCharacter& character);
    void routeTap(Point point, int touchCount);
    void closeTaskPopupIfOutside(Point point);
    void scrollAtEdge();
    void hideHudForDecoration();

    GameState m_gameState = GameState::WaitingForTables;
    GAME_POPUP_STATE m_popupState = GAME_POPUP_STATE::None;
    GAME_POPUP_STATE m_oldPopupState = GAME_POPUP_STATE::None;
    float m_frameDelta = 0;
    bool m_waitingForTables = false;
    bool m_paused = false;

    bool m_networkLocked = false;
    bool m_networkLockWanted = false;
    bool m_networkTimedOut = false;
    std::optional<long long> m_waitingSince;  // in seconds, while the spinner turns

    Weak<Layer> m_mapLayer;
    Ref<Layer> m_objectLayer;
    DepthOrder m_depthOrder;  // of the object layer's children
    CIsometricMap* m_map = nullptr;
    Ref<GameSceneUI> m_hud;
    Ref<GCharacterManager> m_charManager;
    Ref<GameSceneDeco> m_gameDeco;
    Ref<DecoPop> m_decoPop;
    Ref<CmyMtrlInven> m_myMtrlInven;
    Ref<UIDecoShop> m_decoShop;  // kept between visits, so that it remembers where the player was
    std::unique_ptr<GameSceneTouch> m_mapTouch;
    std::unique_ptr<CleaningController> m_cleaning;
    Layout m_friendLayout;
    Layout m_homeLayout;
    Layout m_workLayout;
    OrderPanels m_orderPanels;
    Weak<ZamBaseLayer> m_currentPanel;
    UIClerkDressShop* m_clerkDressShop = nullptr;
    Node* m_backdrop = nullptr;
    Ref<ColorLayer> m_windowShade;
    std::vector<Weak<Node>> m_shadesPutAway;  // the shades of windows behind the one in front, not drawn meanwhile
    // A window that has taken its place over the one behind, as large as it was then and moved so far from where it
    // opened.
    struct PlacedWindow {
        Weak<Node> window;
        Size size;
        Point move;
    };
    std::vector<PlacedWindow> m_placedWindows;
    // As the shade found them, for leaving out of the drawing what the one in front cuts of the one behind.
    Weak<Node> m_windowInFront;
    Weak<Node> m_windowBehind;
    std::vector<Ref<CStateBalloon>> m_balloons;
    std::vector<int> m_charactersToDelete;
    std::vector<TextRecord> m_ownLicenses;
    std::vector<TextRow> m_clerkRows;
    std::vector<std::string> m_noticePictures;
    EventNotice m_eventNotice;

    Point m_screenStart;
    std::optional<Point> m_firstTouch;
    std::optional<Point> m_secondTouch;
    TilePos m_dropTile;

    WorldTimer m_passerbyTimer;
    WorldTimer m_accidentTimer;
    WorldTimer m_intruderTimer;
    WorldTimer m_shelterTimer;
    WorldTimer m_babyPlayTimer;
    WorldTimer m_babyTaskTimer;
    WorldTimer m_babyGrowthTimer;
    WorldTimer m_petTimer;
    float m_catDelayTime = 0;
    float m_babyBalloonLife = 0;  // 0 while there is no such balloon
    float m_petBalloonLife = 0;
    float m_homeGameTime = 0;
    float m_workGameTime = 0;

    int m_playInfoStep = 0;
    bool m_visiting = false;
    struct Travel {
        std::string memberNo;
        int friendId = 0;
        bool visiting = false;
    };
    std::optional<Travel> m_travel;  // asked for, and not yet begun
    bool m_friendShopShown = false;
    bool m_newPlayer = false;
    bool m_prologueRequested = false;
    bool m_prologuePlaying = false;
    bool m_musicPlaying = false;
    bool m_effectsPreloaded = false;
    bool m_levelUpPending = false;
    bool m_skipFurnitureReload = false;
    bool m_refreshClerkNames = false;
    bool m_cleaningRunning = false;
    bool m_babyCrying = false;
    bool m_decorationOpen = false;
    bool m_bonusPaid = false;
    bool m_materialListStale = false;
};
