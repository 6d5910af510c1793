/*
 * Runs the screen of the part-time jobs in two modes, the player's own jobs and those of a visited
 * friend. The constructor builds the layout, makes two lists over the same area and asks the
 * server for the data of its mode. setDPList empties both lists and fills the one that belongs to
 * the current tab, so only one has cells at a time. A tap on a job's action button comes back to
 * onSelectDPBox, which asks the player to confirm.
 */
#include "game/screens/staff/UITraining.h"

#include "game/data/licence/LicenseSetInven.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/Screens.h"
#include "game/scene/Shorthands.h"
#include "game/screens/staff/PartTime.h"
#include "game/screens/staff/PopupTrainingLevelUp.h"
#include "game/screens/staff/UITrainingDP.h"
#include "game/screens/staff/UITrainingInvenDP.h"
#include "game/ui/PopupXmlTwoButton.h"

using namespace shorthand;

namespace {

constexpr Rect kListArea{12, 0, 457, 254};
constexpr int kSentRows = 4;
constexpr int kSentRowHeight = 54;
constexpr int kMostRequests = 30;

// From the highest score down. The positions are on the design canvas.
constexpr struct Friendship {
    // The rows must stay in falling order, and the last must start at 0, because addFriendshipLine
    // takes the first row that the score reaches.
    int leastScore;
    const char* name;
    Color color;
    const char* bonus;
    // The tier's name ends a gap of 10 before this, and captionX is where the word after the bonus
    // begins. Both depend on how wide the texts are.
    float bonusX;
    float captionX;
} kFriendships[] = {
    {300, "超なかよし友達", {27, 181, 143}, "30%", 759, 820},
    {200, "なかよし友達", {255, 116, 165}, "20%", 744, 803},
    {100, "ただの友達", {176, 110, 244}, "10%", 744, 803},
    {0, "通りすがり", {51, 176, 255}, "0%", 752, 798},
};

TrainingInven& trainings() { return *TrainingInven::getInstance(); }

}  // namespace

// The mode is set before build, since createControl picks the tabs and sprites by it. If build
// fails, the lists are not made.
UITraining::UITraining(int mode, int userNumber) : StaffPanel(State::Training), m_mode(mode) {
    playEffect(Sound::Tap);
    if (!build("UI_Resources/training.xml", "バ イ ト 募 集")) return;
    isOwn() ? addMoneyLabels() : addFriendshipLine();
    // Must exist before setDPList runs below, which ends by writing the notice.
    m_notice = createDefaultTTF({}, {480, 10}, Align::Center, {0, 470}, 10, {233, 199, 146});
    m_sentRequests = addList(kListArea, UITrainingInvenDP::kWidth, kSentRows);
    m_jobs = addList(kListArea, UITrainingDP::kWidth);

    if (isOwn()) {
        ZamSendDataTraining::callDataTrainingOrderList();
    } else {
        trainings().clearListFriendTraining();  // those of the friend visited before
        ZamSendDataTraining::callDataMyTrainingList(ZamSendDataTraining::ListOwner::Friend, userNumber);
    }
    setDPList();
}

void UITraining::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") addCloseButton(*resource);
    if (id == "tab_1") raiseLabel(addTab(*resource, "バイト募集", {100, 526}, &UITraining::onTabStore), 8);
    // At a friend's this tab is missing, so m_tab stays at Jobs there.
    if (id == "tab_2" && isOwn()) addTab(*resource, "バイト管理", {290, 526}, &UITraining::onTabInven);
    // At home the parts of the money display are added, at a friend's only the background of the
    // friendship line.
    if (isOwn() ? id == "sub_money" || id == "gold" || id == "cash" : id == "text-bg") addSprite(*resource);
}

void UITraining::addFriendshipLine() {
    constexpr Size kBox{373, 20};
    constexpr float kY = 595, kFontSize = 12, kGap = 10;
    const tFriendInfo* host = visitedFriend();
    if (!host) return;
    // A score of 250 misses 300 and stops at 200, which gives 20%. A negative score counts as 0,
    // so the last row matches at the latest and the search cannot run off the table.
    const Friendship& tier = *std::ranges::find_if(
        kFriendships, [host](const Friendship& each) { return std::max(host->nViral, 0) >= each.leastScore; });
    createDefaultTTF(tier.name, kBox, Align::Right, {tier.bonusX - kGap, kY}, kFontSize, tier.color);
    createDefaultTTF(tier.bonus, kBox, Align::Left, {tier.bonusX, kY}, kFontSize, {255, 240, 6});
    createDefaultTTF("ボーナス", kBox, Align::Left, {tier.captionX, kY}, kFontSize, kWhite);
}

void UITraining::setLabelNotice() {
    const int requests = static_cast<int>(trainings().getReceiveRequestList().size());
    setText(m_notice, isOwn() ? format("打工要求與接受條件：%d / %d", requests, kMostRequests) : "選擇要求的打工。");
}

// Only job cells have buttons. Each gives three pointers, and those it does not show are null, so
// the caller must expect nulls.
std::vector<ZamSpriteTouch*> UITraining::buttons() const {
    std::vector<ZamSpriteTouch*> all;
    for (const auto& cell : m_jobs->getItems<UITrainingDP>())
        std::ranges::copy(cell->buttons(), std::back_inserter(all));
    return all;
}

void UITraining::showTab(TRAINING_TAB tab) {
    m_tab = tab;
    setDPList();
}

void UITraining::setDPList() {
    // Both lists are emptied, not only the one to be filled, because they cover the same area and
    // the other tab's cells would stay in view.
    m_jobs->resizeScroll(0);
    m_sentRequests->resizeScroll(0);
    ZamSendDataUser::callGetServerTime();
    m_tab == TRAINING_TAB::Jobs ? setStoreDPList() : setInvenDPList();
    setLabelNotice();
}

void UITraining::setStoreDPList() {
    // Generic because the two lists hold different things, job numbers at home and pointers to a
    // friend's jobs on a visit. The element's type picks the initDPBox overload.
    const auto fill = [this](const auto& jobs) {
        m_jobs->resizeScroll(static_cast<int>(jobs.size()));
        for (const auto& job : jobs) {
            auto* cell = make<UITrainingDP>();
            // The count is read before addItem and so is the new cell's index. The third cell
            // stands at x 252.
            cell->initDPBox(job, {UITrainingDP::kWidth * m_jobs->getItemCount(), 5});
            cell->setCommand(this, &UITraining::onSelectDPBox);
            m_jobs->addItem(cell);
        }
    };
    isOwn() ? fill(LicenseSetInven::getInstance()->getSetTrainList()) : fill(trainings().getListFriend());
}

void UITraining::setInvenDPList() {
    const auto requests = trainings().getSendRequestList();
    m_sentRequests->resizeScroll(static_cast<int>(requests.size()));
    for (int index = 0; index < std::ssize(requests); ++index) {
        auto* cell = make<UITrainingInvenDP>();
        // Fills columns of four from the top down. Index 5 is column 1, row 1, which gives x 229
        // and y 121. The cell points to the request itself, not into this local list.
        cell->initDPBox(*requests[index],
                        {index / kSentRows * UITrainingInvenDP::kWidth + 3, 175 - index % kSentRows * kSentRowHeight});
        m_sentRequests->addItem(cell);
    }
}

void UITraining::onSelectDPBox(UITrainingDP* cell) {
    const TrainingData* job = cell->job();
    if (!acceptsTaps() || !job) return;
    // Asking a friend costs nothing here, so the price check is passed over. On a visit the cells
    // were set up from a friend's job, so friendsJob is not null.
    if (!isOwn()) return PopupTrainingLevelUp::confirmRequest(*cell->friendsJob());
    if (!checkPrice(job->Price, job->Pricetype != 0)) return;
    // Kept for setDPStartedByIndex, which scrolls the list back to this place.
    m_rememberedPosition = m_jobs->getCurrentIndex();
    tryOpenPopup<PopupXmlTwoButton>(State::Confirm, tPopXmlTwoBtn::RegisterTraining, job);
}

void UITraining::BackToGamePlay() {
    playEffect(Sound::Close);
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The scene decides, not the mode. On a visit the base layer's closing runs in place of the
    // panel's, and the game returns to the visiting state.
    if (!scene || !scene->isVisiting()) return StaffPanel::BackToGamePlay();
    ZamBaseLayer::BackToGamePlay();
    refreshHud();
    restoreMainMenuTouches();
    closeTo(State::Visiting);
    scene->DeleteStateBalloonForce();
}
