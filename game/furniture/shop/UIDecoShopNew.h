// What the furniture shop remembers between two visits.
#pragma once

class UIDecoShopNew {
public:
    static bool removeInfoForLastState();
};
