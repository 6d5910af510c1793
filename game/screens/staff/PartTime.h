// What the screens and popups of the part-time jobs draw or ask in the same way.
#pragma once

#include <string>

#include "game/net/friends/tFriendInfo.h"
#include "game/ui/Widgets.h"

struct TrainingData;

inline constexpr Color kJobCaption{66, 206, 227};

/// The owner of the place on show; null when that is no friend.
const tFriendInfo* visitedFriend();
std::string visitedFriendName();
/// Both stand on their lower-left corner.
void addJobPicture(Node* parent, const TrainingData& job, Point position);
void addMemberPhoto(Node* parent, const std::string& memberNo, int width, Point position);

/// Shows in a label how long an accepted job still runs.
class JobCountdown : public Node {
public:
    /// `endTime` is YYMMDDhhmmss. When it cannot be read the label is left empty.
    static void start(Label* label, const std::string& endTime);

    JobCountdown(Label* label, long long secondsLeft);

private:
    void timeTick();
    void SprietTime();

    Label* m_label;  // the parent
    long long m_secondsLeft;
};
