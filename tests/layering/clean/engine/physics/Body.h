#include "engine/core/shared/Lifecycle.h"
