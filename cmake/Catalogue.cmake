# SPDX-License-Identifier: MIT
# The catalogue of programs, written once from the programs' add_course_program
# entries after every program folder has been added: one C++ catalogue
# (catalogue/catalogue.h) with each program's folder, names, topic, summary,
# sources and handlers; the factories of their windows for the tools and tests
# (catalogue/windows.h); build/programs.txt for ./run; and build/programs.md,
# the README's table. The launcher, the tools and the packaging read these, and
# the packaging reads the same fields from the global properties set here:
#   COURSE_PROGRAMS_BY_TOPIC             the names, grouped by topic in course order
#   COURSE_<name>_SOURCES                its source files, relative to the source tree
#   COURSE_<name>_WINDOW_TITLE           the title of its window
#   COURSE_<name>_HANDLERS               its click and load handlers, fully qualified

# The libraries of the frame's run time: not part of any exercise, so not
# shown beside a program. Course routines that programs share (notas) are
# shown with the programs that use them.
set(COURSE_RUN_TIME_LIBRARIES frame_form frame_values frame_testing)

# course_program_sources(<name> <variable>): the program's own source files,
# as paths relative to the source tree, in the order a student reads them:
# for its form library and then each course library it links, the handlers
# file, the routines, the form, the headers.
function(course_program_sources name variable)
  get_property(library GLOBAL PROPERTY COURSE_${name}_LIBRARY)
  get_property(header GLOBAL PROPERTY COURSE_${name}_HEADER)
  get_filename_component(handlers ${header} NAME_WE)
  set(pending ${library})
  set(visited "")
  set(files "")
  while(pending)
    list(POP_FRONT pending current)
    list(APPEND visited ${current})
    get_target_property(directory ${current} SOURCE_DIR)
    get_target_property(sources ${current} SOURCES)
    set(first "")
    set(code "")
    set(forms "")
    set(headers "")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} NORMALIZE OUTPUT_VARIABLE absolute)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${absolute} NORMALIZE inside)
      if(NOT inside)
        continue() # generated, not written by anyone
      endif()
      cmake_path(RELATIVE_PATH absolute BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
      get_filename_component(base ${source} NAME_WE)
      get_filename_component(extension ${source} LAST_EXT)
      if(extension STREQUAL ".cpp" AND current STREQUAL library AND base STREQUAL handlers)
        list(APPEND first ${relative})
      elseif(extension STREQUAL ".cpp")
        list(APPEND code ${relative})
      elseif(extension STREQUAL ".ui")
        list(APPEND forms ${relative})
      else()
        list(APPEND headers ${relative})
      endif()
    endforeach()
    list(APPEND files ${first} ${code} ${forms} ${headers})

    get_target_property(linked ${current} LINK_LIBRARIES)
    foreach(dependency IN LISTS linked)
      if(TARGET ${dependency} AND NOT dependency IN_LIST visited AND NOT dependency IN_LIST pending
         AND NOT dependency IN_LIST COURSE_RUN_TIME_LIBRARIES)
        get_target_property(type ${dependency} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
          list(APPEND pending ${dependency})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# course_window_title(<sources> <variable>): the title of the window, as the
# first form among the sources gives it.
function(course_window_title sources variable)
  set(title "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.ui$")
      file(READ ${PROJECT_SOURCE_DIR}/${source} form)
      if(form MATCHES "<property name=\"windowTitle\">[ \t\r\n]*<string>([^<]*)</string>")
        string(STRIP "${CMAKE_MATCH_1}" title)
        foreach(entity IN ITEMS "&lt;=<" "&gt;=>" "&quot;=\"" "&apos;='" "&amp;=&")
          string(REPLACE "=" ";" entity "${entity}")
          list(GET entity 0 escaped)
          list(GET entity 1 plain)
          string(REPLACE "${escaped}" "${plain}" title "${title}")
        endforeach()
        break()
      endif()
    endif()
  endforeach()
  set(${variable} "${title}" PARENT_SCOPE)
endfunction()

# course_handlers(<sources> <variable>): every click handler (*_Click) and
# load handler (Form_Load) defined in the sources' .cpp files, qualified with
# the namespace of its file, as a debugger names the function:
# suma::frmSuma::cmdSum_Click.
function(course_handlers sources variable)
  set(handlers "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(READ ${PROJECT_SOURCE_DIR}/${source} code)
    set(namespace "")
    if(code MATCHES "\nnamespace ([A-Za-z_][A-Za-z0-9_]*) {")
      set(namespace "${CMAKE_MATCH_1}::")
    endif()
    string(REGEX MATCHALL "\nvoid [A-Za-z_][A-Za-z0-9_]*::([A-Za-z_][A-Za-z0-9_]*_Click|Form_Load)\\(" found "${code}")
    foreach(definition IN LISTS found)
      string(REGEX REPLACE "^\nvoid (.*)\\($" "\\1" function "${definition}")
      list(APPEND handlers "${namespace}${function}")
    endforeach()
  endforeach()
  set(${variable} ${handlers} PARENT_SCOPE)
endfunction()

# cpp_string(<text> <variable>): the text as a C++ UTF-8 string literal.
function(cpp_string text variable)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# cpp_strings(<list> <variable>): the list as a braced list of literals.
function(cpp_strings texts variable)
  set(literals "")
  foreach(text IN LISTS texts)
    cpp_string("${text}" literal)
    list(APPEND literals "${literal}")
  endforeach()
  list(JOIN literals ", " literals)
  set(${variable} "{${literals}}" PARENT_SCOPE)
endfunction()

# write_course_catalogue(): called once, after the program folders.
function(write_course_catalogue)
  get_property(catalogue GLOBAL PROPERTY COURSE_CATALOGUE)
  set(programs "")
  foreach(topic IN LISTS COURSE_TOPICS)
    foreach(program IN LISTS catalogue)
      get_property(program_topic GLOBAL PROPERTY COURSE_${program}_TOPIC)
      if(program_topic STREQUAL topic)
        list(APPEND programs ${program})
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY COURSE_PROGRAMS_BY_TOPIC ${programs})

  set(entries "")
  set(includes "")
  set(windows "")
  set(form_libraries "")
  set(table "| Topic | Program | Window | What a student practises |\n|---|---|---|---|\n")
  set(previous_topic "")
  set(index 0)
  foreach(program IN LISTS programs)
    foreach(field TITLE FORM HEADER TOPIC SUMMARY LIBRARY)
      get_property(${field} GLOBAL PROPERTY COURSE_${program}_${field})
    endforeach()
    course_program_sources(${program} sources)
    course_window_title("${sources}" window_title)
    course_handlers("${sources}" handlers)
    set_property(GLOBAL PROPERTY COURSE_${program}_SOURCES ${sources})
    set_property(GLOBAL PROPERTY COURSE_${program}_WINDOW_TITLE "${window_title}")
    set_property(GLOBAL PROPERTY COURSE_${program}_HANDLERS ${handlers})

    set(fields "")
    foreach(text IN ITEMS "${program}" "${TITLE}" "${window_title}" "${TOPIC}" "${SUMMARY}")
      cpp_string("${text}" literal)
      string(APPEND fields "${literal},\n     ")
    endforeach()
    cpp_strings("${sources}" source_list)
    cpp_strings("${handlers}" handler_list)
    string(APPEND entries "    {${fields}${source_list},\n     ${handler_list}},\n")

    string(APPEND includes "#include \"${HEADER}\"\n")
    string(APPEND windows "        Window<${FORM}>(programs[${index}]),\n")
    list(APPEND form_libraries ${LIBRARY})
    math(EXPR index "${index} + 1")

    set(topic_cell "")
    if(NOT TOPIC STREQUAL previous_topic)
      set(topic_cell "${TOPIC}")
      set(previous_topic "${TOPIC}")
    endif()
    string(REPLACE "|" "\\|" summary_cell "${SUMMARY}")
    string(APPEND table "| ${topic_cell} | `${program}` (${TITLE}) | ${window_title} | ${summary_cell} |\n")
  endforeach()
  cpp_strings("${COURSE_TOPICS}" topics)

  set(generated ${CMAKE_BINARY_DIR}/catalogue)
  configure_file(${PROJECT_SOURCE_DIR}/catalogue/catalogue.cpp.in ${generated}/catalogue.cpp @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/catalogue/windows.cpp.in ${generated}/windows.cpp @ONLY)
  list(JOIN programs "\n" names)
  file(WRITE ${CMAKE_BINARY_DIR}/programs.txt "${names}\n")
  file(WRITE ${CMAKE_BINARY_DIR}/programs.md "${table}")

  # The catalogue itself: data only, for the launcher.
  add_library(course_catalogue STATIC ${generated}/catalogue.cpp ${PROJECT_SOURCE_DIR}/catalogue/catalogue.h)
  target_include_directories(course_catalogue PUBLIC ${PROJECT_SOURCE_DIR}/catalogue)
  target_link_libraries(course_catalogue PUBLIC Qt6::Core)
  # Every program's window, built in-process, for the tools and tests.
  add_library(course_windows STATIC ${generated}/windows.cpp ${PROJECT_SOURCE_DIR}/catalogue/windows.h)
  target_link_libraries(course_windows PUBLIC course_catalogue ${form_libraries})
endfunction()
