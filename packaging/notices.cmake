# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The notices of what ships inside a cross-built program: the copyright
# files of the Debian packages it was built from.

# Qt, GMP and MPFR come from Debian's source packages, which
# scripts/cross-qt.sh keeps beside the Qt it builds; qt6-base's is the one
# of the Qt's own Debian version, which names its folder
# (qt-VERSION-TARGET, with the cache's revision after it). A package built
# from its upstream tarball alone, Debian's part missing from the archive,
# takes the copyright file of an installed Debian package built from the
# same source version (this machine's own MPFR, whose version the cross
# build fetched), or one left beside its .dsc (PACKAGE_VERSION.copyright).
set(BALLISTICS_DEBIAN_SOURCES ${QT6_INSTALL_PREFIX}/../src CACHE PATH
    "Debian's source packages of the cross-built Qt, GMP and MPFR, whose copyright files ship")

# ballistics_installed_copyright(SOURCE VERSION FILE): FILE, the copyright
# file of an installed package built from that source package version, or
# empty.
function(ballistics_installed_copyright source version file_var)
    execute_process(COMMAND dpkg-query -W -f=\${db:Status-Status}|\${source:Package}|\${source:Version}|\${Package}\n
        OUTPUT_VARIABLE installed)
    string(REPLACE "\n" ";" installed "${installed}")
    foreach(line ${installed})
        if(line MATCHES "^installed\\|([^|]+)\\|([^|]+)\\|(.+)$" AND CMAKE_MATCH_1 STREQUAL source
                AND CMAKE_MATCH_2 STREQUAL version AND EXISTS /usr/share/doc/${CMAKE_MATCH_3}/copyright)
            set(${file_var} /usr/share/doc/${CMAKE_MATCH_3}/copyright PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${file_var} "" PARENT_SCOPE)
endfunction()

# ballistics_debian_notices(DIR FILES): rules that take the copyright files
# of qt6-base, gmp and mpfr4 into DIR/PACKAGE.txt; FILES names them, and
# version_PACKAGE says each one's version, in the caller's scope.
function(ballistics_debian_notices dir files_var)
    get_filename_component(qt_folder ${QT6_INSTALL_PREFIX} NAME)
    string(REGEX REPLACE "^qt-(.*)-(windows|web)(-[0-9]+)?$" "\\1" qt_debian_version "${qt_folder}")
    set(files "")
    foreach(package qt6-base gmp mpfr4)
        if(package STREQUAL qt6-base)
            set(pattern ${package}_${qt_debian_version}.dsc)
        else()
            set(pattern ${package}_*.dsc)
        endif()
        file(GLOB descriptions ${BALLISTICS_DEBIAN_SOURCES}/${pattern})
        list(SORT descriptions COMPARE NATURAL)
        list(POP_BACK descriptions description)
        if(NOT description)
            message(FATAL_ERROR "No ${pattern} in ${BALLISTICS_DEBIAN_SOURCES} (BALLISTICS_DEBIAN_SOURCES)")
        endif()
        string(REGEX REPLACE "\\.dsc$" "" base "${description}")
        string(REGEX REPLACE "^.*/${package}_" "" version "${base}")
        if(EXISTS ${base}.debian.tar.xz)
            set(version_${package} ${version} PARENT_SCOPE)
            set(take tar -xJOf ${base}.debian.tar.xz debian/copyright)
            set(source ${base}.debian.tar.xz)
        else()
            set(version_${package} "${version} (its upstream tarball alone)" PARENT_SCOPE)
            set(source ${base}.copyright)
            if(NOT EXISTS ${source})
                ballistics_installed_copyright(${package} ${version} source)
            endif()
            if(NOT source)
                message(FATAL_ERROR "Neither ${base}.debian.tar.xz nor the copyright file of an installed"
                    " package built from ${package} ${version}: the notice of ${package}")
            endif()
            set(take ${CMAKE_COMMAND} -E cat ${source})
        endif()
        add_custom_command(OUTPUT ${dir}/${package}.txt
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${take} > ${dir}/${package}.txt
            DEPENDS ${source}
            COMMENT "Taking the copyright file of ${package} ${version}")
        list(APPEND files ${dir}/${package}.txt)
    endforeach()
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()

# ballistics_copy_notices(DIR FILES SOURCE|NAME...): each SOURCE, a file of
# this machine, copied as DIR/NAME and appended to FILES.
function(ballistics_copy_notices dir files_var)
    set(files ${${files_var}})
    foreach(pair ${ARGN})
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 source)
        list(GET pair 1 name)
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "No ${source}: the licence of what ships with the program")
        endif()
        configure_file(${source} ${dir}/${name} COPYONLY)
        list(APPEND files ${dir}/${name})
    endforeach()
    set(${files_var} ${files} PARENT_SCOPE)
endfunction()

# ballistics_third_party(TEMPLATE OUTPUT NAME|PACKAGE...): the notice OUTPUT
# made of TEMPLATE, with version_NAME the source version of each installed
# Debian PACKAGE, and source_line where the program's source is published.
function(ballistics_third_party template output)
    foreach(pair ${ARGN})
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 name)
        list(GET pair 1 package)
        execute_process(COMMAND dpkg-query -W -f=\${source:Version} ${package}
            OUTPUT_VARIABLE version_${name} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(source_line "")
    if(BALLISTICS_HOMEPAGE)
        set(source_line "Its source: ${BALLISTICS_HOMEPAGE}\n")
    endif()
    configure_file(${template} ${output} @ONLY)
endfunction()
