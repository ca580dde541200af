#pragma once

#include "Canvas.h"

// White pictograms with a soft shadow, meant to sit on button_round.
namespace IconPainter {

Canvas settings(int size);
Canvas close(int size);
Canvas sound(int size);
Canvas vibration(int size);
Canvas music(int size);
Canvas motion(int size);
Canvas star(int size);

}  // namespace IconPainter
