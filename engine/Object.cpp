#include "engine/Object.h"
