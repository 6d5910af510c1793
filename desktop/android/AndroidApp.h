// Stands in for the app's Java part. It enters the library only through its JNI exports, and the library reaches it
// only through a JNI function table, so neither side needs a Java VM to behave as it does on a phone.
#pragma once

#include <string>

namespace android {

enum class Login { Guest, Kakao, Portal };

struct Options {
    std::string home;  // the device's storage
    Login login = Login::Guest;
    std::string photos;  // the address of the folder where the messenger keeps its members' photos
    // The store's key for signing what it settles, which the game server knows it by; with none, every purchase
    // fails.
    std::string storeKey;
};

// Loads the library and starts the game. The engine's files, settings and credentials must be set up.
void start(const Options& options);
// Types into the open text field; false when there is none. A line break is the Enter key.
bool type(const std::string& text);
// The player has closed the app.
void stop();

}  // namespace android
