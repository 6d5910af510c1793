// What every unit test can count on: a process and a scratch home of its own (files(), settings() and credentials()
// point there), the baked package, a simulated clock and a seeded random source.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace sandbox {

// These folders end with "/".
const std::string& home();
std::string sourceDirectory();
std::string programDirectory();  // purrloft, purrloft-server, bake, libpurrloft.so
std::string contentDirectory();  // package.zip and public/

// Puts a new empty scene on stage.
engine::Scene* showScene();
void runFrames(int count);
void runSeconds(float seconds);
// Real touches through the dispatcher, with a frame after each.
void tap(engine::Point point);
void drag(engine::Point from, engine::Point to, int steps = 10);
// Draws the stage into build/shots/unit/<name>.png, apart from the journeys' screenshots of the whole game.
void shot(const std::string& name);

}  // namespace sandbox
