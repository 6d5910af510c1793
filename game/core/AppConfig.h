// The settings of a deployment. The platform fills in its own before the application starts; they stay fixed after.
#pragma once

#include <string>

struct AppConfig {
    // Base addresses, without a trailing slash.
    std::string gameServerUrl = "http://127.0.0.1:8080";
    std::string contentServerUrl = "http://127.0.0.1:8080/content";
    std::string platformServerUrl = "http://127.0.0.1:8080";

    std::string storePageUrl = "market://details?id=com.plumvale.qd";
    std::string supportAddress = "help@purrloft.example";
    // Marks the addresses of the game's own photo store.
    std::string photoStoreWord = "userphoto";
};

inline AppConfig& appConfig() {
    static AppConfig config;
    return config;
}
