/*
 * Drives the shared walking of all characters as a small state machine. movePlayer takes a wanted
 * target, has requestPath search for a way through MakePath, and then moves the character a step
 * per tick in walk. For each tile, headForNextTile sets the point to reach and, from the
 * direction, the motion and the speed. On the last tile the state becomes Arrived and the
 * character takes up its next AI step. The map, scene and data pointers are static and shared by
 * every behaviour, so SetCurScene must run before a character moves.
 */
#include "game/character/behaviour/NpcAI.h"

#include <cmath>

#include "game/character/GCharacterManager.h"
#include "game/character/behaviour/AStar.h"
#include "game/character/behaviour/WalkHeading.h"
#include "game/core/ZamMath.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/Furniture.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"

namespace {
using anim::View;

// The first animation number of each WalkSet.
constexpr int kWalkAnimations[] = {
    anim::kWalk,
    anim::kThief.walkIn,
    anim::kThief.walkOut,
    anim::kThief.walkStopped,
    anim::kSalesman.walkIn,
    anim::kSalesman.walkOut,
    anim::kSalesman.walkStopped,
    anim::kDrunk.walkIn,
    anim::kDrunk.walkOut,
    anim::kDrunk.walkStopped,
    anim::kCarman.walkIn,
    anim::kCarman.walkOut,
    anim::kCarman.walkStopped,
    anim::kCatWalk,
    anim::kMonkeyWalk,
};

// For each WalkDirection.
struct Heading {
    TileDirection step;
    View view;
    bool mirrored;
};
// The order must be that of WalkDirection: setMovingAnimationID uses a direction as index here,
// and getDirection turns an index found here back into a direction.
constexpr Heading kHeadings[] = {
    {TileDirection::Right, View::Side, true},
    {TileDirection::Left, View::Side, false},
    {TileDirection::Up, View::Back, false},
    {TileDirection::Down, View::Front, false},
    {TileDirection::UpRight, View::BackSide, false},
    {TileDirection::UpLeft, View::BackSide, true},
    {TileDirection::DownRight, View::FrontSide, true},
    {TileDirection::DownLeft, View::FrontSide, false},
};

// Factors on the base speed that setMovingSpeed picks; 1 leaves it as it is.
constexpr double kClerkPace = 1.5;
constexpr double kStrollPace = 0.7;
constexpr double kCatPace = 0.595;
constexpr double kSneakPace = 0.4;

// The pace hangs on what the intruder is doing as well as on its kind: a thief goes in at 0.4 of
// the base speed but runs out at the full 1.
double intruderPace(IntruderKind kind, AIWork work) {
    const bool in = work == AI_INTRUDER_IN, out = work == AI_INTRUDER_OUT, stopped = work == AI_INTRUDER_STOPPED;
    switch (kind) {
        case IntruderKind::Thief: return in ? kSneakPace : 1;
        case IntruderKind::Drunk: return in || out ? kSneakPace : 1;
        case IntruderKind::Salesman: return in || stopped ? kStrollPace : 1;
        case IntruderKind::Carman: return in || out || stopped ? kStrollPace : 1;
    }
    return 1;
}

double paceOf(const GCharacter& character) {
    switch (character.getM_peopleType()) {
        case PeopleType::Clerk: return kClerkPace;
        case PeopleType::Passerby:
        case PeopleType::NoticeNpc: return kStrollPace;
        case PeopleType::EventCat: return kCatPace;
        case PeopleType::Intruder: return intruderPace(character.intruderKind(), character.getM_curAIWork());
        default: return 1;
    }
}

void addBlock(std::vector<TilePos>& tiles, TilePos corner, int columns, int rows) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) tiles.push_back({corner.x + x, corner.y + y});
    }
}

// The tiles that a search may enter although they are blocked.
std::vector<TilePos> clearanceOf(PathPattern pattern, TilePos start, TilePos goal, bool markGoal) {
    std::vector<TilePos> tiles;
    if (pattern == PathPattern::Near || pattern == PathPattern::Wide) {
        // Near opens 3 by 3 tiles around both ends, Wide 5 by 5: with a reach of 1, an end at (4,
        // 6) opens (3, 5) to (5, 7). The two blocks may overlap, and then a tile is listed twice.
        const int reach = pattern == PathPattern::Near ? 1 : 2;
        for (TilePos end : {start, goal}) addBlock(tiles, {end.x - reach, end.y - reach}, 2 * reach + 1, 2 * reach + 1);
    } else if (pattern == PathPattern::Between) {
        // From (2, 3) to (5, 7) this opens 3 columns and 4 rows, x from 2 to 4 and y from 3 to 6,
        // whichever of the two is the start.
        addBlock(tiles, {std::min(start.x, goal.x), std::min(start.y, goal.y)}, std::abs(goal.x - start.x),
                 std::abs(goal.y - start.y));
    } else if (markGoal) {
        // Direct and Teleport open at most the goal, which is needed when the character is to sit
        // on the furniture that stands there.
        tiles.push_back(goal);
    }
    return tiles;
}
}  // namespace

// The pointers are null until this has run, and the walking code uses them without a check. They
// have to be set again when the running scene changes.
void NpcAI::SetCurScene() {
    m_npc_scene = director().getRunningScene();
    m_npc_layerMain = ZamUtility::getGameScenePtr();
    m_npc_isomtricMap = CIsometricMap::sharedMap();
    m_npc_gameData = ZamGameData::sharedData();
}

// Copies the percentages out of the rules, so a later change of the rules takes effect only when
// this runs again.
void NpcAI::initVariable() {
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    m_StyleAdviceRate = rules.chance_advice;
    m_StyleAlertRate = rules.chance_accident;
    m_StyleOutAdviceRate = rules.AdviceReward_chance;
}

void NpcAI::movePlayer(GCharacter& character) {
    switch (character.getM_state()) {
        case MoveState::Standing:
            // The delay is a point in time, not a length, and 0 means that no timed wait is set:
            // such a character stands until something else changes its state.
            if (character.getM_delayTime() != 0 && ZamUtility::getCurrentTime() >= character.getM_delayTime()) {
                character.setM_state(MoveState::Arrived);
            }
            break;
        case MoveState::PathWanted:
            character.getM_pathList().clear();
            if (character.getM_targetX() > kMapColumns || character.getM_targetY() > kMapRows) break;
            character.setStartTile();
            character.getM_goal() = character.target();
            // Retries are counted afresh for each new target.
            character.m_retryCount = 0;
            requestPath(character);
            break;
        case MoveState::Retrying: retryPath(character); break;
        case MoveState::Walking: walk(character); break;
        case MoveState::Arrived: break;
    }
    // Settled within the tick, so that a step given from outside is never overwritten by a stale arrival.
    if (character.getM_state() == MoveState::Arrived) processAfterReachedGoalWithCharacter(character);
}

// Standing with no delay comes first, so that the finished wait cannot end a second time.
// ProcessAI runs before movePlayer in a tick, so the step set here is acted on in the next tick.
void NpcAI::processAfterReachedGoalWithCharacter(GCharacter& character) {
    character.setM_state(MoveState::Standing);
    character.setM_delayTime(0);
    character.setM_AIState(character.getM_nextAIState());
}

bool NpcAI::isGoalWalkable(GCharacter& character, int id) {
    // The bounds are checked first, so the map is never asked about a tile outside it.
    return isOnMap(character.getM_goal()) && m_npc_isomtricMap->isWalkable(character.getM_goal(), id);
}

void NpcAI::requestPath(GCharacter& character) {
    const int id = character.getM_chaIndex();
    // A blocked goal is turned down before any search is set up. MakePath has already set the
    // character walking when it returns true, so only the failure needs handling here.
    if (!isGoalWalkable(character, id) || !MakePath(character, id, PathPattern::Direct, false)) onNoPath(character);
}

void NpcAI::onNoPath(GCharacter& character) { character.goOnTo(AIStep::VisitorLeave); }

bool NpcAI::MakePath(GCharacter& character, int id, PathPattern pattern, bool markGoal) {
    const TilePos goal = character.getM_goal();
    if (pattern == PathPattern::Teleport) m_npc_layerMain->movePlayer(&character, goal.x, goal.y);
    const TilePos start = character.getM_start();

    AStar search;
    search.init(m_npc_isomtricMap, start, goal, id);
    const auto clearance = clearanceOf(pattern, start, goal, markGoal || character.IsTargetSitFurniture());
    // Whether there can be a way follows from the map and the tiles opened alone: the tiles are marked for the one
    // who walks only for a search that may find one, as a retry in a room walled off by furniture mostly cannot.
    if (!search.mayReach(clearance)) return false;
    // The opened tiles are marked under the walker's id just for the search. They are cleared
    // before the result is looked at, so a failed search leaves no marks either; a return between
    // the two loops would.
    for (TilePos tile : clearance) search.SetOccupideTile(tile.x, tile.y, id);
    std::optional<AStar::Path> path = search.getSolve(id);
    for (TilePos tile : clearance) search.ClearOccupideTile(tile.x, tile.y, id);
    if (!path) return false;

    // Tiles are taken from the back, so the path is held with the goal first. The element dropped
    // here would otherwise be the first one walked to.
    path->pop_back();
    character.getM_pathList() = std::move(*path);
    character.setM_state(MoveState::Walking);
    headForNextTile(character);
    return true;
}

// Takes the next tile off the path, which must not be empty; walk checks that before it calls
// this.
void NpcAI::headForNextTile(GCharacter& character) {
    const TilePos next = character.m_nextTile = character.getM_pathList().back();
    character.getM_pathList().pop_back();
    const Point point = m_npc_isomtricMap->getNextMapPosFromTilePos(next);
    character.setNextPath(point.x, point.y);

    const WalkDirection direction = getDirection(character, next.x, next.y);
    if (direction == WalkDirection::None) return;  // a step onto its own tile
    // Direction comes before motion and speed, as both are worked out from it.
    character.setM_direction(direction);
    setMovingAnimationID(character);
    setMovingSpeed(character);
}

void NpcAI::walk(GCharacter& character) {
    // Kept aside because headForNextTile overwrites m_nextTile, while the door check needs both
    // the tile just reached and the one after it.
    const TilePos entering = character.m_nextTile;
    const int heading = headingOf(character.nextPathPoint() - character.mapPos());
    const ZamMath& math = *ZamMath::sharedMath();
    if (character.mapPos() != character.nextPathPoint()) {
        // The heading counts from straight down, so 90 gives a sine of 1 and a cosine of 0, a step
        // to the right, and 180 gives a step upwards. It is worked out anew each tick, which keeps
        // the rounding to whole degrees from adding up.
        character.setMapPos(character.mapPos() +
                            Point{math.getSin(heading), -math.getCos(heading)} * character.getM_speed());
    }
    character.ChangeAniPos();
    m_npc_layerMain->reorderObjectByMove(&character);

    const Point left = character.nextPathPoint() - character.mapPos();
    if (!isReachedNextTile(character, std::abs(left.x), std::abs(left.y))) return;
    // Landing exactly on the point removes what the last step fell short or overshot, so that the
    // next tile starts from a true position.
    character.setMapPos(character.nextPathPoint());
    character.setCurrentTile(entering);
    if (character.getM_pathList().empty()) {
        character.ChangeAniPos();
        character.setM_state(MoveState::Arrived);
        return;
    }
    headForNextTile(character);
    if (opensDoors()) openDoorBetween(entering, character.m_nextTile);
}

void NpcAI::openDoorBetween(TilePos from, TilePos to) {
    CIsometricMap& map = *m_npc_isomtricMap;
    // A door matters only on a step that changes both row and room. It is looked up on the tile
    // with the larger y, whichever way the character goes: between (4, 5) and (4, 6) that is (4,
    // 6).
    if (from.y == to.y || map.getRoomByTilePos(from) == map.getRoomByTilePos(to)) return;
    const Furniture* door =
        CFurnitureMng::sharedMng()->getFurnitureByTileXY(from.y > to.y ? from : to, StackLayer::Floor);
    if (!door || door->getKind() != FurnitureKind::Door) return;
    map.aniStart(door->getM_objectID());
    playEffect(Sound::Door);
}

// A tile in the same row gives a direction however far away it is; any other tile must be a direct
// neighbour, or the result is None. Cats use the slanted directions along a row and so show their
// front side view.
WalkDirection NpcAI::getDirection(const GCharacter& character, int x, int y) {
    const TilePos here = character.getTilePos();
    if (y == here.y && x != here.x) {
        if (character.getM_peopleType() == PeopleType::EventCat) {
            return x > here.x ? WalkDirection::DownRight : WalkDirection::DownLeft;
        }
        return x > here.x ? WalkDirection::Right : WalkDirection::Left;
    }
    for (int number = 0; number < std::ssize(kHeadings); ++number) {
        if (here.neighbour(kHeadings[number].step) == TilePos{x, y}) return static_cast<WalkDirection>(number);
    }
    return WalkDirection::None;
}

bool NpcAI::isClerkAndRun(const GCharacter& character) { return character.isClerk(); }

void NpcAI::setMovingSpeed(GCharacter& character) {
    const WalkDirection direction = character.getM_direction();
    if (direction == WalkDirection::None) return;
    const bool vertical = direction == WalkDirection::Up || direction == WalkDirection::Down;
    // Only straight up and down use the vertical speed; sideways and slanted steps share the other
    // one. The result is the distance covered per tick.
    const float base = vertical ? GCharacterManager::kVerticalSpeed : GCharacterManager::kDiagonalSpeed;
    character.setM_speed(static_cast<float>(base * paceOf(character) / kContentScale));
}

void NpcAI::setMovingAnimationID(GCharacter& character) {
    if (character.getM_direction() == WalkDirection::None) return;
    const Heading& heading = kHeadings[static_cast<int>(character.getM_direction())];
    // Clerks run whatever their walk set says. The view is added to the first number of the set,
    // so each set must hold its views in the order of View.
    const int walk = isClerkAndRun(character) ? anim::kRun : kWalkAnimations[static_cast<int>(character.m_walkSet)];
    play(character, walk + static_cast<int>(heading.view), heading.mirrored);
}

bool NpcAI::isReachedNextTile(const GCharacter& character, float distanceX, float distanceY) {
    // The larger of the two distances must fit into one step: at speed 3, a rest of (2, 3) counts
    // as reached and (1, 4) does not.
    return std::max(distanceX, distanceY) <= character.getM_speed() || GCharacterManager::isOverMoved(character);
}

void NpcAI::play(GCharacter& character, int animation, bool mirrored) {
    character.getM_zamCharacter()->setAnimation(animation, mirrored ? CzamCharacter::kMirrored : CzamCharacter::kPlain);
}

bool NpcAI::coinToss() { return Random::below(2) == 1; }

void NpcAI::leaveMap(GCharacter& character) {
    character.removeBalloon();
    // Without a step, ProcessAI passes the character by.
    character.enterStep(AIStep::None);
    m_npc_layerMain->deletePlayer(character.getM_chaIndex());
}
