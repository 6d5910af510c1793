// A clerk's licence and work, and a guest's way through the salon's services.
#include <algorithm>

#include "game/character/GCharacter.h"
#include "game/character/icon/CIconCollecting.h"
#include "game/core/ZamUtility.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/staff/WorkInven.h"

// A perm opens with the cut, so Cut and Perm licences share a first service and serviceAfter tells
// them apart later. A kind without a case, such as Any, gives Nothing, which make_next_serv_AI
// takes as the end of the visit.
Service GCharacter::firstServiceOf(eLICENSE_KIND licence) {
    switch (licence) {
        case eLICENSE_KIND::Cut:
        case eLICENSE_KIND::Perm: return Service::Cut;
        case eLICENSE_KIND::Dye: return Service::Dye;
        case eLICENSE_KIND::Nails: return Service::Nail;
        case eLICENSE_KIND::MakeUp: return Service::Makeup;
        default: return Service::Nothing;
    }
}

namespace {
// The licence matters only after a cut. A Perm licence runs Cut, Perm, Shampoo, Dry; a Dye licence
// starts at Dye and joins the same tail. Nail, Makeup and Dry have no successor and give nullopt.
std::optional<Service> serviceAfter(Service done, eLICENSE_KIND licence) {
    switch (done) {
        case Service::Cut:
            if (licence == eLICENSE_KIND::Perm) return Service::Perm;
            if (licence == eLICENSE_KIND::Cut || licence == eLICENSE_KIND::Dye) return Service::Shampoo;
            return std::nullopt;
        case Service::Perm:
        case Service::Dye: return Service::Shampoo;
        case Service::Shampoo: return Service::Dry;
        default: return std::nullopt;
    }
}
}  // namespace

// Also true for anyone who is no clerk. It reads the stored count, which is as old as the last
// refreshUnitsLeft or setM_can_serv_id.
bool GCharacter::Is_LicenseOccupied() const { return !isClerk() || m_canServeCount <= 0; }

bool GCharacter::Is_LicenseOccupied_Working() const { return Is_LicenseOccupied() || Is_GuestOccupied_Friend(); }

bool GCharacter::Is_CanLicense(int sex) const { return m_license && m_license->serves(sex); }

const LicenseData* GCharacter::make_License() const { return LicenseManager::getInstance()->getItemByID(m_licenseId); }

bool GCharacter::Is_Clerk_License() const { return WorkInven::getInstance()->work_get_License(m_catKey) > 0; }

bool GCharacter::Is_Clerk_Collecting() const { return WorkInven::getInstance()->work_is_collect(m_catKey); }

void GCharacter::refreshUnitsLeft() { m_canServeCount = WorkInven::getInstance()->getWorkCount(m_catKey); }

bool GCharacter::Is_Clerk_Working() {
    if (!isClerk()) return false;
    refreshUnitsLeft();
    return m_curAIWork != AI_NEED_WORK || Is_Clerk_Collecting();
}

// The refresh has to come first, because the last condition reads the count it stores.
bool GCharacter::Is_GuestOccupied() {
    refreshUnitsLeft();
    return m_curAIWork == AI_NEED_WORK || m_curAIWork == AI_SELECT_WORK || Is_GuestOccupied_Friend() ||
           m_canServeCount <= 0;
}

bool GCharacter::Is_GuestOccupied_Change() const {
    if (m_curAIWork != AI_NEED_WORK && m_curAIWork != AI_READY_WORK) return true;
    return WorkInven::getInstance()->getCollectStateClerk(m_catKey) == CollectState::Working ||
           Is_GuestOccupied_Friend();
}

// The id is stored before make_License runs, since that looks up m_licenseId. An id of zero or
// less, or one that is not found, leaves m_license as it was.
void GCharacter::setM_can_serv_id(int licenseId, int unitsLeft) {
    m_licenseId = licenseId;
    m_canServeCount = unitsLeft;
    if (const LicenseData* license = licenseId > 0 ? make_License() : nullptr) m_license = license;
    const bool hasSalonJob = m_job >= static_cast<int>(ClerkJob::Hair) && m_job <= static_cast<int>(ClerkJob::Nail);
    // Without a salon job the character is ready whatever the arguments. With one, both must be
    // nonzero: licence 7 with 0 units gives AI_NEED_WORK.
    m_curAIWork = !hasSalonJob || (licenseId != 0 && unitsLeft != 0) ? AI_READY_WORK : AI_NEED_WORK;
}

// None means that no service has been chosen yet, Nothing that the licence offers none. For a Perm
// licence the first call sets Cut with AI_SERV_WAIT and the second Perm with AI_SERV_END_WAIT.
// When serviceAfter has no successor, service and work both stay.
void GCharacter::make_next_serv_AI() {
    const eLICENSE_KIND licence = m_guestLicense ? m_guestLicense->Kind : eLICENSE_KIND::Any;
    if (m_waitService == Service::None) {
        m_waitService = firstServiceOf(licence);
        m_curAIWork = m_waitService == Service::Nothing ? AI_SERV_END : AI_SERV_WAIT;
    } else if (const auto next = serviceAfter(m_waitService, licence)) {
        m_waitService = *next;
        m_curAIWork = AI_SERV_END_WAIT;
    }
    SetTargetFurniture();
}

// Hair is done in the styling chair, everything else in the armchair.
void GCharacter::SetTargetFurniture() {
    switch (m_waitService) {
        case Service::Nothing:
        case Service::None: m_nextTargetKind = kNoTargetKind; break;
        case Service::Shampoo:
        case Service::Nail:
        case Service::Makeup: m_nextTargetKind = FurnitureKind::Armchair; break;
        // Cut, Perm, Dye and Dry end up here, so a perm guest goes Chair, Chair, Armchair, Chair.
        default: m_nextTargetKind = FurnitureKind::Chair;
    }
}

// None makes the next make_next_serv_AI begin a new chain, and kNoCharacter lets
// ChangeState_COLLECT_WAIT through again.
void GCharacter::ClearWork() {
    m_waitService = Service::None;
    m_reservedGuest = kNoCharacter;
}

void GCharacter::interruptWith(AIStep next, AIWork work) {
    goOnTo(next);
    m_curAIWork = work;
}

// The order is recorded even when it is not acted on. FollowMe interrupts any work, while
// ServiceBegins counts only once the guest has arrived, at AI_SERV_MOVE_DONE.
void GCharacter::ClerkToGuest_NextOrder(GuestOrder order) {
    m_nextOrder = order;
    if (order == GuestOrder::FollowMe) {
        interruptWith(AIStep::FollowClerk, AI_SERV_MOVE);
    } else if (order == GuestOrder::ServiceBegins && m_curAIWork == AI_SERV_MOVE_DONE) {
        interruptWith(AIStep::Still, AI_SERV_DOING);
    }
}

// Work and step must match as a pair: AI_WAIT with AwaitTouch is no wait for service.
bool GCharacter::isAwaitingService() const {
    constexpr std::pair<AIWork, AIStep> kWaits[] = {{AI_NORMAL_WAIT, AIStep::AwaitTouch},
                                                    {AI_SERV_END_WAIT, AIStep::BetweenServices},
                                                    {AI_ITEM_SERV_DOING, AIStep::ItemServed},
                                                    {AI_WAIT, AIStep::ServiceStepDone},
                                                    {AI_WAIT, AIStep::AwaitService}};
    return std::ranges::count(kWaits, std::pair(m_curAIWork, m_nextAIState)) > 0;
}

bool GCharacter::ChangeState_SERVICE_START() {
    if (!isAwaitingService()) return false;
    removeBalloon();
    goOnTo(AIStep::AwaitService);
    // What is left of the delay, never below zero: a delay time of 5000 leaves 800 at 4200 and 0
    // at 5600. Between two services the rest time is left alone.
    if (m_curAIWork != AI_SERV_END_WAIT)
        m_restTime = std::max<std::int64_t>(0, m_delayTime - ZamUtility::getCurrentTime());
    return true;
}

bool GCharacter::ChangeState_ADVICE_DONE(int option) {
    if (m_curAIWork != AI_ADVICE_DOING) return false;
    m_adviceOption = option;
    interruptWith(m_peopleType == PeopleType::Passerby ? AIStep::PasserbyAdvised : AIStep::GoStrolling, AI_ADVICE_DONE);
    return true;
}

// First of three collecting steps. Request and clear each demand the work that the step before
// them set, so they cannot be skipped or repeated.
bool GCharacter::ChangeState_COLLECT_WAIT(int exp) {
    if (m_reservedGuest != kNoCharacter) return false;
    removeBalloon();
    CIconCollectingMng::sharedMng()->createIconCollecting(IconCollectingType::Clerk, m_zamCharacter, 0, exp, m_catKey,
                                                          0);
    interruptWith(AIStep::Waiting, AI_COLLECT_WAIT);
    return true;
}

bool GCharacter::ChangeState_COLLECT_REQUEST() {
    if (m_curAIWork != AI_COLLECT_WAIT) return false;
    removeBalloon();
    // Set before the request goes out, as ChangeState_COLLECT_CLEAR accepts no other work.
    m_curAIWork = AI_COLLECT_REQUEST;
    WorkInven::getInstance()->work_ClerkCollectRequest(m_catKey);
    return true;
}

bool GCharacter::ChangeState_COLLECT_CLEAR() {
    if (m_curAIWork != AI_COLLECT_REQUEST) return false;
    removeBalloon();
    m_licenseId = m_canServeCount = 0;
    // Cleared here because setM_can_serv_id does not reset the pointer for a zero id.
    m_license = nullptr;
    interruptWith(AIStep::Rest, AI_NEED_WORK);
    return true;
}

// Writes the current step directly instead of going through interruptWith, so m_curAIWork keeps
// its value.
void GCharacter::ChangeState_Task_End() {
    removeBalloon();
    m_AIState = AIStep::TaskEnded;
}
