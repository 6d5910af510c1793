// The notices shown at start-up ("notice.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct NoticeData {
    // No entry of the column list names this field, unlike the five below it, which each have a
    // column of their own.
    int rowIndex = -1;
    int number = -1;
    int start = -1;
    int end = -1;
    std::string image;
    std::string url = "none";
};

class NoticeDataManager : public Catalogue<NoticeDataManager, NoticeData> {
public:
    NoticeDataManager();

    const NoticeData* getItemByID(int number) const { return findBy(&NoticeData::number, number); }
};
