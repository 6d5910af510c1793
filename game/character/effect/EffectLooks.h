// How each kind of reward looks, sounds and flies.
#pragma once

#include <optional>
#include <string>

#include "game/character/effect/EffectKind.h"
#include "game/core/Engine.h"
#include "game/core/Sound.h"

// The two control points of a flight, measured from its start.
struct FlightCurve {
    Point first;
    Point second;
};

struct EffectLooks {
    static const EffectLooks& of(EffectKind kind);

    EffectKind kind;
    const char* picture;  // none where it depends on the reward
    float dropLife;       // seconds until the drop collects itself
    Sound dropSound;
    float flightScale;
    Sound flightSound;
    Point counter;  // where the flight ends
    FlightCurve curve;
    FlightCurve visitCurve;  // at a friend's place
};

std::string dropPictureOf(const EffectReward& reward);
std::string flightPictureOf(const EffectReward& reward);
// Centred; an empty sprite when the picture is missing, so that the reward still arrives.
Sprite* makeEffectSprite(const std::string& picture);
