# The window layer: the only code that includes SDL, and the executables on it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TM_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer fontconfig)
# SDL's own test library holds its built-in bitmap font: the window's last word
# when no font file opens.
find_library(TM_SDL2_TEST SDL2_test REQUIRED)

tm_sources(TM_SDL_SOURCES platform/ sdl)
add_library(tm_sdl STATIC ${TM_SDL_SOURCES})
target_link_libraries(tm_sdl PUBLIC tm_platform PkgConfig::TM_SDL ${TM_SDL2_TEST})
tm_warnings(tm_sdl)

add_executable(tarvessa ${PROJECT_SOURCE_DIR}/src/app/game_main.cpp)
target_link_libraries(tarvessa PRIVATE tm_app tm_sdl)
tm_warnings(tarvessa)
add_executable(tarvessa-shot ${PROJECT_SOURCE_DIR}/src/app/shot_main.cpp)
target_link_libraries(tarvessa-shot PRIVATE tm_app tm_sdl)
tm_warnings(tarvessa-shot)
