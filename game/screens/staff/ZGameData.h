// What the style-set screens share.
#pragma once

#include <string>
#include <vector>

class ZGameData {
public:
    static ZGameData* sharedData() {
        static auto* data = new ZGameData;
        return data;
    }

    // The numbers of the sets whose reward has been taken.
    std::vector<std::string> m_rewardedSets;
};
