// The game's font and colours, and one-line ways to put a label or a picture on any node.
#pragma once

#include "game/core/Engine.h"
#include "game/core/cZamIcon.h"
#include "game/core/cZamSprite.h"

#include <initializer_list>
#include <string>

inline constexpr const char* kGameFont = "NanumGothicExtraBold.ttf";

/// The older popups measure from the centre of the 480 x 320 screen that they were laid out on.
inline constexpr Point kOldScreenCentre{240, 160};

/// The text colours that many screens share.
namespace color {
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kDarkBrown{64, 44, 13};
inline constexpr Color kBrown{86, 64, 43};
inline constexpr Color kWalnut{101, 70, 35};
inline constexpr Color kChestnut{107, 61, 33};
inline constexpr Color kCaramel{149, 81, 44};
inline constexpr Color kRosewood{120, 70, 68};
inline constexpr Color kPlum{119, 57, 72};
inline constexpr Color kSlate{76, 76, 95};
inline constexpr Color kYesCaption{97, 74, 44};
inline constexpr Color kNoCaption{8, 74, 101};
}  // namespace color

/// `{12, kWhite}`, `{12, kWhite, kAnchorLeft}`, or with a box in which the text wraps: `{.size = 12, .box = {90, 30}}`.
struct TextStyle {
    float size = 10;
    Color color = kWhite;
    Point anchor = kAnchorCenter;
    Size box = {};
    Align align = Align::Center;
};

/// A label in the game's font. Bright yellow letters get a walnut edge, without which they hardly read on a board.
Label* makeLabel(const std::string& text, const TextStyle& style, Point position = {});
/// These give null, and add nothing, when the parent is null or the picture is missing.
Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, Point position, int z = 0);
cZamSprite* addImage(Node* parent, const std::string& file, Point position, Point anchor = kAnchorCenter, int z = 0);

/// The picture of a piece of furniture by its image number, downloaded on demand.
DownloadedIcon* addFurnitureIcon(Node* parent, int imageNumber, Point position, DownloadedIcon::Dress dress = {});
DownloadedIcon* addFurnitureIcon(Node* parent, int imageNumber, Point position, float scale);

/// The notice windows' board under white lettering, laid as the least of a few heights that holds what stands in the
/// window (its visible children but the parts of its `frame`) with a margin round it, kept between the window's
/// buttons and its title. Drawn on `background`, under all else; null when nothing stands there.
/// The window's foot then rises under the board and its head comes down over it, by steps of the heights of its
/// pictures ("UI_Resources/Image_PopUp/clever_window[_large]_HEIGHT"), with the parts of the frame that stand on the
/// foot (the buttons) or hang from the head (the title, a close button), so that no empty band lies round the board;
/// the window moves to stay centred where it was. Laying again, after more was added, starts from the window as it
/// was laid last.
enum class NoticeBoards { Normal, Large };
cZamSprite* layNoticeBoard(Node& window, cZamSprite& background, std::initializer_list<Node*> frame, NoticeBoards size);

/// Gives a window's title lettering an edge of `edge` all round, as the drawn titles have, so that a thin white title
/// reads as the window's name on its band. The edge follows the text as it changes.
void edgeLetters(Label* title, Color edge = color::kWalnut);

/// Sets a title that stands at the left of a window's band on a plate of a deeper shade of the band, so that it reads
/// as the window's name tag rather than as loose letters. The title keeps its place; the plate, stretched to it, lies
/// under it. `plate` is one of "Image_UI_popup/phone/title_plate_{purple,pink,coral}".
cZamSprite* setOnTitlePlate(Label* title, const std::string& plate);

/// A sprite that plays a strip of frames for ever; null when the picture is missing.
Sprite* makeLoopingStrip(const std::string& file, int frameCount, float secondsPerFrame = 0.1f);

/// For controls that a script may lack: each does nothing with null.
void setShown(Node* node, bool visible);
void setText(Label* label, const std::string& text);
void fadeInFromClear(Node* node, float seconds);
/// Scales a label or a picture down, if need be, so that it is no wider than that.
void shrinkToWidth(Node* node, float width);
/// Takes a node off its parent and forgets it.
template <class Pointer>
void discard(Pointer& node) {
    if (Node* leaving = node) {
        const Ref<Node> alive(leaving);
        node = nullptr;
        leaving->removeFromParent();
    }
}
