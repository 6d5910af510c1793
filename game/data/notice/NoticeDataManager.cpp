/*
 * Reads the notice table into records at construction, pairing each column name with the field
 * that it fills.
 */
#include "game/data/notice/NoticeDataManager.h"

#include "game/data/Columns.h"

const Columns<NoticeData> kColumns{
    {"notice", &NoticeData::number}, {"start", &NoticeData::start}, {"end", &NoticeData::end},
    {"img", &NoticeData::image},     {"url", &NoticeData::url},
};

NoticeDataManager::NoticeDataManager() : Catalogue(readRecords(Table::Notice, kColumns)) {}
