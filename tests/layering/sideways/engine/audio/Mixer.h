#include "engine/physics/Body.h"
