// How an object's colours combine with what is already drawn beneath it.
#pragma once

namespace engine {

enum class BlendMode {
    Auto,    // as the parent draws (the stage draws Normal)
    Normal,  // premultiplied "over"
    Add,     // adds light: glows, sparks, fire
    None,    // replaces what is beneath (opaque backgrounds)
};

}  // namespace engine
