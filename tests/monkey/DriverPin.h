#pragma once

namespace monkey {

// Keeps the graphics driver's libraries (Mesa's driver and the LLVM it compiles shaders
// with) loaded once the game has loaded them, so that what they leave allocated at exit is
// reported under their names, where the leak check's suppressions can name them, instead
// of as code that is gone. True once something was pinned.
bool PinLoadedGraphicsDriver();

}  // namespace monkey
