// The behaviour of those who walk past the building or stand near it, and who pay for help after a mishap.
#pragma once

#include "game/character/behaviour/NpcAI.h"

struct OutNpcData;

class PasserbyAction : public NpcAI {
public:
    void ProcessAI(GCharacter& character) override;

private:
    static void haveAccident(GCharacter& character, const OutNpcData& record);
    static void beHelped(GCharacter& character, const OutNpcData& record);
    static void stand(GCharacter& character, const OutNpcData* record);
    static void giveReward(Point position);
};
