// The device's photo album. It is the picture folder of the device, where screenshots go too; the photo that the
// player picks is its newest picture, or the sample photo of the package while it holds none. As the app's Java part
// does, the album cuts the picture square, saves it where the game looks for the player's photo, and hands back the
// path.
#include "desktop/android/JavaClasses.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace android {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSamplePhoto = "UI_Resources/Image_Friend/sample_photo.png";
constexpr int kPhotoPixels = 240;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<std::string> newestPicture(const fs::path& folder) {
    std::error_code error;
    std::optional<fs::path> newest;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".png" && extension != ".jpg" && extension != ".jpeg")) continue;
        if (!newest || fs::last_write_time(entry.path(), error) > fs::last_write_time(*newest, error) ||
            (fs::last_write_time(entry.path(), error) == fs::last_write_time(*newest, error) && entry.path() > *newest))
            newest = entry.path();
    }
    return newest ? engine::readFile(newest->string()) : std::nullopt;
}

Surface squareOf(const std::string& bytes) {
    Surface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), &SDL_FreeSurface);
    if (!picture) return {nullptr, &SDL_FreeSurface};
    const int side = std::min(picture->w, picture->h);
    const SDL_Rect middle{(picture->w - side) / 2, (picture->h - side) / 2, side, side};
    Surface square(SDL_CreateRGBSurfaceWithFormat(0, kPhotoPixels, kPhotoPixels, 32, SDL_PIXELFORMAT_RGB888),
                   &SDL_FreeSurface);
    if (!square) return square;
    SDL_FillRect(square.get(), nullptr, SDL_MapRGB(square->format, 255, 255, 255));
    SDL_BlitScaled(picture.get(), &middle, square.get(), nullptr);
    return square;
}

Value openAlbum(const Options& options) {
    std::optional<std::string> bytes = newestPicture(albumFolder(options));
    if (!bytes) bytes = engine::files().read(kSamplePhoto);
    const Surface photo = bytes ? squareOf(*bytes) : Surface(nullptr, &SDL_FreeSurface);
    const fs::path path = fs::path(options.home) / "cache" / "userPhoto" / "myPic.jpg";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!photo || IMG_SaveJPG(photo.get(), path.c_str(), kJpegQuality) != 0) {
        engine::logLine("Java: the album has no picture that it can read");
        return false;
    }
    queueNative(kBridge, "JNI_retSavePhoto", {path.string()});
    return true;
}

}  // namespace

std::string albumFolder(const Options& options) { return options.home + "/sdcard/purrloft"; }

std::vector<Method> albumMethods(const Options& options) {
    return {{"OpenPhotoAlbumJNI", "()Z", [options](const Arguments&) { return openAlbum(options); }}};
}

}  // namespace android
