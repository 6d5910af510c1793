/*
 * Draws one picture box of an album page according to the picture's state. initDPBox stores the
 * picture and loads the layout, and createControl then shows the parts that fit the state. An
 * acquired picture gets its cut and labels at once, while one just acquired runs a timed reveal in
 * which the cut gives way to a cat, a turning light and finally the labels.
 */
#include "game/screens/legacy/cats/UIAlbumDP.h"

#include "game/character/CzamCharacter.h"

using enum AlbumPicture::State;

namespace {

// Indexed directly by the box index, which must therefore lie within 0 to 4.
constexpr Point kBoxPositions[] = {{120, 175}, {120, 23}, {296, 23}, {473, 23}, {473, 175}};
constexpr const char* kStageNames[] = {"嬰兒", "小孩", "青少年", "青年", "成貓"};

constexpr TextStyle kKeepText{11, color::kBrown};
constexpr TextStyle kLevelText{11, {109, 89, 89}};
constexpr TextStyle kDateText{11, color::kBrown, kAnchorBottom};
constexpr TextStyle kStageText{11, {86, 186, 180}, kAnchorBottom};
constexpr Point kButtonTextShift{0, -3};
constexpr Point kDatePosition{97, 9};
constexpr Point kStagePosition{36, 9};
constexpr Point kCutPosition{5, 25};
constexpr Point kCatPosition{32.5, 38.5};
constexpr float kCatScale = 1.5f;
constexpr Point kLightPosition{67, 63};
constexpr float kLightTurnSeconds = 2;
constexpr float kFullTurn = 360;
constexpr float kRevealStep = 0.5f;

}  // namespace

void UIAlbumDP::initDPBox(AlbumPicture picture, int index) {
    // The picture must be stored before load, because createControl reads its state and level
    // while the layout is built.
    m_picture = std::move(picture);
    setPosition(kBoxPositions[index]);
    load("CH_UI_Resources/Xml/album_list.xml");
    // This relies on the order of the enum: Locked and Available come before Acquired and stop
    // here, while JustAcquired comes after it and goes on.
    if (m_picture.state < Acquired) return;

    m_cut = make<DownloadedIcon>("/CH_UI_Resources/Image_Album_Cut", m_picture.cut, kCutPosition,
                                 [](Sprite& cut) { cut.setAnchorPoint(kAnchorBottomLeft); });
    addChild(m_cut);
    if (m_picture.state == Acquired) return showLabels();
    const Action pause = act::delay(kRevealStep);
    // With a pause of 0.5 seconds before each step, the cat appears after about 0.5 seconds, the
    // light after 1 and the labels after 1.5.
    runAction(act::sequence({pause, act::call(this, &UIAlbumDP::showCat), pause, act::call(this, &UIAlbumDP::showLight),
                             pause, act::call(this, &UIAlbumDP::showLabels)}));
}

void UIAlbumDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const AlbumPicture::State state = m_picture.state;
    if (id == "sp_question") setShown(addSprite(*resource), state == Available);
    if (id == "sp_lock") setShown(addSprite(*resource), state == Locked);
    if (id == "sp_new") setShown(addSprite(*resource, zorder::kLabel), state == JustAcquired);
    // Hidden in every state at first; only showCat reveals it, as part of the reveal.
    if (id == "bg_ani") setShown(m_catBack = addSprite(*resource), false);
    // The button is created and kept in m_keep whatever the state, and only its visibility depends
    // on it. A non-null getKeepButton therefore does not mean that the picture is available.
    if (id == "btn_normal") setShown(m_keep = addCommandButton(*resource, "飼う", kKeepText), state == Available);
    if (id == "btn_uable") {
        setShown(addCommandButton(*resource, format("%d레벨 이상", m_picture.level), kLevelText), state == Locked);
    }
}

cUIButtonAction* UIAlbumDP::addCommandButton(const UIResource& resource, const std::string& text,
                                             const TextStyle& style) {
    cUIButtonAction* button = addButton(resource, text, style, &UIAlbumDP::onCallFn);
    if (button) button->setLabelPosition(button->getContentSize().center() + kButtonTextShift);
    return button;
}

void UIAlbumDP::showCat() {
    // The cut is removed first, as the cat takes its place in the box.
    discard(m_cut);
    setShown(m_catBack, true);
    CzamCharacter* cat = CzamCharacter::figure(0, {});
    cat->setPosition(kCatPosition);
    cat->setScale(kCatScale);
    addChild(cat);
}

void UIAlbumDP::showLight() {
    Sprite* light = addImage(this, "CH_UI_Resources/Image_Common/levelup_bg_effect_light-hd.png", kLightPosition,
                             kAnchorCenter, -1);
    // One full turn takes two seconds and repeats for as long as the light exists.
    if (light) light->runAction(act::forever(act::rotateBy(kLightTurnSeconds, kFullTurn)));
}

void UIAlbumDP::showLabels() {
    // Cuts the six digits into pairs: index 0 starts at offset 0, index 1 at 2 and index 2 at 4.
    // The first pair gets the century 20 in front.
    const auto field = [&](int index) { return spliteStr(m_picture.date, 2 * index, 2); };
    addLabel(this, format("20%s.%s.%s", field(0), field(1), field(2)), kDateText, kDatePosition);
    // Stages count from 1 and the names from 0, so stage 3 shows the name at index 2. Stage 0 or
    // one past the table gets no label.
    if (m_picture.stage >= 1 && m_picture.stage <= std::ssize(kStageNames)) {
        addLabel(this, kStageNames[m_picture.stage - 1], kStageText, kStagePosition);
    }
}
