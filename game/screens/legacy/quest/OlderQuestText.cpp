/*
 * Makes the labels that the older quest screens have in common, adding them straight to the screen
 * passed in, and formats episode numbers. It keeps no state, so a label shows the values of the
 * moment it was made.
 */
#include "game/screens/legacy/quest/OlderQuestText.h"

#include "game/data/player/ZamGameData.h"

namespace older_quest {
namespace {

constexpr Color kMoneyInk{214, 214, 214};
constexpr float kMoneySize = 10;
constexpr Size kGoldBox{120, 10};
constexpr Size kGemBox{70, 10};
constexpr Point kGoldDesign{785, 597};
constexpr Point kGemDesign{877, 597};
constexpr float kLineWidth = 450;

}  // namespace

// Gold is printed with %qi, the format of a 64-bit integer, and gems with %d; each must keep
// matching the type of its getter.
void addMoney(UIBase& screen) {
    const ZamGameData& player = *ZamGameData::sharedData();
    screen.createDefaultTTF(format("%qi", player.getM_gold()), kGoldBox, Align::Right, kGoldDesign, kMoneySize,
                            kMoneyInk);
    screen.createDefaultTTF(format("%d", player.getM_cash()), kGemBox, Align::Right, kGemDesign, kMoneySize, kMoneyInk);
}

void setLableTTFLine(UIBase& screen, const std::string& text, float spacing, Point designPosition, Color color,
                     float fontSize) {
    std::size_t start = 0;
    // The test is <= so that an empty text still gives one empty label, and a text ending in a
    // line break gives an empty last one.
    for (int line = 0; start <= text.size(); ++line) {
        // Without a further break find returns npos, which std::min cuts to the text's length.
        // "ab\ncd" gives 0 to 2, then 3 to 5; start becomes 6 and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const Point position{designPosition.x, designPosition.y - static_cast<float>(line) * spacing};
        screen.createDefaultTTF(text.substr(start, end - start), {kLineWidth, fontSize + 2}, Align::Left, position,
                                fontSize, color);
        start = end + 1;
    }
}

// The zero is part of the format, so 0 gives "EP 00 :" and 9 is the last number to get one.
std::string episodeLabel(int episode) { return format(episode <= 9 ? "EP 0%d :" : "EP %d :", episode); }

std::string episodeTitle(int episode) { return format(episode < 10 ? "EPISODE 0%d" : "EPISODE %d", episode); }

}  // namespace older_quest
