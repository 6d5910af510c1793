/*
 * Counts down the seconds until a piece of furniture is delivered and lets the player finish it
 * early. The constructor works out m_secondsLeft, loads the layout and only then starts the timer,
 * because the timer writes to the label that load creates. After that timeTick lowers the count
 * once a second and showTime redraws the text and the gauge from it. Only the furniture's id is
 * kept, and the methods that need the object look it up again, so each copes with its being gone.
 */
#include "game/screens/legacy/panels/PopupFurnitureTask.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/scene/GameScene.h"
#include "game/screens/quest/PopupTaskNotice.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr long long kSecondsAnHour = 3600;
constexpr long long kSecondsAMinute = 60;
constexpr long long kHoursADay = 24;
constexpr long long kMinutesAnHour = 60;
// The finish-now confirmation of the time asked for its kind of payment here.
constexpr int kFinishKind = 1;

constexpr Color kBrownInk = color::kBrown;
constexpr Color kTitleInk{189, 81, 81};
constexpr TextStyle kButtonText{10, kBrownInk};
constexpr TextStyle kTimeText{9};
constexpr Point kButtonTextShift{5, 3};
constexpr Point kTimePosition{110, 59};
constexpr Point kTitleDesign{156, 346};
constexpr Point kNameDesign{156, 136};
constexpr float kTitleSize = 11;
constexpr float kNameSize = 10;
constexpr float kIconScale = 1.3f;
constexpr float kIconRise = 20;
constexpr int kCloseTouchSize = 30;

// Null both for an unknown id and for furniture of another class, so callers have to test the
// result.
FurnitureFunc* functional(int id) { return dynamic_cast<FurnitureFunc*>(CFurnitureMng::sharedMng()->getFurniture(id)); }

// A field is below 60, and "%d" takes an int.
std::string twoDigits(long long value) {
    const int field = static_cast<int>(value);
    return field < 10 ? format("0%d", field) : format("%d", field);
}

}  // namespace

// 3725 seconds give 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05". The value must not be
// negative, as the minus sign would end up inside a field; showTime sees to that.
std::string PopupFurnitureTask::countdownText(long long seconds) {
    return format("%s:%s:%s", twoDigits(seconds / kSecondsAnHour % kHoursADay),
                  twoDigits(seconds / kSecondsAMinute % kMinutesAnHour), twoDigits(seconds % kSecondsAMinute));
}

// If the furniture is not found, m_secondsLeft stays 0, so the popup shows 00:00:00 and turns to
// the finished text on the first tick.
PopupFurnitureTask::PopupFurnitureTask(int, int furnitureId) : m_furnitureId(furnitureId) {
    m_winSize = kWindowSize;
    if (const Furniture* furniture = CFurnitureMng::sharedMng()->getFurniture(furnitureId)) {
        // The completion time is looked up by the tile the furniture stands on, not by its id.
        const std::optional<std::string> complete =
            CFurnitureMng::sharedMng()->getCompleteTime(furniture->getTilePos());
        m_secondsLeft = ZamUtility::calcTotalSec(complete.value_or("0")) - ZamUtility::getCurrentTimeSecond();
        // showTime only tests whether this is zero; its size has no effect.
        m_gaugeFlag = static_cast<long long>(furnitureId) * 60;
    }
    takePanelTouches();
    loadCentered("CH_UI_Resources/Xml/FurnitureTask.xml");
    SprietTime();
}

PopupFurnitureTask::~PopupFurnitureTask() { unschedule(&PopupFurnitureTask::timeTick); }

void PopupFurnitureTask::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sub_pop") m_subPop = addSprite(*resource);
    if (id == "buyYes") {
        m_buyYes = addButton(*resource, "今すぐクリア", kButtonText, &PopupFurnitureTask::onBuyYes);
        m_buyYes->setLabelPosition(m_buyYes->getContentSize().center() + kButtonTextShift);
    }
    if (id == "close") {
        m_close = addButton(*resource, &PopupFurnitureTask::onClose);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
    // These three are only created here; load adds them to the popup, so that their order does not
    // depend on the order in the layout.
    if (id == "gage_gift") m_gauge = uiutil::SpriteZamWithResource(resource);
    if (id == "gage_gift_back") m_gaugeBack = uiutil::SpriteZamWithResource(resource);
    if (id == "icon_gift") m_giftIcon = uiutil::SpriteZamWithResource(resource);
}

bool PopupFurnitureTask::load(const std::string& path) {
    // Must come first, as it reads the layout and has createControl make the parts used below.
    if (!UIBase::load(path)) return false;
    m_timeLabel = makeLabel("", kTimeText, kTimePosition);
    createDefaultTTF("家具の配送中", kTitleDesign, kTitleSize, kTitleInk);
    // The back goes in before the gauge, so that the gauge is drawn over it. A part missing from
    // the layout is skipped.
    for (Node* part : {static_cast<Node*>(m_gaugeBack), static_cast<Node*>(m_gauge), static_cast<Node*>(m_giftIcon)}) {
        if (part) addChild(part);
    }
    addChild(m_timeLabel, zorder::kIcon);
    const Furniture* furniture = CFurnitureMng::sharedMng()->getFurniture(m_furnitureId);
    // Without the furniture the type is 0, and without a data row the type itself serves as the
    // picture number and the name stays empty.
    const int type = furniture ? furniture->getType() : 0;
    const FurnitureData* data = FurnituresManager::getInstance()->getItemByID(type);
    m_iconName = format("FurnitureIcon%d.png", data ? data->ImgNum : type);
    initIcon();
    createDefaultTTF(format("%s", data ? data->Name : std::string()), kNameDesign, kNameSize, kBrownInk);
    return true;
}

// Centres the icon across the inner window and lifts it 20 points above the middle: a window of
// 200 by 100 puts it at 100, 70. Without that window the popup's own size is used.
void PopupFurnitureTask::initIcon() {
    const Furniture* furniture = CFurnitureMng::sharedMng()->getFurniture(m_furnitureId);
    const FurnitureData* data =
        furniture ? FurnituresManager::getInstance()->getItemByID(furniture->getType()) : nullptr;
    if (!data) return;
    const Size back = m_subPop ? m_subPop->getContentSize() : getContentSize();
    m_icon = addFurnitureIcon(this, data->ImgNum, {back.width / 2, back.height / 2 + kIconRise}, kIconScale);
    if (m_icon) reorderChild(m_icon, zorder::kIcon);
}

void PopupFurnitureTask::loopCheckTouched(float) { pollButtonsIn(State::Confirm, {m_buyYes, m_close}); }

// Draws once straight away, so the label is not blank for the first second. A delivery already
// past its time starts no timer.
void PopupFurnitureTask::SprietTime() {
    showTime();
    if (m_secondsLeft >= 0) schedule(&PopupFurnitureTask::timeTick, 1.0f);
}

void PopupFurnitureTask::timeTick(float) {
    --m_secondsLeft;
    showTime();
    // The count runs on to -1: 0 still shows as 00:00:00 for a second, and the next tick brings
    // the finished text and ends the timer.
    if (m_secondsLeft < 0) unschedule(&PopupFurnitureTask::timeTick);
}

// The gauge shrinks with the time left: 150 of 600 seconds is 0.25, which on a back 200 wide shows
// 50 of the gauge. A whole time of 0 gives 0 and avoids the division.
void PopupFurnitureTask::showTime() {
    const FurnitureFunc* furniture = functional(m_furnitureId);
    const long long whole = furniture ? furniture->getTimeForDB() : 0;
    const float fraction =
        m_gaugeFlag != 0 && whole > 0 ? static_cast<float>(m_secondsLeft) / static_cast<float>(whole) : 0.0f;
    if (m_gauge && m_gaugeBack && fraction > 0) {
        const Size back = m_gaugeBack->getContentSize();
        const Size own = m_gauge->getTexture()->getContentSize();
        // Capped at the texture's own width, so the rectangle does not reach past the picture when
        // the back is wider or more time is left than the whole.
        m_gauge->setTextureRect({0, 0, std::min(own.width, fraction * back.width), own.height});
    }
    if (m_secondsLeft < 0) {
        m_timeText = "配送完成";
        discard(m_gauge);
    } else {
        m_timeText = countdownText(m_secondsLeft);
    }
    setText(m_timeLabel, m_timeText);
}

void PopupFurnitureTask::closePopup() {
    // Stops the timer first, so no tick reaches a popup that is closing.
    unschedule(&PopupFurnitureTask::timeTick);
    closeTo(State::Play);
}

void PopupFurnitureTask::onBuyNo() { closePopup(); }

void PopupFurnitureTask::onBuyYes() {
    closePopup();
    const Furniture* furniture = CFurnitureMng::sharedMng()->getFurniture(m_furnitureId);
    if (!furniture) return;
    const FurnitureDbRow* row = nullptr;
    // The database row is found by its tile, and the first match wins. Its key, not m_furnitureId,
    // is what the calls below need.
    for (const FurnitureDbRow& candidate : CFurnitureMng::sharedMng()->getFuncDbList()) {
        if (candidate.tile() == furniture->getTilePos()) {
            row = &candidate;
            break;
        }
    }
    if (!row) return;
    // With no full second left the installation is completed directly; from 1 second on the notice
    // opens instead.
    if (m_secondsLeft < 1) return CFurnitureMng::sharedMng()->setBoxInstallComplete(row->key());
    openScreen<PopupTaskNotice>(State::TaskPopup, zorder::kPopup, Entrance::PopIn, row->key(), kFinishKind, true);
}

void PopupFurnitureTask::onCashChargeYes() {
    onBuyNo();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartAddCashGold(tCashShop::Gems);
}
