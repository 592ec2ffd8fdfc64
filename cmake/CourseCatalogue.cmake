# SPDX-License-Identifier: MIT
# Reading the catalogue of programs that add_course_program builds, once every
# program folder has been added: what the launcher, the install rules and the
# README's table need beyond the entry itself.

# The libraries of the frame's run time: not part of any exercise, so not
# shown beside a program. Course routines that programs share (frame_notas)
# are shown with the programs that use them.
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
# first form among the sources (relative paths) gives it.
function(course_window_title sources variable)
  set(title "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.ui$")
      file(READ ${PROJECT_SOURCE_DIR}/${source} form)
      if(form MATCHES "<property name=\"windowTitle\">[ \t\r\n]*<string>([^<]*)</string>")
        string(STRIP "${CMAKE_MATCH_1}" title)
        string(REPLACE "&lt;" "<" title "${title}")
        string(REPLACE "&gt;" ">" title "${title}")
        string(REPLACE "&quot;" "\"" title "${title}")
        string(REPLACE "&apos;" "'" title "${title}")
        string(REPLACE "&amp;" "&" title "${title}")
        break()
      endif()
    endif()
  endforeach()
  set(${variable} "${title}" PARENT_SCOPE)
endfunction()

# course_programs_by_topic(<variable>): the catalogue's names, grouped by
# topic in the course's order, each topic in the order the programs were added.
function(course_programs_by_topic variable)
  get_property(catalogue GLOBAL PROPERTY COURSE_CATALOGUE)
  set(ordered "")
  foreach(topic IN LISTS COURSE_TOPICS)
    foreach(program IN LISTS catalogue)
      get_property(program_topic GLOBAL PROPERTY COURSE_${program}_TOPIC)
      if(program_topic STREQUAL topic)
        list(APPEND ordered ${program})
      endif()
    endforeach()
  endforeach()
  set(${variable} ${ordered} PARENT_SCOPE)
endfunction()

# cpp_string(<text> <variable>): the text as a C++ string literal.
function(cpp_string text variable)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()
