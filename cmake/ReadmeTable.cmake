# SPDX-License-Identifier: MIT
# The README's table of programs against the one generated from the catalogue
# (build/programs.md):
#   cmake -DTABLE=<programs.md> -DREADME=<README.md> [-DWRITE=ON] -P ReadmeTable.cmake
# checks that they agree, or with WRITE=ON puts the generated one in the README.
set(begin "<!-- programs: from the catalogue -->\n")
set(end "<!-- end of programs -->")
file(READ ${README} readme)
file(READ ${TABLE} table)
string(FIND "${readme}" "${begin}" table_start)
string(FIND "${readme}" "${end}" table_end)
if(table_start EQUAL -1 OR table_end EQUAL -1)
  message(FATAL_ERROR "${README} has no \"${begin}\" ... \"${end}\" around its table of programs")
endif()
string(LENGTH "${begin}" begin_length)
math(EXPR table_start "${table_start} + ${begin_length}")
math(EXPR table_length "${table_end} - ${table_start}")
string(SUBSTRING "${readme}" ${table_start} ${table_length} current)
if(current STREQUAL table)
  return()
endif()
if(WRITE)
  string(SUBSTRING "${readme}" 0 ${table_start} before)
  string(SUBSTRING "${readme}" ${table_end} -1 after)
  file(WRITE ${README} "${before}${table}${after}")
  message(STATUS "${README}: table of programs written from the catalogue")
else()
  message(FATAL_ERROR "The README's table of programs differs from the catalogue. "
                      "Write it again with: cmake --build build --target readme_programs")
endif()
