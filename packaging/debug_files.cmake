# SPDX-License-Identifier: MIT
# Run at install time (install(SCRIPT), component debug): installs the
# debugging information of each binary in debug_binaries as a detached file
# named by the binary's build ID, <prefix>/lib/debug/.build-id/xx/yyyy.debug,
# where gdb looks for it (its debug-file-directory is /usr/lib/debug). The
# installed binaries are stripped copies of the same files, and stripping
# keeps the build ID that names them. debug_staging is a folder of the build
# tree for the files before they are installed; debug_readelf and
# debug_objcopy are the binutils of the build.
foreach(binary IN LISTS debug_binaries)
  execute_process(COMMAND ${debug_readelf} -n ${binary} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${binary} has no build ID, by which gdb would find its debugging information")
  endif()
  set(folder ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2}.debug)
  get_filename_component(program ${binary} NAME)
  file(MAKE_DIRECTORY ${debug_staging})
  execute_process(COMMAND ${debug_objcopy} --only-keep-debug --compress-debug-sections
                          ${binary} ${debug_staging}/${program}.debug
                  COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL DESTINATION ${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${folder} TYPE FILE
       RENAME ${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
       FILES ${debug_staging}/${program}.debug)
endforeach()
