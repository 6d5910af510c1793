// What scripts may know of the running game. Looks, and changes nothing.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/Geometry.h"

namespace desktop::probe {

// "logo", "unpack", "title", "game", or "" between scenes.
std::string scene();
// True while the game takes no touches: a request is under way, or the loading screen shows.
bool isBusy();

// A number that conditions compare: "gold", "popup", ...
struct Figure {
    const char* name;
    long long (*read)();
};
std::span<const Figure> figures();
long long figure(const std::string& name);

// Where to put a finger; nothing for what is not on the screen.
std::optional<engine::Point> tilePoint(int x, int y);
// The piece of furniture on that tile, where a finger reaches it past the people and balloons in front of it.
std::optional<engine::Point> piecePoint(int x, int y);
// That floor, or an object of that type.
bool tileHas(int x, int y, int type);
// A point of the clerk that a tap reaches: none while all that shows of her lies under the controls.
std::optional<engine::Point> clerkPoint(int clerkId);
// The middle of her body in window points while her figure shows on the map, reached or not, even past the edge.
std::optional<engine::Point> clerkBody(int clerkId);
// Where a finger can go down on the map to drag it by `by`, nothing but the map taking the touch, with both ends
// well inside the window; none while a window is open over the map or the game takes no touches.
std::optional<engine::Point> mapGrip(engine::Point by);
// A baby, a baby or a pet that wants to play, and an event cat, while they are in view.
std::optional<engine::Point> babyPoint();
std::optional<engine::Point> playmatePoint();
std::optional<engine::Point> strayPoint();
// The button of what the animal wants, in the pet game or the bonding panel.
std::optional<engine::Point> wishPoint();
// An intruder who is up to mischief, where a finger reaches it past the others, while it is in view.
std::optional<engine::Point> intruderPoint();
// The balloon of a piece of furniture that wants repairing, while it is in view.
std::optional<engine::Point> repairCallPoint();
// The first present that a visitor's quiz answer left, while it waits on screen.
std::optional<engine::Point> presentPoint();
// The balloon of a passer-by in trouble, or its marker at the edge of the screen.
std::optional<engine::Point> helpCallPoint();

}  // namespace desktop::probe
