# Every library comes from Debian's packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(tomlplusplus CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)

# Bullet's CONFIG file is broken on Debian; the module works.
find_package(Bullet MODULE REQUIRED)
if(NOT TARGET hunt_bullet)
  add_library(hunt_bullet INTERFACE)
  target_include_directories(hunt_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(hunt_bullet INTERFACE ${BULLET_LIBRARIES})
endif()

# Recast/Detour ship no CMake or pkg-config files on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
if(NOT TARGET hunt_recast)
  add_library(hunt_recast INTERFACE)
  target_include_directories(hunt_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
  target_link_libraries(hunt_recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
endif()

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# fast_float is header only and ships no CMake files on Debian.
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)
if(NOT TARGET hunt_fast_float)
  add_library(hunt_fast_float INTERFACE)
  target_include_directories(hunt_fast_float SYSTEM INTERFACE ${FAST_FLOAT_INCLUDE_DIR})
endif()

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
if(NOT TARGET hunt_tweeny)
  add_library(hunt_tweeny INTERFACE)
  target_include_directories(hunt_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})
endif()

if(HUNT_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(HUNT_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
