/*
 * Loads the message templates at construction, mapping the columns num, kind and message onto the
 * record's fields.
 */
#include "game/data/notice/kakaoMessageManager.h"

#include "game/data/Columns.h"

const Columns<kakaoMessageData> kColumns{
    {"num", &kakaoMessageData::number},
    {"kind", &kakaoMessageData::kind},
    {"message", &kakaoMessageData::message},
};

kakaoMessageManager::kakaoMessageManager() : Catalogue(readRecords(Table::KakaoMessage, kColumns)) {}
