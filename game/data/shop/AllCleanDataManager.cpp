/*
 * Runs the countdown of the cleaning service through the states NotAsked, Asked, Counting and
 * Ended. The first update sends the request, CheckRestTimeDate starts the count, and later updates
 * refresh the time left until it reaches 0.
 */
#include "game/data/shop/AllCleanDataManager.h"

#include <chrono>

#include "game/core/ZamUtility.h"
#include "game/data/Columns.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/social/UIFriendShop.h"

const Columns<AllCleanData> kColumns{
    {"no", &AllCleanData::number},   {"costtype", &AllCleanData::costType}, {"cost", &AllCleanData::cost},
    {"Time", &AllCleanData::time},   {"name", &AllCleanData::name},         {"UI_Time", &AllCleanData::uiTime},
    {"Image", &AllCleanData::image},
};

AllCleanDataManager::AllCleanDataManager() : Catalogue(readRecords(Table::AllCleanItem, kColumns)) {}

std::int64_t AllCleanDataManager::getLeftTime() const {
    return getRestTimeDate().empty() ? 0 : ZamUtility::calcRemainTimeForSec(getRestTimeDate());
}

void AllCleanDataManager::setLeftTimeBackSide() {
    // An end date in the past counts as 0. Ended then stops the updates, which work only while
    // Counting.
    m_secondsLeft = std::max<std::int64_t>(0, getLeftTime());
    if (m_secondsLeft == 0) m_state = State::Ended;
}

void AllCleanDataManager::setLeftTime() {
    setLeftTimeBackSide();
    auto* screen = ZamUtility::findScreen<UIFriendShop>(GAME_POPUP_STATE::Visiting);
    if (!screen) return;
    // Empty texts are passed at the end instead of three zeros.
    if (m_secondsLeft == 0) return screen->updateAutoTrashInfo({}, {}, {});

    const std::chrono::seconds left(m_secondsLeft);
    const auto days = std::chrono::floor<std::chrono::days>(left);
    // The days are taken off first so that the hours stay below 24: 93784 seconds give 1 day, 2
    // hours and 3 minutes, and the 4 seconds left over are not shown.
    const std::chrono::hh_mm_ss rest(left - days);
    screen->updateAutoTrashInfo(std::to_string(days.count()), std::to_string(rest.hours().count()),
                                std::to_string(rest.minutes().count()));
}

void AllCleanDataManager::UpdateAutoTrash() {
    askEndDateOnce();
    if (m_state == State::Counting) setLeftTime();
}

void AllCleanDataManager::UpdateAutoTrashBackSide() {
    askEndDateOnce();
    if (m_state == State::Counting) setLeftTimeBackSide();
}

void AllCleanDataManager::askEndDateOnce() {
    if (m_state != State::NotAsked) return;
    // The state changes before the request goes out, so the next update does not send another one.
    m_state = State::Asked;
    ZamSendDataUser::callGetAutoTrashInfo();
}

void AllCleanDataManager::CheckRestTimeDate() {
    if (m_state != State::Asked) return;
    m_state = State::Counting;
    // Shows the time at once instead of waiting for the next update; with an empty date this goes
    // straight to Ended.
    setLeftTime();
}

// Back in NotAsked, the next update asks the server again.
void AllCleanDataManager::forgetService() {
    setRestTimeDate({});
    m_state = State::NotAsked;
    m_secondsLeft = 0;
}
