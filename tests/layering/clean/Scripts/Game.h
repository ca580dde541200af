#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include "Valtrane/Framework/UI/UIManager.h"
