// The base of all behaviours, and the walking that they share.
// Every tick runs ProcessAI, which decides, and then movePlayer, which walks. A behaviour decides nothing while the
// character has no step (AIStep::None), so a tick without one passes ProcessAI by; and it passes movePlayer by as well
// while the character stands waiting and its wait is not over, when that has nothing to do either.
#pragma once

#include "game/character/CharacterTypes.h"
#include "game/core/Engine.h"
#include "game/core/TilePos.h"

class CIsometricMap;
class GCharacter;
class GameScene;
class ZamGameData;

// How much of the furniture a search may walk through; each retry takes the next.
enum class PathPattern { Direct, Near, Wide, Between, Teleport };

class NpcAI : public Object {
public:
    virtual void ProcessAI(GCharacter&) {}  // does nothing at AIStep::None, in every behaviour
    // The walking machine that all behaviours share; what differs between them are the steps it asks for below.
    virtual void movePlayer(GCharacter& character) final;
    virtual void initRepeatCnt() {}

    static void SetCurScene();
    static void initVariable();

    static void processAfterReachedGoalWithCharacter(GCharacter& character);
    static WalkDirection getDirection(const GCharacter& character, int x, int y);
    static bool isClerkAndRun(const GCharacter& character);
    static void setMovingSpeed(GCharacter& character);
    static void setMovingAnimationID(GCharacter& character);
    static bool isReachedNextTile(const GCharacter& character, float distanceX, float distanceY);
    // Searches from the character's start to its goal, and sets it walking when there is a way.
    static bool MakePath(GCharacter& character, int id, PathPattern pattern, bool markGoal);

    static inline Node* m_npc_scene = nullptr;
    static inline GameScene* m_npc_layerMain = nullptr;
    static inline CIsometricMap* m_npc_isomtricMap = nullptr;
    static inline ZamGameData* m_npc_gameData = nullptr;
    static inline int m_Wait_Ani_id = 0;
    static inline int m_StyleAdviceRate = 0;  // percentages
    static inline int m_StyleAlertRate = 0;
    static inline int m_StyleOutAdviceRate = 0;

protected:
    static constexpr int kSecond = 1000;             // waits are in milliseconds
    static constexpr int kUntilMoved = 100'000'000;  // until someone gives another step

    // A visitor searches once; by default it leaves when there is no way.
    virtual void requestPath(GCharacter& character);
    virtual void onNoPath(GCharacter& character);
    virtual void retryPath(GCharacter&) {}
    virtual bool opensDoors() const { return false; }

    static bool isGoalWalkable(GCharacter& character, int id);
    static void play(GCharacter& character, int animation, bool mirrored = false);
    static bool coinToss();
    static void leaveMap(GCharacter& character);

private:
    void walk(GCharacter& character);
    static void headForNextTile(GCharacter& character);
    static void openDoorBetween(TilePos from, TilePos to);
};
