/*
 * Takes one character part from a texture info to a drawn strip frame. setTextureInfoData starts
 * the path and poolingForTextureLoad moves it on: the first step applies the texture or leaves the
 * part waiting, and after finishDownloadTexture the next step looks the picture up again. Changes
 * of looks pass through noteLookChange before they are made, so the shared counter and the owning
 * character hear of them first.
 */
#include "game/character/animation/CbaseSprite.h"

#include "engine/Renderer.h"
#include "game/character/CzamCharacter.h"
#include "game/character/animation/CtextureManager.h"
#include "game/core/ZamUtility.h"

CbaseSprite::~CbaseSprite() {
    if (m_picture == Picture::Downloading) ZamUtility::removeDownloadCallBack(this);
}

void CbaseSprite::noteLookChange() {
    ++s_lookChanges;
    if (m_character) m_character->partLooksChange();
}

void CbaseSprite::setVisible(bool visible) {
    if (visible != isVisible()) noteLookChange();
    Sprite::setVisible(visible);
}

void CbaseSprite::setColor(Color color) {
    if (Color{color.r, color.g, color.b} != getColor()) noteLookChange();
    Sprite::setColor(color);
}

void CbaseSprite::setTextureInfoData(const _TEXTUREINFO* info) {
    // An empty part emptied again, as a character's carried things are at each new animation, changes nothing.
    if (info != m_info || isReady()) noteLookChange();
    m_info = info;
    m_picture = info ? Picture::ToLoad : Picture::None;
}

void CbaseSprite::setTextureZam() {
    if (!m_info) return;
    // Set before asking, since finishDownloadTexture ignores a part in any other state. A null
    // texture leaves the part waiting here.
    m_picture = Picture::Downloading;
    setTextureZam(CtextureManager::sharedCtextureManager()->getTextureId(
        m_info->nameIndex, this, weakCall(this, &CbaseSprite::finishDownloadTexture)));
}

void CbaseSprite::setTextureZam(Texture* texture) {
    if (!texture || !m_info) return;
    noteLookChange();
    initWithTexture(texture);
    // Forgets the old frame; otherwise a part already at frame 0 would skip setting the new
    // texture's rectangle.
    m_stripFrame = kNoFrame;
    setTextureAniByFrame(0);
    m_picture = Picture::Applied;
}

void CbaseSprite::takeLoadingStep() {
    if (m_picture == Picture::ToLoad) {
        setTextureZam();
    } else if (m_picture == Picture::Downloaded) {
        // If the lookup still finds nothing, the part stays settled without a picture instead of
        // trying again on every frame.
        m_picture = Picture::None;
        setTextureZam(CtextureManager::sharedCtextureManager()->getTextureId(m_info->nameIndex));
    }
}

void CbaseSprite::finishDownloadTexture() {
    if (m_picture == Picture::Downloading) m_picture = Picture::Downloaded;
}

void CbaseSprite::callbackFromAsyncAddImage(Texture* texture) {
    setTextureZam(texture);
    setVisible(true);
}

void CbaseSprite::changeClotheAndRemoveResource() {
    setTextureInfoData(nullptr);  // counts as a change of looks
    // Keeps the texture alive once the sprite lets go of it, and accounts for one of the two
    // references allowed below.
    const Ref<Texture> texture = getTexture();
    setTexture(nullptr);
    // A picture that another character still wears stays shared.
    constexpr int kCacheAndThisFunction = 2;
    if (texture && texture->referenceCount() <= kCacheAndThisFunction) textureCache().remove(texture.get());
}

void CbaseSprite::showStripFrame(int frame) {
    m_stripFrame = frame;
    setTextureRect(stripFrameRect(*m_info, frame));
}

void CbaseSprite::visit() {
    if (!isVisible()) return;
    if (!getChildren().empty()) return Sprite::visit();
    Renderer& target = renderer();
    const Placing outer = target.placing();
    drawUnder(outer.matrix, target);
    target.setPlacing(outer);
}

void CbaseSprite::transform() {
    Renderer& target = renderer();
    target.setMatrix(placed(target.matrix()));
}

void CbaseSprite::turnBy(float degrees) {
    m_turnedBy = degrees;
    m_turn = Transform{}.rotate(-degrees);
}
