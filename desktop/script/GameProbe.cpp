#include "desktop/script/GameProbe.h"

#include "desktop/script/Screen.h"

#include <algorithm>
#include <functional>
#include <span>
#include <typeinfo>
#include <vector>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/furniture/FurnitureFunc.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/CleaningController.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/PopupPetCommuneGame.h"
#include "game/screens/family/cats/UIInteraction.h"

namespace desktop::probe {
namespace {

// From the corner of a person's sprite to the middle of the body.
constexpr Point kBodyOffset{25, 25};
constexpr Point kHeadOffset{25, 38};
constexpr int kNoGame = -1;
// Up a balloon's height, more places to tap it.
constexpr float kBalloonLow = 0.25f;
constexpr float kBalloonTop = 0.8f;
// A finger's width keeps clear of a button's edge.
constexpr float kFingerSlack = 6;

const ZamGameData& player() { return *ZamGameData::sharedData(); }

template <auto Read>
long long ofGame() {
    const GameScene* game = ZamUtility::getGameScenePtr();
    return game ? Read(*game) : kNoGame;
}

long long gameState(const GameScene& game) { return static_cast<int>(game.getGameState()); }
long long zoomPercent(const GameScene& game) { return std::lround(100 * game.getLayerMap()->getScale()); }
long long scroll(const GameScene& game) { return std::lround(game.getLayerMap()->getPosition().x); }

long long litter(const GameScene& game) {
    return game.getCleaningController() ? game.getCleaningController()->data().getCountOfLeftAllTrashes() : 0;
}

long long ownedMaterials() {
    long long owned = MtrlInven::getInstance()->getMtrlCount();
    for (const InvenCmtrlInfo* info : CatMtrlInven::getInstance()->getList()) owned += info->amount;
    return owned;
}

long long walkingPassersby(const GameScene& game) {
    return std::ranges::count_if(game.getM_charManager()->getM_charInstance(), [](const GCharacter* person) {
        return person->getM_peopleType() == PeopleType::Passerby && person->getM_passerbyType() == passerby::kWalking;
    });
}

long long layoutChecksum(const GameScene& game) {
    CIsometricMap& map = *game.getM_isometricManager();
    const std::string text = layoutText(map.SearchAllShopFurniture()) + layoutText(map.SerchAllShopTile());
    return ZamUtility::calcCRC(text.data(), text.size(), 0);
}

long long intrudersIndoors(const GameScene& game) {
    return std::ranges::count_if(game.getM_charManager()->getM_charInstance(), [&game](const GCharacter* person) {
        return person->getM_peopleType() == PeopleType::Intruder &&
               game.getM_isometricManager()->isRealShopTile(person->getTilePos());
    });
}

long long tiredClerks(const GameScene& game) {
    return std::ranges::count_if(game.getM_charManager()->getM_charInstance(), [](const GCharacter* person) {
        return person->getM_curAIWork() == AI_CHEER_UP_AGAIN || person->getM_curAIWork() == AI_CHEER_UP_LAST;
    });
}

constexpr Figure kFigures[] = {
    {"state", ofGame<gameState>},
    {"popup", []() -> long long { return static_cast<int>(ZamUtility::getGamePopupState()); }},
    {"gold", []() -> long long { return player().getM_gold(); }},
    {"gems", []() -> long long { return player().getM_cash(); }},
    {"hearts", []() -> long long { return player().m_socialHeart; }},
    {"level", []() -> long long { return player().getM_level(); }},
    {"exp", []() -> long long { return player().getM_Exp(); }},
    {"materials", ownedMaterials},
    {"place", []() -> long long { return static_cast<int>(player().m_place); }},
    {"walls", []() -> long long { return player().m_wallMode; }},
    {"zoom", ofGame<zoomPercent>},
    {"scroll", ofGame<scroll>},
    {"passersby", ofGame<walkingPassersby>},
    {"intruders", ofGame<intrudersIndoors>},
    {"tired", ofGame<tiredClerks>},
    {"litter", ofGame<litter>},
    {"layout", ofGame<layoutChecksum>},
    {"objects", []() -> long long { return Object::liveCount(); }},
};

bool stageHolds(std::string_view className) {
    const Scene* stage = director().getRunningScene();
    return stage && std::ranges::any_of(stage->getChildren(), [&](const Ref<Node>& layer) {
               const Node& node = *layer;
               return std::string_view(typeid(node).name()).find(className) != std::string_view::npos;
           });
}

}  // namespace

std::string scene() {
    if (ZamUtility::getGameScenePtr()) return "game";
    if (ZamUtility::getMenuScene()) return "title";
    if (stageHolds("GameLogoScene")) return "logo";  // either logo scene
    return stageHolds("UnzipApkScene") ? "unpack" : "";
}

bool isBusy() {
    const GameScene* game = ZamUtility::getGameScenePtr();
    return game && (game->isNetworkLocked() || (game->getGameUI() && game->getGameUI()->isLoadingShown()));
}

std::span<const Figure> figures() { return kFigures; }

long long figure(const std::string& name) { return std::ranges::find(kFigures, name, &Figure::name)->read(); }

// The middle of all the points that the map itself takes for that tile.
std::optional<Point> tilePoint(int x, int y) {
    if (!ZamUtility::getGameScenePtr()) return std::nullopt;
    constexpr float kStep = 3;
    const CIsometricMap& map = *CIsometricMap::sharedMap();
    Point sum;
    int count = 0;
    for (Point point; point.y < kWindowSize.height; point.y += kStep) {
        for (point.x = 0; point.x < kWindowSize.width; point.x += kStep) {
            if (map.getTilePosFromScrPos(point) != TilePos{x, y}) continue;
            sum += point;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

bool tileHas(int x, int y, int type) {
    const CIsometricMap& map = *CIsometricMap::sharedMap();
    return map.getTileArrayElement({x, y}) == type ||
           std::ranges::count(map.getStack({x, y}), type, [&](int id) { return map.getFurnitureType(id); }) > 0;
}

// Whether someone other than `who` (or anyone, without `who`) would take a tap there: of all the people under a
// finger, the map answers one.
static bool isSomeoneElseAt(Point point, const GCharacter* who) {
    const GameScene* game = ZamUtility::getGameScenePtr();
    if (!game) return false;
    return std::ranges::any_of(game->getM_charManager()->getM_charInstance(), [&](const GCharacter* other) {
        if (other == who) return false;
        const Sprite* bubble = other->getM_stateBalloon() ? other->getM_stateBalloon()->GetSprite() : nullptr;
        return GameSceneTouch::hitsBodyOf(*other, point) ||
               (bubble && bubble->isVisible() && bubble->worldBox().contains(point));
    });
}

static bool isInWindow(const std::optional<Point>& place) { return place && Rect{{}, kWindowSize}.contains(*place); }

// Trash lying near takes a tap on the map before the people do, a button drawn over the map takes it before the map
// does, and someone else standing in the way may take it instead: of the places that a finger might go for to reach
// `who`, and then of the `more` places, the first that is clear of all three. Else the first clear of all but trash,
// which the tap sweeps away so that the next one reaches `who`; else the first clear of the buttons, where `who` may
// yet take the tap from the one in the way. A place past the window's edge or under a button is none: no finger goes
// there, or the button takes it.
using Places = std::vector<std::optional<Point>>;
static std::optional<Point> reachable(std::span<const std::optional<Point>> places, const GCharacter* who,
                                      const std::function<Places()>& more = {}) {
    // Looking at the screen costs a pass over the whole scene, and conditions ask every frame: none when there is
    // nowhere to look.
    if (std::ranges::none_of(places, isInWindow)) return std::nullopt;
    const GameScene* game = ZamUtility::getGameScenePtr();
    const CleaningController* cleaning = game && game->isCleaningRunning() ? game->getCleaningController() : nullptr;
    const Screen screen = Screen::look();
    std::optional<Point> pastTrash, pastSomeone;
    const auto isClear = [&](const std::optional<Point>& place) {
        if (!isInWindow(place) || screen.isButtonAt(*place, kFingerSlack)) return false;
        if (isSomeoneElseAt(*place, who)) {
            if (!pastSomeone) pastSomeone = place;
            return false;
        }
        if (!cleaning || !cleaning->isTrashAt(*place)) return true;
        if (!pastTrash) pastTrash = place;
        return false;
    };
    if (const auto clear = std::ranges::find_if(places, isClear); clear != places.end()) return *clear;
    if (more) {
        const Places further = more();
        if (const auto clear = std::ranges::find_if(further, isClear); clear != further.end()) return *clear;
    }
    return pastTrash ? pastTrash : pastSomeone;
}

static std::optional<Point> reachable(std::initializer_list<std::optional<Point>> places, const GCharacter* who,
                                      const std::function<Places()>& more = {}) {
    return reachable(std::span(places.begin(), places.size()), who, more);
}

// A piece takes a tap wherever its picture is drawn, and a person or a balloon in front of it takes it first: the
// point of the picture nearest its middle that is clear of them, of the trash and of the buttons.
std::optional<Point> piecePoint(int x, int y) {
    if (!ZamUtility::getGameScenePtr()) return std::nullopt;
    const Furniture* piece = CFurnitureMng::sharedMng()->getFurnitureByTileXY({x, y}, StackLayer::Floor);
    if (!piece || !piece->getM_sprite() || !piece->getM_sprite()->isVisible()) return std::nullopt;
    constexpr float kStep = 3;
    const Rect box = ZamUtility::getRectInMap(piece->getM_sprite());
    std::vector<std::optional<Point>> drawn;
    for (Point point{box.x, box.y}; point.y < box.y + box.height; point.y += kStep) {
        for (point.x = box.x; point.x < box.x + box.width; point.x += kStep) {
            if (Rect{{}, kWindowSize}.contains(point) && CFurnitureUtil::isTouchFurnitureByAlpha(piece, point))
                drawn.emplace_back(point);
        }
    }
    const Point middle = box.center();
    std::ranges::sort(drawn, {}, [&](const std::optional<Point>& point) { return (*point - middle).length(); });
    return reachable(drawn, nullptr);
}

// A balloon's middle, then its lower and its upper part.
static std::optional<Point> reachableOn(const Sprite* balloon, const GCharacter* who,
                                        std::optional<Point> orElse = std::nullopt) {
    if (!balloon) return reachable({orElse}, who);
    const Rect box = balloon->worldBox();
    const float x = box.center().x;
    return reachable(
        {box.center(), Point{x, box.y + kBalloonLow * box.height}, Point{x, box.y + kBalloonTop * box.height}, orElse},
        who);
}

// In window points, wherever it is; none for someone without a figure on the map.
static std::optional<Point> bodyPoint(const GCharacter* character, Point offset = kBodyOffset) {
    const Sprite* sprite = character ? character->getIso_Sprite() : nullptr;
    if (!sprite || !sprite->getParent()) return std::nullopt;
    return sprite->getParent()->convertToWorldSpace(sprite->getPosition() + offset);
}

// The rest of what the game takes a tap on the body for, a few points apart, nearest the middle first: where the
// middle and the head lie under a control, the part of the body that shows past it.
static Places wholeBody(const GCharacter& who) {
    constexpr Point kSpriteSize = kBodyOffset * 2;
    constexpr float kStep = 4;
    const std::optional<Point> middle = bodyPoint(&who);
    if (!isInWindow(middle)) return {};
    Places points;
    for (float y = 0; y <= kSpriteSize.y; y += kStep) {
        for (float x = 0; x <= kSpriteSize.x; x += kStep) {
            const std::optional<Point> point = bodyPoint(&who, {x, y});
            if (isInWindow(point) && GameSceneTouch::hitsBodyOf(who, *point)) points.push_back(point);
        }
    }
    std::ranges::sort(points, {}, [&](const std::optional<Point>& point) { return (*point - *middle).length(); });
    return points;
}

// The body, the head or the balloon, whichever no one else stands in front of; else another part of the body.
static std::optional<Point> personPoint(const GCharacter* who) {
    if (!who) return std::nullopt;
    const Sprite* bubble = who->getM_stateBalloon() ? who->getM_stateBalloon()->GetSprite() : nullptr;
    return reachable({bodyPoint(who), bodyPoint(who, kHeadOffset),
                      bubble && bubble->isVisible() ? std::optional(bubble->worldBox().center()) : std::nullopt},
                     who, [who] { return wholeBody(*who); });
}

static const GCharacter* clerk(int clerkId) {
    const GameScene* game = ZamUtility::getGameScenePtr();
    return game ? game->getCharacterByNpcId(clerkId) : nullptr;
}

std::optional<Point> clerkPoint(int clerkId) { return personPoint(clerk(clerkId)); }

std::optional<Point> clerkBody(int clerkId) {
    const GCharacter* who = clerk(clerkId);
    return who && who->getM_zamCharacter()->isVisible() ? bodyPoint(who) : std::nullopt;
}

// Near the window's middle first, where the map shows most.
std::optional<Point> mapGrip(Point by) {
    const GameScene* game = ZamUtility::getGameScenePtr();
    if (!game || game->getGameState() != GameState::Playing || !isPlayState(ZamUtility::getGamePopupState()) ||
        isBusy())
        return std::nullopt;
    constexpr float kStep = 20;
    constexpr float kMargin = 40;  // from the window's edge, at either end
    constexpr Rect kInside{kMargin, kMargin, kWindowSize.width - 2 * kMargin, kWindowSize.height - 2 * kMargin};
    std::vector<Point> grips;
    for (Point point{kMargin, kMargin}; point.y <= kInside.top(); point.y += kStep) {
        for (point.x = kMargin; point.x <= kInside.right(); point.x += kStep) {
            if (kInside.contains(point + by)) grips.push_back(point);
        }
    }
    if (grips.empty()) return std::nullopt;
    std::ranges::sort(grips, {}, [](Point point) { return (point - kWindowSize.center()).length(); });
    const CleaningController* cleaning = game->isCleaningRunning() ? game->getCleaningController() : nullptr;
    const Screen screen = Screen::look();
    const auto grip = std::ranges::find_if(grips, [&](Point point) {
        return !screen.isButtonAt(point, kFingerSlack) && !isSomeoneElseAt(point, nullptr) &&
               !(cleaning && cleaning->isTrashAt(point));
    });
    return grip == grips.end() ? std::nullopt : std::optional(*grip);
}

// Its balloon, or else its body, while that is clear of the controls round the window's edge. The middle of the
// balloon is the first choice, then other parts of it, then the body.
static std::optional<Point> pointOfFirst(bool (*matches)(const GCharacter&)) {
    constexpr Rect kClearOfControls{110, 60, 400, 260};
    const GameScene* game = ZamUtility::getGameScenePtr();
    const GCharacter* who = game ? game->getM_charManager()->findCharacter(matches) : nullptr;
    const Sprite* bubble = who && who->getM_stateBalloon() ? who->getM_stateBalloon()->GetSprite() : nullptr;
    const std::optional<Point> point = reachableOn(bubble, who, bodyPoint(who));
    return point && kClearOfControls.contains(*point) ? point : std::nullopt;
}

std::optional<Point> babyPoint() {
    return pointOfFirst([](const GCharacter& who) { return who.getM_peopleType() == PeopleType::Baby; });
}

std::optional<Point> playmatePoint() {
    return pointOfFirst([](const GCharacter& who) {
        return who.getM_curAIWork() == AI_BABY_WANTS_PLAY || who.getM_curAIWork() == AI_PET_WANTS_PLAY;
    });
}

std::optional<Point> strayPoint() {
    return pointOfFirst([](const GCharacter& who) { return who.getM_peopleType() == PeopleType::EventCat; });
}

std::optional<Point> wishPoint() {
    const auto* game = ZamUtility::findScreen<PopupPetCommuneGame>(GAME_POPUP_STATE::PetGame);
    const auto* panel = ZamUtility::findScreen<UIInteraction>(GAME_POPUP_STATE::CatBonding);
    const Node* button = game ? game->correctChoice() : panel ? panel->correctChoice() : nullptr;
    return button ? std::optional(button->worldBox().center()) : std::nullopt;
}

std::optional<Point> intruderPoint() {
    const GameScene* game = ZamUtility::getGameScenePtr();
    return personPoint(!game ? nullptr : game->getM_charManager()->findCharacter([](const GCharacter& person) {
        return person.getM_curAIWork() == AI_INTRUDER_IN && person.getM_stateBalloon();
    }));
}

// The effect layer is looked for rather than asked for, which would make one.
std::optional<Point> presentPoint() {
    const GameScene* game = ZamUtility::getGameScenePtr();
    const EffectManager* effects = nullptr;
    for (const Ref<Node>& child : game ? game->getChildren() : std::vector<Ref<Node>>{}) {
        if (!effects) effects = dynamic_cast<const EffectManager*>(child.get());
    }
    if (!effects) return std::nullopt;
    for (const Ref<EffectAction>& present : effects->quizDrops()) {
        const Sprite* sprite = present->sprite();
        if (!present->isActive() || !sprite || !sprite->isVisible() || !sprite->getParent()) continue;
        const Point point = sprite->worldBox().center();
        if (Rect{{}, kWindowSize}.contains(point)) return point;
    }
    return std::nullopt;
}

std::optional<Point> repairCallPoint() {
    if (!ZamUtility::getGameScenePtr()) return std::nullopt;
    for (const FurnitureFunc* piece : CFurnitureMng::sharedMng()->getFuncFurnitures()) {
        const CStateBalloon* call = piece->getBalloon();
        if (!call || call->getKind() < balloon::kRepair1 || call->getKind() > balloon::kRepair3 || !call->GetSprite())
            continue;
        const Point point = call->GetSprite()->worldBox().center();
        if (Rect{{}, kWindowSize}.contains(point)) return point;
    }
    return std::nullopt;
}

std::optional<Point> helpCallPoint() {
    const GameScene* game = ZamUtility::getGameScenePtr();
    const GCharacter* caller = !game ? nullptr : game->getM_charManager()->findCharacter([](const GCharacter& person) {
        return person.getM_peopleType() == PeopleType::Passerby && person.getM_curAIWork() == AI_ALERT_WAIT;
    });
    const Sprite* bubble = caller && caller->getM_stateBalloon() ? caller->getM_stateBalloon()->GetSprite() : nullptr;
    return bubble ? reachableOn(bubble, caller) : std::nullopt;
}

}  // namespace desktop::probe
