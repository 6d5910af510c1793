// Dressing a character.
#include <algorithm>
#include <optional>

#include "game/character/CzamCharacter.h"
#include "game/character/animation/CbaseSprite.h"
#include "game/character/animation/CtextureManager.h"
#include "game/core/ZamUtility.h"

namespace {
// The second slot shows the first one's garment at another depth: the other sleeve, the other shoe.
struct SlotPair {
    int first;
    int second;
};
// Each slot stands in one pair at most, and no second slot is also a first one, so a look-up in
// either direction ends after one step.
constexpr SlotPair kPairs[] = {{4, 19},  {5, 20},  {6, 18},  {7, 21},  {8, 22},  {13, 17}, {25, 37},
                               {26, 38}, {27, 36}, {28, 39}, {29, 40}, {32, 35}, {42, 43}};
constexpr int kPetHairItem = 1;

bool isSlot(int slot) { return slot >= 0 && slot < part::kCount; }

std::optional<int> secondSlotOf(int slot) {
    const auto pair = std::ranges::find(kPairs, slot, &SlotPair::first);
    return pair == std::end(kPairs) ? std::nullopt : std::optional(pair->second);
}

// The texture records of a pair are found under its first slot: 19 gives 4, while 4 and any slot
// without a pair give themselves.
int textureKindOf(int slot) {
    const auto pair = std::ranges::find(kPairs, slot, &SlotPair::second);
    return pair == std::end(kPairs) ? slot : pair->first;
}

template <class Visit>
void forEachPetSlot(Visit visit) {
    for (int slot = part::kFirstCompanion; slot <= part::kLastCompanionGarment; ++slot) visit(slot);
    visit(part::kPet);
    visit(part::kPetLimb);
}
}  // namespace

// An item of 0 or less, or one without a record, changes nothing: it doesn't undress the slot. Sub
// parts are followed one level deep only, since linkWithPair doesn't look at the sub parts of what
// it links.
void CzamCharacter::setClothesWithSubParts(int slot, int item) {
    if (!m_textures || !isSlot(slot)) return;
    const _TEXTUREINFO* info = m_textures->getTextureInfoByKindType(textureKindOf(slot), item);
    if (!info || item <= 0) return;
    linkWithPair(slot, item);
    for (int index : info->subParts) {
        const _TEXTUREINFO* subPart = m_textures->getTextureInfoByIndex(index);
        if (subPart && isSlot(subPart->kind)) linkWithPair(subPart->kind, subPart->type);
    }
}

void CzamCharacter::linkWithPair(int slot, int item) {
    linkItemParts(slot, item);
    if (const auto second = secondSlotOf(slot)) linkItemParts(*second, item);
}

// An item without a record leaves the slot noted as empty. One whose picture the sprite already
// shows costs no loading, but one still on its way is asked for again.
void CzamCharacter::linkItemParts(int slot, int item) {
    const _TEXTUREINFO* info = m_textures->getTextureInfoByKindType(textureKindOf(slot), item);
    m_clothes[slot] = info ? item : 0;
    noteDressing();
    CbaseSprite& sprite = m_clothesParts[slot];
    if (!info || (sprite.getTextureInfo() == info && sprite.isReady())) return;

    sprite.changeClotheAndRemoveResource();
    sprite.setTextureInfoData(info);
    const auto onDownloaded = weakCall(this, &CzamCharacter::finishDownloadResItemPart);
    if (m_asynchronous) {
        // Only ever raised here, so that a part which is ready at once doesn't hide that an
        // earlier one is missing. While it is set, isDrawn answers no for the whole figure.
        m_partsMissing |= !m_textures->getTextureIdAsync(&sprite, info->nameIndex, this, onDownloaded);
    } else {
        sprite.setTextureZam(m_textures->getTextureId(info->nameIndex, this, onDownloaded));
        m_partsMissing |= !sprite.isReady();
    }
}

// Goes over every worn slot again, whichever picture arrived, and works the missing flag out anew.
// With three garments worn and one still without its picture, the flag ends up set and the figure
// stays unseen until a later call finds all three.
void CzamCharacter::finishDownloadResItemPart() {
    if (!m_textures) return;
    m_partsMissing = false;
    for (int slot = 0; slot < part::kCount; ++slot) {
        const _TEXTUREINFO* info = m_textures->getTextureInfoByKindType(textureKindOf(slot), m_clothes[slot]);
        if (!wears(slot) || !info) continue;
        CbaseSprite& sprite = m_clothesParts[slot];
        sprite.changeClotheAndRemoveResource();
        sprite.setTextureInfoData(info);
        m_partsMissing |= !loadPresentPicture(sprite);
    }
}

void CzamCharacter::delClothesWithSubParts(int slot) {
    if (!isSlot(slot)) return;
    // A slot without a second one is simply cleared twice, which changes nothing more.
    for (int takenOff : {slot, secondSlotOf(slot).value_or(slot)}) {
        m_clothes[takenOff] = 0;
        noteDressing();
        m_clothesParts[takenOff].changeClotheAndRemoveResource();
    }
}

// The order counts: a sub part of a later garment replaces what an earlier one put into the same
// slot. A 0 leaves its slot as the garments before it made it.
void CzamCharacter::setSetClothes(int face, int glasses, int hair, int hat, int top, int bottom, int shoes) {
    // Clears only the noted items. The sprites keep their pictures, so a garment put on again
    // straight away is found ready by linkItemParts.
    clothesAllOff();
    setClothesWithSubParts(part::kFace, face);
    setClothesWithSubParts(part::kGlasses, glasses);
    setClothesWithSubParts(part::kHair, hair);
    setClothesWithSubParts(part::kHat, hat);
    setClothesWithSubParts(part::kTop, top);
    setClothesWithSubParts(part::kBottom, bottom);
    setClothesWithSubParts(part::kShoes, shoes);
}

void CzamCharacter::setSetClothes(const ClothIds& items) {
    clothesAllOff();
    for (int index = 0; index < std::ssize(items); ++index) {
        setClothesWithSubParts(ZamUtility::getClientPartsByPlistParts(index), items[index]);
    }
}

void CzamCharacter::setPetClothes(int item, bool withHair) {
    clothesAllOff();
    holdPet(item);
    if (withHair) setClothesWithSubParts(part::kHair, kPetHairItem);
}

void CzamCharacter::holdPet(int item) {
    forEachPetSlot([&](int slot) { setClothesWithSubParts(slot, item); });
}

void CzamCharacter::releasePet() {
    forEachPetSlot([this](int slot) { delClothesWithSubParts(slot); });
}

// Second slots take the item of their first: items[4] goes to slots 4 and 19, and items[19] is not
// read. No sprite is touched, so this works without a texture manager.
void CzamCharacter::setClothes(const Clothes& items) {
    for (int slot = 0; slot < part::kCount; ++slot) m_clothes[slot] = items[textureKindOf(slot)];
    noteDressing();
}
