// The behaviour of the cat, or the monkey, that crosses the map during a cat event.
#pragma once

#include "game/character/behaviour/NpcAI.h"

class EventCatAction : public NpcAI {
public:
    static bool isMonkeyEvent();

    void ProcessAI(GCharacter& character) override;

private:
    static void setOff(GCharacter& character);
};
