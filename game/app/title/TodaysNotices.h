// Which notices are running, by the device's calendar.
#pragma once

#include "game/data/notice/NoticeDataManager.h"

#include <ctime>

std::tm localToday();
NoticeDataManager::List todaysNotices();

// What the player chose in the notice window, as the setting kNoticeViewKey keeps it.
inline constexpr const char* kNoticeViewKey = "NOTICE_VIEW";
enum NoticeView { kNoticeViewUnset = 0, kNoticeViewShow = 1, kNoticeViewNotToday = 2 };

// False once the player has declined today's notices. Notes the day.
bool offerNoticesToday();
