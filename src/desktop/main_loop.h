#pragma once

namespace sb {

class App;
class Renderer;
class Window;

// From then on SIGINT, SIGTERM and SIGHUP end the main loop instead of the process, but for those that the
// game was started to ignore, as under nohup. A log written to a closed pipe or terminal fails without a word
// instead of ending the game.
void CatchSignals();

// Plays until the game, the window or a signal asks to quit. In the background the game stands still.
void RunMainLoop(App& app, Window& window, Renderer& renderer);

}  // namespace sb
