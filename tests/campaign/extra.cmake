# The campaign screenshots open a real window: they need the SDL backend.
if(TARGET engine_sdl)
  target_link_libraries(test_campaign PRIVATE engine_sdl)
endif()
