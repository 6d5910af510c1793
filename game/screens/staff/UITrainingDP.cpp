/*
 * Draws one job of the training screen and chooses its box, buttons and texts by the state the job
 * is in. Each initDPBox works out job, kind and rank first and then calls loadSprite, which loads
 * the box for that kind. createControl adds the parts of the box, and setDPBox follows with the
 * texts, because the price needs the action button. That button reports to the owner of the list,
 * while accepting and refusing go straight to the server.
 */
#include "game/screens/staff/UITrainingDP.h"

#include "game/data/licence/LicenseSetInven.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/screens/staff/PartTime.h"
#include "game/screens/staff/StaffPanel.h"

namespace {

constexpr int kHighestJobNumber = 1000;
constexpr int kPaidInGems = 1;
constexpr int kPhotoWidth = 42;
constexpr TextStyle kButtonText{10, color::kDarkBrown};
constexpr float kFactSize = 9;
constexpr Size kCaptionBox{60, 15};
constexpr Size kLineBox{124, 15};

}  // namespace

void UITrainingDP::initDPBox(int jobNumber, Point position) {
    m_jobNumber = jobNumber;
    m_job = TrainingManager::getInstance()->getItemByTrainingNum(jobNumber);
    m_request = TrainingInven::getInstance()->getReceiveRequest(jobNumber);
    // ownKind reads m_request, so the request is looked up first. A locked job keeps rank 0 even
    // if it is registered, and so shows no stars.
    m_kind = ownKind();
    const InvenTrainingInfo* registered = TrainingInven::getInstance()->get(jobNumber);
    if (registered && m_kind != Kind::Locked) m_rank = registered->value;
    setPosition(position);
    loadSprite();
}

// The job is read at once, so friendsJob must not be null, though its data may be. The job number
// stays 0 and no request is set.
void UITrainingDP::initDPBox(const InvenTrainingInfo* friendsJob, Point position) {
    m_friendsJob = friendsJob;
    m_job = friendsJob->data;
    m_kind = Kind::Offered;
    m_rank = friendsJob->value;
    if (m_job) logLine("dp name: %s", m_job->TrainningName);
    setPosition(position);
    loadSprite();
}

// The checks go from the strongest hindrance down: no licence, not registered, no request, then
// the request's state. Asked and Working are returned only when m_request is set, and setDPBox
// relies on that. A request that is neither waiting nor accepted gives Closed.
UITrainingDP::Kind UITrainingDP::ownKind() const {
    if (!LicenseSetInven::getInstance()->getLicenseTraining(m_jobNumber)) return Kind::Locked;
    if (!TrainingInven::getInstance()->get(m_jobNumber)) return Kind::Unregistered;
    if (!m_request) return Kind::Idle;
    if (m_request->state == TrainingOrderState::Waiting) return Kind::Asked;
    return m_request->state == TrainingOrderState::Accepted ? Kind::Working : Kind::Closed;
}

const char* UITrainingDP::script() const {
    switch (m_kind) {
        case Kind::Locked: return "UI_Resources/training_box1.xml";
        // These two kinds share a box, as both offer a single action button.
        case Kind::Unregistered:
        case Kind::Offered: return "UI_Resources/training_box3.xml";
        case Kind::Asked: return "UI_Resources/training_box4.xml";
        // Idle, Working and Closed.
        default: return "UI_Resources/training_box2.xml";
    }
}

// Reads m_job, which createControl has checked by then. Without a host the answer is no.
bool UITrainingDP::isAlreadyRequested() const {
    const tFriendInfo* host = visitedFriend();
    return host && TrainingInven::getInstance()->getSendRequest(m_job->TrainningNum, host->nUserID);
}

void UITrainingDP::loadSprite() {
    if (beginLoading() && load(script())) setDPBox();
}

void UITrainingDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg_box") addBackground(*resource);
    // The background comes before this check, so a job that the table lacks still gets a box, in
    // which setDPBox writes "error".
    if (!m_job) return;
    if (id == "btn_action") addActionButton(*resource);
    if (id == "btn_yes") m_yes = addButton(*resource, "接受", kButtonText, &UITrainingDP::onAccept);
    if (id == "btn_no") m_no = addButton(*resource, "拒絕", kButtonText, &UITrainingDP::onRefuse);
    if (id == (m_job->RewardType != 0 ? "xp_s" : "gold_s")) addSprite(*resource);
    // A rank of 2 shows skill1 and skill2, and a rank of 0 shows none.
    if (const int star = resource->indexIn("skill%d"); star >= 1 && star <= m_rank) addSprite(*resource);
}

void UITrainingDP::addBackground(const UIResource& resource) {
    constexpr Point kWorkingShift{0, -1.5};
    // A running job has a picture of its own, which takes the place of the layout's background,
    // 1.5 lower.
    if (m_kind == Kind::Working) {
        addImage(this, "UI_Resources/trainning-bg.png", resource.position + kWorkingShift, kAnchorBottomLeft);
    } else {
        addSprite(resource);
    }
}

// For other kinds, and for an offer already asked for, m_action stays empty and buttons() gives
// null in its place.
void UITrainingDP::addActionButton(const UIResource& resource) {
    if (m_kind == Kind::Unregistered) m_action = addButton(resource, &UITrainingDP::onBtnAction);
    if (m_kind == Kind::Offered && !isAlreadyRequested()) {
        m_action = addButton(resource, "バイト要請", kButtonText, &UITrainingDP::onBtnAction);
    }
}

void UITrainingDP::setDPBox() {
    // A friend's job always passes the number check, because its m_jobNumber stays 0. The lines
    // after the early return may read m_job freely.
    const bool known = m_job && m_jobNumber <= kHighestJobNumber;
    createDefaultTTF(known ? m_job->TrainningName : "error", kLineBox, Align::Center, {0, 406}, 10, kPaleText);
    if (!known) return;
    addJobPicture(this, *m_job, {10, 97});
    addFacts();
    if (m_job->Pricetype == kPaidInGems) trainDpAni();

    if (m_kind == Kind::Asked || m_kind == Kind::Working)
        addMemberPhoto(this, m_request->memberNo, kPhotoWidth, {79.5, 99});
    if (m_kind == Kind::Unregistered) addPrice();
    if (m_kind == Kind::Idle)
        createDefaultTTF("バイト要請なし", kLineBox, Align::Center, {0, 35}, kFactSize, kPaleText);
    if (m_kind == Kind::Working) {
        // The label starts empty and is handed to the countdown together with the request's reply
        // text.
        JobCountdown::start(addLabel(this, {}, {kFactSize, kWhite}, {60, 25}, zorder::kIcon), m_request->replyText);
    }
}

// At rank 2 the reward is valueAt(2). At rank 0 it is the last entry of values, so that list must
// not be empty.
void UITrainingDP::addFacts() {
    // A job without a rank shows what it can come to.
    const int reward = m_rank >= 1 ? m_job->valueAt(m_rank) : m_job->values.back();
    createDefaultTTF("バイトランク", kCaptionBox, Align::Left, {15, 170}, kFactSize, kJobCaption);
    createDefaultTTF("所要時間", kCaptionBox, Align::Left, {15, 130}, kFactSize, kJobCaption);
    createDefaultTTF(format("%d 時間", m_job->Time), kCaptionBox, Align::Left, {120, 130}, kFactSize, kPaleText);
    createDefaultTTF("報酬", kCaptionBox, Align::Left, {50, 90}, kFactSize, kJobCaption);
    createDefaultTTF(IntToStr(reward), kCaptionBox, Align::Left, {120, 90}, kFactSize, kPaleText);
}

void UITrainingDP::addPrice() {
    constexpr float kCoinWidth = 11;
    createDefaultTTF("バイト登録", kCaptionBox, Align::Left, {30, 25}, kButtonText.size, kButtonText.color);
    createDefaultTTF(IntToStr(m_job->Price), kLineBox, Align::Left, {150, 25}, kButtonText.size, kButtonText.color);
    const char* coin = m_job->Pricetype != 0 ? "UI_Resources/cash_m" : "UI_Resources/gold_m";
    // The coin is a child of the action button, so this works only for a kind that has one.
    // setDPBox calls it for Unregistered alone.
    shrinkToWidth(addImage(m_action, coin, {60, 13.5}), kCoinWidth);
}

void UITrainingDP::trainDpAni() {
    constexpr int kFrames = 18;
    Sprite* glitter = makeLoopingStrip("UI_Resources/train_ani", kFrames);
    // Without the strip the job is shown without its glitter.
    if (!glitter) return;
    glitter->setScale(1.4f);
    glitter->setAnchorPoint(kAnchorBottomLeft);
    glitter->setPosition({62, 147});
    addChild(glitter);
}

// Needs m_request, which is set when the kind is Asked. The same holds for onRefuse.
void UITrainingDP::onAccept() {
    ZamSendDataTraining::callDataTrainingAccept(m_request->senderId, m_request->requestId);
}

void UITrainingDP::onRefuse() {
    ZamSendDataTraining::callDataTrainingRefuse(m_request->senderId, m_request->requestId);
}
