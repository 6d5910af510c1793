// The behaviour of clerks, guests, babies and pets: going to work, working, asking for help and resting.
#pragma once

#include <functional>

#include "game/character/behaviour/NpcAI.h"

// Adds no fields of its own: path choices, retry counts and reserved guests are kept on the
// character, which is why the step handlers can be static.
class CatAction : public NpcAI {
public:
    void ProcessAI(GCharacter& character) override;
    // Plays the next working animation whenever the last one has ended.
    static void AniConnect(GCharacter& character);

protected:
    void requestPath(GCharacter& character) override;
    // Tries one further path pattern per call and ends the work when they are used up.
    void retryPath(GCharacter& character) override;
    bool opensDoors() const override { return true; }

private:
    static void start(GCharacter& character);
    static void goToFurniture(GCharacter& character);
    static void beginWork(GCharacter& character);
    static void endTask(GCharacter& character);
    static void rest(GCharacter& character);
    static void restAfterStroll(GCharacter& character);
    // The step in next is entered on arrival; if no tile is found, the character goes to
    // NowhereToGo instead.
    static void stroll(GCharacter& character, AIStep next);
    static void stepAside(GCharacter& character);
    static void bePicked(GCharacter& character);
    static void recoverFromCare(GCharacter& character);

    static void prepareToAskHelp(GCharacter& character);
    static void askHelp(GCharacter& character);
    static void missHelp(GCharacter& character);
    static void beHelped(GCharacter& character);
    static void askCheerUp(GCharacter& character);
    static void beCheeredUp(GCharacter& character);

    static void finishService(GCharacter& character);
    static void finishServiceStep(GCharacter& character);
    static void checkGuest(GCharacter& character);

    // draw may be called hundreds of times, so it should be cheap and vary its result; it may
    // return tiles off the map, which are skipped.
    static bool targetFreeSpot(GCharacter& character, const std::function<TilePos()>& draw, bool mustBeReachable);
};
