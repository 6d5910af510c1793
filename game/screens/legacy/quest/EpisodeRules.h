// Where the earlier episode screens stand in a line of quests: three quests an episode, three episodes a tab.
// Remainders keep the sign of the dividend, so a quest before the first episode gives a negative answer.
#pragma once

namespace episode_rules {

inline constexpr int kQuestsAnEpisode = 3;
inline constexpr int kEpisodesATab = 3;
inline constexpr int kTabs = 6;
// The quests of the tutorial come before the first episode of the shop upgrade.
inline constexpr int kFirstEpisodeQuest = 6;

/// The last of the episode's pictures that the player has reached (0 to 2); negative for none.
constexpr int reachedPicture(int slot, int storyNumber) {
    return (slot == 1 ? storyNumber : storyNumber - 1) % kQuestsAnEpisode;
}

/// The last of the pictures that are done and shown grey; any other value greys none.
constexpr int greyedPicture(int slot, int storyNumber) {
    return (slot == 1 ? storyNumber - 1 : storyNumber - 2) % kQuestsAnEpisode;
}

/// The shop upgrade's tab of an episode; its locks below this one are open.
constexpr int tabOf(int episode) { return (episode - 1) / kEpisodesATab; }

/// Which check marks the shop upgrade shows: 0 the first, 1 the first two, 2 the third (on the episode's last
/// quest, while it is unread); other values none.
constexpr int checkStep(int storyNumber) { return (storyNumber / kQuestsAnEpisode - 3) % kEpisodesATab; }

/// The row (0 to 2) of the episode that the quest belongs to, which alone reacts to taps.
constexpr int currentRow(int storyNumber) {
    return (storyNumber - kFirstEpisodeQuest) / kQuestsAnEpisode % kEpisodesATab;
}

/// How many quests of its episode are behind the quest.
constexpr int progressInEpisode(int storyNumber) { return (storyNumber - kFirstEpisodeQuest) % kQuestsAnEpisode; }

}  // namespace episode_rules
