#include "engine/render/internal/Batch.h"
