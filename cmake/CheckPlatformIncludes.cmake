# Fails when a file under src/platform includes a game header: the engine knows
# no game. Every other folder of src/ is a game layer; an include climbing out
# with "../" is refused too. The build's include root already stops such a file
# from compiling; this names each offending line.
# Usage: cmake -DSOURCE_DIR=<project>/src -P CheckPlatformIncludes.cmake

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(game_layers "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry STREQUAL "platform")
    list(APPEND game_layers ${entry})
  endif()
endforeach()
list(JOIN game_layers "|" game_layer)

file(GLOB_RECURSE platform_files ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.hpp ${SOURCE_DIR}/platform/*.cpp
     ${SOURCE_DIR}/platform/*.cc ${SOURCE_DIR}/platform/*.inl)
set(offences 0)
foreach(file IN LISTS platform_files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "include[ \t]*[<\"](\\./)*(${game_layer})/" OR line MATCHES "include[ \t]*[<\"][^>\"]*\\.\\./")
      file(RELATIVE_PATH shown ${SOURCE_DIR}/.. ${file})
      message("${shown}: includes a game header: ${line}")
      math(EXPR offences "${offences} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH platform_files checked)
if(offences GREATER 0)
  message(FATAL_ERROR "src/platform must not include the game (${game_layer}): ${offences} include(s) above")
endif()
message("src/platform includes no game header (${checked} files checked)")
