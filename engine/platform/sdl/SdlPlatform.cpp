// SDL2 backend: filled in with the window, renderer, input and audio.
