/*
 * Announces a new level in two windows, one after the other. showLevelUp reads a set of bit flags,
 * builds the first window from the layout and icons they name, and refills the player's action
 * points. Its button replaces it with the new items' window, which collects the furniture and
 * licences of the level, waits for their pictures and then runs each list as its own endless loop
 * of pages. The loops are chains of actions that call back into the window, so they are stopped
 * before it leaves.
 */
#include "game/screens/shop/CPannelLevelUp.h"

#include <algorithm>
#include <array>

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupManager.h"

namespace {

constexpr const char* kPictures = "Image_UI_popup/phone/levelup/";
constexpr const char* kPinkButton = "Image_UI/phone/btn_pink.png";
constexpr float kStartScale = 0.4f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSwell = 3;
constexpr float kSettle = 0.84f;
constexpr int kDimming = 128;
constexpr Point kOneDigit{128, 145};
constexpr float kFirstDigitX = 100;
constexpr float kDigitStep = 55;
constexpr float kPlainDigitsY = 145;
constexpr float kItemDigitsY = 226;
constexpr float kItemRowY = 116;
// From the window's centre. The earlier screen's -188 and -182 put the first icon over the back's frame, outside
// the well that holds the row; the row starts a little further in.
constexpr float kItemRowLeft = -176;
constexpr float kExtensionLeft = -170;
constexpr float kItemStep = 64;
// x counts from the window's centre but y from the foot of the earlier screen, which is why only y
// gets kToWindow added.
constexpr Point kCaptionOffset{-108, 75};
constexpr TextStyle kCaptionText{10, color::kPlum};
constexpr TextStyle kButtonText{13, kWhite};
// The earlier screen's (128, 35) is left of the back's middle, on the frame of the larger back and under the
// smaller one: the button stands in the middle of the back's foot instead, this far above its lower edge.
constexpr float kButtonLift = 24;
// The layout is that of the earlier 480 x 320 screen, centred in the window.
constexpr Point kToWindow = Point{320, 180} - kOldScreenCentre;

// These bits share one int with the Layout values 1, 2 and 4, so a new flag must not reuse any of
// those. For example, 42 is 2 + 8 + 32: new items, with the employee and dressing room icons.
enum Flag { EmployeeIcon = 8, MannequinIcon = 16, DressRoomIcon = 32, HangerIcon = 128, ExtensionIcon = 256 };
constexpr std::array<std::pair<int, const char*>, 4> kItemIcons{{{EmployeeIcon, "icon_employee"},
                                                                 {MannequinIcon, "icon_mannequin"},
                                                                 {DressRoomIcon, "icon_dressroom"},
                                                                 {HangerIcon, "icon_hanger"}}};

// The new items' window.
constexpr const char* kWindowPictures = "Image_UI/phone/";
constexpr int kDimmingZ = 418;
constexpr float kCellStep = 72;
constexpr float kCellLeft = 53;
constexpr float kFurnitureRowY = 215;
constexpr float kLicenceRowY = 100;
constexpr float kWaitEach = 0.3f;
constexpr float kFade = 1.5f;
constexpr float kHold = 1;
constexpr Point kNewItemButton{159, 33};
constexpr std::array<int, 2> kMannequinPictures{2000, 2001};

ZamGameData& player() { return *ZamGameData::sharedData(); }

}  // namespace

int CPannelLevelUp::layoutOf(int flags) {
    // The order decides when several layout bits are set: 6 has both 2 and 4 and gives NewItems.
    // Flags with none of the three, such as 256, give 0.
    for (const int layout : {Plain, NewItems, Extension}) {
        if (flags & layout) return layout;
    }
    return 0;
}

std::vector<const char*> CPannelLevelUp::itemIconsOf(int flags) {
    std::vector<const char*> icons;
    // The order of kItemIcons is the order on screen, whatever the flags' values. ExtensionIcon is
    // not in the table because showLevelUp draws it itself, ahead of these.
    for (const auto& [flag, icon] : kItemIcons) {
        if (flags & flag) icons.push_back(icon);
    }
    return icons;
}

bool CPannelLevelUp::init(GameScene* scene) {
    ZamBaseLayer::init();
    // Taken before the alert below can change the state, then handed on to the second window.
    m_savedState = ZamUtility::getGamePopupState();
    // An operators' alert that waits for an answer keeps the popup state of a question.
    if (scene && scene->eventNotice().pending) {
        ZamUtility::setGamePopupState(scene->eventNotice().type == EventNotice::Type::Link
                                          ? GAME_POPUP_STATE::Confirm
                                          : GAME_POPUP_STATE::SystemMessage);
    }
    auto* dimming = make<ColorLayer>(Color{0, 0, 0, kDimming});
    addChild(dimming);
    startPolling();
    return true;
}

Sprite* CPannelLevelUp::addPicture(const std::string& name, Point position, Point anchor) {
    return addImage(this, kPictures + name, position, anchor, zorder::kPrompt);
}

void CPannelLevelUp::addDigits(float y) {
    const std::string digits = IntToStr(player().getM_level());
    // A single digit has its own place. Two digits stand at x 100 and 155, whose middle, 127.5, is
    // nearly that same place; a third would go on to the right at 210.
    if (digits.size() == 1) return void(addPicture(digits, Point{kOneDigit.x, y} + kToWindow));
    for (std::size_t i = 0; i < digits.size(); ++i)
        addPicture(std::string(1, digits[i]), Point{kFirstDigitX + kDigitStep * static_cast<float>(i), y} + kToWindow);
}

void CPannelLevelUp::addCaption(const char* text, Point position) {
    addLabel(this, text, kCaptionText, position, zorder::kPrompt);
}

void CPannelLevelUp::showLevelUp(int flags) {
    m_flags = flags;
    // Over the HUD, which its opener does not hide.
    if (Node* parent = getParent()) parent->reorderChild(this, zorder::kPrompt);
    const int layout = layoutOf(flags);
    const Point centre = ZamUtility::getPointCenterOfWindow();
    m_background = addPicture(layout == Plain ? "back_mini" : "back", centre);
    // The pop at the end multiplies this scale: 0.4 x 3 = 1.2, then 1.2 x 0.84 = 1.008, so the
    // back swells past its size and settles at about 1. Changing one of the three numbers changes
    // the final size.
    if (m_background) m_background->setScale(kStartScale);
    if (layout == Plain) {
        addDigits(kPlainDigitsY);
    } else if (layout == NewItems || layout == Extension) {
        addDigits(kItemDigitsY);
        // The extension picture belongs to its own layout, but flag 256 adds it to the new-items
        // layout too, as in 258 = 2 + 256.
        const bool extension = layout == Extension || (flags & ExtensionIcon);
        // x moves along the row as icons are added. With the centre at 320 the new-items row
        // starts at 144, so an extension icon there pushes the first item icon to 208.
        float x = centre.x + (layout == Extension ? kExtensionLeft : kItemRowLeft);
        if (extension) {
            addPicture("icon_extend", Point{x, kItemRowY + kToWindow.y});
            addCaption("擴張商店", Point{centre.x + kCaptionOffset.x, kCaptionOffset.y + kToWindow.y});
            x += kItemStep;
        }
        if (layout == NewItems) {
            for (const char* icon : itemIconsOf(flags)) {
                addPicture(icon, Point{x, kItemRowY + kToWindow.y});
                x += kItemStep;
            }
            // Both captions use the same spot, so the one for the extension takes the place of
            // this one.
            if (!extension)
                addCaption("可追加配置的道具目錄", Point{centre.x + kCaptionOffset.x, kCaptionOffset.y + kToWindow.y});
        }
    }
    m_ok = cUIButtonAction::createButton(kPinkButton, "確認", kButtonText.size, kButtonText.color);
    ZamUtility::setCenterAnchorPoint(m_ok);
    // The content size does not depend on the scale, so the small starting size does not shift the
    // button. A back 200 high puts it 76 below the centre: 100 down, 24 up. Without a back it
    // stands 24 above the centre.
    const float backHeight = m_background ? m_background->getContentSize().height : 0;
    m_ok->setPosition({centre.x, centre.y - backHeight / 2 + kButtonLift});
    m_ok->setCallback(this, &CPannelLevelUp::onBtnOK);
    addChild(m_ok, zorder::kPrompt);
    if (m_background)
        m_background->runAction(act::sequence({act::scaleBy(kPopSeconds, kSwell), act::scaleBy(kPopSeconds, kSettle)}));

    // From here on the call changes the game and not the window, so showLevelUp should run once
    // for each level reached.
    player().APCharge(APChargeType::Refill);
    GameScene* scene = ZamUtility::getGameScenePtr();
    // Decorating ends only if it is really under way; the last test also guards the pointer used
    // in the next line.
    if (scene && scene->getGameState() == GameState::Decorating && scene->getM_isInteriorMode() &&
        scene->getM_gameDeco())
        scene->getM_gameDeco()->exitDecoMode();
    ZamSendData::callOrderListR(0);
}

void CPannelLevelUp::onBtnOK() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    // Without a scene there is nowhere to put the second window, so this one stays open.
    if (!scene) return;
    auto* window = make<CLevelUpNewItem>(m_savedState);
    window->SpriteNewItem();
    scene->addChild(window, zorder::kPrompt);
    stopPolling();
    // Comes last, after the next window is in the scene, because this layer is on its way out from
    // here.
    leaveScreen();
}

// ---- The new items

namespace {

// The icons are drawn for a retina display, which this always is. The licence pictures fill their square, and at the
// furniture's size two of them would touch.
constexpr float kFurnitureIconScale = 1.2f;
constexpr float kLicenceIconScale = 1.0f;
constexpr float kPopOvershoot = 4.0f / 3;  // it pops to a third more than its size, then settles
constexpr float kIconPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

// The picture stays at no size until its page shows it.
DownloadedIcon::Dress unseen() {
    // Hidden by scale, not by opacity: startFirstPage scales the picture up from 0 and repeatPage
    // sets its size outright.
    return [](Sprite& picture) { picture.setScale(0); };
}

}  // namespace

// The other constructors end here. They differ only in folder, file name and final size.
CPannelLevelUpIcon::CPannelLevelUpIcon(std::string directory, std::string file, Point position, float settledScale)
    : DownloadedIcon(std::move(directory), std::move(file), position, unseen()), m_settledScale(settledScale) {}

// The licence pictures lie with the licence screen's.
CPannelLevelUpIcon::CPannelLevelUpIcon(const LicenseData& licence, Point position)
    : CPannelLevelUpIcon("/UI_Resources/Icon_License", format("Icon_%s.png", licence.ImageName), position,
                         kLicenceIconScale) {}

// This content keeps every furniture picture, the mannequins' too, with the other furniture icons.
CPannelLevelUpFIcon::CPannelLevelUpFIcon(const FurnitureData& furniture, Point position)
    : CPannelLevelUpIcon("/Icon_Resources/Icon_Furniture",
                         format(std::ranges::find(kMannequinPictures, furniture.ImgNum) != kMannequinPictures.end()
                                    ? "MannequinIcon%d.png"
                                    : "FurnitureIcon%d.png",
                                furniture.ImgNum),
                         position, kFurnitureIconScale) {}

std::pair<int, int> CLevelUpNewItem::pageRange(int page, int count) {
    // A list that fits on one page gives the same range for each page number; an empty one gives
    // {0, 0}.
    if (count <= kPageSize) return {0, count};
    // Rounds up: 10 icons make (10 + 3) / 4 = 3 pages. Page -1 then leads to {0, 4}, 0 to {4, 8},
    // 1 to {8, 10}, and 2 back to {0, 4}. The page must not be below -1, or the remainder turns
    // negative.
    const int pages = (count + kPageSize - 1) / kPageSize;
    const int next = (page + 1) % pages;
    return {next * kPageSize, std::min(count, (next + 1) * kPageSize)};
}

std::vector<const FurnitureData*> CLevelUpNewItem::newFurniture(int level) {
    std::vector<const FurnitureData*> furniture;
    // Only pieces of exactly this level count, so a player who gains several levels at once sees
    // those of the last. The pointers are the manager's entries; the window uses them without
    // owning them.
    for (const FurnitureData* piece : FurnituresManager::getInstance()->getList())
        if (piece->Level == level && piece->Block == 0) furniture.push_back(piece);
    return furniture;
}

CLevelUpNewItem::CLevelUpNewItem(GAME_POPUP_STATE savedState) : m_savedState(savedState) {
    const int level = player().getM_level();
    m_furniture = newFurniture(level);
    for (const LicenseData* licence : LicenseManager::getInstance()->getListByLevel(level))
        if (static_cast<int>(licence->IcType) == 0) m_licences.push_back(licence);
    // Has to follow the furniture search, as it chooses the smaller back and the title's height in
    // SpriteNewItem.
    m_licencesOnly = m_furniture.empty();
    startPolling();
}

void CLevelUpNewItem::SpriteNewItem() {
    const Point centre = ZamUtility::getPointCenterOfWindow();
    addImage(this, std::string(kWindowPictures) + "opacity50", centre, kAnchorCenter, kDimmingZ);
    // Added after the dimming at the same depth, so it is drawn over it and is this layer's last
    // child. SpriteNewItemIcon finds the window by that, so nothing else may be added to the layer
    // in between.
    Sprite* window = addImage(this, std::string(kWindowPictures) + (m_licencesOnly ? "popup_main_s" : "popup_main"),
                              centre, kAnchorCenter, kDimmingZ);
    if (!window) return;
    const TextStyle titleText{14, kWhite, kAnchorLeft};
    const TextStyle lineText{12, color::kPlum};
    const float middle = window->getContentSize().width / 2;
    setOnTitlePlate(addLabel(window, "新的道具", titleText, {8, m_licencesOnly ? 178.f : 293.f}),
                    "Image_UI_popup/phone/title_plate_coral");
    if (!m_licencesOnly) addLabel(window, "用新的家具佈置商店吧。", lineText, {middle, 270});
    addLabel(window, "可學習新的執照。", lineText, {middle, 155});
    m_ok = cUIButtonAction::createButton(kPinkButton, "確認", 13, kWhite);
    ZamUtility::setCenterAnchorPoint(m_ok);
    m_ok->setPosition(kNewItemButton);
    m_ok->setCallback(this, &CLevelUpNewItem::onBtn_ok);
    // The button is a child of the window, so kNewItemButton counts from the window's corner, not
    // the screen's.
    window->addChild(m_ok);
    SpriteNewItemIcon();
}

void CLevelUpNewItem::SpriteNewItemIcon() {
    Node* window = getChildren().empty() ? nullptr : getChildren().back();
    if (!window) return;
    const auto cellAt = [](int i, float y) {
        // Pages share the same four places, at x 53, 125, 197 and 269: icon 5 is the second of its
        // page and stands at 125. They do not clash because one page has faded out before the next
        // fades in.
        return Point{static_cast<float>(i % kPageSize) * kCellStep + kCellLeft, y};
    };
    // A cell shows its spinner until its picture is in.
    for (int i = 0; i < std::ssize(m_furniture); ++i) {
        auto* cell = make<CPannelLevelUpFIcon>(*m_furniture[i], cellAt(i, kFurnitureRowY));
        window->addChild(cell);
        m_furnitureIcons.cells.push_back(cell);
    }
    for (int i = 0; i < std::ssize(m_licences); ++i) {
        auto* cell = make<CPannelLevelUpIcon>(*m_licences[i], cellAt(i, kLicenceRowY));
        window->addChild(cell);
        m_licenceIcons.cells.push_back(cell);
    }
    // Waiting starts only when both lists are filled; an empty list counts as ready and would be
    // marked as started too early.
    schedule(&CLevelUpNewItem::waitForIcons);
}

void CLevelUpNewItem::waitForIcons(float) {
    bool waiting = false;
    // Each list starts by itself, so slow licence pictures do not hold back the furniture.
    for (IconList* list : {&m_furnitureIcons, &m_licenceIcons}) {
        if (list->started) continue;
        if (std::ranges::all_of(list->cells, &CPannelLevelUpIcon::isReady)) {
            startFirstPage(*list);
        } else {
            waiting = true;
        }
    }
    // Both lists are under way, so the check takes itself off the schedule.
    if (!waiting) unschedule(&CLevelUpNewItem::waitForIcons);
}

// The first icons pop up one after another as they fade in, stay, and fade out; the last one brings the next page.
void CLevelUpNewItem::startFirstPage(IconList& list) {
    // Set before the test for an empty list, so that such a list is done with as well and does not
    // keep waitForIcons running.
    list.started = true;
    if (list.cells.empty()) return;
    const auto [first, last] = pageRange(list.page, static_cast<int>(list.cells.size()));
    list.page = 0;
    // The callback carries no argument, so each list has its own method, chosen here by address.
    // The list passed in must therefore be the member itself and not a copy.
    const auto next =
        &list == &m_furnitureIcons ? &CLevelUpNewItem::FurnitureRepeatAction : &CLevelUpNewItem::LicenseRepeatAction;
    for (int i = first; i < last; ++i) {
        CPannelLevelUpIcon* cell = list.cells[i];
        Sprite* picture = cell->getIcon();
        if (!picture) continue;
        const float size = cell->settledScale();
        // Each icon starts 0.3 s after the one before. A furniture icon grows to 1.2 x 4/3 = 1.6
        // in 0.2 s and settles at 1.2 while the 1.5 s fade runs beside it. The fourth ends after
        // 0.9 + 1.5 + 1 + 1.5 = 4.9 s.
        std::vector<Action> steps{act::delay(kWaitEach * static_cast<float>(i - first)),
                                  act::spawn({act::sequence({act::scaleTo(kIconPopSeconds, size * kPopOvershoot),
                                                             act::scaleTo(kSettleSeconds, size)}),
                                              act::fadeIn(kFade)}),
                                  act::delay(kHold), act::fadeOut(kFade)};
        // The last icon started last and so ends last, when the others are gone. Given to each
        // icon, the callback would start the next page several times over.
        if (i == last - 1) steps.push_back(act::call(this, next));
        picture->runAction(act::sequence(std::move(steps)));
    }
}

void CLevelUpNewItem::FurnitureRepeatAction() { repeatPage(m_furnitureIcons, &CLevelUpNewItem::FurnitureRepeatAction); }

void CLevelUpNewItem::LicenseRepeatAction() { repeatPage(m_licenceIcons, &CLevelUpNewItem::LicenseRepeatAction); }

// The next page of four (or all of a short list) fades in together, stays and fades out; its last brings the next.
void CLevelUpNewItem::repeatPage(IconList& list, void (CLevelUpNewItem::*next)()) {
    const int count = static_cast<int>(list.cells.size());
    const auto [first, last] = pageRange(list.page, count);
    // list.page held the page just shown; now it takes the new one, 8 / 4 = 2 for the range {8,
    // 10}. The next call counts on from there.
    list.page = first / kPageSize;
    for (int i = first; i < last; ++i) {
        Sprite* picture = list.cells[i]->getIcon();
        if (!picture) continue;
        // Icons after the first page have had no pop and are still at scale 0, so without this
        // they would fade in unseen.
        picture->setScale(list.cells[i]->settledScale());
        std::vector<Action> steps{act::fadeIn(kFade), act::delay(kHold), act::fadeOut(kFade)};
        if (i == last - 1) steps.push_back(act::call(this, next));
        picture->runAction(act::sequence(std::move(steps)));
    }
}

void CLevelUpNewItem::onBtn_ok() {
    PopupManager::sharedManager()->popPopup();
    if (GameSceneUI* hud = gameHud()) hud->setMenuPressed(false);
    const int level = player().getM_level();
    // Levels up to 4 and even levels pass: 3 and 6 do, 5 and 7 do not.
    if (level <= 4 || level % 2 == 0) {
        restoreMainMenuTouches();
        player().checkDailyBonus();
    }
    unschedule(&CLevelUpNewItem::waitForIcons);
    // The page actions run on the pictures and call this window again and again, so they must end
    // before it leaves.
    for (IconList* list : {&m_furnitureIcons, &m_licenceIcons}) {
        for (CPannelLevelUpIcon* cell : list->cells) {
            // The button works before all the downloads are in, so a cell may not have a picture
            // yet.
            if (Sprite* picture = cell->getIcon()) picture->stopAllActions();
        }
    }
    stopPolling();
    leaveScreen();
}
