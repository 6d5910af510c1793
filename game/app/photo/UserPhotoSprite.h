// One member's photo on screen: the default picture, or nothing, until the photo has been loaded.
#pragma once

#include "game/app/photo/UserPhotoManager.h"
#include "game/core/cZamSprite.h"

class UserPhotoSprite : public cZamSprite {
public:
    UserPhotoSprite(std::string memberId, PHOTO_SCALE_TYPE width);
    ~UserPhotoSprite() override;

    // Gives the photo to every sprite of that member that still waits for it.
    static void loadTextureInstance(const std::string& memberId, const std::string& path);

    bool load(const std::string& path);
    void loadDefaultImg();
    void draw() override;

private:
    static std::set<UserPhotoSprite*>& liveSprites();

    std::string m_memberId;
    bool m_showsDefault = false;
    PHOTO_SCALE_TYPE m_width;
};

// The target of one asynchronous texture load.
class UserPhotoAsync : public Object {
public:
    UserPhotoAsync(std::string memberId, std::string path) : m_memberId(std::move(memberId)), m_path(std::move(path)) {}
    void asyncLoadCOmplete(Texture* texture);

private:
    std::string m_memberId;
    std::string m_path;
};
