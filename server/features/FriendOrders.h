// The clothing orders between friends share the mode of their lists with the part-time orders (Training.cpp), whose
// list request names its player by position where this one names its arguments.
#pragma once

#include "server/core/Call.h"

namespace server {

Json::Value listClothingOrders(Call& call);

}  // namespace server
