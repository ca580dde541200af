#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// A favicon.ico holding each picture as PNG, as browsers since 2007 read it.
void writeIco(const std::string& path, const std::vector<Canvas>& pictures);
