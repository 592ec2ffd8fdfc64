# SPDX-License-Identifier: MIT
include(${CMAKE_CURRENT_LIST_DIR}/CourseFrameProgram.cmake) # COURSE_FORM_HEADERS

# add_course_form(<library> <sources>...): a program's form, handlers and
# routines, as a library that both the program and its tests link.
function(add_course_form library)
  add_library(${library} STATIC ${ARGN})
  target_link_libraries(${library} PUBLIC frame_form)
  course_code_for_stepping(${library})
  use_precompiled_qt(${library} STEPPING)
endfunction()

# course_code_for_stepping(<library>): the course's own code is built so that
# the launcher's step-through view follows it line by line under gdb: debug
# information, and no optimisation that moves lines or drops variables. The
# frame's run time keeps the build type's optimisation. Its compile commands
# go to build/compile_commands.json, whose flags the statement tables' parser
# takes (launcher/CMakeLists.txt). The sanitizer build steps nothing: its
# own -O1 runs the programs' long loops several times quicker.
function(course_code_for_stepping library)
  target_compile_options(${library} PRIVATE "$<$<NOT:$<CONFIG:Sanitize>>:-g;-O0>")
  set_target_properties(${library} PROPERTIES EXPORT_COMPILE_COMMANDS ON)
endfunction()

# add_course_program(<name> <form library>
#                    TITLE <program name> FORM <form class> HEADER <form header>
#                    TOPIC <course topic> SUMMARY <what a student practises>)
# The program's executable, build/bin/<name>, whose main runs the form under
# the program's name, and its entry in the catalogue of programs that the
# tools, the tests and the launcher read.
function(add_course_program name form_library)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TITLE;FORM;HEADER;TOPIC;SUMMARY" "")
  foreach(field TITLE FORM HEADER TOPIC SUMMARY)
    if(NOT arg_${field})
      message(FATAL_ERROR "add_course_program(${name}): ${field} is missing")
    endif()
  endforeach()
  if(NOT arg_TOPIC IN_LIST COURSE_TOPICS)
    message(FATAL_ERROR "add_course_program(${name}): TOPIC must be one of: ${COURSE_TOPICS}")
  endif()

  set(header ${CMAKE_CURRENT_SOURCE_DIR}/${arg_HEADER})
  set(form ${arg_FORM})
  set(title ${arg_TITLE})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/main.cpp.in main.cpp @ONLY)
  add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${form_library})
  # main only runs the form: nothing of its own for moc or uic.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
  use_precompiled_qt(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

  set_property(GLOBAL APPEND PROPERTY COURSE_CATALOGUE ${name})
  foreach(field TITLE FORM TOPIC SUMMARY)
    set_property(GLOBAL PROPERTY COURSE_${name}_${field} "${arg_${field}}")
  endforeach()
  set_property(GLOBAL PROPERTY COURSE_${name}_HEADER ${header})
  set_property(GLOBAL PROPERTY COURSE_${name}_LIBRARY ${form_library})
endfunction()

# add_course_test(<name> <source> <libraries>... [NEEDS gdb|g++]): a QtTest
# executable run by CTest under the offscreen platform and Spanish settings.
# A test that needs neither gdb nor g++ runs wholly in-process: it is labelled
# in_process, and ./test builds and runs it only in the sanitizer tree
# (add_test_build_targets). One that needs either is labelled with it and left
# to the main build: it expects the lines that g++ at -O0 gives each step, or
# builds a student's copy with g++ and reads g++'s messages.
function(add_course_test name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NEEDS" "")
  if(arg_NEEDS AND NOT arg_NEEDS MATCHES "^(gdb|g\\+\\+)$")
    message(FATAL_ERROR "add_course_test(${name}): NEEDS must be gdb or g++, not ${arg_NEEDS}")
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} frame_testing)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  use_precompiled_qt(${name} TESTS)
  add_test(NAME ${name} COMMAND ${name})
  set(label ${arg_NEEDS})
  if(NOT arg_NEEDS)
    set(label in_process)
    set_property(GLOBAL APPEND PROPERTY COURSE_IN_PROCESS_TESTS ${name})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS ${label}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=es_ES.UTF-8;LANG=es_ES.UTF-8")
endfunction()

# add_test_build_targets(): the two halves of the default build, for ./test,
# which runs the in-process tests only under the sanitizers:
# in_process_tests builds those tests, all_but_in_process_tests the rest.
function(add_test_build_targets)
  get_property(in_process GLOBAL PROPERTY COURSE_IN_PROCESS_TESTS)
  default_build_targets(${PROJECT_SOURCE_DIR} others)
  list(REMOVE_ITEM others ${in_process})
  add_custom_target(in_process_tests)
  add_dependencies(in_process_tests ${in_process})
  add_custom_target(all_but_in_process_tests)
  add_dependencies(all_but_in_process_tests ${others})
endfunction()

# The targets that the default build makes, in the directory and under it.
function(default_build_targets directory result)
  set(found)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    get_target_property(type ${target} TYPE)
    if(NOT excluded AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    default_build_targets(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# use_precompiled_qt(<target> [TESTS | STEPPING]): the target's sources start
# from one header of Qt's, compiled once for the whole tree: most of their
# compile time is reading Qt, and loading a larger header than a file needs
# costs about a second of its own. So there are three:
#  - by default, what a form, its generated header and the frame's controls
#    include, for the frame, the windows and the programs' mains;
#  - TESTS: the whole of QtCore besides, which QtTest includes anyway, at
#    -Og with the tests that use it: a test compiles a second quicker than at
#    -O2, and its own loops (LoopReview's sixteen thousand rows) still run
#    nearly three times as fast as at -O0;
#  - STEPPING: what a form includes, at the course code's -g -O0 (the
#    compilers refuse a header made with other optimisation): the headers a
#    student's copy precompiles (COURSE_FORM_HEADERS).
# A target still includes what it uses, which a build with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON checks. The headers are made without
# QtTest's definitions, which name each test's own folders. A test's moc
# source goes without it: a test's class is moc'ed into its own .moc, which
# its source includes, so the file is empty, and g++ takes a second to load
# the header even into an empty file. Elsewhere moc's source holds the
# classes of the target's headers, and starts from the header like the rest.
function(use_precompiled_qt target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TESTS;STEPPING" "" "")
  set(form_headers ${COURSE_FORM_HEADERS})
  set(options)
  if(arg_TESTS)
    set(header precompiled_qt_tests)
    set(headers <QtCore/QtCore> <QtGui/QAccessible> ${form_headers} <QtWidgets/QInputDialog>)
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
      set(options -Og)
    endif()
  elseif(arg_STEPPING AND NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(header precompiled_qt_stepping)
    set(headers ${form_headers})
    set(options -g -O0)
  else()
    set(header precompiled_qt)
    set(headers <QtGui/QAccessible> ${form_headers} <QtWidgets/QInputDialog>)
  endif()
  if(NOT TARGET ${header})
    add_library(${header} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_qt.cpp)
    target_link_libraries(${header} PRIVATE Qt6::Widgets)
    target_compile_options(${header} PRIVATE ${options})
    set_target_properties(${header} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_precompile_headers(${header} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${header})
  if(arg_TESTS)
    target_compile_options(${target} PRIVATE ${options})
    get_target_property(folder ${target} BINARY_DIR)
    set_source_files_properties(${folder}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# moc_reads_project_headers(): every target that automoc serves runs moc
# through cmake/moc-project-headers, which keeps moc from reading Qt's and the
# system's headers again for every class. The generated code is the same but
# for includes of Qt's own headers, which the class's header includes anyway.
function(moc_reads_project_headers)
  get_target_property(real_moc Qt6::moc IMPORTED_LOCATION)
  set(moc ${PROJECT_BINARY_DIR}/moc-project-headers)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-project-headers.in ${moc} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_automoc_executable(${PROJECT_SOURCE_DIR} ${moc})
endfunction()

function(set_automoc_executable directory moc)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    set_automoc_executable(${subdirectory} ${moc})
  endforeach()
endfunction()
