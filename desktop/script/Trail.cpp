/*
 * Gathers notes in memory while the environment variable is set, and appends them to the file that
 * it names. A tick enters through `frame`, which now and then calls `look`; that walks the drawn
 * nodes and hands what it finds to `note`. The notes wait in one shared `Noted` until `save`
 * writes them out and empties it, so whatever is noted after the last `save` never reaches the
 * file.
 */
#include "desktop/script/Trail.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_set>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "game/core/ZamUtility.h"

namespace desktop::trail {
namespace {

using namespace engine;

constexpr char kFileVariable[] = "PURRLOFT_TRAIL";
constexpr int kFramesALook = 600;

// Sets, so that a text seen on many looks is written once per save.
struct Noted {
    std::unordered_set<std::string> lines;
    std::set<int> popups;
    int frames = 0;
};

Noted& noted() {
    static Noted noted;
    return noted;
}

}  // namespace

bool isKept() {
    // Read once: setting the variable later in the process changes nothing, and an empty value
    // counts as unset.
    static const bool kept = std::getenv(kFileVariable) && *std::getenv(kFileVariable);
    return kept;
}

void look() {
    if (!isKept()) return;
    renderer().rehearse([] { director().visit(); },
                        [](Node& node) {
                            if (const auto* label = dynamic_cast<Label*>(&node); label && label->getOpacity() > 0)
                                note("text", label->getString());
                            else if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getTexture())
                                note("picture", sprite->getTexture()->name());
                        });
}

void frame() {
    if (!isKept()) return;
    noted().popups.insert(static_cast<int>(ZamUtility::getGamePopupState()));
    // The count is compared before it grows, so the very first frame looks too, then frames 600,
    // 1200 and so on.
    if (noted().frames++ % kFramesALook == 0) look();
}

void note(std::string_view kind, const std::string& value) {
    if (!isKept() || value.empty()) return;
    std::string line;
    line.reserve(kind.size() + 1 + value.size());
    line.append(kind).append(1, ' ').append(value);
    // Keeps each entry on a single line of the file, whatever breaks a label's text has.
    std::ranges::replace(line, '\n', ' ');
    noted().lines.insert(std::move(line));
}

void save() {
    if (!isKept()) return;
    const std::filesystem::path path = std::getenv(kFileVariable);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::app);
    for (const int popup : noted().popups) file << "popup " << popup << '\n';
    // Sorted through a copy, as the unordered set has no order to rely on.
    for (const std::string& line : std::set<std::string>(noted().lines.begin(), noted().lines.end()))
        file << line << '\n';
    noted().lines.clear();
    noted().popups.clear();
}

}  // namespace desktop::trail
