// Set-up, the frame loop, waiting for the server, and leaving.
#include "game/scene/GameScene.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "engine/Audio.h"
#include "game/app/patch/cPatchManager.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonLayout.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/behaviour/AStar.h"
#include "game/character/behaviour/NpcAI.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ClicenseData.h"
#include "game/core/NodeKind.h"
#include "game/core/ZamSoundManager.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/level/LevelUpManager.h"
#include "game/data/older/CmyMtrlInven.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/shop/AllCleanDataManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/map/CIsometricMap.h"
#include "game/net/ZZSsl.h"
#include "game/net/ZamCallBack.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/requests/ZamSendDataCare.h"
#include "game/net/requests/ZamSendDataSocial.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameSceneTouch.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/scene/StateManager.h"
#include "game/scene/UIMain.h"
#include "game/screens/social/CCareMng.h"
#include "game/screens/social/CPannelOrder.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/CPannelOrderCompleteO.h"
#include "game/screens/social/CPannelOrderCompleteR.h"
#include "game/screens/social/CPannelOrderManage.h"
#include "game/screens/social/CPannelOrderMessage.h"
#include "game/ui/PopupManager.h"
#include "game/ui/StackedWindows.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIScrollitem.h"

using namespace shorthand;

namespace {

constexpr int kHudTag = 1;
constexpr int kObjectLayerZ = 30;
constexpr Size kTileSize{44, 22};
constexpr Point kScreenStart{24 + 4 * kTileSize.width, 38 + 4.5 * kTileSize.height};

constexpr float kLockDelay = 0.1f;
constexpr long long kLongestWait = 120;  // seconds
constexpr float kPlayInfoInterval = 3;
constexpr int kPlayInfoKinds = 3;
constexpr float kTaskSoundMuteTime = 10;

constexpr const char* kOptionsWritten = "OPTION_SETTING";
constexpr const char* kPrologueMovie = "prologue.mp4";
constexpr int kLastUnloadedSound = 194;

struct SoundRange {
    int first, last;
};
constexpr SoundRange kPreloadedSounds[] = {{1, 11},    {21, 22},   {31, 32},   {41, 44},   {51, 52},
                                           {61, 66},   {71, 78},   {101, 106}, {111, 114}, {121, 122},
                                           {131, 133}, {141, 167}, {171, 179}, {181, 184}, {191, 201}};

void switchSoundOnAtFirstStart() {
    if (settings().getBool(kOptionsWritten)) return;
    for (const char* key : {kOptionMusic, kOptionSoundEffect, kOptionsWritten}) settings().setBool(key, true);
}

template <class Panel>
void buildOrderPanel(Ref<Panel>& panel, GameScene* scene) {
    panel = makeRef<Panel>();
    panel->initWithScene(scene);
}

// A named picture this large is a backdrop rather than a control.
constexpr float kLargestControl = kWindowSize.width * kWindowSize.height / 4;

// `toWorld` is the node's own transform to the window, handed down so that each node's is worked out once; the node is
// visible, and a hidden child is passed over before its transform is worked out.
void addControlBoxes(const Node& node, const Transform& toWorld, std::vector<Rect>& boxes) {
    if (!node.getName().empty()) {
        const Rect box = toWorld.apply(Rect{{}, node.getContentSize()});
        if (!box.empty() && box.width * box.height <= kLargestControl) boxes.push_back(box);
    }
    for (const Ref<Node>& child : node.getChildren()) {
        if (child->isVisible()) addControlBoxes(*child, toWorld * child->nodeToParent(), boxes);
    }
}

// A node that has nothing of its own to draw and no children, as the keeper of a state balloon whose pictures hang on
// the map, is no window, no control and no shade: the walks over the screens pass it by before they ask anything
// dearer, for there is one of those on the game layer for each balloon in the crowd. A point stays a point under any
// transform, so nothing it could be measured by has any size.
bool drawsNothing(const Node& node) { return node.getChildren().empty() && node.getContentSize() == Size{}; }

// In their order, found without reading the hidden ones: a crowd leaves hundreds of hidden balloons on the scene.
std::vector<Node*> visibleChildren(const Node& node) {
    std::vector<Node*> shown;
    node.forEachVisibleChild([&](Node& child, std::size_t) { shown.push_back(&child); });
    return shown;
}

// What lies over the map, which its balloons keep clear of: the controls of the HUDs under every popup, and the
// windows open over it.
struct OverTheMap {
    std::vector<Rect> controls;
    std::vector<Rect> windows;
};

// The screens that lie over the map with the map showing between their controls: those that stay while one plays on
// it, and the frame laid over the game for a photo, whose picture is the game as it stands, neither shaded nor with
// its balloons hidden.
constexpr int kScreensOfTheMap[] = {tagOf(GAME_POPUP_STATE::Visiting),
                                    tag::kFriendQuickStrip,
                                    tag::kQuestPageControl,
                                    tag::kTutorialGuide,
                                    tag::kTutorialPointer,
                                    tagOf(GAME_POPUP_STATE::Screenshot)};

// Besides those, what is no panel, such as the HUD's buttons and the effects, stays over the map too; but an earlier
// kind of panel, a plain layer that takes the touches while it shows, is a window as much as a panel is.
bool isScreenOfTheMap(const Node& child) {
    if (std::ranges::find(kScreensOfTheMap, child.getTag()) != std::end(kScreensOfTheMap)) return true;
    if (isKind<ZamBaseLayer>(child)) return false;
    const Layer* layer = asKind<Layer>(child);
    return !layer || !touchDispatcher().isRegistered(layer);
}

// Any other screen that draws more than a tooltip is a window, over the map or over another window: a shared popup,
// though smaller than a backdrop, is one too. A tooltip over the map while one plays has controls like the HUD's, and
// so has a small menu among the panels; but a popup, which opens at the popups' depth in a popup state of its own, is
// a window however small, unless the map plays on round it, as it does round a clerk's task (a tap beside closes it).
constexpr float kLargestTooltip = kWindowSize.width * kWindowSize.height / 8;

bool mapPlaysIn(GAME_POPUP_STATE state) { return isPlayState(state) || state == GAME_POPUP_STATE::TaskPopup; }

bool isWindow(const Node& screen, Rect box, bool inPlay) {
    const float area = box.width * box.height;
    return area > kLargestTooltip || (!inPlay && area > 0 && screen.getZOrder() >= zorder::kPopup);
}

// A screen of the map may open a popup among its own children, at the popups' depth. A panel that carries a command
// there is one of its controls, as the bubble of the search for a missing cat is on the HUD's top layer.
bool isPopupOfAScreen(const Node& child) { return child.getZOrder() >= zorder::kPopup && !isKind<cUICmdTarget>(child); }

// What the screen draws when it is a window; empty for the map, a hidden screen and a screen of the map.
Rect windowBoxOf(const GameScene& scene, const Node& child) {
    if (&child == scene.getLayerMap() || !child.isVisible() || isScreenOfTheMap(child)) return {};
    return BalloonLayout::windowBox(child);
}

// The windows that stand out from what lies behind them (see shadeBehindFrontWindow), the shared popups on the scene
// in front of the game layer's included, and the popups that a screen of the map opens among its own children.
OverTheMap overTheMap(const GameScene& scene) {
    OverTheMap over;
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    const bool inPlay = mapPlaysIn(state);
    // The screen that the popup state opened, whose tag it gives; none while one plays.
    const std::optional<int> stateTag = isPlayState(state) ? std::nullopt : std::optional(tagOf(state));
    const Transform sceneToWorld = scene.nodeToWorld();
    for (Node* child : visibleChildren(scene)) {
        if (child == scene.getLayerMap() || drawsNothing(*child)) continue;
        // As windowBoxOf, with whether it is a screen of the map asked once.
        const bool ofTheMap = isScreenOfTheMap(*child);
        const Rect box = ofTheMap ? Rect{} : BalloonLayout::windowBox(*child);
        // A popup round which the map plays on, as it does round a clerk's task, is no window to dim behind; but it is
        // drawn over the balloons under it all the same, however small it is. A popup is the screen of its popup
        // state: a control that merely stands at the popups' depth, as an icon pulsing over the map, is none.
        const bool popup = child->getTag() == stateTag && child->getZOrder() >= zorder::kPopup;
        if (isWindow(*child, box, inPlay) || (popup && !box.empty())) {
            over.windows.push_back(box);
            continue;
        }
        if (child->getZOrder() < zorder::kBackdrop)
            addControlBoxes(*child, sceneToWorld * child->nodeToParent(), over.controls);
        // A screen of the map may open a popup of its own, as the visit's HUD does its quiz's result.
        if (!ofTheMap) continue;
        for (const Ref<Node>& popup : child->getChildren()) {
            if (!isPopupOfAScreen(*popup)) continue;
            if (const Rect inner = windowBoxOf(scene, *popup); isWindow(*popup, inner, inPlay))
                over.windows.push_back(inner);
        }
    }
    const Node* onScene = scene.getParent();
    if (!onScene) return over;
    const auto& children = onScene->getChildren();
    for (auto child = std::ranges::find(children, &scene, &Ref<Node>::get); child != children.end(); ++child) {
        if (child->get() == &scene) continue;
        if (const Rect box = windowBoxOf(scene, **child); isWindow(**child, box, inPlay)) over.windows.push_back(box);
    }
    return over;
}

// ---- What of the HUDs the window in front cuts

// What a HUD is drawn with: the pictures and labels that the game layer, its containers (the top-menu layer, the quest
// column) and the screens of the map carry below the backdrops, each with what hangs on it.
constexpr int kDeepestHudPiece = 3;

struct HudPiece {
    Node* node;
    Rect box;
    bool cut = false;
};

// An edge this close to a piece meets it rather than cuts it.
constexpr float kTouching = 2;

bool overlaps(Rect a, Rect b) {
    const Rect both = a.intersection(b);
    return both.width > kTouching && both.height > kTouching;
}

bool isHudPiece(const Node& node) { return isKind<Sprite>(node) || isKind<Label>(node); }

// A picture as large as a backdrop, such as the frame laid over the game for a photo, is none: it lies under all
// the rest, and would take with it everything that it is under. Nor is one that has faded out, as the icon of a
// reward that has flown to its counter stays there unseen for a while: it would take with it whatever it lies across.
void addHudPiece(Node& piece, std::span<const Rect> inFront, std::vector<HudPiece>& pieces) {
    const Rect box = stacked_windows::drawnBoxOf(piece);
    if (box.empty() || piece.getOpacity() == 0 || box.width * box.height > kLargestControl) return;
    pieces.push_back({&piece, box, std::ranges::any_of(inFront, [&](Rect window) { return overlaps(window, box); })});
}

// What a window draws, a box for each of its parts: a window may be a band at the top of the screen, a board at its
// foot and a figure between, with the map and what lies over it showing between them.
void addDrawnParts(const Node& window, std::vector<Rect>& boxes) {
    for (const Ref<Node>& part : window.getChildren()) {
        if (!part->isVisible()) continue;
        if (const Rect box = stacked_windows::drawnBoxOf(*part); !box.empty()) boxes.push_back(box);
    }
}

// A screen of the map may open popups among its own children; the one in front stands in front of the rest of it.
void addHudPieces(Node& node, int depth, const Node* front, std::vector<Rect>& inFront, std::vector<HudPiece>& pieces) {
    const auto& children = node.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node& piece = **child;
        if (!piece.isVisible() || drawsNothing(piece)) continue;
        if (depth == 1 && isPopupOfAScreen(piece) && isKind<ZamBaseLayer>(piece)) {
            if (&piece == front) addDrawnParts(piece, inFront);
            continue;
        }
        if (isHudPiece(piece)) {
            addHudPiece(piece, inFront, pieces);
        } else if (depth < kDeepestHudPiece) {
            addHudPieces(piece, depth + 1, front, inFront, pieces);
        }
    }
}

// The child of `layer` that holds `node`, or none.
const Node* childHolding(const Node& layer, const Node* node) {
    while (node && node->getParent() != &layer) node = node->getParent();
    return node;
}

// The pieces of the HUDs that a part of the window in front (the one right over `shade`) or of a window behind it
// covers, in part or whole, and with each the pieces that overlap it, as a counter's plate, icon and number do: a
// counter or a button seen in part beside a window's edge reads as broken, or as part of the window, and it reads so
// as much when a notice has opened over that window. What they leave whole stays, dimmed with all that lies behind
// the window in front.
std::vector<Node*> hudPiecesCut(const GameScene& scene, const Node& shade) {
    const Node* holder = shade.getParent();
    if (!holder) return {};
    const auto& beside = holder->getChildren();
    const auto below = std::ranges::find(beside, &shade, &Ref<Node>::get);
    if (below == beside.end() || std::next(below) == beside.end()) return {};
    const Node& front = **std::next(below);
    std::vector<Rect> inFront;  // of what is walked so far, walking from the front back
    if (holder == scene.getParent()) addDrawnParts(front, inFront);
    const Node* frontOfTheLayer = childHolding(scene, &front);
    const bool inPlay = mapPlaysIn(ZamUtility::getGamePopupState());
    std::vector<HudPiece> pieces;
    const std::vector<Node*> shown = visibleChildren(scene);
    for (auto child = shown.rbegin(); child != shown.rend(); ++child) {
        Node& screen = **child;
        if (drawsNothing(screen)) continue;
        const bool ofTheMap = isScreenOfTheMap(screen);
        const bool holdsTheFront = &screen == frontOfTheLayer;
        if (holdsTheFront && !ofTheMap) {
            addDrawnParts(screen, inFront);
            continue;
        }
        // A window behind the one in front cuts what lies behind it as it did while it stood in front.
        if (!ofTheMap && isWindow(screen, BalloonLayout::windowBox(screen), inPlay)) {
            addDrawnParts(screen, inFront);
            continue;
        }
        if (!holdsTheFront && (screen.getZOrder() >= zorder::kBackdrop || inFront.empty())) continue;
        if (isHudPiece(screen))
            addHudPiece(screen, inFront, pieces);
        else
            addHudPieces(screen, 1, childHolding(screen, &front), inFront, pieces);
    }
    for (bool spread = true; spread;) {
        spread = false;
        for (HudPiece& piece : pieces) {
            if (piece.cut) continue;
            piece.cut = std::ranges::any_of(
                pieces, [&](const HudPiece& other) { return other.cut && overlaps(other.box, piece.box); });
            spread = spread || piece.cut;
        }
    }
    std::vector<Node*> cut;
    for (const HudPiece& piece : pieces) {
        if (piece.cut) cut.push_back(piece.node);
    }
    return cut;
}

// A window or a view that brings a shade of its own among its children.
bool hasOwnShade(const Ref<Node>& screen) {
    return screen->isVisible() &&
           std::ranges::any_of(screen->getChildren(), [](const Ref<Node>& child) { return isShade(*child); });
}

// A window may open another among its own children, over its own body, as a question over the screen that asks it:
// a popup of its own at any depth (a list's cell is none), or a picture of a small window's size with parts of its own
// at the depth of a window's parts, over the screen's own pictures, lettering and icons.
constexpr float kSmallestInnerWindow = kWindowSize.width * kWindowSize.height / 16;

Node* innerWindowOf(const Node& window) {
    const auto& children = window.getChildren();
    for (auto candidate = children.rbegin(); candidate != children.rend(); ++candidate) {
        const Node& inner = **candidate;
        const bool popup = isKind<ZamBaseLayer>(inner) && !isKind<cUICmdTarget>(inner);  // a cell is no popup
        if (!inner.isVisible() || (!popup && inner.getZOrder() < zorder::kWindowPart) || inner.getChildren().empty() ||
            isShade(inner))
            continue;
        const Rect box = BalloonLayout::windowBox(inner);
        if (box.width * box.height < kSmallestInnerWindow) continue;
        const auto isBodyUnder = [&](const Ref<Node>& body) {
            const Rect under = BalloonLayout::windowBox(*body);
            return under.width * under.height > box.width * box.height && under.contains(box.center());
        };
        if (std::any_of(std::next(candidate), children.rend(), isBodyUnder)) return candidate->get();
    }
    return nullptr;
}

}  // namespace

GameScene* GameScene::sInstance = nullptr;

Scene* GameScene::scene() { return make<Scene>(); }

GameScene* GameScene::node() {
    auto* layer = make<GameScene>();
    return layer->init() ? layer : nullptr;
}

GameScene::GameScene() : m_myMtrlInven(makeRef<CmyMtrlInven>()) {}

GameScene::~GameScene() {
    if (sInstance != this) return;
    // Screens still ask for the game layer while they go.
    removeAllChildren();
    sInstance = nullptr;
    m_map->setCharacterManager(nullptr);
    audio().stopMusic();
    for (int sound = 0; sound <= kLastUnloadedSound; ++sound) {
        ZamSoundManager::sharedData()->unloadEffectIdx(static_cast<Sound>(sound));
    }
}

bool GameScene::init() {
    setTouchEnabled(true);
    initWorldTimers();
    switchSoundOnAtFirstStart();
    startMusicIfWanted();
    rules().initData();

    m_hud = makeRef<GameSceneUI>();
    addChild(m_hud, zorder::kPanel, kHudTag);
    m_hud->initLoadingWithScene(this);
    return true;
}

void GameScene::initVariable() {
    sInstance = this;
    logLine(">> GameScene::initVariable() start");
    m_waitingForTables = true;
    scheduleUpdate();
    ClicenseData::getDataOnce();

    m_mapLayer = getParent()->childByTag<Layer>(tag::kMapLayer);
    m_objectLayer = makeRef<Layer>();
    m_mapLayer->addChild(m_objectLayer, kObjectLayerZ);

    initMap();
    initTouch();
    initStateManager();
    m_charManager = makeRef<GCharacterManager>();
    m_charManager->init(this);
    m_map->setCharacterManager(m_charManager);
    NpcAI::initVariable();

    setGamePopupState(State::Play);
    setM_isDaily(true);
    player().CreateMentTimer();
}

void GameScene::initMap() {
    m_screenStart = kScreenStart;
    m_map = CIsometricMap::sharedMap();
    m_map->init(this, kMapColumns, kMapRows, kTileSize.width, kTileSize.height);
    m_map->SetScreenPosWithPosX(m_screenStart.x, m_screenStart.y);
}

void GameScene::initStateManager() { StateManager::sharedManager()->workState().begin(); }

void GameScene::initUI() {
    logLine("-----GameScene::initUI()--------11111---------");
    buildOrderPanel(m_orderPanels.catalogue, this);
    buildOrderPanel(m_orderPanels.message, this);
    buildOrderPanel(m_orderPanels.manage, this);
    buildOrderPanel(m_orderPanels.check, this);
    buildOrderPanel(m_orderPanels.toSend, this);
    buildOrderPanel(m_orderPanels.arrived, this);
    m_hud->initWithScene(this);
    logLine("-----GameScene::initUI()--------222222---------");
}

void GameScene::setCurrentPanel(ZamBaseLayer* panel) { m_currentPanel = panel; }

bool GameScene::isShowingOwnPlace() const {
    return player().m_visitMemberNo == QmSocialUserData::sharedQmSocialUserData()->getSocialID();
}

// ---- Frame loop

void GameScene::update(float dt) {
    m_frameDelta = dt;
    if (m_paused) return;
    gameLoop();
    if (m_cleaningRunning && m_cleaning) m_cleaning->updateFrame(dt);
    ZZSsl::sharedZZSsl()->pooling();
    watchNetwork();
    const OverTheMap over = overTheMap(*this);
    BalloonLayout::getInstance()->arrange(over.controls, over.windows);
    EffectManager::showClearOf(over.windows);
    EffectManager::startClearOf(over.controls);
}

// Just before drawing, since a window may close between a frame's update and its drawing.
// What of the HUDs the window in front cuts is left out of the drawing alone, so that nothing the HUDs decide is
// changed.
void GameScene::visit() {
    shadeBehindFrontWindow();
    std::vector<Node*> leftOut = hudPiecesCut(*this, *m_windowShade);
    if (m_windowInFront && m_windowBehind) {
        std::vector<Rect> front;
        addDrawnParts(*m_windowInFront, front);
        std::ranges::copy(stacked_windows::piecesCutBy(front, *m_windowBehind, m_windowInFront.get()),
                          std::back_inserter(leftOut));
    }
    for (Node* piece : leftOut) piece->setVisible(false);
    Layer::visit();
    for (Node* piece : leftOut) piece->setVisible(true);
}

// The window in front, over the map or over another window, stands out from all that lies behind it, the same way
// for every window: the scene's one shade lies right under it, and the shades that screens bring of their own give way
// to it. The shared popups that open on the scene lie in front of all the game layer's windows. Among the game layer's,
// the window in front is the screen of the popup state, or else the last one; either a window (see isWindow), so that
// the map stays bright round a small panel that is closed by a tap beside it. A popup that a screen over the map opens
// as its own child, such as a visit's quiz, is a window in front too, and so is a question that a window opens over its
// own body. A window that leaves the popup state alone, as the friend list does, stands out while one plays as well;
// the map alone does not. The shade is not the window's child, where the window's own reckoning of what it covers would
// find it, but for such a question, which stands among the window's own children. A view that the platform itself lays
// over the game with a shade of its own dims all of the game, and the game's shades give way to it.
void GameScene::shadeBehindFrontWindow() {
    if (!m_windowShade) m_windowShade = makeRef<ColorLayer>(kShadeBehindWindow);
    for (const Weak<Node>& shade : m_shadesPutAway) {
        if (shade) shade->setVisible(true);
    }
    m_shadesPutAway.clear();
    m_windowInFront = nullptr;
    m_windowBehind = nullptr;
    std::erase_if(m_placedWindows, [](const PlacedWindow& placed) { return !placed.window; });
    if (std::ranges::any_of(director().overlay().getChildren(), hasOwnShade)) {
        m_windowShade->removeFromParent();
        putAwayOtherShades(nullptr);
        return;
    }
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    const bool inPlay = isPlayState(state);
    const std::optional<int> stateTag = inPlay ? std::nullopt : std::optional(tagOf(state));
    Node* scene = getParent();
    const auto& onScene = scene ? scene->getChildren() : getChildren();
    const auto self = std::ranges::find(onScene, this, &Ref<Node>::get);
    const std::size_t afterThis = self == onScene.end() ? onScene.size() : self - onScene.begin() + 1;
    const FrontWindow ofTheLayer = frontWindowAmong(*this, 0, stateTag);
    const FrontWindow ofTheScene = scene ? frontWindowAmong(*scene, afterThis, {}) : FrontWindow{};
    const FrontWindow& front = ofTheScene.window ? ofTheScene : ofTheLayer;
    // In play, of what leaves the popup state alone only a window as large as a backdrop, not a tooltip.
    const auto asLargeAsABackdrop = [](const Node& window) {
        const Rect box = BalloonLayout::windowBox(window);
        return box.width * box.height > kLargestControl;
    };
    if (!front.window || (inPlay && !ofTheScene.window && !asLargeAsABackdrop(*front.window))) {
        m_windowShade->removeFromParent();
        return;
    }
    Node* behind = ofTheScene.window ? ofTheLayer.window : front.behind;
    placeClearOf(*front.window, behind);
    m_windowInFront = front.window;
    m_windowBehind = behind;
    Node* inner = innerWindowOf(*front.window);
    Node* inFront = inner ? inner : front.window;
    // Over the whole window also where the window in front is a child of a screen that stands elsewhere.
    Node& parent = *inFront->getParent();
    m_windowShade->setPosition(parent.convertToNodeSpace({}));
    const auto& children = parent.getChildren();
    const auto window = std::ranges::find(children, inFront, &Ref<Node>::get);
    if (window == children.begin() || window[-1].get() != m_windowShade.get()) {
        parent.addChildBelow(m_windowShade, inFront);
    }
    putAwayOtherShades(inFront);
}

// The shades that windows bring with them, as layers or as pictures, stay where they are but are not drawn while the
// scene's shade lies under the window in front: that one alone dims, so that what lies behind the window in front is
// dimmed once and as deep whatever the window and however many windows are stacked. With no window, all give way.
void GameScene::putAwayOtherShades(const Node* window) {
    constexpr int kDeepest = 4;  // a shade in a question in a window on the game layer
    std::vector<Node*> shades;   // up to and under the window in front
    bool reached = false;
    const auto gather = [&](const auto& self, Node& node, int depth) -> void {
        if (reached || !node.isVisible() || &node == m_mapLayer.get() || drawsNothing(node)) return;
        if (&node == window) {
            for (const Ref<Node>& child : node.getChildren()) {
                if (isShade(*child)) shades.push_back(child.get());
            }
            reached = true;
            return;
        }
        if (isShade(node)) {
            shades.push_back(&node);
            return;
        }
        if (depth == kDeepest) return;
        for (Node* child : visibleChildren(node)) self(self, *child, depth + 1);
    };
    gather(gather, getParent() ? *getParent() : *this, 0);
    std::erase(shades, m_windowShade.get());
    for (Node* shade : shades) {
        shade->setVisible(false);
        m_shadesPutAway.emplace_back(shade);
    }
}

GameScene::FrontWindow GameScene::frontWindowAmong(Node& parent, std::size_t first, std::optional<int> stateTag) const {
    const bool inPlay = mapPlaysIn(ZamUtility::getGamePopupState());
    // The children that may draw something, in their order, each with whether it is a window. A hidden one is no
    // window and shows no popup, and is passed over without reading it: a crowd's balloons keep hundreds of hidden
    // nodes here.
    struct Screen {
        Node* node;
        bool window;
    };
    std::vector<Screen> screens;
    parent.forEachVisibleChild([&](Node& child, std::size_t index) {
        if (index >= first && !drawsNothing(child)) screens.push_back({&child, false});
    });
    for (Screen& screen : screens) screen.window = ::isWindow(*screen.node, windowBoxOf(*this, *screen.node), inPlay);
    std::optional<std::size_t> front;
    for (std::size_t index = 0; index < screens.size() && stateTag; ++index) {
        if (screens[index].node->getTag() == *stateTag && screens[index].window) front = index;
    }
    for (std::size_t index = screens.size(); !front && index-- > 0;) {
        if (screens[index].window) front = index;
    }
    if (!front) {
        for (std::size_t index = screens.size(); index-- > 0;) {
            if (Node* popup = popupOfScreenOverTheMap(*screens[index].node)) return {popup, nullptr};
        }
        return {};
    }

    FrontWindow found{screens[*front].node};
    for (std::size_t index = *front; !found.behind && index-- > 0;) {
        if (screens[index].window) found.behind = screens[index].node;
    }
    return found;
}

Node* GameScene::popupOfScreenOverTheMap(const Node& screen) const {
    if (!screen.isVisible() || !isScreenOfTheMap(screen) || !isKind<ZamBaseLayer>(screen)) return nullptr;
    const auto& children = screen.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!isKind<ZamBaseLayer>(**child) || !(*child)->isVisible()) continue;
        const Rect box = BalloonLayout::windowBox(**child);
        if (box.width * box.height > kLargestTooltip) return child->get();
    }
    return nullptr;
}

// As it comes in front of another window (see moveClearOf), and again from where it opened whenever it has since
// grown or shrunk: a notice fits round what is laid on it after it opened, and its edges come elsewhere. A window that
// slides in is placed once it has come to rest; one that pops in is reckoned at its full size at once. What it has as
// large as the screen, a backdrop or a shade of its own, stays over the whole screen.
void GameScene::placeClearOf(Node& window, Node* behind) {
    if (!behind) return;
    const float scale = window.getScale();
    if (window.runningActionCount() > 0 && scale == 1) return;
    window.setScale(1);
    Rect front = stacked_windows::drawnBoxOf(window);
    auto placed = std::ranges::find(m_placedWindows, &window, [](const PlacedWindow& one) { return one.window.get(); });
    if (placed != m_placedWindows.end() && placed->size.width == front.width && placed->size.height == front.height) {
        window.setScale(scale);
        return;
    }
    const std::vector<Rect> controls = stacked_windows::controlsOf(window);
    std::vector<Node*> overTheScreen;
    for (const Ref<Node>& child : window.getChildren()) {
        const Rect box = child->worldBox();
        if (box.contains({}) && box.contains({kWindowSize.width, kWindowSize.height})) overTheScreen.push_back(child);
    }
    window.setScale(scale);
    if (placed == m_placedWindows.end()) {
        placed = m_placedWindows.insert(m_placedWindows.end(), {Weak<Node>(&window), {}, {}});
    }
    const auto moveBy = [&](Point move) {
        window.setPosition(window.getPosition() + move);
        for (Node* child : overTheScreen) child->setPosition(child->getPosition() - move);
    };
    moveBy(-placed->move);
    front.x -= placed->move.x;
    front.y -= placed->move.y;
    // The window behind is reckoned where it comes to rest too, also while it is still popping in.
    const float behindScale = behind->getScale();
    if (behind->runningActionCount() > 0) behind->setScale(1);
    const Rect behindBox = stacked_windows::drawnBoxOf(*behind);
    const Point move =
        stacked_windows::moveClearOf(front, behindBox, stacked_windows::partsOf(*behind, behindBox), controls);
    behind->setScale(behindScale);
    *placed = {Weak<Node>(&window), front.size(), move};
    moveBy(move);
}

void GameScene::gameLoop() {
    if (m_popupState == State::Visiting) {
        WorkInven::getInstance()->work_friendupdate(m_frameDelta);
    } else {
        WorkInven::getInstance()->work_update(m_frameDelta);
    }

    if (mapPlaysIn(m_popupState)) {
        m_mapTouch->updateFrame(m_frameDelta);
        runGameStateStep();
    } else if (m_popupState == State::Visiting) {
        runGameStateStep();
    } else if (!isOneOf(m_popupState, {State::MapLoading, State::VisitReward, State::CatBreeding})) {
        return;
    }
    runLoadingGaugeStep();
    if (!getM_isInteriorMode() && !getM_isRelocateMode()) reorderObjectInShop();
}

void GameScene::runGameStateStep() {
    switch (m_gameState) {
        case GameState::WaitingForTables: waitForTables(); break;
        case GameState::DataLoaded: finishDataLoad(); break;
        case GameState::Playing: playStep(); break;
        case GameState::Decorating: gameDecoModeProc(); break;
        case GameState::InitSent:
        case GameState::MapMade:
        case GameState::Leaving: break;
    }
}

bool GameScene::isTravelling() const {
    return isOneOf(m_popupState, {State::MapLoading, State::Visiting}) && player().m_bVisitFriend;
}

void GameScene::runLoadingGaugeStep() {
    constexpr int kLastStretch = 70;
    constexpr float kLastStretchTime = 0.3f;
    if (!isTravelling()) return;
    m_hud->initAniLoadingGauge();
    if (player().m_visitState == loading_gauge::kMapCleared) {
        m_hud->setAniLoadingGauge(kLastStretch, loading_gauge::kFull, kLastStretchTime, -1);
    }
}

void GameScene::waitForTables() {
    if (!m_waitingForTables || !cZamPlistManager::GetInstance()->get_plistLoaded()) return;
    m_waitingForTables = false;
    ZMPManagerAndroid::getInstance()->setExitPopupNumber(rules().exit_popup_num);
    m_decoPop = makeRef<DecoPop>();
    if (!m_decoPop->init()) m_decoPop.reset();
    initUI();

    m_gameState = GameState::InitSent;
    player().m_visitMemberNo = QmSocialUserData::sharedQmSocialUserData()->getSocialID();
    ZamSendDataUser::callGameInit(player().m_visitMemberNo);
    ClicenseData::getAllLicense();
    if (m_popupState == State::Visiting) ZamSendDataCare::callFriendCareList();
}

void GameScene::finishDataLoad() {
    if (m_oldPopupState != State::None && !m_prologueRequested) {
        m_hud->hideLoadingUI();
        player().m_bVisitFriend = false;
        player().m_visitState = 0;
        if (m_visiting) {
            arriveAtFriend();
        } else {
            m_prologuePlaying = false;
        }
    }
    if (!m_effectsPreloaded) {
        preloadSound_ya();
        return;
    }
    startMusicIfWanted();
    if (!m_hud->isLoadingFinished()) return;

    if (m_visiting) {
        m_hud->hideQuestArrow();
    } else {
        greetAtOwnPlace();
    }
    m_hud->DownloadMysteryBoxIcon();
    if (!m_visiting) m_hud->getMainMenu()->showMysteryBox(playerLevel() >= unlock_level::kOffers);
    player().m_pendingSecTicks = 0;
    m_gameState = GameState::Playing;
}

void GameScene::arriveAtFriend() {
    ZamSendDataSocial::callFriendShopVisit();
    tFriendInfo* host = ZamSendData::visitedFriend();
    if (!host || !host->bClean) return;
    startCleaning();
    m_cleaning->startCleaningMode();
    host->bClean = false;
    cFriendManager::GetInstance()->changeFriendInfo(host);
}

void GameScene::greetAtOwnPlace() {
    if (!m_cleaningRunning) {
        startCleaning();
        if (player().m_bNewDay) m_cleaning->startCleaningMode();
        // Also when the all-clean could not start, or no trash would come until the next change of map.
        if (m_cleaning->data().trash().empty()) m_cleaning->startCleaningModeAtGamePlaying();
    }
    ZMPManagerAndroid* platform = ZMPManagerAndroid::getInstance();
    if (std::exchange(platform->m_promotionPending, false)) platform->showPromotion();

    if (std::exchange(m_levelUpPending, false)) {
        player().LevelUp();
    } else if (!player().m_bDailyPopupWaiting) {
        player().checkDailyBonus();
    }
    m_hud->hideFriendListQuick();
    m_hud->showQuestArrow();
}

void GameScene::playStep() {
    if (isTravelling()) m_hud->setLoadingGauge(player().m_visitState);
    if (std::exchange(m_refreshClerkNames, false)) {
        DeleteNameBalloon();
        m_charManager->CreateClerkName();
    }
    gameStageProc();
}

void GameScene::gameStageProc() {
    if (!m_visiting) {
        LevelUpManager::getInstance()->LevelUp_update(m_frameDelta);
        quests().quest_update(m_frameDelta);
        FurnitureInven::getInstance()->furniture_update(m_frameDelta);
        CFurnitureMng::sharedMng()->setBoxUpdateInstall();
        scrollAtEdge();
    }
    if (std::exchange(player().m_pendingSecTicks, 0) > 0) {
        AllCleanDataManager* collector = AllCleanDataManager::getInstance();
        m_visiting ? collector->UpdateAutoTrash() : collector->UpdateAutoTrashBackSide();
    }
    controlByTimer();
    miniGameTimer();
    characterDelete();
}

// ---- Timers

void GameScene::schedulePlayerInfo() { schedule(&GameScene::RunPlayerInfo, kPlayInfoInterval); }

void GameScene::unschedulePlayerInfo() { unschedule(&GameScene::RunPlayerInfo); }

// Hints at the next kind of furniture that the player owns but has no clerk for.
void GameScene::RunPlayerInfo(float) {
    if (!isPlayState(m_popupState) || inTutorial() || getM_isInteriorMode() || m_visiting) return;
    if (m_hud->isPlayInfoShown()) return;
    for (int turn = 0; turn < kPlayInfoKinds; ++turn) {
        const int kind = (m_playInfoStep + turn) % kPlayInfoKinds;
        if (CFurnitureMng::sharedMng()->GetFuncFuniCount(kind) > 0 && m_charManager->GetClerkJobCount(kind) == 0) {
            m_hud->showPlayInfoUI(kind + 1);
            m_playInfoStep = kind;
            break;
        }
    }
    m_playInfoStep = (m_playInfoStep + 1) % kPlayInfoKinds;
}

void GameScene::TimerTickXP(float) {
    unschedule(&GameScene::TimerTickXP);
    if (!getM_isInteriorMode() && !m_visiting) m_hud->hideXPGaugeUI();
}

void GameScene::TimerTickUI(float) {
    unschedule(&GameScene::TimerTickUI);
    if (!getM_isInteriorMode() && !m_visiting) m_hud->hideSubUI();
}

void GameScene::TimerTickWing(float) { unschedule(&GameScene::TimerTickWing); }

void GameScene::TimerTickViralHide(float) { unschedule(&GameScene::TimerTickViralHide); }

// ---- Sound

void GameScene::startMusicIfWanted() {
    if (m_musicPlaying || !settings().getBool(kOptionMusic)) return;
    m_musicPlaying = true;
    ZamSoundManager::sharedData()->PlaySoundBGM_Idx(0, true);
}

void GameScene::setTaskSoundLock() {
    setBtaskSoundMute(true);
    unschedule(&GameScene::setTaskSoundUnlock);
    schedule(&GameScene::setTaskSoundUnlock, kTaskSoundMuteTime);
}

void GameScene::setTaskSoundUnlock(float) {
    unschedule(&GameScene::setTaskSoundUnlock);
    setBtaskSoundMute(false);
}

void GameScene::preloadSound_ya() {
    for (const auto [first, last] : kPreloadedSounds) {
        for (int sound = first; sound <= last; ++sound) {
            ZamSoundManager::sharedData()->preloadEffectIdx(static_cast<Sound>(sound));
        }
    }
    m_effectsPreloaded = true;
    completeLoadingView();
}

void GameScene::completeLoadingView() {
    logLine("GameScene::completeLoadingView()");
    m_hud->showMainUI();
    m_hud->setLoadingGauge(loading_gauge::kFull);
    if (!std::exchange(m_prologueRequested, false)) {
        m_hud->hideLoadingUI();
        return;
    }
    m_musicPlaying = false;
    audio().stopMusic();
    audio().playMovie(kPrologueMovie);
    m_prologuePlaying = true;
}

// ---- Waiting for the server

void GameScene::setNetworkLock(bool lock) {
    if (player().m_bBackFromBackground) {
        m_networkLocked = lock;
        return;
    }
    m_networkLockWanted = lock;
    unschedule(&GameScene::initLoadingAniDraw);
    schedule(&GameScene::initLoadingAniDraw, kLockDelay);
}

void GameScene::initLoadingAniDraw(float) {
    if (m_networkTimedOut) return;
    unschedule(&GameScene::initLoadingAniDraw);
    m_networkLocked = m_networkLockWanted;
    if (!m_hud) return;
    if (m_networkLocked) {
        m_hud->showNetworkSpinner();
        if (!m_waitingSince) m_waitingSince = ZamUtility::getCurrentTimeSecond();
    } else {
        m_hud->hideNetworkSpinner();
        m_waitingSince.reset();
    }
}

void GameScene::watchNetwork() {
    if (!m_waitingSince || m_networkTimedOut) return;
    if (ZamUtility::getCurrentTimeSecond() <= *m_waitingSince + kLongestWait) return;
    m_waitingSince.reset();
    m_networkTimedOut = true;
    showSystemPopup(SystemPopup::NetworkError);
}

// ---- Leaving

void GameScene::BackToMenuScene() { leaveGame(&MenuScene::scene); }

void GameScene::BackToMenuSceneLogin() { leaveGame(&MenuScene::resetScene); }

void GameScene::leaveGame(Scene* (*nextScene)()) {
    audio().stopMusic();
    director().pause();
    m_gameState = GameState::Leaving;
    // The rest of this frame must not bring the forgotten account's singletons back.
    unscheduleAll();
    m_hud->unscheduleAll();
    finishCleaning();
    deleteAllPlayer();
    deleteMapIcons();

    m_map->MapDataInit();
    AStar::resetMapInfo();
    m_map->RemoveSpriteAllTileFurniture(true);
    CFurnitureMng::sharedMng()->furnitureInit();
    m_visiting = m_visiting || !isShowingOwnPlace();
    m_map->initDataStruct();
    m_map->deleteShopFurnitures();
    textureCache().removeUnused();

    ZamCallBack::removeShardData();
    ZamGameData::removesharedData();
    EffectManager::releaseSharedMng();
    PopupManager::sharedManager()->removeAllPopupWindow();
    director().replaceScene(nextScene());
    player().m_bBackToMenu = true;
}

void GameScene::resetDataAndShutDown() {
    unscheduleAll();
    cPatchManager::GetInstance()->stopDownloadPatchData();
    cPatchManager::GetInstance()->removeAllPatchLocalData();
    ZMPManagerAndroid::getInstance()->processKill();
}

// ---- Cleaning

void GameScene::startCleaning() {
    m_cleaningRunning = true;
    if (!m_cleaning) m_cleaning = std::make_unique<CleaningController>(*this);
}

void GameScene::finishCleaning() {
    if (std::exchange(m_cleaningRunning, false) && m_cleaning) m_cleaning->finishCleaningMode();
}

void GameScene::initCleaningMode() {
    finishCleaning();
    m_cleaning.reset();
}

// ---- Services for screens

int GameScene::convertNum(unsigned kind, int license) {
    constexpr std::array kServerKinds{0, 9, 10, 9, 6, 2, 1};
    constexpr unsigned kLicensedKind = 5;
    constexpr int kOnePieceSubtype = 3;
    constexpr int kOnePieceServerKind = 12;
    if (kind == kLicensedKind && license != kNoId && ClicenseData::getSubtypeByLicense(license) == kOnePieceSubtype) {
        return kOnePieceServerKind;
    }
    return kind < kServerKinds.size() ? kServerKinds[kind] : 0;
}

void GameScene::ProcessReward_Profile() { CCareMng::sharedCareMng()->ProcessReward_Profile(); }
