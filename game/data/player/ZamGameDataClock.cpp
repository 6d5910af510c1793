// The player record over time: the server clock, the daily checks and the action points.
#include "game/data/player/ZamGameData.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "game/core/ZamUtility.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/quest/QuestBook.h"
#include "game/net/ZamSendData.h"
#include "game/net/requests/ZamSendDataQuest.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/shop/PopupFirstBuyEvent.h"
#include "game/screens/shop/PopupMonthlyCashBuy.h"

namespace {

constexpr float kNotTicking = -1;  // the frame in which the clock starts is not counted
constexpr int kSecondsBetweenSyncs = 3000;
constexpr int kMillisPerSecond = 1000;
constexpr int kDaysPerWeek = 7;

// Reads two digits each for year, month and day, so 250314 becomes 14 March 2025; whatever follows
// the sixth digit is ignored.
int dayNumber(std::string_view date) {
    constexpr int kCentury = 2000;
    constexpr std::size_t kDigits = 2;
    const auto field = [date](std::size_t index) { return leadingInt(spliteStr(date, index * kDigits, kDigits)); };
    return ZamGameData::total_days(kCentury + field(0), field(1), field(2));
}

}  // namespace

void ZamGameData::MakeTotalSec() {
    m_serverTotalSec = ZamUtility::calcTotalSec(m_serverDate);
    m_tickAccum = kNotTicking;
    m_secSinceSync = 0;
    initM_care_pop_time();
    initM_commune_pop_time();
}

void ZamGameData::CreateGameTimer() {
    // The flag belongs to the record, so repeated calls schedule one timer, while a new record can
    // schedule its own.
    if (!std::exchange(m_bGameTimerStarted, true)) scheduler().schedule(this, &ZamGameData::UpdateServerSec);
}

void ZamGameData::UpdateServerSec(float dt) {
    // The exact comparison works because the marker is stored unchanged, and counting never takes
    // the sum below 0.
    if (m_tickAccum == kNotTicking) {
        m_tickAccum = 0;
        return;
    }
    m_tickAccum += dt;
    if (m_tickAccum < 1) return;

    // One call counts one second at most and keeps the rest: a frame of 3.5 seconds leaves 2.5,
    // which the following frames work off.
    m_tickAccum -= 1;
    ++m_serverTotalSec;
    ++m_pendingSecTicks;
    if (++m_secSinceSync > kSecondsBetweenSyncs) {
        m_secSinceSync = 0;
        ZamSendDataUser::callGetServerTime();
    }
}

void ZamGameData::CreateMentTimer() {
    m_mentElapsed = 0;
    m_mentInterval = static_cast<int>(ZamRuleData::sharedData()->Service_ment / kMillisPerSecond);
    m_bMentTimer = true;
}

// Day 1, the first of January of year 1, was a Monday.
int ZamGameData::get_DayOfWeek() { return dayNumber(sharedData()->m_sYYMMDD) % kDaysPerWeek + 1; }

// Counts 1 January of year 1 as day 1. The month is added to January and the day to the first of
// that month, so values out of range roll over: 32 January equals 1 February.
int ZamGameData::total_days(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days firstOfMonth{std::chrono::year(year) / January / 1 + months(month - 1)};
    const sys_days firstEver{std::chrono::year(1) / January / 1};
    return static_cast<int>((firstOfMonth - firstEver).count()) + day;
}

int ZamGameData::getDateDiff(const std::string& from, const std::string& to) { return dayNumber(to) - dayNumber(from); }

void ZamGameData::checkDailyBonus() {
    if (QuestBook::getInstance()->IsOnTutorial() || m_place != Place::Home) return;
    // The new day's reward goes before the offers, so no offer opens in the same call.
    if (m_bNewDay) return ZamSendDataQuest::callGameJoinDays(1);
    // Past the last step the monthly card is not offered either.
    if (getm_firstpayStep() > kLastFirstPayStep) return;
    if (!PopupFirstBuyEvent::showIfDue() && getm_iMonthlyRemain() == 0)
        showOffer(PopupMonthlyCashBuy::create(false), GAME_POPUP_STATE::MonthlyCard);
}

void ZamGameData::updateIsShowCashBack() {
    constexpr int kFirstSixDigitDay = 100000;
    const ZamRuleData& rules = *ZamRuleData::sharedData();
    // The dates are numbers in YYMMDD form, and fewer than six digits would make a malformed time
    // below, so such values switch the offer off. The end day counts up to 23:59:59.
    setIsShowCashback(std::min(rules.cash_sale_start, rules.cash_sale_end) >= kFirstSixDigitDay &&
                      ZamUtility::calcRemainTime(MakeStr("%d000000", rules.cash_sale_start)) < 0 &&
                      ZamUtility::calcRemainTime(MakeStr("%d235959", rules.cash_sale_end)) > 0);
}

void ZamGameData::addAP() {
    if (m_AP >= m_APlimit) {
        // The record starts with 100 points and a limit of 1; without this test those points would
        // be cut to 1 before a real limit is set.
        if (m_APlimit > 1) fillAP();
        return;
    }
    if (getM_lastAddAPtime() == 0) return;
    regenerateAP();

    constexpr int kMillisBetweenSaves = 500;
    const std::int64_t now = ZamUtility::getCurrentTime();
    if (now - m_lastAPSaveTime > kMillisBetweenSaves) m_lastAPSaveTime = now;
}

void ZamGameData::regenerateAP() {
    const int period = getAddAPWaitTime(m_level) / kMillisPerSecond;
    const int interval = getAddAPinterval(m_level);
    const std::int64_t now = ZamUtility::getCurrentTimeSecond();
    const std::int64_t elapsed = now - getM_lastAddAPtime();
    if (elapsed <= period || interval == 0) return;

    // Only whole periods count. With a wait of 60000 ms and an interval of 20000, 150 seconds hold
    // two periods of 3 points each, so 6 are added.
    const std::int64_t points = m_AP + elapsed / period * (getAddAPWaitTime(m_level) / interval);
    if (points >= m_APlimit) {
        fillAP();
    } else {
        m_AP = static_cast<int>(points);
        // Moves the start back by the unused part, 30 seconds in that example, so that it counts
        // towards the next period.
        setM_lastAddAPtime(now - elapsed % period);
    }
    ZamSendData::saveAP(false);
}

void ZamGameData::APCharge(APChargeType type) {
    constexpr double kThird = 0.3;
    constexpr double kHalf = 0.5;
    switch (type) {
        // Shares are rounded up: with a limit of 25, this adds 8 points and the half charge adds
        // 13.
        case APChargeType::Third: m_AP += static_cast<int>(std::ceil(m_APlimit * kThird)); break;
        case APChargeType::Half: m_AP += static_cast<int>(std::ceil(m_APlimit * kHalf)); break;
        case APChargeType::Whole: m_AP += m_APlimit; break;
        case APChargeType::Refill: fillAP(); break;
    }
    // A charge cannot leave points above the limit. Below it, the running regeneration keeps its
    // start time.
    if (m_AP > m_APlimit) fillAP();
    ZamSendData::saveAP(false);
}

void ZamGameData::fillAP() {
    m_AP = m_APlimit;
    // A time of 0 makes addAP return early, so regeneration rests until a new start time is set.
    setM_lastAddAPtime(0);
}
