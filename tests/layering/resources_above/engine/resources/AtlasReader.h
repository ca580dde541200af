#include "engine/render/Sprite.h"
