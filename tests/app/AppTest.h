// A phone with the Java part connected, the local server running, and the title screen on stage.
#pragma once

#include "desktop/android/JavaClasses.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/platform/zamSsl.h"
#include "game/app/title/MenuScene.h"
#include "game/core/AppConfig.h"
#include "server/Server.h"
#include "server/core/ContentFaults.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

class AppTest : public testing::Test {
protected:
    // The member initialiser of m_server runs before this body, so the server's addresses exist
    // here. They must be in place before the title's first frame, which may already use them.
    explicit AppTest(android::Login login = android::Login::Guest) {
        appConfig().gameServerUrl = appConfig().platformServerUrl = m_server.url();
        appConfig().contentServerUrl = m_server.contentUrl();
        android::connect({sandbox::home(), login});
        director().setPollTarget(ZMP::zamSsl::sharedZZSsl());
        director().replaceScene(MenuScene::scene());
        sandbox::runFrames(1);
    }

    static ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }
    static MenuScene* title() { return platform()->getMenuScene(); }
    static std::string local(const std::string& name) { return files().filesDirectory() + name; }
    static std::string logText() { return readFile(sandbox::home() + "purrloft.log").value_or(""); }

    // Frames, for at most a minute of game time.
    static bool runUntil(const std::function<bool()>& condition) {
        // 3600 frames are a minute at 60 a second. A condition that already holds runs no frame;
        // it is asked once more at the end, so it should have no side effects.
        for (int frame = 0; frame < 3600 && !condition(); ++frame) sandbox::runFrames(1);
        return condition();
    }

    // The fixed seed keeps chances the same from run to run, and the home in the sandbox keeps
    // accounts out of real folders.
    server::Server m_server{{.home = sandbox::home() + "server", .content = sandbox::contentDirectory(), .seed = 1}};
};
