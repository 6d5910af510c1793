// The `dump` word's JSON.

#include <json/json.h>

#include "desktop/script/GameProbe.h"
#include "desktop/script/Player.h"
#include "desktop/script/Screen.h"
#include "game/core/NotBuilt.h"

namespace desktop {
namespace {

template <class Range>
Json::Value listOf(const Range& items) {
    // Made an array from the start, so that an empty range is written as [] and not as null.
    Json::Value list(Json::arrayValue);
    for (const auto& item : items) list.append(item);
    return list;
}

Json::Value sightsOf(const std::vector<Sight>& sights, const char* key) {
    Json::Value list(Json::arrayValue);
    for (const Sight& sight : sights) {
        // append returns the element inside the list, so the entry is filled in place.
        Json::Value& entry = list.append(Json::objectValue);
        entry[key] = sight.text;
        entry["rect"] = listOf(std::array{sight.rect.x, sight.rect.y, sight.rect.width, sight.rect.height});
    }
    return list;
}

}  // namespace

std::string dumpState(const Player& player) {
    // Labels and controls come from this one look, so they show the same moment.
    const Screen screen = Screen::look();
    Json::Value state;
    state["scene"] = probe::scene();
    // Figures share the top level with the fixed keys; one named "labels" would be overwritten
    // below.
    for (const probe::Figure& figure : probe::figures()) state[figure.name] = Json::Int64{figure.read()};
    state["labels"] = sightsOf(screen.labels, "text");
    state["controls"] = sightsOf(screen.controls, "id");
    state["sent"] = listOf(player.modesSent());
    state["notBuilt"] = listOf(notBuiltReached());

    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    writer["indentation"] = " ";
    writer["commentStyle"] = "None";
    // With the decimal type this counts digits after the point: 12.34 is written as 12.3.
    writer["precision"] = 1;
    writer["precisionType"] = "decimal";
    return Json::writeString(writer, state) + '\n';
}

}  // namespace desktop
