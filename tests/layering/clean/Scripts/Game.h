#include "Valtrane/Framework/UI/UIManager.h"
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
