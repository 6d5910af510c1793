/*
 * Tells the player when the reward for a requested job comes, while a gauge fills as a countdown.
 * Loading the script supplies the gauge, and a timer then advances it until timeTick closes the
 * popup and leaves the training screen too. The job entry is read only during construction, and
 * its data must not be null.
 */
#include "game/screens/staff/PopupTrainingStart.h"

#include "game/scene/Gauge.h"
#include "game/screens/staff/PartTime.h"
#include "game/screens/staff/UITraining.h"

namespace {

constexpr float kTickSeconds = 0.1f;
// Fifteen ticks of 0.1 seconds keep the popup up for about 1.5 seconds.
constexpr int kTicksToFill = 15;
constexpr Point kGaugeShift{0, -2};

}  // namespace

PopupTrainingStart::PopupTrainingStart(const InvenTrainingInfo& friendsJob) {
    takePanelTouches();
    if (!loadCentered("UI_Resources/popup_L9.xml")) return;
    const TrainingData& job = *friendsJob.data;
    const std::string message = format("%s님이 알바 요청을 수락하면\n\n%d시간 뒤 내 샵에서 보상을 받을 수 있어요!",
                                       visitedFriendName(), job.Time);
    createDefaultTTF(message, {480, 80}, Align::Center, {-200, 150}, 11, color::kWalnut);
    addJobPicture(this, job, {85, 135});
    if (m_gauge) m_gauge->setPosition(m_gauge->getPosition() + kGaugeShift);
    fillGauge(m_gauge, m_ticks, kTicksToFill);
    schedule(&PopupTrainingStart::timeTick, kTickSeconds);
}

void PopupTrainingStart::createControl(UIResource* resource) {
    if (resource->id == "gage_gift_back") addSprite(*resource);
    if (resource->id == "gage_gift") m_gauge = addSprite(*resource);
}

void PopupTrainingStart::timeTick() {
    fillGauge(m_gauge, ++m_ticks, kTicksToFill);
    if (m_ticks < kTicksToFill) return;
    // The state goes back to Training first, and then the screen found there is closed through its
    // own close handler.
    closeTo(GAME_POPUP_STATE::Training);
    if (auto* screen = ZamUtility::findScreen<UITraining>(GAME_POPUP_STATE::Training)) screen->onBtnX();
}
