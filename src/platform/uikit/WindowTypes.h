#pragma once

namespace engine {

// The interface layer a window lives on.
enum class WindowType : int { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// How a window enters and leaves the screen.
enum class OpenAnimType : int { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

}  // namespace engine
