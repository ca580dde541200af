#include "engine/render/internal/Quad.h"
