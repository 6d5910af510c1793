// The templates of KakaoTalk messages ("kakao_message.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct kakaoMessageData {
    // The column list has no entry for this field, only for the three below.
    int rowIndex = -1;
    int number = -1;
    int kind = -1;
    std::string message;
};

class kakaoMessageManager : public Catalogue<kakaoMessageManager, kakaoMessageData> {
public:
    kakaoMessageManager();

    // Filters by kind, not by number, so one call can give several templates.
    List getListByKind(int kind) const { return listBy(&kakaoMessageData::kind, kind); }
};
