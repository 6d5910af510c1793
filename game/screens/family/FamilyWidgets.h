// What the screens of cats, babies and pets draw or ask in the same way.
#pragma once

#include <chrono>
#include <string>

#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/UIBase.h"

class CzamCharacter;
enum class BabyRewardType : int;

namespace color {
inline constexpr Color kDusk{69, 69, 96};
inline constexpr Color kNight{57, 57, 81};
inline constexpr Color kLetterInk{47, 56, 65};
inline constexpr Color kCatCaption{92, 32, 9};
}  // namespace color

inline constexpr float kBabyFigureScale = 2;

/// Figures for a panel. A child wears clothes from its last growing step on; a cat is null for an unknown id.
CzamCharacter* babyFigure(int sex, int growthStep, int animation);
CzamCharacter* petFigure(int coat, int animation);
CzamCharacter* catFigure(int npcId, int animation = 0);
/// Gives the figure back; null, and nothing added, without a parent or a figure.
CzamCharacter* addFigure(Node* parent, CzamCharacter* figure, Point position, float scale, int z = 0);

/// Passes a control through, so that it can be hidden or centred where it is made.
template <class Control>
Control* hidden(Control* control) {
    setShown(control, false);
    return control;
}
template <class Control>
Control* centred(Control* control) {
    ZamUtility::setCenterAnchorPoint(control);
    return control;
}

/// The point at those shares of a node's width and height; the origin for null.
Point pointOf(const Node* node, Point shares);
/// Swells and shrinks for ever.
Action pulse(float large, float small);
/// An action that calls the method after that time.
template <class Screen, class Owner>
Action after(float seconds, Screen* screen, void (Owner::*method)()) {
    return act::sequence({act::delay(seconds), act::call(screen, method)});
}

/// A span of time in its parts; a negative one is all zeros.
struct TimeLeft {
    explicit TimeLeft(long long totalSeconds);

    /// "01:02:05"; whole days are left out.
    std::string clock() const;
    /// Days, hours and minutes, or on the last day hours, minutes and seconds, in words.
    std::string inWords() const;

    int days, hours, minutes, seconds;
};

/// The small picture of what a grown child sends; null for a kind that has none.
const char* babyRewardIcon(BabyRewardType kind);
/// Empty for an unknown material.
std::string materialName(int id);
/// The farewell picture of a kind of child, downloaded on demand; null when the tables lack it.
Node* addFarewellPicture(Node* parent, int babyType, Point position, Point anchor);

/// Offers to top up gems. Yes closes the screen and opens the gem shop.
void offerGemsInsteadOf(ZamBaseLayer* screen, Callback no = {});
