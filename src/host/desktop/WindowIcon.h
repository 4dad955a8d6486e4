#pragma once

struct SDL_Window;

// Two chevrons on a blue tile.
void SetWindowIcon(SDL_Window* window);
