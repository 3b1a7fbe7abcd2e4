#pragma once

namespace velmira {

// The 3D view draws with OpenGL 3.3 core. Qt picks the format of every GL
// context from the default, which must be set before QApplication exists.
void useOpenGL33Core();

}  // namespace velmira
