#include "engine/ui/internal/Press.h"
