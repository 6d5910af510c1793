/*
 * Builds one popup from the same script in two forms, told apart by whether m_friendsJob is set.
 * The static functions check that there is job data and then open the matching constructor; both
 * constructors share init for the texts and the picture. Answering yes closes either form, but
 * only the friend's form goes on to send the request and open the follow-up popup.
 */
#include "game/screens/staff/PopupTrainingLevelUp.h"

#include "game/data/licence/LicenseSetManager.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/Screens.h"
#include "game/screens/staff/PartTime.h"
#include "game/screens/staff/PopupTrainingStart.h"

void PopupTrainingLevelUp::announceRank(int setNum) {
    const TrainingManager& jobs = *TrainingManager::getInstance();
    // The number is tried as a job number first, and the set is the fallback. If neither table
    // knows it, nothing opens.
    const TrainingData* job = jobs.getItemByTrainingNum(setNum);
    const LicenseSetData* set = LicenseSetManager::getInstance()->getItemByID(setNum);
    // The notice is opened with a set number, which names no job unless the tables make it so: the set's first job
    // stands in rather than a notice with no job.
    if (!job && set) job = jobs.getItemByTrainingNum(set->Traning.front());
    if (job) tryOpenPopup<PopupTrainingLevelUp>(GAME_POPUP_STATE::SystemMessage, *job);
}

void PopupTrainingLevelUp::confirmRequest(const InvenTrainingInfo& friendsJob) {
    // The constructor dereferences data without a check of its own, so an entry without job data
    // has to be stopped here.
    if (friendsJob.data) tryOpenPopup<PopupTrainingLevelUp>(GAME_POPUP_STATE::SystemMessage, friendsJob);
}

PopupTrainingLevelUp::PopupTrainingLevelUp(const TrainingData& job) : StaffNotice(GAME_POPUP_STATE::SystemMessage) {
    constexpr Point kToTheMiddle{38, 0};
    if (!init(job, "バイトランクがアップしました！", "バイト報酬アップ！")) return;
    addBurst();
    // The notice has no "no" button, so its single button moves 38 to the right.
    if (m_yes) m_yes->setPosition(m_yes->getPosition() + kToTheMiddle);
}

PopupTrainingLevelUp::PopupTrainingLevelUp(const InvenTrainingInfo& friendsJob)
    : StaffNotice(GAME_POPUP_STATE::SystemMessage), m_friendsJob(&friendsJob) {
    // m_friendsJob is already set when init loads the script, which lets createControl add the
    // "no" button. The popup keeps a pointer to the caller's entry, so that entry must outlive it.
    init(*friendsJob.data, "友達にバイトを要請しますか？", format("所要時間 %d時間", friendsJob.data->Time));
}

bool PopupTrainingLevelUp::init(const TrainingData& job, const std::string& headline, const std::string& lastLine) {
    constexpr Size kBox{500, 14};
    constexpr float kX = -230;
    if (!loadCentered("UI_Resources/popup_L8.xml")) return false;
    createDefaultTTF(headline, kBox, Align::Center, {kX, 420}, 14, color::kWalnut);
    createDefaultTTF(job.TrainningName, kBox, Align::Center, {kX, 165}, 12, color::kWalnut);
    createDefaultTTF(lastLine, kBox, Align::Center, {kX, 120}, 12, kNoticeAccent);
    addJobPicture(this, job, {85, 100});
    return true;
}

void PopupTrainingLevelUp::createControl(UIResource* resource) {
    StaffNotice::createControl(resource);
    if (resource->id == "btn_no" && m_friendsJob) {
        m_no = addAnswerButton(*resource, &PopupTrainingLevelUp::onSelectNo, "取消", kButtonText);
    }
}

void PopupTrainingLevelUp::onSelectYes() {
    close();
    // The request goes out only if the popup was opened over the training screen; over another
    // state, yes merely closes it.
    if (!m_friendsJob || m_stateBelow != GAME_POPUP_STATE::Training) return;
    ZamSendDataTraining::callDataTrainingOrder(m_friendsJob);
    tryOpenPopup<PopupTrainingStart>(GAME_POPUP_STATE::TrainingStart, *m_friendsJob);
}
