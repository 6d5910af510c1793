/*
 * Builds the reward window on top of a dimmed screen with a burst effect, then fills in two lines
 * of text and, where the kind allows it, a picture. The kind steers the whole layout: a whole box
 * has centred text, while the other kinds leave room for a picture at the left. Furniture gets its
 * picture later through setFurNum, and the rest get theirs in the constructor. Leaving goes back
 * to the box's contents, whose list is then rebuilt.
 */
#include "game/screens/shop/PopupGainMysteryBox.h"

#include "game/screens/shop/GameSceneMysteryBoxItem.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/CPopupEffectSprite.h"

namespace {

constexpr Point kCentre{136, 93};
constexpr Color kShadeColor{51, 50, 46};
constexpr int kShadeOpacity = 128;
constexpr Point kPicturePosition{55, 115};
constexpr Point kFigurePosition{35, 77.5f};
constexpr Point kNotePosition{74, 4.5f};
// Middle of the text when a picture stands at its left; a whole box uses kCentre.x instead.
constexpr float kBesidePicture = 154.5f;
constexpr float kFirstLineHeight = 111.5f;
constexpr float kSecondLineHeight = 95.5f;

}  // namespace

PopupGainMysteryBox::PopupGainMysteryBox(const std::string& text, std::string icon, MysteryPrize kind)
    : m_icon(std::move(icon)), m_kind(kind) {
    playEffect(Sound::Tap);
    takePanelTouches();
    // Added before the layout and the texts, so that they are drawn over the shade.
    addBackdrop();
    loadCentered("UI_Resources/Xml/mbox_pop.xml");
    initMent(text);

    // Neither furniture kind draws anything here, since the piece's number is not known until
    // setFurNum. For a clerk, m_icon holds an id and not a path, so it must not reach addImage.
    const bool isFurniture = kind == MysteryPrize::Furniture || kind == MysteryPrize::FurnitureByImage;
    if (kind == MysteryPrize::Clerk)
        addClerkFigure(this, leadingInt(m_icon), kFigurePosition);
    else if (!isFurniture && !m_icon.empty())
        addImage(this, m_icon, kPicturePosition);
}

void PopupGainMysteryBox::addBackdrop() {
    auto* shade = make<Sprite>(nullptr, Rect({}, ZamUtility::getScreenSize()));
    shade->setColor(kShadeColor);
    shade->setOpacity(kShadeOpacity);
    shade->setPosition(kCentre);
    addChild(shade);

    auto* burst = make<CPopupEffectSprite>();
    burst->CreateBgSprite();
    // The burst is placed by its offset from the window's centre, whereas the shade takes kCentre
    // itself.
    burst->setPosition(kCentre - ZamUtility::getPointCenterOfWindow());
    addChild(burst);
}

void PopupGainMysteryBox::createControl(UIResource* resource) {
    if (resource->id == "btn_ok") m_ok = addButton(*resource, &PopupGainMysteryBox::onBtnOK);
    // Moves the note by as much as initMent moves the text. For a whole box that is 136 - 154.5 =
    // -18.5, which puts the note at x 55.5 instead of 74.
    const Point shift{m_kind == MysteryPrize::WholeBox ? kCentre.x - kBesidePicture : 0, 0};
    if (resource->id == "sp_text") addLabel(addSprite(*resource), "請至倉庫確認", standing(9), kNotePosition + shift);
}

void PopupGainMysteryBox::initMent(const std::string& text) {
    const bool wholeBox = m_kind == MysteryPrize::WholeBox;
    const float x = wholeBox ? kCentre.x : kBesidePicture;
    addLabel(this, text, standing(10), {x, kFirstLineHeight});
    addLabel(this, wholeBox ? "已全數獲得!" : "已收到", standing(10), {x, kSecondLineHeight});
}

void PopupGainMysteryBox::setFurNum(int number) { addLiveFurnitureIcon(this, m_icon, number, kPicturePosition); }

void PopupGainMysteryBox::onBtnOK() {
    // The window closes first, and the contents are refreshed only if their screen is found below.
    BackToGamePlay();
    if (auto* contents = ZamUtility::findScreen<GameSceneMysteryBoxItem>(GAME_POPUP_STATE::MysteryBoxContents))
        contents->resetFurnitureDPList();
}

void PopupGainMysteryBox::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    closeTo(GAME_POPUP_STATE::MysteryBoxContents);
    playEffect(Sound::Close);
}
