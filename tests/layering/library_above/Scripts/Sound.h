#include <AL/al.h>
#include <nlohmann/json.hpp>
