# SPDX-License-Identifier: MIT
# The suite as one installed product: its names and where its parts go.
include(GNUInstallDirs)

# The launcher, the one command on the PATH; also the package's name and the
# folder of the suite's programs and data.
set(SUITE_COMMAND ejercicios-resueltos)
# The reverse-DNS name of the desktop entries, the icon and the AppStream
# component.
set(SUITE_ID "org.example.ejercicios_resueltos" CACHE STRING
    "Reverse-DNS identifier of the suite: a domain the course controls, lower case")
set(SUITE_NAME "Ejercicios resueltos")

# The programs, where a packaged suite keeps programs that are not commands:
# their names (suma, cadenas) must not clash with other software on the PATH.
set(SUITE_PROGRAMS_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${SUITE_COMMAND})
# The programs' sources and window pictures, for the launcher's code view,
# laid out as in the source tree.
set(SUITE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${SUITE_COMMAND})

# Installing and packaging take what is built (./test builds everything
# first) instead of building it again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
