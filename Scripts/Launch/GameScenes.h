#pragma once

#include <string>

// Defines the game's scenes: the scene "Name" is made of the templates in the resource folder
// "Scenes/Name/", each a root object, in file-name order.
void DefineScenes();

// The scene the program starts with: the loading screen.
inline const std::string StartScene = "Launch";
