#include "game/app/photo/UserPhotoSprite.h"

#include "game/core/ZamUtility.h"

namespace {
constexpr const char* kDefaultPicture = "UI_Resources/Image_Friend/img_friend_list_photo.png";
}

std::set<UserPhotoSprite*>& UserPhotoSprite::liveSprites() {
    static auto& sprites = *new std::set<UserPhotoSprite*>;
    return sprites;
}

UserPhotoSprite::UserPhotoSprite(std::string memberId, PHOTO_SCALE_TYPE width)
    : m_memberId(std::move(memberId)), m_width(width) {
    setAnchorPoint(kAnchorBottomLeft);
    liveSprites().insert(this);
}

UserPhotoSprite::~UserPhotoSprite() {
    liveSprites().erase(this);
    if (getTexture()) textureCache().remove(getTexture());
}

void UserPhotoSprite::loadTextureInstance(const std::string& memberId, const std::string& path) {
    for (UserPhotoSprite* sprite : liveSprites())
        if (sprite->m_memberId == memberId && (!sprite->getTexture() || sprite->m_showsDefault) && !sprite->load(path))
            sprite->loadDefaultImg();
}

bool UserPhotoSprite::load(const std::string& path) {
    if (!initWithFile(path)) return false;
    const float side = std::min(getContentSize().width, getContentSize().height);
    setTextureRect({0, 0, side, side});
    setScale(m_width == kPhotoOwnSize ? 1 : static_cast<float>(m_width) / side);
    logLine("Pic Scale ---[%f]", getScale());
    m_showsDefault = false;
    return true;
}

void UserPhotoSprite::loadDefaultImg() {
    if (ZamUtility::initSpriteWithFile(this, kDefaultPicture)) setScaleByWidth(static_cast<float>(m_width));
    m_showsDefault = true;
}

void UserPhotoSprite::draw() {
    if (getTexture()) cZamSprite::draw();
}

void UserPhotoAsync::asyncLoadCOmplete(Texture*) {
    UserPhotoSprite::loadTextureInstance(m_memberId, m_path);
    UserPhotoManager::getInstance()->removeAsyncObject(this);
}
