# add_course_form(<library> <sources>...): a program's form, handlers and
# routines, as a library that both the program and its tests link.
function(add_course_form library)
  add_library(${library} STATIC ${ARGN})
  target_link_libraries(${library} PUBLIC frame_form)
endfunction()

# add_course_program(<name> <form library>): the program's executable, built
# from <name>/main.cpp into build/bin/<name>.
function(add_course_program name form_library)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${form_library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# add_course_test(<name> <source> <libraries>...): a QtTest executable run
# by CTest in-process under the offscreen platform and Spanish settings.
function(add_course_test name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} frame_testing)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=es_ES.UTF-8;LANG=es_ES.UTF-8")
endfunction()
