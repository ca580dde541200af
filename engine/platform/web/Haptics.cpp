#include "engine/platform/Haptics.h"

#include <emscripten.h>

namespace engine {

// Phones' browsers buzz through the page; browsers without it stay still.
void Haptics::Rumble(int milliseconds) {
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate($0);
        },
        milliseconds);
}

void Haptics::Stop() {
    EM_ASM({
        if (navigator.vibrate) navigator.vibrate(0);
    });
}

}  // namespace engine
