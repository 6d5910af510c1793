#include "game/app/platform/zamSsl.h"

#include <atomic>

#include "game/app/platform/MobileZamCallBack.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/platform/zamSaveData.h"
#include "game/app/title/MenuScene.h"
#include "game/core/Text.h"

namespace ZMP {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr const char* kProcedures[] = {"zzlive", "clerk", "phpTest2"};

struct ReplyMode {
    std::string_view name;
    void (*handler)(std::string_view data);
};
// In the order of zamSsl::Mode.
constexpr ReplyMode kModes[] = {{"cchkservice", zamSsl::recvCheckService},
                                {"cchklogin", zamSsl::recvCheckLogin},
                                {"cprofile", zamSsl::recvGetProfile},
                                {"cfriends", zamSsl::recvGetFriends}};

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }
zamSaveData* store() { return zamSaveData::sharedZamSaveData(); }

// Empty when the text has no such mark.
std::string_view after(std::string_view text, char mark) {
    const size_t at = text.find(mark);
    return at == npos ? std::string_view() : text.substr(at + 1);
}

std::string_view before(std::string_view text, char mark) { return text.substr(0, text.find(mark)); }

// The value at the start of a section, without quotes; nothing unless a comma ends it.
std::optional<std::string> valueOf(std::string_view section) {
    section = before(section, ':');
    if (section.find(',') == npos) return std::nullopt;
    return replaceAll(std::string(before(section, ',')), "\"", "");
}

// The quoted fields, up to the first `end` that stands outside quotes.
std::vector<std::string> quotedFields(std::string_view text, std::string_view end) {
    std::vector<std::string> fields;
    while (before(text, '"').find(end) == npos && after(text, '"').find('"') != npos) {
        text = after(text, '"');
        fields.emplace_back(before(text, '"'));
        text = after(text, '"');
    }
    return fields;
}

unsigned changeChrToByte(char digit) {
    const size_t value = std::string_view("0123456789abcdef").find(static_cast<char>(std::tolower(digit & 0xff)));
    return value == npos ? 0 : static_cast<unsigned>(value);
}

std::string unicodeOneToUtf(unsigned unit) {
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | (unit >> shift & 0x3f)); };
    if (unit < 0x80) return {static_cast<char>(unit)};
    if (unit < 0x800) return {static_cast<char>(0xc0 | unit >> 6), tail(0)};
    return {static_cast<char>(0xe0 | unit >> 12), tail(6), tail(0)};
}

}  // namespace

zamSsl* zamSsl::sharedZZSsl() {
    static auto* const instance = new zamSsl;
    return instance;
}

void zamSsl::insertMsgQueue(ZZSSLMSG reply) {
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(reply));
}

void zamSsl::pooling() {
    std::unique_lock lock(m_mutex);
    if (m_queue.empty()) return;
    const ZZSSLMSG reply = std::move(m_queue.front());
    m_queue.pop_front();
    lock.unlock();
    executeMsg(reply);
}

void zamSsl::executeMsg(const ZZSSLMSG& reply) {
    const std::string_view codeSection = after(reply.bytes, ':'), modeSection = after(codeSection, ':');
    const auto code = valueOf(codeSection);
    // Only the server's own refusal costs the player the stored key; a network failure does not. Either way the
    // title is told, as it would otherwise wait for ever on a check that has no answer.
    if (!code) return MenuScene::showIfPresent(eMENU_POPUP_NETWORK_ERROR);
    if (leadingInt(*code) != 0) {
        store()->removeKeyAndCloseWeb();
        return MenuScene::showIfPresent(eMENU_POPUP_AUTH_ERROR);
    }
    const auto modeText = valueOf(modeSection);
    const Mode mode = modeText ? getMode(*modeText) : Mode::CheckService;
    if (mode == Mode::Unknown || !platform()->isInit()) return;
    const std::string_view data = before(modeSection.substr(before(modeSection, ':').size()), '}');
    kModes[static_cast<int>(mode)].handler(getUnEscapeChar(data));
}

zamSsl::Mode zamSsl::getMode(std::string_view text) {
    const auto found = std::ranges::find_if(kModes, [&](const ReplyMode& mode) { return text.starts_with(mode.name); });
    return found == std::end(kModes) ? Mode::Unknown : static_cast<Mode>(found - kModes);
}

const char* zamSsl::getProcedureName(int procedure) {
    return procedure >= 0 && procedure < std::ssize(kProcedures) ? kProcedures[procedure] : nullptr;
}

std::string zamSsl::getUnEscapeChar(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at)
        if (!text.substr(at).starts_with("\\/") && !text.substr(at).starts_with("\\\\")) plain += text[at];
    return plain;
}

std::string zamSsl::changeUtf(std::string_view text) {
    constexpr std::string_view kEscape = "\\u";
    constexpr size_t kDigits = 4;
    std::string decoded;
    while (!text.empty()) {
        if (text.starts_with(kEscape) && text.size() >= kEscape.size() + kDigits) {
            unsigned unit = 0;
            for (const char digit : text.substr(kEscape.size(), kDigits)) unit = unit << 4 | changeChrToByte(digit);
            decoded += unicodeOneToUtf(unit);
            text.remove_prefix(kEscape.size() + kDigits);
        } else {
            decoded += text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}

// :STATE,"INFORMATION"
void zamSsl::recvCheckService(std::string_view data) {
    const int state = data.find(',') == npos ? 0 : leadingInt(after(data, ':'));
    platform()->setLaunchingServerInfo(std::string(before(after(after(data, ','), '"'), '"')).c_str());
    platform()->setLaunchingState(static_cast<tav::LaunchingState>(state));
    platform()->callBack()->initializeRes(nullptr, {});
}

// :["NEXT KEY",MEMBER NUMBER,MEMBER VALUE]
void zamSsl::recvCheckLogin(std::string_view data) {
    if (const auto keys = quotedFields(data, "]"); !keys.empty()) {
        store()->setNextKey(keys.front());
        std::string_view numbers = before(after(after(after(data, '"'), '"'), ','), ']');
        if (numbers.find(',') != npos) {
            platform()->setMemberNo(std::string(before(numbers, ',')));
            numbers = after(numbers, ',');
        }
        store()->setMemberValue(leadingInt(numbers));
    }
    platform()->callBack()->onLogin(nullptr, 0);
}

// :["NEXT KEY","NICKNAME","PHOTO","",""]
void zamSsl::recvGetProfile(std::string_view data) {
    enum Field { NextKey, Nickname, Photo, FieldCount };
    std::vector<std::string> fields = quotedFields(data, "]");
    if (!fields.empty()) store()->setNextKey(fields[NextKey]);
    fields.resize(FieldCount);
    platform()->setPicPath(fields[Photo].c_str());
    platform()->callBack()->getUserProfileRes(nullptr, {changeUtf(fields[Nickname])});
}

// :["NEXT KEY",[["MEMBER NUMBER","NICKNAME","PHOTO"],...]]
void zamSsl::recvGetFriends(std::string_view data) {
    enum Field { MemberNo, Nickname, Photo, FieldCount };
    const std::vector<std::string> fields = quotedFields(data, "]]]");
    if (!fields.empty()) store()->setNextKey(fields.front());
    tav::UserList list;
    for (size_t at = 1; at + FieldCount <= fields.size(); at += FieldCount)
        list.users.push_back(
            {leadingLongLong(fields[at + MemberNo]), changeUtf(fields[at + Nickname]), fields[at + Photo]});
    platform()->callBack()->getRelationsRes(nullptr, list);
}

}  // namespace ZMP

namespace ZMP {

int zamSsl::getPacketCount() {
    constexpr unsigned kLastNumber = 99998;
    static std::atomic<unsigned> counter = 0;
    const unsigned number = counter++;
    if (number + 1 > kLastNumber) {
        counter = 1;
        return 0;
    }
    return static_cast<int>(number);
}

std::string zamSsl::makeBinaryString(const unsigned char* byte) {
    std::string bits;
    for (int bit = 7; bit >= 0; --bit) {
        bits += (*byte >> bit) & 1 ? '1' : '0';
        if (bit == 4) bits += ' ';
    }
    return bits;
}

}  // namespace ZMP
