/*
 * Runs one dialog in six states, where the state selects the buttons, the text and what the first
 * button does. The public constructors lead to the private one, which looks up the received
 * request, loads the layout and then adds the texts. The answers send their call to the server
 * first and then go through OnClose, which chooses the state that the game returns to.
 */
#include "game/screens/staff/PopupAlbaRequest.h"

#include "game/character/GCharacter.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TrainingInven.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/GameScene.h"
#include "game/scene/Shorthands.h"
#include "game/screens/staff/PartTime.h"

using namespace shorthand;
using enum eALABA_POPUP_STATE;

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kLargeSize = 15;
constexpr float kSmallSize = 11;
constexpr Color kNameColor{247, 255, 0};
constexpr float kWidestName = 66;
constexpr Point kToHonorific{35, 0};
constexpr Point kToTheMiddle{30, 0};

}  // namespace

// Here the clerk key comes from the character itself, and a null character gives kNoId for both
// numbers.
PopupAlbaRequest::PopupAlbaRequest(eALABA_POPUP_STATE state, GCharacter* character)
    : PopupAlbaRequest(state, character ? character->getCatKey() : kNoId, character) {}

// The character only supplies the furniture id here, so it may be null while the clerk key is
// still valid.
PopupAlbaRequest::PopupAlbaRequest(int clerkKey, GCharacter* character)
    : PopupAlbaRequest(Answer, clerkKey, character) {}

PopupAlbaRequest::PopupAlbaRequest(eALABA_POPUP_STATE state, int clerkKey, const GCharacter* character)
    : m_state(state),
      m_clerkKey(clerkKey),
      m_furnitureId(character ? character->getM_furnitureNum() : kNoId),
      m_request(TrainingInven::getInstance()->getReceiveRequest(clerkKey)) {
    if (loadCentered("UI_Resources/Xml/alba_pop.xml")) initLabel();
}

void PopupAlbaRequest::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const bool aboutSender = m_state == Answer || m_state == Visit;
    const bool onlyTells = !aboutSender && m_state != Request;
    // Request pairs btn_ok with btn_cancel, Answer btn_yes with btn_refuse, and Visit btn_visit
    // with btn_cancel. The other three states only tell something: they get btn_ok alone, moved 30
    // to the right to make up for the missing second button.
    const char* first = !aboutSender ? "btn_ok" : m_state == Answer ? "btn_yes" : "btn_visit";
    const char* second = m_state == Answer ? "btn_refuse" : "btn_cancel";

    if (id == first) {
        m_first = addButton(*resource, &PopupAlbaRequest::OnBtnAccpet);
        if (onlyTells) m_first->setPosition(m_first->getPosition() + kToTheMiddle);
    }
    if (id == second && !onlyTells) m_second = addButton(*resource, &PopupAlbaRequest::OnBtnReject);
    if (id == "btn_close") m_close = addButton(*resource, &PopupAlbaRequest::OnClose);
    if (aboutSender && (id == "profiledummy" || id == "profileline")) addSprite(*resource);
}

// ---- Texts

void PopupAlbaRequest::addLine(const std::string& text, Point position, float fontSize) {
    addLabel(this, text, {fontSize, kWhite, kAnchorBottom}, position);
}

void PopupAlbaRequest::addName(const std::string& name, Point position, float fontSize) {
    shrinkToWidth(addLabel(this, name, {fontSize, kNameColor, kAnchorBottom}, position, zorder::kIcon), kWidestName);
}

void PopupAlbaRequest::addAddressee(const std::string& name, Point position, float fontSize) {
    // The name is centred on the position and at most 66 wide, so it ends 33 to the right of it.
    // The honorific starts at 35 and stays clear of even the widest name.
    addName(name, position, fontSize);
    addLabel(this, "先生/小姐", {kLineSize, kWhite, kAnchorBottomLeft}, position + kToHonorific);
}

void PopupAlbaRequest::initLabel() {
    constexpr TextStyle kApology{kLargeSize, kWhite, kAnchorBottomLeft};
    switch (m_state) {
        case Request: return initOrderLabel();
        case Answer: return initRequestLabel();
        case Notice: return initResultLabel();
        case Visit: return initVisitLabel();
        case Exception:
            addLabel(this, "從其他的玩家開始申請\n已經完成了，所以無法再次幫助。", kApology, {60, 135});
            return;
        case TooLate: addLabel(this, "剩下的時間不多、\n無法申請。", kApology, {75, 135}); return;
    }
}

void PopupAlbaRequest::initOrderLabel() {
    // For a clerk that NpcManager does not know, the dialog shows no text.
    if (!NpcManager::getInstance()->getItemByNpcID(m_clerkKey)) return;
    addAddressee(visitedFriendName(), {135, 123}, kLargeSize);
    addLine("可以幫忙做家事嗎？", {160, 108});
}

void PopupAlbaRequest::initRequestLabel() {
    if (!m_request) return;
    addAddressee(m_request->senderName, {165, 133}, kLineSize);
    addLine("會幫我做家事", {190, 118});
    addLine("請問你要接受幫忙嗎?", {190, 103});
}

void PopupAlbaRequest::initResultLabel() {
    addAddressee(visitedFriendName(), {135, 143}, kLargeSize);
    addLine("已經傳達可以幫忙做家事了。", {160, 128});
    addAddressee(visitedFriendName(), {135, 113}, kLineSize);
    addLine("答應的話就幫你做家事。", {160, 98});
}

void PopupAlbaRequest::initVisitLabel() {
    if (!m_request) return;
    addLine("打工申請", {190, 148}, kSmallSize);
    addLine("已經收到。", {190, 133}, kSmallSize);
    addLine("為了表達感謝的心意", {190, 118}, kSmallSize);
    addName(m_request->senderName, {165, 103}, kSmallSize);
    addLine("他", {210, 103}, kSmallSize);
    addLine("是否要拜訪對方的家？", {190, 88}, kSmallSize);
}

// ---- Answers

void PopupAlbaRequest::OnBtnAccpet() {
    if (m_state == Answer) {
        // Without the request there are no ids to send, and the dialog stays open.
        if (!m_request) return;
        ZamSendDataTraining::callDataTrainingAccept(m_request->senderId, m_request->requestId);
    }
    if (m_state == Request) SendOrder();
    // Closed first: the way to the sender keeps the scene from play until the map changes.
    const bool visit = m_state == Visit && m_request;
    OnClose();
    if (visit) visitSender();
}

void PopupAlbaRequest::OnBtnReject() {
    if (m_state == Answer) {
        // Only an offer is refused at the server; in the other states this button just closes the
        // dialog.
        if (!m_request) return;
        ZamSendDataTraining::callDataTrainingRefuse(m_request->senderId, m_request->requestId);
    }
    OnClose();
}

// The visiting state at home would leave the player without any control.
void PopupAlbaRequest::OnClose() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    // Visiting is restored only when the scene reports a visit. An Answer leads back to Play in
    // any case, since it concerns the player's own clerk.
    closeTo(m_state != Answer && scene && scene->isVisiting() ? State::Visiting : State::Play);
}

// Expects m_request to be set, which OnBtnAccpet has checked.
void PopupAlbaRequest::visitSender() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    scene->scheduleTravel(m_request->memberNo, m_request->senderId, true);
}

int PopupAlbaRequest::wage(int reward, int rate, int bonus) {
    // The bonus raises the reward and the rate takes its share: 200 with a bonus of 20 and a rate
    // of 50 gives 200 * 120 * 50 / 100 / 100 = 120. The product is formed in 64 bits, as it could
    // exceed an int long before the result does. Dividing last loses only the final fraction, so
    // 15 at a rate of 10 earns 1.
    return static_cast<int>(std::int64_t{reward} * (kHundredPercent + bonus) * rate / kHundredPercent /
                            kHundredPercent);
}

bool PopupAlbaRequest::paysPremium(const FurnitureData* piece) {
    return piece && piece->Kind == FurnitureKind::Decoration;
}

void PopupAlbaRequest::SendOrder() {
    const WorkData* work = WorkInven::getInstance()->work_get(m_clerkKey);
    // Without a work record there is no reward to share, so one hour is ordered with zero amounts.
    if (!work) return ZamSendDataTraining::callDataTrainingOrder(m_clerkKey, 1, 0, 0, 0, kSecondsPerHour);

    const FurnituresManager& catalogue = *FurnituresManager::getInstance();
    const FurnitureData* piece = catalogue.getItemByID(m_furnitureId);
    // The piece may be null, for instance when no character was given; paysPremium then answers
    // false and the ordinary rate applies with no bonus.
    const bool premium = paysPremium(piece);
    const int rate = premium ? rules().getRewardCashRate() : rules().getRewardRate();
    const int bonus = premium ? catalogue.getDifferentEffectRewardValue(m_furnitureId) : 0;
    // Only whole hours are ordered. With 9000 seconds left this is 2, and the duration sent below
    // is 7200 seconds.
    const int hours = static_cast<int>(work->timeLeft / kSecondsPerHour);
    ZamSendDataTraining::callDataTrainingOrder(m_clerkKey, hours, wage(work->gold, rate, bonus),
                                               wage(work->exp, rate, bonus), 0, hours * kSecondsPerHour);
}
