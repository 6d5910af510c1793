/*
 * Builds a map object from its setup, loads its picture, and keeps tile, layer, direction and
 * sprite in step as it is moved or turned. A piece made of several parts is linked by ids that are
 * looked up in the manager at each use, so a part that is gone simply drops out. Moving and
 * turning both pass from one piece to its partner with the linked move switched off, which keeps
 * them from calling each other for ever. An object may have no sprite, when its picture is missing
 * or was not wanted, so the methods test for it. Signs and balloons are extra sprites that the
 * destructor has to detach.
 */
#include "game/furniture/Furniture.h"

#include "game/character/balloon/CStateBalloon.h"
#include "game/core/ZamSpriteMap.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamSprite.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/CFurnitureUtil.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapContext.h"

namespace {

constexpr int kDoorFrames = 5;
constexpr float kDoorFrameSeconds = 0.1f;
// One pixel of each frame is left out, so that filtering never shows the next frame.
constexpr float kDoorFramePitch = 88 / kContentScale;
// Sizes are in points, hence the division. In pixels, frame 2 starts at 176 and ends at 263, one
// short of frame 3 at 264.
constexpr float kDoorFrameWidth = 87 / kContentScale;

constexpr float kBigPictureScale = 0.714f;
constexpr float kMillisecond = 0.001f;
constexpr int kAnimationTag = 1;

CFurnitureMng& manager() { return *CFurnitureMng::sharedMng(); }
CIsometricMap& map() { return *CIsometricMap::sharedMap(); }

std::vector<Ref<SpriteFrame>> doorFrames(Texture* strip) {
    std::vector<Ref<SpriteFrame>> frames;
    for (int frame = 0; frame < kDoorFrames; ++frame)
        frames.push_back(makeRef<SpriteFrame>(
            strip, Rect{frame * kDoorFramePitch, 0, kDoorFrameWidth, strip->getContentSize().height}));
    return frames;
}

// The front wall and the shop's edge come with the app; every other picture is downloaded.
std::string fileOf(const std::string& name) {
    // Only the plain names match; a name with a suffix is looked for among the downloaded
    // pictures.
    for (int type = objecttype::kFrontWall; type <= objecttype::kOuterWallEnd; ++type)
        if (name == CFurnitureUtil::pictureName(type)) return format("Furniture/%s.png", name);
    return CFurnitureUtil::picturePath(name);
}

// Changes only a true wall piece on the backdrop layer, and passes over the piece given as except,
// so that a moving wall can leave itself out.
void setWallPieceOpacity(TilePos tile, const Furniture* except, int opacity) {
    Furniture* piece = manager().getFurnitureByTileXY(tile, StackLayer::Backdrop);
    if (piece && piece != except && piece->getKind() == FurnitureKind::Wall) piece->setOpacity(opacity);
}

// The same number as the tag above does no harm: signs run their action on their own sprite, and
// tags are looked up per sprite.
constexpr int kSignAnimationTag = 1;

}  // namespace

// A sign over the object that plays its picture strip for ever.
struct StripSign {
    const char* file;
    int frames;
    float secondsPerFrame;
    // Measured in the node that the sign is added to, which the caller chooses.
    Point position;
};

namespace {

constexpr StripSign kTalkSign{"CH_UI_Resources/Image_Care/talk_none", 3, 0.8f, {20, 87}};
constexpr StripSign kBoxSign{"CH_UI_Resources/Image_Care/box_hd", 6, 0.12f, {18.5f, 83}};
constexpr int kFailedMaterial = 3;
constexpr Point kMaterialSignPosition{22, 95};

}  // namespace

// Every part slot starts as no object, so allParts finds nothing in slots that were never linked.
Furniture::Furniture() { m_subFurnitures.fill(kNoObject); }

Furniture::~Furniture() {
    // The signs are children of other nodes, which keep them alive; dropping the references here
    // would leave them on screen, so each is taken off its parent.
    remove_bSprite();
    remove_bMtrlBoxSprite();
    for (Sprite* sign : m_signSprite)
        if (sign) sign->removeFromParent();
    if (m_balloon) manager().removeBalloonByInstance(m_balloon);
    if (!m_sprite) return;
    // The sprite points back at this object, so it must not stay on the map without it.
    m_sprite->removeFromParent();
    m_sprite->stopAllActions();
    // The picture leaves the cache with the object, so the next object with this picture loads it
    // again. The sprite is still held at this point, which is why its texture can be asked for.
    textureCache().remove(m_sprite->getTexture());
}

// Makes an object with neither sprite nor catalogue entry: the type is -1.
bool Furniture::init(bool fixed) {
    m_isFixed = fixed;
    GameIsoSprite::noteMapChange();
    m_sprite = nullptr;
    m_type = -1;
    return true;
}

// Name, kind and type are stored before any loader runs, because the loaders read them from the
// members. Scenery returns early, as its frame comes from a sprite sheet and needs none of the
// catalogue's animation data.
bool Furniture::init(const FurnitureSetup& setup) {
    m_objectID = setup.id;
    m_name = setup.name;
    m_kind = setup.kind;
    m_type = setup.type;
    m_tile = setup.tile;
    GameIsoSprite::noteMapChange();
    m_size = setup.size;
    m_flipX = setup.flipX;
    m_scale = setup.scale;
    m_isAssigned = false;
    if (CFurnitureUtil::isScenery(m_kind)) {
        bitmapBackgroundBuildingLoader();
        return true;
    }
    m_aniFrameCnt = FurnituresManager::getInstance()->getFurnituresAniFrameByObjNum(m_type);
    m_isFourDir = FurnituresManager::getInstance()->isFourDir(m_type);
    if (!setup.noBitmap) bitmapLoader();
    return true;
}

void Furniture::bitmapBackgroundBuildingLoader() {
    // The sheet must already be in the frame cache; otherwise the building stays without a sprite.
    const SpriteFrame* frame = spriteFrameCache().find(m_name + ".png");
    if (!frame) return;
    m_sprite = makeRef<ZamSpriteMap>(this);
    m_sprite->setDisplayFrame(frame);
}

void Furniture::bitmapLoader() {
    Texture* picture = textureCache().load(fileOf(m_name));
    if (!picture) return;
    m_sprite = makeRef<ZamSpriteMap>(this);
    m_sprite->initWithTexture(picture);
    // The sprite holds the whole strip at this point, and loadStrip cuts it into frames from
    // there.
    if (m_kind == FurnitureKind::Door || m_aniFrameCnt > 0) loadStrip();

    const FurnitureData* item = FurnituresManager::getInstance()->getItemByID(m_type);
    // A type that the catalogue does not list counts as not big.
    m_isBig = item && item->isBig;
    if (m_isBig) m_sprite->setScale(kBigPictureScale);
    // Outside decoration mode the baby itself stands in for its box.
    if (m_kind == FurnitureKind::BabyBox && !mapcontext::isInteriorMode()) setOpacity(0);
}

void Furniture::loadStrip() {
    const bool isDoor = m_kind == FurnitureKind::Door;
    // A door has a fixed number of frames, whatever the catalogue said.
    if (isDoor) m_aniFrameCnt = kDoorFrames;
    Texture* strip = m_sprite->getTexture();
    const auto frames = isDoor ? doorFrames(strip) : SpriteFrame::grid(strip, m_aniFrameCnt);
    // Kept so that the animation can be put back to its start by showFirstFrame.
    m_firstFrame = frames.front();
    showFirstFrame();
    if (isDoor) {
        // A door only gets its action here and waits for playAni; other strips start at once and
        // repeat with a pause between rounds.
        m_animateDoor = act::animate(frames, kDoorFrameSeconds, true);
        return;
    }
    const FurnituresManager* catalogue = FurnituresManager::getInstance();
    // The catalogue gives milliseconds and the actions want seconds: 200 becomes 0.2.
    m_animateDoor = act::animate(frames, catalogue->getFurnituresAniFrameTimeByObjNum(m_type) * kMillisecond, true);
    const float pause = catalogue->getFurnituresAniDelayTimeByObjNum(m_type) * kMillisecond;
    m_aniRepeat = act::forever(act::sequence({m_animateDoor, act::delay(pause)}));
    playAni(true);
}

Sprite* Furniture::getIso_Sprite() const { return m_sprite; }

ZamSpriteMap* Furniture::getM_sprite() const { return m_sprite; }

// A WallLike piece is reported as furniture, although CFurnitureUtil::isWall counts it as a wall.
MapObjectType Furniture::getObjectType() const {
    if (m_kind == FurnitureKind::Window) return MapObjectType::Window;
    return m_kind == FurnitureKind::Wall ? MapObjectType::Wall : MapObjectType::Furniture;
}

int Furniture::getSubFurniture(int index) const {
    return index >= 0 && index < Footprint::kMaxParts ? m_subFurnitures[index] : kNoObject;
}

// The link also settles the role: a piece that is given a main piece becomes a second one, and a
// piece that is given a part becomes the main one.
void Furniture::setMainFurniture(int id) {
    m_mainFurniture = id;
    m_isMain = false;
}

void Furniture::setSubFurniture(int id) {
    m_subFurniture = id;
    m_isMain = true;
}

void Furniture::setSubFurniture(int id, int index) {
    // A bad index throws here, while getSubFurniture answers a bad index with no object.
    m_subFurnitures.at(index) = id;
    m_isMain = true;
}

// Follows the single link of a pair in either direction. The parts kept by index are not reached
// this way; allParts collects those.
Furniture* Furniture::getLinkedFurniture() const {
    return m_size.hasParts() ? manager().getFurniture(m_isMain ? m_subFurniture : m_mainFurniture) : nullptr;
}

// Falls back to the piece itself when the main piece cannot be found, so callers always get a
// piece to work on.
Furniture& Furniture::mainPiece() {
    Furniture* main = m_isMain ? nullptr : manager().getFurniture(m_mainFurniture);
    return main ? *main : *this;
}

// The cast is sound because the other overload changes nothing; the result is handed out as const
// again.
const Furniture& Furniture::mainPiece() const { return const_cast<Furniture*>(this)->mainPiece(); }

// The main piece comes first, whichever piece was asked. Ids that no longer lead to an object, or
// that lead back to the main piece, are skipped.
std::vector<Furniture*> Furniture::allParts() {
    Furniture& main = mainPiece();
    std::vector<Furniture*> parts{&main};
    const auto add = [&](int id) {
        if (Furniture* part = manager().getFurniture(id); part && part != &main) parts.push_back(part);
    };
    add(main.m_subFurniture);
    for (const int id : main.m_subFurnitures) add(id);
    return parts;
}

// The second piece stands behind the main one: up-right when unmirrored, up-left when mirrored.
// Back views have no such tile, and callers must handle that.
std::optional<TilePos> Furniture::getSubTilePointByDirection() const {
    if (showsBack(m_direction)) return std::nullopt;
    return m_tile.neighbour(isMirrored(m_direction) ? TileDirection::UpLeft : TileDirection::UpRight);
}

// Direction and mirror flag must agree, so both are set here. The sprite does not change until
// flipSpriteByDirection runs.
void Furniture::setDirection(Facing direction) {
    m_direction = direction;
    m_flipX = isMirrored(direction);
}

void Furniture::setDirectionForDeco(Facing direction) {
    setDirection(direction);
    if (Furniture* linked = getLinkedFurniture(); linked && m_size.isPair()) linked->setDirection(direction);
}

int Furniture::getMaxDirectionCnt() const { return m_isFourDir ? 4 : 2; }

void Furniture::flipSpriteByDirection() {
    if (m_sprite) m_sprite->setFlipX(isMirrored(m_direction));
}

// Brings the pictures in line with a direction that was set before. A piece with four directions
// swaps to its "T" picture for a back view, and mirroring covers left and right. The second piece
// is flipped as well and put on the tile that the main piece's new direction gives it; if there is
// no such tile, or it is off the map, it stays where it is.
void Furniture::rotateByDirectionValue() {
    if (m_isFourDir) {
        const int picture = FurnituresManager::getInstance()->getImgNum(m_type);
        showPicture(showsBack(m_direction) ? CFurnitureUtil::pictureName(picture, "T") : m_name);
    }
    Furniture& main = mainPiece();
    main.flipSpriteByDirection();
    Furniture* second = main.getLinkedFurniture();
    if (!second) return;
    second->flipSpriteByDirection();
    // The second piece is lifted only with the main one: a piece set down while decorating must not float alone.
    if (const auto tile = main.getSubTilePointByDirection(); tile && tile->x > 0 && tile->y > 0)
        second->moveByTile(*tile, false, main.m_stackLayer == StackLayer::Lifted);
}

// The order matters. The partner goes first, since its offset is measured from this piece's old
// tile, and the walls need that old tile too. A window or door turns before it is filed in the
// map, because a window's resting layer depends on its direction. Only then does m_tile change.
void Furniture::moveByTile(TilePos tile, bool moveLinked, bool selected) {
    logLine(">> %s -> currentFurniture : from (%d,%d) to (%d,%d)", __PRETTY_FUNCTION__, m_tile.x, m_tile.y, tile.x,
            tile.y);
    if (Furniture* linked = moveLinked ? getLinkedFurniture() : nullptr)
        linked->moveByTile(CFurnitureUtil::getLinkedFurniturePointByBaseMove(linked->m_tile, m_tile, tile), false,
                           selected);
    setVisibilityAroundWallByMove(tile);
    rotateWallDecoByMove(tile);

    // Taken out before it is put in, as both may concern the same tile when a piece is just lifted
    // or set down.
    map().removeFurnitureArray(m_tile, m_objectID);
    map().insertFurnitureArray(tile, m_objectID, selected ? StackLayer::Lifted : restingLayer());
    setTile(tile);

    const Point position = CFurnitureUtil::getScreenPosForFurniture(tile);
    for (Sprite* sprite : {getIso_Sprite(), m_signSprite[0].get(), m_signSprite[1].get()})
        if (sprite) sprite->setPosition(position);
}

StackLayer Furniture::restingLayer() const {
    return m_kind == FurnitureKind::Window ? windowLayer(wallBehind(m_direction)) : StackLayer::Floor;
}

void Furniture::rotateWallDecoByMove(TilePos tile) {
    if (m_kind != FurnitureKind::Door && m_kind != FurnitureKind::Window) return;
    const auto hasWall = [tile](WallSide side) { return map().ownsWall(wallTileOf(tile, side), side); };
    // With a wall on both sides or on neither, the tile does not settle the direction, so the
    // present one is kept.
    if (hasWall(WallSide::Left) == hasWall(WallSide::Right)) return;
    setDirection(facingOf(hasWall(WallSide::Left) ? WallSide::Left : WallSide::Right));
    rotateByDirectionValue();
}

// A wall that is moved shows again the wall piece it covered on its old tile and hides the one on
// its new tile. It leaves itself out on the old tile, where it may still be filed. A tile without
// positive coordinates is off the map and has nothing to hide.
void Furniture::setVisibilityAroundWallByMove(TilePos tile) {
    if (m_kind != FurnitureKind::Wall) return;
    setWallPieceOpacity(m_tile, this, kOpaque);
    if (tile.x > 0 && tile.y > 0) setWallPieceOpacity(tile, nullptr, 0);
}

// Any running round is stopped first, so repeated calls do not stack animations. Switched off, the
// object rests on its first frame.
void Furniture::playAni(bool on) {
    const Action& action = m_kind == FurnitureKind::Door ? m_animateDoor : m_aniRepeat;
    if (!m_sprite || !action) return;
    m_sprite->stopActionByTag(kAnimationTag);
    showFirstFrame();
    if (on) m_sprite->runAction(action, kAnimationTag);
}

void Furniture::showFirstFrame() {
    if (m_sprite && m_firstFrame) m_sprite->setDisplayFrame(m_firstFrame);
}

// False means that there was no sprite or no file, and the old picture stays.
bool Furniture::showPicture(const std::string& name) {
    Texture* picture = m_sprite ? textureCache().load(CFurnitureUtil::picturePath(name)) : nullptr;
    if (!picture) return false;
    m_sprite->setTexture(picture);
    // The old rectangle belongs to the former picture or frame, so it is widened to the whole of
    // the new one.
    m_sprite->setTextureRect({{}, picture->getContentSize()});
    return true;
}

// The flag is stored even when the picture cannot be loaded; opacity, anchor and mirroring are
// then left alone.
void Furniture::setSpriteBox(bool boxed) {
    m_isBoxSprite = boxed;
    if (!showPicture(boxed ? CFurnitureUtil::pictureName(objecttype::kBabyBox, "C")
                           : CFurnitureUtil::pictureName(m_type)))
        return;
    // A fresh picture also undoes the hiding of the box for its baby.
    setOpacity(kOpaque);
    m_sprite->setAnchorPoint(kAnchorBottom);
    m_sprite->setFlipX(m_direction != Facing::DownRight);
}

void Furniture::setOpacity(int opacity) {
    if (m_sprite) m_sprite->setOpacity(opacity);
}

void Furniture::setTextureForWallBehindDoor() {
    if (!m_sprite || !CFurnitureUtil::isWall(m_kind)) return;
    setOpacity(0);
    // The tag is used as a set of bits. A negative tag is raised to 0 first: -1 has every bit set,
    // so adding one to it would change nothing.
    m_sprite->setTag(std::max(m_sprite->getTag(), 0) | maptag::kBehindDoor);
}

void Furniture::restoreTextureForOriginalWall() { setOpacity(kOpaque); }

void Furniture::makeSignTileForDeco(TileColor color) {
    // A reference to the slot, so the assignment below fills it. Each colour is made once; while
    // there is no map layer nothing is made, and a later call tries again.
    Ref<Sprite>& sign = m_signSprite.at(static_cast<int>(color));
    if (sign || !map().getMapLayer()) return;
    sign = ZamUtility::spriteWithFile(color == TileColor::Free ? "Tile/Tile21.png" : "Tile/Tile20.png");
    if (!sign) return;
    sign->setAnchorPoint(kAnchorBottom);
    sign->setVisible(false);
    map().getMapLayer()->addChild(sign, mapz::kPlacementSign);
}

void Furniture::placeSignTiles(Point position) {
    for (const TileColor color : {TileColor::Free, TileColor::Blocked}) {
        makeSignTileForDeco(color);
        if (Sprite* sign = getSignSprite(color)) sign->setPosition(position);
    }
}

Sprite* Furniture::getSignSprite(TileColor color) const { return m_signSprite.at(static_cast<int>(color)); }

void Furniture::setVisibleSignTile(TileColor color, bool visible) {
    // Exactly one colour shows afterwards. Free with true shows the free sign, and so does Blocked
    // with false; the other two cases show the blocked one. To show neither, use hideSignTile.
    const bool isFree = (color == TileColor::Free) == visible;
    showSigns(!isFree, isFree);
}

void Furniture::hideSignTile() { showSigns(false, false); }

// Works on the whole object, so it does not matter which of its pieces is asked.
void Furniture::showSigns(bool blocked, bool free) {
    for (const Furniture* part : allParts()) {
        if (Sprite* sign = part->getSignSprite(TileColor::Blocked)) sign->setVisible(blocked);
        if (Sprite* sign = part->getSignSprite(TileColor::Free)) sign->setVisible(free);
    }
}

// The balloon's sprite rides on this object's sprite and moves with it. The destructor gives the
// balloon back through the manager, and null here just forgets it.
void Furniture::addBalloon(CStateBalloon* balloon) {
    m_balloon = balloon;
    if (m_sprite && balloon) m_sprite->addChild(balloon->GetSprite());
}

CStateBalloon* Furniture::getBalloon() const { return m_balloon; }

cZamSprite* Furniture::makeStripSign(Ref<cZamSprite>& sprite, const StripSign& sign) {
    // The old sign goes first, so if the strip cannot be loaded the slot is left empty and null is
    // returned.
    removeStripSign(sprite);
    Texture* strip = ZamUtility::initTexture(sign.file);
    if (!strip) return nullptr;
    const auto frames = SpriteFrame::grid(strip, sign.frames);
    sprite = makeRef<cZamSprite>();
    sprite->setDisplayFrame(frames.front());
    sprite->setPosition(sign.position);
    sprite->runAction(act::forever(act::animate(frames, sign.secondsPerFrame)), kSignAnimationTag);
    return sprite;
}

void Furniture::removeStripSign(Ref<cZamSprite>& sprite) {
    if (!sprite) return;
    sprite->stopActionByTag(kSignAnimationTag);
    sprite->removeFromParent();
    sprite = nullptr;
}

// Despite its form this is no plain getter: each call throws the present sign away and builds a
// new one, which the caller must add to a node.
cZamSprite* Furniture::getM_bSprite() { return makeStripSign(m_bSprite, kTalkSign); }

cZamSprite* Furniture::getM_bMtrlBoxSprite() { return makeStripSign(m_bMtrlBoxSprite, kBoxSign); }

void Furniture::remove_bSprite() { removeStripSign(m_bSprite); }

void Furniture::remove_bMtrlBoxSprite() { removeStripSign(m_bMtrlBoxSprite); }

// Like the strip signs, this replaces the sign at each call. Type 3 gives the failure picture, and
// any other type the success one.
cZamSprite* Furniture::getM_MaterialSprite(int type) {
    remove_spSprite();
    m_MaterialSprite =
        ZamUtility::initZamSprite(type == kFailedMaterial ? "material_fail" : "material_get", "UI_Resources/");
    if (m_MaterialSprite) m_MaterialSprite->setPosition(kMaterialSignPosition);
    return m_MaterialSprite;
}

void Furniture::remove_spSprite() {
    if (!m_MaterialSprite) return;
    m_MaterialSprite->removeFromParent();
    m_MaterialSprite = nullptr;
}
