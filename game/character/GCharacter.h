// One person or animal on the map: who it is, where it stands and walks, and what it is working on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/character/CharacterTypes.h"
#include "game/character/CzamCharacter.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/map/GameObject.h"

class CStateBalloon;
class NpcAI;
enum class eLICENSE_KIND : int;
struct LicenseData;
struct TaskData;

inline constexpr FurnitureKind kNoTargetKind{10000};

// Over-aligned, so that what a tick reads lies in whole cache lines (see the first members).
class alignas(kCacheLine) GCharacter : public GameObject {
    // What every tick of a crowd reads, first and together. A standing character's tick reads only the line that the
    // object's own header begins (the tick holds a reference to it, which writes there anyway): its state, its kind,
    // its behaviour, its wait. A walker's tick reads the next line as well.
    MoveState m_state = MoveState::Standing;
    AIStep m_AIState = AIStep::Start;
    PeopleType m_peopleType = PeopleType::Guest;
    Ref<NpcAI> m_behaviour;
    std::int64_t m_delayTime = 0;

    Ref<CzamCharacter> m_zamCharacter;
    TilePos m_currTile;
    Point m_mapPos;
    Point m_nextPath;
    float m_speed = 4;
    WalkDirection m_direction = WalkDirection::Right;
    AIStep m_nextAIState = AIStep::None;

public:
    TilePos m_nextTile;  // the tile being walked into

    GCharacter();
    ~GCharacter() override;
    bool init(int index, int sex, PeopleType peopleType, int contentId, int job);

    int getIso_Y() const override { return m_currTile.y; }
    Sprite* getIso_Sprite() const override { return m_zamCharacter.get(); }
    MapObjectType getObjectType() const override { return MapObjectType::Character; }
    TilePos getTilePos() const override { return m_currTile; }

    // Identity
    int getM_chaIndex() const { return m_chaIndex; }
    PeopleType getM_peopleType() const { return m_peopleType; }
    bool isClerk() const { return m_peopleType == PeopleType::Clerk; }
    int getM_sex() const { return m_sex; }
    int getM_contentId() const { return m_contentId; }
    int getM_job() const { return m_job; }
    ClerkJob clerkJob() const { return isClerk() ? static_cast<ClerkJob>(m_job) : ClerkJob::None; }
    IntruderKind intruderKind() const { return static_cast<IntruderKind>(m_job); }
    int getCatKey() const { return m_catKey; }  // a clerk's key or an NPC id
    void setCatKey(int key) { m_catKey = key; }
    int getM_passerbyId() const { return m_passerbyId; }
    void setM_passerbyId(int id) { m_passerbyId = id; }
    int getM_passerbyType() const { return m_passerbyType; }
    void setM_passerbyType(int type) { m_passerbyType = type; }
    // While clear, a passer-by would take up the item work at the fourth or sixth waypoint of its way. The style
    // advice sets it as it lets its customer go, the coordination game clears it. Passers-by here walk straight
    // across the map, with no waypoints, so nothing asks for it yet.
    bool getM_waypointFlag() const { return m_waypointFlag; }
    void setM_waypointFlag(bool set) { m_waypointFlag = set; }
    int getM_petId() const { return m_petId; }
    void setM_petId(int id) { m_petId = id; }
    void setM_NickName(const std::string& name);
    const std::string& getM_NickName() const { return m_nickName; }
    const std::string& shortName() const { return m_shortName; }  // the first ten characters
    int shortNameWidth() const { return m_shortNameWidth; }       // a wide character counts two
    void changeCharByNpcId(int npcId);

    // Position
    int getM_currTileX() const { return m_currTile.x; }
    int getM_currTileY() const { return m_currTile.y; }
    void setM_currTileX(int x) { setCurrentTile({x, m_currTile.y}); }
    void setM_currTileY(int y) { setCurrentTile({m_currTile.x, y}); }
    void setCurrentTile(TilePos tile) {
        if (tile != m_currTile) GameIsoSprite::noteStep(this, m_currTile);
        m_currTile = tile;
    }
    float getM_mapPosX() const { return m_mapPos.x; }
    float getM_mapPosY() const { return m_mapPos.y; }
    void setM_mapPosX(float x) { m_mapPos.x = x; }
    void setM_mapPosY(float y) { m_mapPos.y = y; }
    Point mapPos() const { return m_mapPos; }
    void setMapPos(Point position) { m_mapPos = position; }
    Point nextPathPoint() const { return m_nextPath; }
    void setNextPath(float x, float y) { m_nextPath = {x, y}; }
    void ChangeAniPos();  // puts the sprite on the map position

    // Walking
    MoveState getM_state() const { return m_state; }
    void setM_state(MoveState state) { m_state = state; }
    WalkDirection getM_direction() const { return m_direction; }
    void setM_direction(WalkDirection direction) { m_direction = direction; }
    float getM_speed() const { return m_speed; }  // points a tick
    void setM_speed(float speed) { m_speed = speed; }
    int getM_targetX() const { return m_target.x; }
    int getM_targetY() const { return m_target.y; }
    void setM_targetX(int x) { m_target.x = x; }
    void setM_targetY(int y) { m_target.y = y; }
    TilePos target() const { return m_target; }
    void setTarget(TilePos tile) { m_target = tile; }
    TilePos& getM_start() { return m_start; }
    TilePos& getM_goal() { return m_goal; }
    void setStartTile() { m_start = m_currTile; }
    std::vector<TilePos>& getM_pathList() { return m_pathList; }  // the last tile is walked first

    int m_retryCount = 0;
    bool m_walksToGuest = false;  // the goal tile is the guest's, and counts as free
    WalkSet m_walkSet = WalkSet::Normal;

    // Behaviour
    NpcAI* getBehaviour() const { return m_behaviour.get(); }
    // One tick of deciding and walking. A character with no step to take has nothing to decide, and one that also
    // stands waiting has nothing to do until its wait is over: its tick reads no more than its first line, and leaves
    // its behaviour alone.
    void think();
    AIStep getM_AIState() const { return m_AIState; }
    void setM_AIState(AIStep step) { m_AIState = step; }
    AIStep getM_nextAIState() const { return m_nextAIState; }
    void setM_nextAIState(AIStep step) { m_nextAIState = step; }
    AIWork getM_curAIWork() const { return m_curAIWork; }
    void setM_curAIWork(AIWork work) { m_curAIWork = work; }
    std::int64_t getM_delayTime() const { return m_delayTime; }  // clock milliseconds; 0 for no wait
    void setM_delayTime(std::int64_t time) { m_delayTime = time; }
    std::int64_t getM_restTime() const { return m_restTime; }
    void setM_restTime(std::int64_t milliseconds) { m_restTime = milliseconds; }
    void setM_AIStartTime();  // a random first wait, so that a crowd does not move in step

    void enterStep(AIStep step) { m_AIState = m_nextAIState = step; }
    // Each of these leaves the current step, and enters `next` when the wait, this tick or the walk is over.
    void waitThen(std::int64_t milliseconds, AIStep next);
    void goOnTo(AIStep next);
    void walkThen(AIStep next);

    IconCheerUpType m_cheerUpType = -1;

    // The balloon over the character; none once the scene has dropped it.
    CStateBalloon* getM_stateBalloon() const;
    void setM_stateBalloon(CStateBalloon* balloon);
    bool hasBalloon(int kind) const;
    void showBalloon(int kind, unsigned life = 0, int yOffset = 0, bool highlight = true);  // in place of the old one
    void removeBalloon();

    // Task and furniture
    FurnitureKind getM_curTargetKind() const { return m_task.targetKind; }
    void setM_curTargetKind(FurnitureKind kind) { m_task.targetKind = kind; }
    FurnitureKind getM_nextTargetKind() const { return m_nextTargetKind; }
    void setM_nextTargetKind(FurnitureKind kind) { m_nextTargetKind = kind; }
    FurnitureKind getM_beforeTargetKind() const { return m_beforeTargetKind; }
    void setM_beforeTargetKind(FurnitureKind kind) { m_beforeTargetKind = kind; }
    int getM_curTaskNum() const { return m_task.number; }
    void setM_curTaskNum(int number) { m_task.number = number; }
    int getM_furDbKey() const { return m_task.furDbKey; }
    void setM_furDbKey(int key) { m_task.furDbKey = key; }
    int getM_furObjId() const { return m_furObjId; }
    void setM_furObjId(int id) { m_furObjId = id; }
    int getM_furnitureNum() const { return m_task.furnitureNum; }
    void setM_furnitureNum(int number) { m_task.furnitureNum = number; }
    bool isFlipped() const { return m_flipped; }  // at its furniture
    void setFlipped(bool flipped) { m_flipped = flipped; }
    bool IsTargetSitFurniture() const { return isHasDbKey(m_task.targetKind); }
    void SaveTask() { m_savedTask = m_task; }
    void LoadTask();
    void clearTask();
    const TaskData* currentTask() const;  // none without a task
    void changeFuncFurnSp(bool inUse);    // swaps the furniture's picture, if the task says that it has two
    void showChairBack(bool show);
    std::optional<TilePos> Get_Service_Side() const;

    // A clerk's licence and work. "Occupied" answers true for anyone who cannot take a guest.
    bool Is_LicenseOccupied() const;
    bool Is_LicenseOccupied_Working() const;
    bool Is_CanLicense(int sex) const;
    const LicenseData* make_License() const;
    bool Is_Clerk_License() const;
    bool Is_Clerk_Working();
    bool Is_Clerk_Collecting() const;
    bool Is_GuestOccupied();
    bool Is_GuestOccupied_Change() const;
    bool Is_GuestOccupied_Friend() const { return m_reservedGuest != kNoCharacter; }
    void setM_can_serv_id(int licenseId, int unitsLeft);
    int getM_canServeCount() const { return m_canServeCount; }

    // The salon's chain of services
    static Service firstServiceOf(eLICENSE_KIND licence);  // the service that a guest of that licence starts with
    Service GetM_WaitService() const { return m_waitService; }
    void make_next_serv_AI();
    void make_direct_serv_AI() {}
    void set_serv_furniture() {}
    void ClearWork();
    void ClerkToGuest_NextOrder(GuestOrder order);
    bool ChangeState_SERVICE_START();
    bool ChangeState_ADVICE_DONE(int option);

    const LicenseData* m_guestLicense = nullptr;  // the service that a guest has chosen
    Service m_queuedService = Service::None;      // under which it stands in a want list
    int m_reservedGuest = kNoCharacter;           // whom a clerk is to serve

    // Collecting a clerk's work
    bool ChangeState_COLLECT_WAIT(int exp);
    bool ChangeState_COLLECT_REQUEST();
    bool ChangeState_COLLECT_CLEAR();
    void ChangeState_Task_End();

    // An intruder's route: some random shop tiles, then the exit.
    void Set_Intruder_WayCount(IntruderKind kind);
    bool Find_Intruder_Way();  // targets the next stop; false when the exit has been taken

    int m_wayIndex = 0;
    int m_wayCount = 0;

    // Display
    CzamCharacter* getM_zamCharacter() const { return m_zamCharacter.get(); }
    void setEnableFinishAni(bool enable);
    void removeFinishEffect();
    void deleteObject() {}

private:
    struct Task {
        FurnitureKind targetKind = kNoTargetKind;
        int number = kNoTask;
        int furDbKey = kNoFurniture;
        int furnitureNum = kNoFurniture;
    };

    void SetTargetFurniture();
    void refreshUnitsLeft();
    void interruptWith(AIStep next, AIWork work);
    bool isAwaitingService() const;

    int m_chaIndex = kNoCharacter;
    int m_sex = kWoman;
    int m_contentId = 0;
    int m_job = 0;
    int m_catKey = kNoCatKey;
    int m_passerbyId = 1;
    int m_passerbyType = passerby::kScenery;
    bool m_waypointFlag = false;
    int m_petId = 1;
    std::string m_nickName;
    std::string m_shortName;
    int m_shortNameWidth = 0;

    TilePos m_target;
    TilePos m_start;
    TilePos m_goal;
    std::vector<TilePos> m_pathList;

    AIWork m_curAIWork = AI_WAIT;
    std::int64_t m_restTime = 0;
    Weak<CStateBalloon> m_stateBalloon;

    Task m_task;
    Task m_savedTask;
    FurnitureKind m_nextTargetKind = kNoTargetKind;
    FurnitureKind m_beforeTargetKind = kNoTargetKind;
    int m_furObjId = 0;
    bool m_flipped = true;

    Service m_waitService = Service::None;
    int m_licenseId = 0;
    int m_canServeCount = 0;
    const LicenseData* m_license = nullptr;  // the last one that the catalogue knew
    GuestOrder m_nextOrder = GuestOrder::None;
    int m_adviceOption = 0;

    Weak<Sprite> m_chairBack;
    Weak<Sprite> m_finishEffect;
};
