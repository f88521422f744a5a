#pragma once

namespace sb {

class App;
class Renderer;
class Window;

// From then on SIGINT, SIGTERM and SIGHUP end the main loop instead of the process.
void CatchQuitSignals();

// Plays until the game, the window or a signal asks to quit. In the background the game stands still.
void RunMainLoop(App& app, Window& window, Renderer& renderer);

}  // namespace sb
