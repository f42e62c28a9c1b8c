#pragma once

namespace quenzo::render {

// Makes sure a QGuiApplication exists, which fonts and painting need. When
// the program has none yet, one is created for the rest of the process, on
// the offscreen platform unless QT_QPA_PLATFORM already chooses one, so that
// drawing works with no display. Call from the main thread.
void EnsureGuiApplication();

}  // namespace quenzo::render
