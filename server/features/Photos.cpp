// The player's own photo, as the game uploads it: a JPEG in base64.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "server/features/Features.h"

namespace server {
namespace {

constexpr const char* kPhoto = "photo";
// Every JPEG begins with the bytes FF D8 FF, which are these four characters in base64.
constexpr std::string_view kJpegStart = "/9j/";
constexpr std::size_t kLongestPhoto = 512 * 1024;

bool isBase64(std::string_view text) {
    constexpr std::size_t kQuantum = 4;
    const std::size_t end = text.find_last_not_of('=') + 1;  // 0 when there is nothing but padding
    const std::size_t padding = text.size() - end;
    const std::string_view body = text.substr(0, end);
    return text.size() % kQuantum == 0 && padding <= 2 &&
           std::ranges::all_of(body, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; });
}

// [user id, photo] -> []. Refuses anything but a JPEG of a sensible size.
Json::Value savePhoto(Call& call) {
    const std::string photo = call.args[1].text();
    require(photo.size() <= kLongestPhoto && photo.starts_with(kJpegStart) && isBase64(photo), RetCode::BadRequest);
    call.player().setText(kPhoto, photo);
    return list();
}

}  // namespace

Feature photoFeature() { return {.modes = {{"saveuserphoto", savePhoto}}}; }

}  // namespace server
