/*
 * Shows the attendance calendar: pictures and buttons come from a layout, the words are added in
 * code, and the player's running count decides which days are marked. The constructor builds all
 * this in a fixed order and then starts polling. One button opens a confirming popup that is
 * handed the count; the other closes the calendar and returns the game to play.
 */
#include "game/screens/legacy/small/PopupDailyBonus.h"

#include "game/core/ZamSoundManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/ui/PopupXmlTwoButton.h"

namespace {

constexpr TextStyle kButtonText{10, color::kDarkBrown};
constexpr Color kGoldInk{213, 188, 124};

// On the design canvas.
constexpr Point kTitlePosition{32, 342};
constexpr Point kMessagePosition{120, 127};
// Its right edge, just before the count, which would otherwise stand inside the words.
constexpr Point kStreakPosition{575, 340};
constexpr Point kCountPosition{585, 338};

}  // namespace

PopupDailyBonus::PopupDailyBonus() {
    init();
    // Must stand after init, which zeroes the count, and before load, which prints it in a label.
    m_count = ZamGameData::sharedData()->getM_nDailyBonusCombo();
    takePanelTouches();
    load("UI_Resources/dailybonus.xml");
    setPositionCenter();
    // Comes after setPositionCenter, because the shade is placed from the panel's own position.
    Create_BG_Shadow();
    setViewCount(m_count);
    startPolling();
}

void PopupDailyBonus::init() {
    m_ok = m_later = nullptr;
    m_mainBack = m_dayBack = nullptr;
    m_days.fill(nullptr);
    m_lights.fill(nullptr);
    m_count = 0;
}

void PopupDailyBonus::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_ok") m_ok = addButton(*resource, "오늘 받기", kButtonText, &PopupDailyBonus::onBuyYes);
    if (id == "btn_close") m_later = addButton(*resource, "다음에 받기", kButtonText, &PopupDailyBonus::onClose);
    if (id == "sp_main_bg") m_mainBack = addSprite(*resource);
    if (id == "sp_day_bg") m_dayBack = addSprite(*resource);
    // An index outside 0 to 6 is dropped, so extra pictures in a layout cannot write past the
    // arrays.
    if (const int day = resource->indexIn("sp_day%d"); day >= 0 && day < kDays) m_days[day] = addSprite(*resource);
    if (const int day = resource->indexIn("sp_day_light%d"); day >= 0 && day < kDays)
        m_lights[day] = addSprite(*resource);
}

bool PopupDailyBonus::load(const std::string& path) {
    const bool loaded = UIBase::load(path);
    // The count is printed once, here. A later setViewCount changes the marks but not this number.
    m_labels = {
        createDefaultTTF("Daily Bonus", {150, 15}, Align::Left, kTitlePosition, 13, kWhite),
        createDefaultTTF("每日登入遊戲的話，可獲得更好的道具。", {250, 12}, Align::Center, kMessagePosition, 10,
                         color::kWalnut),
        createDefaultTTF("連續登入確認！", {100, 11}, Align::Right, kStreakPosition, 9, kGoldInk),
        createDefaultTTF(format("%d", m_count), {16, 16}, Align::Center, kCountPosition, 14, kGoldInk),
    };
    return loaded;
}

// Dims all that lies behind the calendar.
void PopupDailyBonus::Create_BG_Shadow() { m_shade = hand_built::addShade(this, getPosition()); }

// Days count from 0. With a count of 3, days 0, 1 and 2 are shown and 3 to 6 hidden; with 0, 7 or
// 12 withinWeek is false and all seven are shown.
bool PopupDailyBonus::isDayShown(int day, int count) {
    const bool withinWeek = count >= 1 && count < kDays;
    return !withinWeek || day < count;
}

void PopupDailyBonus::setViewCount(int count) {
    for (int day = 0; day < kDays; ++day) {
        setShown(m_days[day], isDayShown(day, count));
        setShown(m_lights[day], isDayShown(day, count));
    }
}

void PopupDailyBonus::loopCheckTouched(float) { pollButtonsIn(GAME_POPUP_STATE::DailyReward, {m_ok, m_later}); }

void PopupDailyBonus::onBuyYes() {
    // The calendar is not closed here: the question opens in the Confirm state, while the
    // calendar's own buttons are polled for DailyReward.
    openScreen<PopupXmlTwoButton>(GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn,
                                  tPopXmlTwoBtn::DailyReward, m_count);
}

void PopupDailyBonus::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    restoreMainMenuTouches();
    closeTo(GAME_POPUP_STATE::Play);
    playEffect(Sound::MysteryShop);
}
