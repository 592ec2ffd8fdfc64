# SPDX-License-Identifier: MIT
# The suite as one installed product: its names and where its parts go.
include(GNUInstallDirs)

# The launcher, the one command on the PATH; also the package's name and the
# folder of the suite's programs and data.
set(SUITE_COMMAND ejercicios-resueltos)
# The reverse-DNS name of the desktop entries, the icon, the AppStream
# component and the launcher's window (QGuiApplication::desktopFileName): the
# project's repository, github.com/ejercicios-resueltos/ejercicios-resueltos,
# as an application ID (lower case; a hyphen written as an underscore).
set(SUITE_ID "io.github.ejercicios_resueltos.ejercicios_resueltos")
set(SUITE_NAME "Ejercicios resueltos")
# The version of the launcher, the package and the metainfo's release:
# project(VERSION) in the top CMakeLists.txt; the day it was released, for the
# metainfo, the changelog and the manual page.
set(SUITE_VERSION ${PROJECT_VERSION})
set(SUITE_RELEASE_DATE 2026-12-13)
# The project's pages, named in the metainfo, the copyright file and the
# manual page.
set(SUITE_HOMEPAGE "https://ejercicios-resueltos.github.io/")
set(SUITE_REPOSITORY "https://github.com/ejercicios-resueltos/ejercicios-resueltos")
# Who answers for the Debian package; a school that builds its own package
# puts its own address here: cmake -DSUITE_MAINTAINER="Name <address>".
set(SUITE_MAINTAINER "Ejercicios resueltos <ejercicios-resueltos@googlegroups.com>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")

# The programs, where a packaged suite keeps programs that are not commands:
# their names (suma, cadenas) must not clash with other software on the PATH.
set(SUITE_PROGRAMS_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${SUITE_COMMAND})
# The programs' sources and window pictures, for the launcher's code view,
# laid out as in the source tree.
set(SUITE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${SUITE_COMMAND})

# Installing and packaging take what is built (./test builds everything
# first) instead of building it again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
