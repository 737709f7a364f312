# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCROSSQT_TARGET=... -DPREFIX=QT -DSTAMP=FILE -DJOBS=N -DSTAMPS=DIR -DQT_DSC=... -DGMP_DSC=...
#       -DMPFR_DSC=... -P stamp.cmake
# The stamp file that makes a Qt folder complete, written last: what it
# was built from, when, with how many jobs, the time of each part (from
# the steps' own stamps) and its size.
file(READ ${QT_DSC} dsc)
string(REGEX MATCH "\nVersion: ([^\n]+)" _ "\n${dsc}")
set(version ${CMAKE_MATCH_1})
set(sources "")
foreach(file ${QT_DSC} ${GMP_DSC} ${MPFR_DSC})
    get_filename_component(name ${file} NAME)
    string(REGEX REPLACE "\\.dsc$" "" base ${file})
    file(GLOB part ${base}.debian.tar.* ${base}.diff.gz)
    if(NOT part)
        string(APPEND name " without Debian's part (not in the archive)")
    endif()
    list(APPEND sources "${name}")
endforeach()
list(JOIN sources ", " sources)

function(done var project step)
    file(TIMESTAMP ${STAMPS}/${project}/${project}-${step} time "%s")
    set(${var} ${time} PARENT_SCOPE)
endfunction()
done(started qtbase mkdir)
done(configured qtbase configure)
done(built qtbase build)
done(installed qtbase install)
done(maths_done mpfr install)
done(checked crosscheck test)
math(EXPR configure "${configured} - ${started}")
math(EXPR build "${built} - ${configured}")
math(EXPR install "${installed} - ${built}")
math(EXPR maths "${maths_done} - ${installed}")
math(EXPR checks "${checked} - ${maths_done}")
execute_process(COMMAND du -sh ${PREFIX} OUTPUT_VARIABLE size)
string(REGEX REPLACE "[ \t].*" "" size "${size}")
# When it was built, not the date the build gives its files.
unset(ENV{SOURCE_DATE_EPOCH})
string(TIMESTAMP now "%Y-%m-%dT%H:%M:%SZ" UTC)
file(WRITE ${STAMP}.new
    "Qt ${version} for ${CROSSQT_TARGET}, from ${sources}\n"
    "built ${now} with ${JOBS} jobs\n"
    "Qt configure ${configure} s, build ${build} s, install ${install} s; "
    "GMP+MPFR ${maths} s; checks ${checks} s\n"
    "installed size ${size}\n")
file(RENAME ${STAMP}.new ${STAMP})
