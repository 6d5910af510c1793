// The vocabulary of the people on the map: who they are, how they move and what they are busy with.
#pragma once

inline constexpr int kNoCharacter = -1;  // a slot index that names nobody
inline constexpr int kNoCatKey = -1;
inline constexpr int kNoTask = -1;
inline constexpr int kNoFurniture = -1;  // as a furniture key or a furniture number

inline constexpr int kWoman = 0;
inline constexpr int kMan = 1;

enum class PeopleType { Guest, Clerk, Passerby, Intruder, Baby, Pet, NoticeNpc, EventCat };

// A character's job number is one of these two, by its people type.
enum class ClerkJob { None, Hair, Makeup, Nail };
enum class IntruderKind { Thief = 1, Drunk, Salesman, Carman };

namespace passerby {
inline constexpr int kWalking = 0;       // passer-by type
inline constexpr int kScenery = 2;       // passer-by type that never has an accident
inline constexpr int kExpansionId = -1;  // passer-by id of the figure of an expansion piece
inline constexpr int kEventCatId = 999;
}  // namespace passerby

enum class MoveState {
    Standing,  // until the delay time, when one is set
    PathWanted,
    Walking,
    Arrived,   // the next behaviour step takes over at the end of this tick
    Retrying,  // the first search failed
};

enum class WalkDirection { Right, Left, Up, Down, UpRight, UpLeft, DownRight, DownLeft, None = 100 };

// Rows of the walking-animation table.
enum class WalkSet {
    Normal,
    ThiefIn,
    ThiefOut,
    ThiefStopped,
    SalesmanIn,
    SalesmanOut,
    SalesmanStopped,
    DrunkIn,
    DrunkOut,
    DrunkStopped,
    CarmanIn,
    CarmanOut,
    CarmanStopped,
    EventCat,
    EventMonkey,
};

// Behaviour steps. Each behaviour numbers its own, so values repeat. In a step that its behaviour
// does not know, a character stands still until someone gives it another.
enum class AIStep {
    None = 0,
    Start = 1,

    // Clerks, guests, babies and pets.
    GoToFurniture = 2,
    AtFurniture = 4,
    Stroll = 5,
    Working = 6,
    NowhereToGo = 7,
    StrollDone = 8,
    ServiceDone = 9,
    Rest = 10,
    Idle = 11,
    Waiting = 13,
    WaitingAgain = 14,
    Picked = 15,
    Held = 16,
    AwaitService = 20,
    ServiceStepDone = 31,
    WithGuest = 32,
    CheckGuest = 33,
    ItemServed = 36,
    AwaitTouch = 41,
    BetweenServices = 42,
    HelpReady = 49,
    AskHelp = 50,
    HelpMissed = 51,
    Helped = 52,
    FollowClerk = 55,
    GoFollowClerk = 56,
    EndService = 60,
    Seated = 61,
    Still = 70,
    AfterStroll = 72,
    GoStrolling = 73,
    AfterCare = 74,
    StepAside = 75,
    TaskEnded = 76,
    AskCheerUp = 77,
    CheeredUp = 78,

    // All visitors.
    VisitorArrived = 2,
    VisitorLeave = 6,
    VisitorStand = 10,

    PasserbyAccident = 3,
    PasserbyHelped = 4,
    PasserbyIgnored = 5,
    PasserbyKeepStanding = 11,
    PasserbyAdvised = 22,

    IntruderStopped = 3,

    CatCaught = 3,
    CatRunOff = 5,
};

// What a character is doing.
enum AIWork : int {
    AI_WAIT,
    AI_NEED_WORK,
    AI_READY_WORK,
    AI_SELECT_WORK,
    AI_MOVETO_GUEST,
    AI_MOVETO_GUEST_DONE,
    AI_MOVETO_SITSIDE,
    AI_MOVETO_SITSIDE_DONE,
    AI_WAIT_GUEST,
    AI_DOING_WORK,
    AI_DOING_WORK_END,
    AI_WORK_END_MOVE,
    AI_NORMAL_WAIT,
    AI_ITEM_SERV_CALL,
    AI_ITEM_SERV_WAIT,
    AI_ITEM_SERV_DOING,
    AI_SERV_WAIT,
    AI_SERV_MOVE,
    AI_SERV_MOVE_DONE,
    AI_SERV_SIT,
    AI_SERV_DOING,
    AI_ADVICE_WAIT,
    AI_ADVICE_DOING,
    AI_ADVICE_DONE,
    AI_ALERT_WORK,
    AI_ALERT_READY,
    AI_ALERT_WAIT,
    AI_ALERT_DOING,
    AI_ALERT_DONE,
    AI_COLLECT_WAIT,
    AI_COLLECT_REQUEST,
    AI_SERV_END,
    AI_SERV_END_WAIT,
    AI_SERV_END_OUT,

    AI_DRAGGABLE_FIRST = 37,  // the player may pick up a character in one of these three
    AI_DRAGGABLE_LAST = 39,
    AI_BABY_WANTS_PLAY = 40,
    AI_INTRUDER_IN = 41,
    AI_INTRUDER_OUT = 42,
    AI_INTRUDER_STOPPED = 43,
    AI_PET_WANTS_PLAY = 44,
    AI_CHEER_UP_AGAIN = 46,  // the clerk asks once more after this cheer
    AI_CHEER_UP_LAST = 47,
};

enum class Service { Cut, Perm, Dye, Nail, Makeup, Shampoo = 11, Dry = 12, Nothing = 50, None = 100 };

// What a clerk tells the guest it is reserved for.
enum class GuestOrder { None = 0, FollowMe = 5, ClerkCalled = 6, ServiceBegins = 7, ServiceEnds = 10 };

// The five ways to cheer a clerk up are numbered from 1.
using IconCheerUpType = int;
inline constexpr int kCheerUpTypes = 5;
