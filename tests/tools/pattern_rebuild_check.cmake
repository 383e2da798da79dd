# Compiles the pattern sources into a fresh folder and compares every file
# byte for byte with the committed myschool file of the same name.
#   cmake -DCOMPILER=... -DSOURCES=... -DCOMMITTED=... -DOUTPUT=... -P pattern_rebuild_check.cmake
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${COMPILER} ${SOURCES} ${OUTPUT} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the pattern sources do not compile:\n${errors}")
endif()

file(GLOB built RELATIVE ${OUTPUT} ${OUTPUT}/*.dat)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.dat)
list(SORT built)
list(SORT committed)
if(NOT built STREQUAL committed)
  message(FATAL_ERROR "the sources compile to the files [${built}] but data/myschool holds [${committed}]")
endif()
foreach(f IN LISTS built)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${f} ${COMMITTED}/${f} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "data/myschool/${f} is not what its source compiles to; rebuild it with "
      "rakumori_patterns data/patterns-src data/myschool and commit both")
  endif()
endforeach()
