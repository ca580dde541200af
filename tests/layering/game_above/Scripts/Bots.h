#include "tools/simulate/DropBot.h"
