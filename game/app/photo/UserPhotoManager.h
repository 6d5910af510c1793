// Members' profile photos. A screen gets a sprite at once; a photo that is not on the device yet is downloaded and
// then appears on every sprite of that member. Main thread only.
#pragma once

#include "game/core/Engine.h"
#include "game/core/ThreadWorker.h"

#include <deque>
#include <map>
#include <set>
#include <string>

class cZamSprite;
class UserPhotoAsync;

// The width in points at which a photo is shown.
using PHOTO_SCALE_TYPE = int;
inline constexpr PHOTO_SCALE_TYPE kPhotoOwnSize = 1;

class UserPhotoManager : public Object, public ThreadWorkerManager {
public:
    static UserPhotoManager* getInstance();

    // Autoreleased, and anchored at (0, 0) unless it is one of the built-in friends.
    cZamSprite* getUserPhoto(const std::string& memberId, PHOTO_SCALE_TYPE width);
    // The next request looks for the file again.
    void removeCache(const std::string& memberId) { m_paths.erase(memberId); }
    // The player's own photo, just chosen on the device at `file`, becomes the member's photo: it has no address to
    // download it from, so it is put where a download of it would have gone.
    void adoptOwnPhoto(const std::string& memberId, const std::string& file);

    void removeAsyncObject(UserPhotoAsync* load);
    void thredWorkerEnd(ThreadWorker* worker) override;

private:
    UserPhotoManager();

    const std::string* getUserPhotoPath(const std::string& memberId) const;
    bool CheckExistUserPhoto(const std::string& memberId);
    void addDownloadQueue(const std::string& memberId);
    void downloadQueue();
    void makeAsyncLoad(const std::string& memberId, const std::string& path);
    void updateSchedule() { updateThread(); }

    std::map<std::string, std::string> m_paths;
    std::deque<std::string> m_queue;
    std::set<std::string> m_downloading;
    std::vector<Ref<UserPhotoAsync>> m_pendingLoads;
};
