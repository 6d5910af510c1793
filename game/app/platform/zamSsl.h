// The platform server's replies: queued by the sender's thread, and handled one a frame on the main thread.
//
// A reply looks like a JSON object but is not one, and is read by position:
//     {"code":0,"mode":"cchkservice","data":3,"some text"}
#pragma once

#include "engine/Director.h"

#include <deque>
#include <mutex>
#include <string>

namespace ZMP {

struct ZZSSLMSG {
    int procedure = 0;
    std::string bytes;  // empty when no reply came
    void* context = nullptr;
};

class zamSsl : public engine::zamSslInterface {
public:
    enum class Mode { Unknown = -1, CheckService, CheckLogin, Profile, Friends };

    static zamSsl* sharedZZSsl();

    void insertMsgQueue(ZZSSLMSG reply);  // from any thread
    void pooling() override;
    static void executeMsg(const ZZSSLMSG& reply);

    static Mode getMode(std::string_view text);  // by its beginning
    static const char* getProcedureName(int procedure);
    // Drops the backslash before a slash or another backslash.
    static std::string getUnEscapeChar(std::string_view text);
    // Turns each \uXXXX into UTF-8.
    static std::string changeUtf(std::string_view text);

    // The next packet number: 0 to 99997, and round again.
    static int getPacketCount();
    // The eight bits of the byte, the highest first, with a space after the fourth: "1010 0101".
    static std::string makeBinaryString(const unsigned char* byte);

    // Each takes the data text, which starts with its colon.
    static void recvCheckService(std::string_view data);
    static void recvCheckLogin(std::string_view data);
    static void recvGetProfile(std::string_view data);
    static void recvGetFriends(std::string_view data);

private:
    std::mutex m_mutex;
    std::deque<ZZSSLMSG> m_queue;
};

}  // namespace ZMP
