# `dungeon prefs` only looks: on a store it cannot read it exits 1 with the
# reason and leaves the folder exactly as it was.
#   cmake -DDUNGEON=<executable> -DWORK=<scratch folder> -P prefs_command.cmake

function(listing folder out)
  file(GLOB_RECURSE names LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  list(SORT names)
  set(result)
  foreach(name IN LISTS names)
    if(IS_DIRECTORY ${folder}/${name})
      list(APPEND result "${name}/")
    else()
      file(SHA256 ${folder}/${name} hash)
      list(APPEND result "${name}=${hash}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(expect_refused case expected)
  listing(${data} before)
  execute_process(COMMAND ${DUNGEON} --data-dir ${data} prefs
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  listing(${data} after)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${case}: exit code ${rc}, expected 1\n${out}${err}")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${case}: expected \"${expected}\" on standard error, got:\n${err}")
  endif()
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "${case}: the folder changed\nbefore: ${before}\nafter: ${after}")
  endif()
endfunction()

set(data ${WORK}/data)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${data})

expect_refused("no store" "dungeon prefs: there is no preference store \"${data}/prefs.sqlite\"")

string(REPEAT "these are not the bytes of a database. " 200 junk)
file(WRITE ${data}/prefs.sqlite "${junk}")
expect_refused("not a database"
  "dungeon prefs: the preference store \"${data}/prefs.sqlite\" is corrupt (file is not a database)")

file(REMOVE_RECURSE ${WORK})
