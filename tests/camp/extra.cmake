# The camp screenshots open a real window: they need the SDL backend.
if(TARGET engine_sdl)
  target_link_libraries(test_camp PRIVATE engine_sdl)
endif()
