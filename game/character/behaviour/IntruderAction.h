// The behaviour of an unwelcome visitor: it makes mischief at a few spots, then leaves or is chased off.
#pragma once

#include "game/character/animation/AnimationNumbers.h"
#include "game/character/behaviour/NpcAI.h"

struct IntruderRules;

// What sets one kind of intruder apart.
struct IntruderTraits {
    static IntruderTraits of(IntruderKind kind);

    const IntruderRules& rules;
    const anim::IntruderMotions& motions;
    int balloon;
    WalkSet walkIn, walkOut, walkStopped;
    TilePos exit;
};

class IntruderAction : public NpcAI {
public:
    void ProcessAI(GCharacter& character) override;

protected:
    void onNoPath(GCharacter& character) override;
    bool opensDoors() const override { return true; }

private:
    static void headForNextStop(GCharacter& character);
};
