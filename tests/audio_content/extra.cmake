# The game's sounds are decoded with libvorbisfile (libvorbis-dev) to measure them.
pkg_check_modules(VORBISFILE IMPORTED_TARGET vorbisfile)
if(VORBISFILE_FOUND)
  target_link_libraries(test_audio_content PRIVATE PkgConfig::VORBISFILE)
  target_compile_definitions(test_audio_content PRIVATE OSTREL_HAVE_VORBISFILE)
endif()
