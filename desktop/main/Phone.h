// What a phone gives the game: a place for its files, its package, frames and a screen.
#pragma once

#include <string>

#include "engine/Texture.h"

namespace desktop {

// Both end with "/". The baked content lies beside the program's folder.
std::string programDirectory();
std::string contentDirectory();

// Points the log, the files directory, the settings and the credentials into `home`, and opens the package if it is
// baked. False when the home cannot be written.
bool mountHome(const std::string& home, bool verbose);

// One frame on the simulated clock. While a real transfer is under way it takes real time.
void simulateFrame();
// Lets the transfers under way end, if they do within a frame's patience, so that what the local server has heard
// does not depend on how fast it listens.
void waitForTransfers();
int framesIn(double seconds);

engine::Image screenshot();

constexpr int kBadUsage = 2;  // the exit status

// Ends the process without running a destructor: those carry game logic, and worker threads may still be busy.
[[noreturn]] void leave(int status);

}  // namespace desktop
