# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DDSC=SOURCE.dsc -DDIR=FOLDER [-DUPSTREAM_OK=ON] -P unpack.cmake
# The source with Debian's patches applied; dpkg-source checks every file
# against the checksums of the .dsc. With UPSTREAM_OK, where the mirror
# had no Debian part (scripts/cross-qt.sh), the upstream tarball alone,
# checked against the .dsc in the same way (the packages' notices then
# take the copyright file of this machine's own package of that source:
# packaging/notices.cmake).
file(REMOVE_RECURSE ${DIR})
get_filename_component(here ${DSC} DIRECTORY)
string(REGEX REPLACE "\\.dsc$" "" base ${DSC})
file(GLOB part ${base}.debian.tar.* ${base}.diff.gz)
if(part OR NOT UPSTREAM_OK)
    execute_process(COMMAND dpkg-source --no-copy -x ${DSC} ${DIR} COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

file(READ ${DSC} dsc)
string(REGEX MATCH "\nChecksums-Sha256:\n( [^\n]*\n)+" sums "${dsc}")
string(REGEX MATCHALL " [0-9a-f]+ [0-9]+ [^\n]+" sums "${sums}")
set(orig "")
foreach(line ${sums})
    string(REGEX MATCH "^ ([0-9a-f]+) [0-9]+ (.+)$" _ "${line}")
    set(expected ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(name MATCHES "\\.debian\\.tar\\.|\\.diff\\.gz$")
        continue()
    endif()
    file(SHA256 ${here}/${name} sum)
    if(NOT sum STREQUAL expected)
        message(FATAL_ERROR "${name} does not match its checksum in ${DSC}")
    endif()
    if(name MATCHES "\\.orig\\.tar\\.[a-z0-9]+$")
        list(APPEND orig ${name})
    endif()
endforeach()
list(LENGTH orig count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${DSC}: no Debian part, and not one upstream tarball but ${count}")
endif()
message(STATUS "${DSC}: no Debian part, the upstream tarball ${orig} alone")
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND tar -xf ${here}/${orig} -C ${DIR} --strip-components=1 COMMAND_ERROR_IS_FATAL ANY)

