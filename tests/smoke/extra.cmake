# The smoke test opens a real window: it needs the SDL backend.
if(TARGET engine_sdl)
  target_link_libraries(test_smoke PRIVATE engine_sdl)
endif()
