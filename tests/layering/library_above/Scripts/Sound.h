#include <nlohmann/json.hpp>
#include <AL/al.h>
