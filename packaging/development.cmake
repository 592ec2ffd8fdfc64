# SPDX-License-Identifier: MIT
# The -dev package (install component dev): what building a student's copy
# of an exercise needs on an installed system, as the build tree's
# build/CourseFrame gives it in a checkout. The frame's two libraries and
# their headers, the CMake package CourseFrame with course_frame_program(),
# the template of a program's main, and the tool that writes a program's
# statement table (with libclang's Python binding, a dependency). Every path
# in the package's CMake files is found from the files' own folder.
set(frame_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/CourseFrame)
install(TARGETS frame_values frame_form EXPORT CourseFrameTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}/${SUITE_COMMAND} COMPONENT dev)
install(EXPORT CourseFrameTargets NAMESPACE CourseFrame:: DESTINATION ${frame_cmake_dir} COMPONENT dev)
file(GLOB frame_headers ${PROJECT_SOURCE_DIR}/frame/values/*.h ${PROJECT_SOURCE_DIR}/frame/form/*.h)
install(FILES ${frame_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/course-frame COMPONENT dev)

set(COURSE_FRAME_MAIN "\${CMAKE_CURRENT_LIST_DIR}/main.cpp.in")
set(COURSE_FRAME_STATEMENT_TABLE "\${CMAKE_CURRENT_LIST_DIR}/statement_table.py")
configure_file(${PROJECT_SOURCE_DIR}/cmake/CourseFrameConfig.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/CourseFrameConfig.cmake @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/CourseFrameConfig.cmake ${PROJECT_SOURCE_DIR}/cmake/CourseFrameProgram.cmake
              ${PROJECT_SOURCE_DIR}/cmake/main.cpp.in
        DESTINATION ${frame_cmake_dir} COMPONENT dev)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/statement_table.py DESTINATION ${frame_cmake_dir} COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/tools/statement_operation.py DESTINATION ${frame_cmake_dir} COMPONENT dev)
install(FILES ${doc}/copyright ${doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${dev_package}
        COMPONENT dev)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${dev_package})
set(CPACK_DEBIAN_DEV_DESCRIPTION [[
build a student's own version of the ejercicios-resueltos exercises
The course's frame for the worked exercises of ejercicios-resueltos, which
the launcher's Practicar builds a student's own copy of an exercise with: its
libraries and headers, a CMake package and the tool that writes a program's
statement table for the step-through view.]])
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "${SUITE_COMMAND} (= ${SUITE_VERSION}), g++, cmake, ninja-build, qt6-base-dev, python3, python3-clang-14")
