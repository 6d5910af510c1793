// The pictures that the quest screens share.
#pragma once

#include <string>

#include "game/data/quest/QuestData.h"

inline std::string questPicture(const std::string& file) { return "UI_Resources/Image_Quest/" + file; }

// The id that the icon of a reward has in the scripts of the quest window and the reward window.
constexpr const char* rewardIconId(QuestRewardType type) {
    switch (type) {
        case QuestRewardType::Gold: return "sp_reward_type_gold";
        case QuestRewardType::Gems: return "sp_reward_type_cash";
        case QuestRewardType::Hearts: return "sp_reward_type_heart";
        case QuestRewardType::WorkExp: return "sp_reward_type_work";
        default: return "sp_reward_type_exp";
    }
}
