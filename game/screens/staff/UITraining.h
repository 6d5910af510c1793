// The screen of the part-time jobs. At home the player registers jobs and answers the friends who ask for them; at a
// friend's the player asks for one of that friend's jobs.
#pragma once

#include "game/screens/staff/StaffPanel.h"

class UITrainingDP;

enum class TRAINING_TAB { Jobs = 0, SentRequests = 1 };

class UITraining : public StaffPanel {
public:
    // The modes.
    static constexpr int kOwnJobs = 1;
    static constexpr int kFriendsJobs = 2;

    UITraining(int mode, int userNumber);

    void setDPList();
    void resetDPList() { setDPList(); }
    /// Back to where the list stood when the player chose a job to register.
    void setDPStartedByIndex() { m_jobs->setMoveCurrentIndex(m_rememberedPosition); }
    void setLabelNotice();

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;

private:
    bool isOwn() const { return m_mode == kOwnJobs; }
    std::vector<ZamSpriteTouch*> buttons() const override;
    void addFriendshipLine();
    void setStoreDPList();
    void setInvenDPList();

    void showTab(TRAINING_TAB tab);
    void onTabStore() { showTab(TRAINING_TAB::Jobs); }
    void onTabInven() { showTab(TRAINING_TAB::SentRequests); }
    void onSelectDPBox(UITrainingDP* cell);

    int m_mode;
    TRAINING_TAB m_tab = TRAINING_TAB::Jobs;
    int m_rememberedPosition = 0;
    cUICustomScroll* m_jobs = nullptr;
    cUICustomScroll* m_sentRequests = nullptr;
    Label* m_notice = nullptr;
};
