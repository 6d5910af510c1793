// Passes event requests on to the platform.
#pragma once

#include <string>

class EventManager {
public:
    static EventManager* getInstance();

    void openEventUrl(const std::string& url, bool flag);
    void checkOutEventPost();
};
