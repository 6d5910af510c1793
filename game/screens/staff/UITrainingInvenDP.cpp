/*
 * Draws one request that the player has sent, with the friend's name and photo, the job's name and
 * a status line. initDPBox stores the request and loads the box, and the texts are added once the
 * layout is there.
 */
#include "game/screens/staff/UITrainingInvenDP.h"

#include "game/screens/staff/PartTime.h"
#include "game/screens/staff/StaffPanel.h"

void UITrainingInvenDP::initDPBox(const InvenSendRequestTrainingInfo& request, Point position) {
    // Only the address is kept, so the request must outlive the cell.
    m_request = &request;
    setPosition(position);
    loadSprite();
}

void UITrainingInvenDP::createControl(UIResource* resource) {
    if (resource->id == "bg_box") addSprite(*resource);
}

void UITrainingInvenDP::loadSprite() {
    constexpr float kFontSize = 9;
    constexpr int kPhotoWidth = 34;
    if (!beginLoading() || !load("UI_Resources/training_ask_box.xml")) return;
    // A request whose job is unknown gets an empty name.
    const std::string job = m_request->data ? m_request->data->TrainningName : std::string();
    createDefaultTTF(m_request->friendName, {100, 9}, Align::Left, {110, 76}, kFontSize, kPaleText);
    createDefaultTTF(job, {100, 9}, Align::Left, {110, 44}, kFontSize, kWhite);
    addMemberPhoto(this, m_request->friendMemberNo, kPhotoWidth, {2, 2.5});

    const bool waiting = m_request->state == TrainingOrderState::Waiting;
    Label* status = createDefaultTTF(waiting ? "接受確認等待中" : job, {150, 9}, Align::Left, {139, 12}, kFontSize,
                                     waiting ? kJobCaption : kWhite);
    // An accepted request hands its status line to the countdown. In a state other than waiting or
    // accepted, the line keeps the job's name.
    if (m_request->state == TrainingOrderState::Accepted) JobCountdown::start(status, m_request->replyText);
}
