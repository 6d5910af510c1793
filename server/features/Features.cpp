#include "server/features/Features.h"

namespace server {

const std::vector<Feature>& features() {
    static const std::vector<Feature> kFeatures{
        pushFeature(),
    };
    return kFeatures;
}

}  // namespace server
