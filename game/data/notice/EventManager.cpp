/*
 * Forwards event requests to the platform manager, through a Loki singleton built on first use.
 */
#include "game/data/notice/EventManager.h"

#include <loki/Singleton.h>

#include "game/app/platform/ZMPManagerAndroid.h"

EventManager* EventManager::getInstance() {
    using Holder =
        Loki::SingletonHolder<EventManager, Loki::CreateUsingNew, Loki::PhoenixSingleton, Loki::SingleThreaded>;
    // PhoenixSingleton builds the object anew if it is asked for after its destruction at exit;
    // SingleThreaded takes no lock.
    return &Holder::Instance();
}

void EventManager::openEventUrl(const std::string& url, bool flag) {
    ZMPManagerAndroid::getInstance()->openEventUrl(url.c_str(), flag);
}

void EventManager::checkOutEventPost() {
    constexpr int kEventPostMessage = 11;
    ZMPManagerAndroid::getInstance()->sendMessage(kEventPostMessage);
}
