# Pictures of the game made by the game itself, headless, for the software
# centre's page. Called with -DEXE= -DOUTPUT_DIR=.
set(data "${OUTPUT_DIR}/data")
# The software centre's page is in English, whatever language the build machine speaks.
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
file(MAKE_DIRECTORY "${OUTPUT_DIR}" "${data}")
foreach(shot "home;--frames;200" "level;--level;4;--frames;200")
  list(POP_FRONT shot name)
  execute_process(COMMAND ${EXE} --headless --seed 1 --data-dir ${data} --screenshot ${OUTPUT_DIR}/${name}.png ${shot}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The ${name} screenshot could not be made: ${status}")
  endif()
endforeach()
file(REMOVE_RECURSE "${data}")
