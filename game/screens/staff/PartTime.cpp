/*
 * Holds the shared helpers for part-time jobs: finding the friend whose home is on show, placing
 * pictures, and counting down a job. JobCountdown::start puts a countdown node under the label,
 * and that node rewrites the label's text every second until the time has run out.
 */
#include "game/screens/staff/PartTime.h"

#include "game/app/photo/UserPhotoManager.h"
#include "game/data/staff/TrainingManager.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/Shorthands.h"
#include "game/screens/quest/PopupTask.h"

const tFriendInfo* visitedFriend() {
    return cFriendManager::GetInstance()->GetFriendInfoByMemberNo(shorthand::player().m_visitMemberNo);
}

std::string visitedFriendName() {
    const tFriendInfo* host = visitedFriend();
    return host ? host->strNickName : std::string();
}

void addJobPicture(Node* parent, const TrainingData& job, Point position) {
    constexpr float kScale = 1.4f;
    const std::string file = format("UI_Resources/Image_UI_Training/%s", job.TrainningImage);
    if (Node* picture = addImage(parent, file, position, kAnchorBottomLeft)) picture->setScale(kScale);
}

void addMemberPhoto(Node* parent, const std::string& memberNo, int width, Point position) {
    // Without a photo the parent is left as it was.
    Node* photo = UserPhotoManager::getInstance()->getUserPhoto(memberNo, width);
    if (!photo) return;
    photo->setAnchorPoint(kAnchorBottomLeft);
    photo->setPosition(position);
    parent->addChild(photo);
}

void JobCountdown::start(Label* label, const std::string& endTime) {
    constexpr std::size_t kShortestTime = 10;
    label->setString({});
    // If either time is shorter than 10 characters, the label stays empty and no countdown is
    // made.
    if (endTime.size() < kShortestTime || shorthand::player().m_serverDate.size() < kShortestTime) return;
    // Counted on the calendar: 360-day years, or an hour 0 taken for 24, would add a day to a job that ends
    // just after midnight.
    label->addChild(make<JobCountdown>(label, ZamUtility::calcRemainTime(endTime)));
}

JobCountdown::JobCountdown(Label* label, long long secondsLeft) : m_label(label), m_secondsLeft(secondsLeft) {
    logLine("Server Time : %d", static_cast<int>(secondsLeft));
    // Scheduled before the first drawing, so that SprietTime can stop the timer at once when the
    // time is already over.
    schedule(&JobCountdown::timeTick, 1);
    SprietTime();
}

void JobCountdown::timeTick() {
    --m_secondsLeft;
    SprietTime();
}

void JobCountdown::SprietTime() {
    // Zero still counts as running. From 2 seconds the label shows 2, 1 and 0, and the third tick
    // brings the closing message and stops the timer.
    const bool over = m_secondsLeft < 0;
    m_label->setString(over ? "友達の完了確認中" : PopupTask::timeText(static_cast<int>(m_secondsLeft)));
    if (over) unschedule(&JobCountdown::timeTick);
}
