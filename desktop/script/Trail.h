// What a script run touched: the popup states it passed through, the modes it sent, and the texts and pictures on the
// screen, looked at before each tap, every ten seconds and at the end. With PURRLOFT_TRAIL naming a file, each process
// of the run adds "KIND VALUE" lines to it, so that tools/touching can name the journeys that a change concerns.
#pragma once

#include <string>
#include <string_view>

namespace desktop::trail {

bool isKept();
// Notes the texts and pictures on the screen now.
void look();
// Once a frame.
void frame();
void note(std::string_view kind, const std::string& value);
// Adds what was noted since the last time to the file.
void save();

}  // namespace desktop::trail
