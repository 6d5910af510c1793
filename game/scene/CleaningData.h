// The trash that lies on the map, and what cleaning it may drop.
#pragma once

#include <list>
#include <optional>

#include "game/core/Engine.h"
#include "game/core/Plist.h"

class ZamSpriteMap;

inline constexpr const char* kCleaningFolder = "CH_UI_Resources/Image_Clean/";
inline constexpr const char* kAllCleanFolder = "UI_Resources/Image_Clean/";

/// One piece of trash.
struct DirtyThing {
    static constexpr int kKinds = 5;
    static constexpr int kDirty = 1;
    static constexpr int kCleaned = 4;

    void initWithKind(int newKind, Point point);
    void generateSprite();

    int kind = 0;
    int degree = kDirty;
    bool dropsMade = false;
    Point position;
    Ref<Sprite> sprite;
    Weak<ZamSpriteMap> tile;
};

/// The twelve cleaning values of the player record, in the order of their keys.
enum class CleaningValue {
    GoldChance,
    ExpChance,
    UnusedBonus,
    Exp,
    AllCleanGoldChance,
    AllCleanExpChance,
    UnusedAllCleanBonus,
    AllCleanExp,
    OwnTrashInterval,
    OwnTrashChance,
    FriendTrashInterval,
    FriendTrashChance,
};

int cleaningValue(CleaningValue which);

struct MaterialDrop {
    enum class Kind { Cat = 1, Furniture = 2 };

    Kind kind;
    int materialId;
};

class CleaningData {
public:
    static constexpr int kMaxTrash = 5;

    CleaningData() { initBonusValue(); }

    /// Copies the cleaning keys of the rules table into the player record.
    static void initBonusValue();
    /// The first row of the rules table that holds the key, or null.
    static const PlistRow* getRecordFromDataTable(const std::string& key);

    DirtyThing& generateDirtyThingWithKind(int kind, ZamSpriteMap* tile);
    int getCountOfLeftAllTrashes() const { return static_cast<int>(m_trash.size()); }
    /// One tap cleans a piece completely.
    static void ReduceDegreeWithDirtyThing(DirtyThing& piece) { piece.degree = DirtyThing::kCleaned; }
    /// Rolls the material that a cleaned piece leaves behind.
    static std::optional<MaterialDrop> generateMtrl(bool visiting);

    std::list<DirtyThing>& trash() { return m_trash; }
    const std::list<DirtyThing>& trash() const { return m_trash; }
    bool hasTrashOn(const ZamSpriteMap* tile) const;
    /// Takes the piece's sprite off the map and frees its tile.
    void remove(DirtyThing& piece);
    void clear();

private:
    std::list<DirtyThing> m_trash;
};
