/*
 * Keeps the list of trash pieces on the map, copies the cleaning numbers from the rules table into
 * the player record, and rolls material drops. A new piece gets its kind, position and sprite
 * through initWithKind and then its tile, which hasTrashOn compares later. The sprite is only made
 * here; CleaningView attaches it to the map layer. Pieces leave through remove, which drops the
 * sprite and the record together.
 */
#include "game/scene/CleaningData.h"

#include "game/core/ZamSpriteMap.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/items/MtrlDropManage.h"
#include "game/net/ZamSendData.h"
#include "game/scene/Shorthands.h"
#include "game/ui/Widgets.h"

using namespace shorthand;

namespace {

// Each holds two numbers; in the order of CleaningValue.
constexpr std::array kCleaningKeys{"CleanBonus_chance",   "CleanBonus_bonus", "allCleanBonus_chance",
                                   "allCleanBonus_bonus", "trash_myshop",     "trash_friend"};

struct TrashLook {
    const char* picture;
    Point offset;  // from its corner to the centre of its tile
};
// Indexed by kind, which is not always the number in the picture's name: kind 3 shows trash4 and
// kind 4 shows trash3.
constexpr std::array<TrashLook, DirtyThing::kKinds> kTrashLooks{{
    {"trash0", {8.25, 9.25}},
    {"trash1", {8.25, 9.25}},
    {"trash2", {13.5, 8.25}},
    {"trash4", {7.25, 8.25}},
    {"trash3", {7.25, 8.25}},
}};
constexpr float kTrashScale = 0.7f;
constexpr int kDropsPerCatMaterial = 3;

const TrashLook* lookOf(int kind) { return kind >= 0 && kind < std::ssize(kTrashLooks) ? &kTrashLooks[kind] : nullptr; }

}  // namespace

// The enumerator is the slot itself: Exp is 3, the second number of the second key.
int cleaningValue(CleaningValue which) { return player().m_cleaningValues[static_cast<std::size_t>(which)]; }

void DirtyThing::initWithKind(int newKind, Point point) {
    kind = newKind;
    position = point;
    generateSprite();
}

void DirtyThing::generateSprite() {
    const TrashLook* look = lookOf(kind);
    if (!look) {
        // The piece stays listed and counted, but its sprite remains null.
        logText(" error >> not find kind index");
        return;
    }
    sprite = ZamUtility::makeZamSprite(look->picture, kCleaningFolder, position, kAnchorBottomLeft);
    if (!sprite) return;
    sprite->setScale(kTrashScale);
    sprite->setName("trash");
}

const PlistRow* CleaningData::getRecordFromDataTable(const std::string& key) {
    const PlistTable& rows = cZamPlistManager::GetInstance()->rows(Table::GameData);
    const auto row = std::ranges::find_if(rows, [&key](const PlistRow& candidate) { return candidate.contains(key); });
    return row == rows.end() ? nullptr : &*row;
}

void CleaningData::initBonusValue() {
    // Without the first key nothing is written and the record keeps its values; a later key that
    // is missing leaves just its own two slots alone.
    if (!getRecordFromDataTable(kCleaningKeys.front())) return;
    for (std::size_t index = 0; index < kCleaningKeys.size(); ++index) {
        const PlistRow* row = getRecordFromDataTable(kCleaningKeys[index]);
        if (!row) continue;
        const std::string& pair = ZamUtility::valueForKey(kCleaningKeys[index], row);
        const std::size_t comma = pair.find(',');
        // The key at index 2 fills slots 4 and 5: "30,50" gives AllCleanGoldChance 30 and
        // AllCleanExpChance 50, while "30" alone gives 30 and 0.
        player().m_cleaningValues[2 * index] = leadingInt(pair);
        player().m_cleaningValues[2 * index + 1] = comma == std::string::npos ? 0 : leadingInt(pair.substr(comma + 1));
    }
}

DirtyThing& CleaningData::generateDirtyThingWithKind(int kind, ZamSpriteMap* tile) {
    logLine("kind %d, %d", kind, tile->isFlipX());
    // Being in a std::list, the piece keeps its address while others come and go, so the returned
    // reference holds until this one is removed.
    DirtyThing& piece = m_trash.emplace_back();
    const TrashLook* look = lookOf(kind);
    // A tile at (100, 50) puts kind 0 at (91.75, 40.75), the bottom left corner of its sprite.
    piece.initWithKind(kind, tile->getPosition() - (look ? look->offset : Point{}));
    piece.tile = tile;
    return piece;
}

std::optional<MaterialDrop> CleaningData::generateMtrl(bool visiting) {
    if (visiting && !ZamSendData::visitedFriend()) return std::nullopt;
    const NUM_MTRL_TYPE type = Random::below(kDropsPerCatMaterial) == 0 ? NUM_MTRL_TYPE::Cat : NUM_MTRL_TYPE::Material;
    const int material = MtrlDropManage::getInstance()->getDropItem(playerLevel(), tItemDrop::Own, type);
    if (material == kNoId) return std::nullopt;
    return MaterialDrop{type == NUM_MTRL_TYPE::Cat ? MaterialDrop::Kind::Cat : MaterialDrop::Kind::Furniture, material};
}

bool CleaningData::hasTrashOn(const ZamSpriteMap* tile) const {
    return std::ranges::any_of(m_trash, [tile](const DirtyThing& piece) { return piece.tile == tile; });
}

void CleaningData::remove(DirtyThing& piece) {
    discard(piece.sprite);
    // Matched by address, since two pieces may hold equal values. The caller's reference is dead
    // after this.
    m_trash.remove_if([&piece](const DirtyThing& listed) { return &listed == &piece; });
}

void CleaningData::clear() {
    while (!m_trash.empty()) remove(m_trash.front());
}
