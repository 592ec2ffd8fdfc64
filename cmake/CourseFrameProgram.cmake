# SPDX-License-Identifier: MIT
# course_frame_program(<name> TITLE <program name> FORM <form class>
#                      HEADER <form header> SOURCES <files>...)
# One exercise, built as the suite builds it but on its own: its form,
# handlers and routines with a generated main, at -O0 with debugging
# information for the step-through view, the compiler's diagnostics as JSON
# for the launcher to read, and a precompiled header of Qt so that a changed
# line builds quickly. Beside the program, <name>.statements.json, its
# statement table, rebuilt from the sources at each build.

# What a form, its generated header and the frame's controls include, and no
# more: the whole of QtCore made the header half as large again and each
# file's compile nearly twice as slow to load it. A copy precompiles these;
# the suite's own course code too (CourseProgram.cmake), and the statement
# table's tool for programs built without them.
set(COURSE_FORM_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtWidgets/QApplication>
  <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPushButton>
  <QtWidgets/QPlainTextEdit> <QtWidgets/QMessageBox> <memory> <vector>)

function(course_frame_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TITLE;FORM;HEADER" "SOURCES")
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_AUTOMOC ON)
  set(CMAKE_AUTOUIC ON)
  set(header "${arg_HEADER}") # found in the copy's folder: its path may hold quotes
  set(form "${arg_FORM}")
  set(title "${arg_TITLE}")
  configure_file("${COURSE_FRAME_MAIN}" main.cpp @ONLY)
  add_executable(${name} "${CMAKE_CURRENT_BINARY_DIR}/main.cpp" ${arg_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE CourseFrame::frame_form)
  target_compile_options(${name} PRIVATE -g -O0 -Wall -Wextra -fdiagnostics-format=json)
  target_precompile_headers(${name} PRIVATE ${COURSE_FORM_HEADERS})
  # The linker empties its output before it writes it: a link that fails
  # would take the last good program with it. It links into a folder of its
  # own, and the program is put in place whole, once linked.
  set_target_properties(${name} PROPERTIES EXPORT_COMPILE_COMMANDS ON
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/linked")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:${name}>" "${CMAKE_BINARY_DIR}/${name}.new"
    COMMAND ${CMAKE_COMMAND} -E rename "${CMAKE_BINARY_DIR}/${name}.new" "${CMAKE_BINARY_DIR}/${name}"
    VERBATIM)

  set(code)
  foreach(source IN LISTS arg_SOURCES)
    list(APPEND code "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
  endforeach()
  # Parsed beside the compile, once the form's header is generated; put in
  # place only once the program is linked, so that the table always goes
  # with the program beside it, the last good one when a change fails.
  set(table "${CMAKE_BINARY_DIR}/${name}.statements.json")
  set(parsed "${CMAKE_BINARY_DIR}/${name}.statements.parsed")
  add_custom_command(OUTPUT "${parsed}"
    COMMAND /usr/bin/python3 "${COURSE_FRAME_STATEMENT_TABLE}" "${CMAKE_BINARY_DIR}/compile_commands.json"
            "${CMAKE_CURRENT_SOURCE_DIR}" "${parsed}" ${name} ${arg_SOURCES}
    DEPENDS ${code}
    VERBATIM)
  add_custom_target(${name}_parsed ALL DEPENDS "${parsed}")
  add_dependencies(${name}_parsed ${name}_autogen)
  add_custom_command(OUTPUT "${table}"
    COMMAND ${CMAKE_COMMAND} -E copy "${parsed}" "${table}"
    DEPENDS "${parsed}" ${name}
    VERBATIM)
  add_custom_target(${name}_statements ALL DEPENDS "${table}")
endfunction()
