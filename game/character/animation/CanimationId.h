// Turns an animation number into the index of its record.
#pragma once

#include "game/character/animation/AnimationNumbers.h"

class CanimationId {
public:
    static constexpr int kNoRecord = -1;

    static const CanimationId* sharedCanimationId() {
        static constexpr CanimationId kInstance;
        return &kInstance;
    }

    constexpr int getId(long long number, int sex) const {
        if (number < 0 || number >= anim::kNumbers) return kNoRecord;
        return anim::kRecordOfNumber[number] + (sex == 0 ? 0 : anim::kRecordsPerSex);
    }
};
