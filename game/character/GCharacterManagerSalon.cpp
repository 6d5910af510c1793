// Finding a clerk for a guest, and the queues of waiting guests.
#include <algorithm>

#include "game/character/GCharacterManager.h"
#include "game/data/licence/LicenseManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/scene/GameScene.h"

namespace {
struct ServiceRule {
    Service service;
    ClerkJob job;
    WantList list;
};
// Each service has one row at most, and Service::None has none. Cut and Dye share a list, so they
// wait in one common order.
constexpr ServiceRule kServiceRules[] = {
    {Service::Cut, ClerkJob::Hair, WantList::Cut},         {Service::Dye, ClerkJob::Hair, WantList::Cut},
    {Service::Perm, ClerkJob::Hair, WantList::Perm},       {Service::Shampoo, ClerkJob::Hair, WantList::Sampoo},
    {Service::Dry, ClerkJob::Hair, WantList::Dry},         {Service::Nail, ClerkJob::Nail, WantList::Nail},
    {Service::Makeup, ClerkJob::Makeup, WantList::Makeup},
};

// Guests in these lists are in the middle of a treatment, and go first in this order.
constexpr WantList kTreatmentLists[] = {WantList::Dry, WantList::Sampoo, WantList::Perm};

// Null for a service without a row; whoever calls this has to test for it.
const ServiceRule* ruleOf(Service service) {
    const auto rule = std::ranges::find(kServiceRules, service, &ServiceRule::service);
    return rule == std::end(kServiceRules) ? nullptr : rule;
}

// Takes the oldest clerk with the right job who passes the test, and writes the guest's index into
// that clerk. An earlier reservation is overwritten unless the given test rules it out, so the
// choice of test decides who can be taken.
template <class Occupied>
GCharacter* reserveClerk(const GCharacterManager& manager, Service service, int guestIndex, Occupied occupied) {
    const ServiceRule* rule = ruleOf(service);
    // The rule is tested first, so a service without one matches nobody and the null pointer is
    // never read.
    GCharacter* clerk = manager.findCharacter(
        [&](GCharacter& character) { return rule && character.clerkJob() == rule->job && !(character.*occupied)(); });
    if (clerk) clerk->m_reservedGuest = guestIndex;
    return clerk;
}
}  // namespace

ClerkJob GCharacterManager::ClerkJobForLicense(const LicenseData* license) {
    const ServiceRule* rule = license ? ruleOf(GCharacter::firstServiceOf(license->Kind)) : nullptr;
    return rule ? rule->job : ClerkJob::None;
}

// The licence is checked before any clerk is touched, so NoLicense leaves no reservation behind.
// Shampoo and drying skip that check.
ClerkSearch GCharacterManager::GetFreeClerk(Service service, int licenseId, int guestIndex) {
    const bool needsNoLicense = service == Service::Shampoo || service == Service::Dry;
    if (!needsNoLicense && !WorkInven::getInstance()->IsCanWork(licenseId)) return ClerkSearch::NoLicense;

    GCharacter* clerk = reserveClerk(*this, service, guestIndex, &GCharacter::Is_GuestOccupied);
    if (needsNoLicense) {
        // The second, different test is tried only when the first finds nobody. Other services get
        // no second try, and their clerk's work is left unchanged.
        if (!clerk) clerk = reserveClerk(*this, service, guestIndex, &GCharacter::Is_GuestOccupied_Change);
        if (clerk) clerk->setM_curAIWork(AI_READY_WORK);
    }
    return clerk ? ClerkSearch::Reserved : ClerkSearch::NoIdleClerk;
}

// The licence is ignored, and the one condition besides the job is that the clerk has no reserved
// guest. A clerk who is busy in another way can still be taken.
ClerkSearch GCharacterManager::GetFreeClerk_Friend(Service service, int, int guestIndex) {
    const bool found = reserveClerk(*this, service, guestIndex, &GCharacter::Is_GuestOccupied_Friend);
    return found ? ClerkSearch::Reserved : ClerkSearch::NoIdleClerk;
}

// Gives up the reservation only; the work that GetFreeClerk may have set on the clerk stays.
void GCharacterManager::setUnusedFClerk(int guestIndex) {
    for (GCharacter* character : m_live) {
        if (character->isClerk() && character->m_reservedGuest == guestIndex) character->m_reservedGuest = kNoCharacter;
    }
}

// Sends whoever is reserved for this guest to the tile beside the service. Without such a tile
// nobody moves. The scene must not add or delete characters during the call, as m_live is being
// walked.
void GCharacterManager::Call_Clerk_Position(GCharacter* guest, GameScene* scene) {
    const std::optional<TilePos> side = guest->Get_Service_Side();
    if (!side) return;
    for (GCharacter* character : m_live) {
        if (character->isClerk() && character->m_reservedGuest == guest->getM_chaIndex()) {
            scene->movePlayer(character, side->x, side->y);
        }
    }
}

void GCharacterManager::Call_Guest_NextOrder(int guestIndex, GuestOrder order) {
    if (GCharacter* guest = getM_character(guestIndex)) guest->ClerkToGuest_NextOrder(order);
}

// Non-clerks drop out through Is_LicenseOccupied, which is true for them. The pointers own
// nothing, so the list is for immediate use.
std::vector<GCharacter*> GCharacterManager::licensedClerks(int sex) const {
    std::vector<GCharacter*> clerks;
    std::ranges::copy_if(m_live, std::back_inserter(clerks), [sex](const GCharacter* character) {
        return !character->Is_LicenseOccupied() && character->Is_CanLicense(sex);
    });
    return clerks;
}

const LicenseData* GCharacterManager::getM_ClerkHaveLicense(int sex) {
    const std::vector<GCharacter*> clerks = licensedClerks(sex);
    if (clerks.empty()) return nullptr;
    int pick = 0;
    do {
        pick = Random::below(std::ssize(clerks));
    } while (clerks.size() > 1 && pick == m_lastLicensePick);
    m_lastLicensePick = pick;
    return clerks[pick]->make_License();
}

const LicenseData* GCharacterManager::getM_ClerkHaveLicense_Number(int sex, bool freeClerk, int furniture,
                                                                   int position) const {
    for (const GCharacter* clerk : licensedClerks(sex)) {
        const LicenseData* license = clerk->make_License();
        if (!license || (freeClerk && clerk->Is_LicenseOccupied_Working())) continue;
        if (ShopInFurniture(static_cast<int>(license->Kind), furniture) && position-- == 0) return license;
    }
    return nullptr;
}

bool GCharacterManager::Can_Use_ClerkHaveLicenseAndFur(int sex, int furniture) const {
    return getM_ClerkHaveLicense_Number(sex, false, furniture, 0) != nullptr;
}

int GCharacterManager::ClerkTotalHaveLicense() const {
    return std::ranges::count_if(m_live, [](const GCharacter* character) {
        return !character->Is_LicenseOccupied() && character->Is_Clerk_License();
    });
}

int GCharacterManager::GetClerkCount() const {
    return std::ranges::count_if(m_live, [](const GCharacter* character) {
        // Anyone who is not a clerk has the job None, so this relies on None lying outside the
        // range from Hair to Nail.
        return character->clerkJob() >= ClerkJob::Hair && character->clerkJob() <= ClerkJob::Nail;
    });
}

int GCharacterManager::GetFirstIndex_WantList(WantList list) const {
    return queue(list).empty() ? kNoCharacter : queue(list).front();
}

// False both when nobody waits and when the guest at the head does not start.
bool GCharacterManager::Call_Guest_WantList(WantList list) {
    GCharacter* guest = getM_character(GetFirstIndex_WantList(list));
    return guest && guest->ChangeState_SERVICE_START();
}

// Does not look for duplicates; Can_Service_Now does so before it calls this. DelIndex_WantList
// removes one entry at a time.
void GCharacterManager::AddIndex_WantList(WantList list, int index) { queue(list).push_back(index); }

bool GCharacterManager::DelIndex_WantList(WantList list, int index) {
    const auto entry = std::ranges::find(queue(list), index);
    if (entry == queue(list).end()) return false;
    queue(list).erase(entry);
    return true;
}

bool GCharacterManager::FindIndex_WantList(WantList list, int index) const {
    return std::ranges::count(queue(list), index) > 0;
}

void GCharacterManager::LookWantList(WantList list) const {
    for (int index : queue(list)) logLine("want list %d: guest %d", list, index);
}

bool GCharacterManager::Is_Guest_Doing_Service() const {
    return std::ranges::any_of(kTreatmentLists, [this](WantList list) { return !queue(list).empty(); });
}

// At most one guest in treatment is started, and then no new service begins. If the head of Dry
// does not start but the head of Sampoo does, Perm and the rest are not called. Only when all
// three fail are the heads of Cut, Nail and Makeup each called.
void GCharacterManager::Compute_Service_Order() {
    for (WantList list : kTreatmentLists) {
        if (Call_Guest_WantList(list)) return;
    }
    for (WantList list : {WantList::Cut, WantList::Nail, WantList::Makeup}) Call_Guest_WantList(list);
}

// Can be asked repeatedly: a guest joins the list once and keeps its place while the answer is
// false. A guest whose service has no rule is not queued.
bool GCharacterManager::Can_Service_Now(GCharacter* guest) {
    const ServiceRule* rule = ruleOf(guest->GetM_WaitService());
    if (!rule) return false;
    const int index = guest->getM_chaIndex();
    if (!FindIndex_WantList(rule->list, index)) {
        AddIndex_WantList(rule->list, index);
        // Needed because the list alone cannot tell a cut from a dye.
        guest->m_queuedService = rule->service;
    }
    // Guests waiting to be dried hold back cuts and dyes. With guest 12 at the head of Cut and
    // guest 7 in Dry, 12 gets false until Dry is empty; nail and makeup guests are not affected.
    const bool chairIsNeeded = rule->list == WantList::Cut && !queue(WantList::Dry).empty();
    return !chairIsNeeded && GetFirstIndex_WantList(rule->list) == index;
}

// The lists hold slot indices, which mean nothing once the slots are given out afresh, so reset
// ends with this.
void GCharacterManager::Clear_Clerk_Call() {
    m_clerkCalls.clear();
    Clear_Service_Want_List();
}
