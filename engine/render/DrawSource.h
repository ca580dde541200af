#pragma once

namespace engine {

class DrawList;

// What the scene renderer draws, handed over by the module that knows the scene's graphics.
class DrawSource {
public:
    // Early in every frame, before the frame's calls: fits what is drawn to the screen.
    virtual void BeforeFrame() = 0;
    // The drawings of the scene as it is now; `list` comes empty.
    virtual void Fill(DrawList& list) = 0;

    // The one source the running engine's renderer draws from; none: nothing is drawn but the
    // clear colour.
    static void Use(DrawSource* source);

protected:
    ~DrawSource() = default;
};

}  // namespace engine
