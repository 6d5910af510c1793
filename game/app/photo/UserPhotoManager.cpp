#include "game/app/photo/UserPhotoManager.h"

#include "game/app/photo/UserPhotoDownloadWorker.h"
#include "game/app/photo/UserPhotoSprite.h"
#include "game/core/ZamUtility.h"
#include "game/net/friends/cFriendManager.h"

namespace {

constexpr int kMostDownloads = 3;
constexpr PHOTO_SCALE_TYPE kWidestSmallNpcPicture = 33;

cZamSprite* npcPicture(PHOTO_SCALE_TYPE width) {
    cZamSprite* picture = ZamUtility::initZamSprite(width <= kWidestSmallNpcPicture
                                                        ? "UI_Resources/Image_Friend/profile_pic-hd.png"
                                                        : "UI_Resources/Image_Friend/friend_list_thumb_pic-hd.png");
    if (picture) picture->setScaleByWidth(static_cast<float>(width));
    return picture;
}

}  // namespace

UserPhotoManager* UserPhotoManager::getInstance() {
    static auto* const instance = new UserPhotoManager;
    return instance;
}

UserPhotoManager::UserPhotoManager() { scheduler().schedule(this, &UserPhotoManager::updateSchedule); }

cZamSprite* UserPhotoManager::getUserPhoto(const std::string& memberId, PHOTO_SCALE_TYPE width) {
    if (cFriendManager::isMemberNoForNPC(memberId)) return npcPicture(width);
    auto* sprite = make<UserPhotoSprite>(memberId, width);
    const bool onDisk = CheckExistUserPhoto(memberId);
    if (const std::string* path = getUserPhotoPath(memberId)) {
        if (!onDisk && !textureCache().find(*path)) {
            makeAsyncLoad(memberId, *path);
            return sprite;
        }
        if (sprite->load(*path)) return sprite;
    }
    sprite->loadDefaultImg();
    addDownloadQueue(memberId);
    downloadQueue();
    return sprite;
}

void UserPhotoManager::adoptOwnPhoto(const std::string& memberId, const std::string& file) {
    removeCache(memberId);
    const std::optional<std::string> photo = readFile(file);
    if (!photo || photo->empty()) return;
    const std::string cached = UserPhotoDownloadWorker(memberId).getFilePath();
    if (!writeFile(cached, *photo)) return;
    textureCache().remove(cached);  // an earlier photo of the player's may have been loaded from there
    m_paths[memberId] = cached;
}

const std::string* UserPhotoManager::getUserPhotoPath(const std::string& memberId) const {
    const auto known = m_paths.find(memberId);
    return known == m_paths.end() ? nullptr : &known->second;
}

bool UserPhotoManager::CheckExistUserPhoto(const std::string& memberId) {
    const UserPhotoDownloadWorker photo(memberId);
    if (!photo.IsExistFile()) return false;
    m_paths.emplace(memberId, photo.getFilePath());
    return true;
}

void UserPhotoManager::addDownloadQueue(const std::string& memberId) {
    if (!m_downloading.contains(memberId) && std::ranges::count(m_queue, memberId) == 0) m_queue.push_back(memberId);
}

// Only a running download takes a place: an id that starts nothing would otherwise leave the ids behind it waiting
// for a completion that may never come.
void UserPhotoManager::downloadQueue() {
    while (workerCount() < kMostDownloads && !m_queue.empty()) {
        auto worker = std::make_unique<UserPhotoDownloadWorker>(m_queue.front());
        m_queue.pop_front();
        if (worker->startDownload()) {
            m_downloading.insert(worker->memberId());
            thredWorkerAdd(std::move(worker));
        } else if (!worker->resultPath().empty()) {
            m_paths.emplace(worker->memberId(), worker->resultPath());
        }
    }
}

void UserPhotoManager::thredWorkerEnd(ThreadWorker* finished) {
    const auto* worker = static_cast<UserPhotoDownloadWorker*>(finished);
    m_downloading.erase(worker->memberId());
    if (!worker->resultPath().empty()) {
        m_paths.emplace(worker->memberId(), worker->resultPath());
        makeAsyncLoad(worker->memberId(), worker->resultPath());
    }
    downloadQueue();
}

void UserPhotoManager::makeAsyncLoad(const std::string& memberId, const std::string& path) {
    UserPhotoAsync* load = m_pendingLoads.emplace_back(makeRef<UserPhotoAsync>(memberId, path));
    textureCache().loadAsync(path, weakCall(load, &UserPhotoAsync::asyncLoadCOmplete));
}

void UserPhotoManager::removeAsyncObject(UserPhotoAsync* load) { std::erase(m_pendingLoads, load); }
