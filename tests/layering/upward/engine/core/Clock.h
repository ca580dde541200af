#include "engine/loop/Time.h"
