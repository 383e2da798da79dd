# Installs the built game into a fresh prefix and checks what lands where:
# the program under bin, every data file under share/rakumori, the desktop
# entry (as desktop-file-validate judges it) and the icons.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -DVALIDATE=... -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected bin/rakumori share/applications/rakumori.desktop)
foreach(size IN ITEMS 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/rakumori.png)
endforeach()
file(GLOB_RECURSE data_files RELATIVE ${SOURCE_DIR}/data ${SOURCE_DIR}/data/*)
list(FILTER data_files EXCLUDE REGEX "^(desktop|patterns-src)/")
foreach(f IN LISTS data_files)
  list(APPEND expected share/rakumori/${f})
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/share/rakumori/desktop)
  message(FATAL_ERROR "the desktop entry and icons belong under share/applications and share/icons")
endif()
if(EXISTS ${PREFIX}/share/rakumori/patterns-src)
  message(FATAL_ERROR "the pattern sources are for the compiler, not for the installed game")
endif()

execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/rakumori.desktop
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
