# Compiler flags shared by every target of the project (not by its users).
add_library(hunt_flags INTERFACE)
# The same warnings in each compiler's own spelling: GCC's -Wshadow=local is
# Clang's -Wshadow-uncaptured-local.
target_compile_options(hunt_flags INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(hunt_flags INTERFACE -Wshadow=local)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(hunt_flags INTERFACE -Wshadow-uncaptured-local)
endif()
if(HUNT_WERROR)
  target_compile_options(hunt_flags INTERFACE -Werror)
endif()
# clang 14 cannot emit UBSan's function check's data around coroutine frames, so
# that one check is off wherever clang builds with it.
set(HUNT_UBSAN_OFF "")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(HUNT_UBSAN_OFF -fno-sanitize=function)
endif()
if(HUNT_SANITIZE STREQUAL "address")
  target_compile_options(hunt_flags INTERFACE -fsanitize=address,undefined ${HUNT_UBSAN_OFF} -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(hunt_flags INTERFACE -fsanitize=address,undefined)
elseif(HUNT_SANITIZE STREQUAL "thread")
  target_compile_options(hunt_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(hunt_flags INTERFACE -fsanitize=thread)
elseif(HUNT_SANITIZE STREQUAL "fuzz")
  # As address, with coverage for libFuzzer in every target: the game and the
  # test programs run as they do under address, the fuzz targets link the fuzzer.
  target_compile_options(hunt_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined ${HUNT_UBSAN_OFF}
                                              -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(hunt_flags INTERFACE -fsanitize=address,undefined)
elseif(NOT HUNT_SANITIZE STREQUAL "")
  message(FATAL_ERROR "HUNT_SANITIZE must be empty, address, thread or fuzz, not '${HUNT_SANITIZE}'")
endif()
