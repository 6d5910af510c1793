// Owns every character of the shown map, finds and reserves clerks, and keeps the salon's queues.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/character/GCharacter.h"

class GameScene;

enum class ClerkSearch { Reserved, NoLicense, NoIdleClerk };
enum class ClerkCollect { Wait = 1, Request };
enum class WantList { Dry, Sampoo, Perm, Cut, Nail, Makeup, Count };  // Cut also queues for dyeing

class GCharacterManager : public Object {
public:
    static constexpr int kMaxCharacters = 300;
    static constexpr float kVerticalSpeed = 3.6f;  // points a tick
    static constexpr float kDiagonalSpeed = 4.8f;

    bool init(GameScene* scene);

    // Answers the new slot index, or kNoCharacter when all slots are taken. The caller places the character.
    int addChar(PeopleType peopleType, int sex, int contentId, int tileX, int tileY, int job);
    // Never call this inside a character's tick: GameScene::deletePlayer queues it.
    void deleteChar(int index);
    // Deletes whoever is left and starts over, as on a fresh map.
    void reset();

    int getM_maxChar() const { return kMaxCharacters; }
    GCharacter* getM_character(int index) const;  // none for a free slot or an index out of range
    const std::vector<Ref<GCharacter>>& getM_charInstance() const { return m_live; }  // in order of creation
    const std::vector<int>& getM_stackChar() const { return m_freeSlots; }

    // The character under the player's finger; none once it has left.
    GCharacter* getTouchedCharacter() const { return m_touched.get(); }
    void setTouchedCharacter(GCharacter* character) { m_touched = character; }

    template <class Predicate>
    GCharacter* findCharacter(Predicate matches) const {
        for (const Ref<GCharacter>& character : m_live) {
            if (matches(*character)) return character.get();
        }
        return nullptr;
    }
    GCharacter* getGCharByNpcId(int npcId) const;
    std::optional<TilePos> GetPosClerk(int catKey) const;
    bool IsCharExist(int tileX, int tileY) const;
    CzamCharacter* copyCharacterWithIndex(int index) const;  // a display-only figure in the same clothes
    static bool isOverMoved(const GCharacter& character);    // has it walked past its next path point?

    void createAllClerk();
    void CreateClerkName();
    void createDelivery(int) {}
    void attachWingAnimation() {}

    // Visitors
    static TilePos getPasserbyStartPos();
    static std::pair<TilePos, TilePos> drawPasserbyRoute();  // a start and a different goal
    GCharacter* createNoticeNPC();
    GCharacter* createEventCat(int kind);

    // Reserving clerks
    // The job of the clerks whom the guests of a licence look for: that of its first service, none without a licence.
    static ClerkJob ClerkJobForLicense(const LicenseData* license);
    ClerkSearch GetFreeClerk(Service service, int licenseId, int guestIndex);
    ClerkSearch GetFreeClerk_Friend(Service service, int licenseId, int guestIndex);
    void setUnusedFClerk(int guestIndex);
    void Call_Clerk_Position(GCharacter* guest, GameScene* scene);
    void Call_Clerk_Move(GCharacter*, GuestOrder) {}
    void Call_Guest_NextOrder(int guestIndex, GuestOrder order);

    // Licences
    const LicenseData* getM_ClerkHaveLicense(int sex);  // a random one, never the same twice running
    const LicenseData* getM_ClerkHaveLicense_Number(int sex, bool freeClerk, int furniture, int position) const;
    bool Can_Use_ClerkHaveLicenseAndFur(int sex, int furniture) const;
    static bool ShopInFurniture(int /*licenseKind*/, int /*furniture*/) { return false; }
    int ClerkTotalHaveLicense() const;
    int GetClerkCount() const;

    // Orders from the work holdings
    bool Set_Clerk_Collect(int catKey, ClerkCollect step, int exp);
    void Set_Clerk_Collect_Clear(int catKey);
    void Set_Clerk_TeskEnd(int catKey);

    // Clerks by job; the index is the job number less one.
    void ClearClerkJobCount() { m_jobCounts = {}; }
    void AddClerkJobCount(int jobIndex);
    int GetClerkJobCount(int jobIndex) const;

    // Guests waiting for a service, by slot index in order of arrival
    int GetFirstIndex_WantList(WantList list) const;
    bool Call_Guest_WantList(WantList list);  // starts the guest at its head, who stays in the list
    void AddIndex_WantList(WantList list, int index);
    bool DelIndex_WantList(WantList list, int index);
    bool FindIndex_WantList(WantList list, int index) const;
    void LookWantList(WantList list) const;

    // The same for each list by name: GetFirstIndex_CutWantList, Call_Guest_CutWantList, AddIndex_CutWantList,
    // DelIndex_CutWantList, FindIndex_CutWantList, LookCutWantList, and so on.
#define WANT_LIST(Name)                                                                                    \
    int GetFirstIndex_##Name##WantList() const { return GetFirstIndex_WantList(WantList::Name); }          \
    bool Call_Guest_##Name##WantList() { return Call_Guest_WantList(WantList::Name); }                     \
    void AddIndex_##Name##WantList(int index) { AddIndex_WantList(WantList::Name, index); }                \
    bool DelIndex_##Name##WantList(int index) { return DelIndex_WantList(WantList::Name, index); }         \
    bool FindIndex_##Name##WantList(int index) const { return FindIndex_WantList(WantList::Name, index); } \
    void Look##Name##WantList() const { LookWantList(WantList::Name); }                                    \
    static_assert(true)
    WANT_LIST(Dry);
    WANT_LIST(Sampoo);
    WANT_LIST(Perm);
    WANT_LIST(Cut);
    WANT_LIST(Nail);
    WANT_LIST(Makeup);
#undef WANT_LIST

    bool Is_Guest_Doing_Service() const;
    void Compute_Service_Order();
    bool Can_Service_Now(GCharacter* guest);  // queues the guest as well
    void Clear_Clerk_Call();
    void Clear_Service_Want_List() { m_wantLists = {}; }

private:
    GCharacter* addWalkingVisitor(PeopleType peopleType, int sex, int passerbyId);
    std::vector<GCharacter*> licensedClerks(int sex) const;
    std::vector<int>& queue(WantList list) { return m_wantLists[static_cast<int>(list)]; }
    const std::vector<int>& queue(WantList list) const { return m_wantLists[static_cast<int>(list)]; }

    GameScene* m_scene = nullptr;
    std::array<GCharacter*, kMaxCharacters> m_slots{};
    std::vector<Ref<GCharacter>> m_live;
    std::vector<int> m_freeSlots;  // a stack
    Weak<GCharacter> m_touched;
    std::array<int, 3> m_jobCounts{};
    std::optional<int> m_lastLicensePick;
    std::vector<int> m_clerkCalls;
    std::array<std::vector<int>, static_cast<int>(WantList::Count)> m_wantLists;
};
