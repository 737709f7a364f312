# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a page's service worker, which keeps the page's files for it to
# open offline, with a cache name that changes whenever one of them does.
#   cmake -DFOLDER=page -DFILES="a|b" -DTEMPLATE=ballistics-sw.js.in
#         -DPROJECT_VERSION=1.0.0 -P offline.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(digests "")
set(page_files "")
foreach(file ${FILES})
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
    if(page_files)
        string(APPEND page_files ", ")
    endif()
    string(APPEND page_files "\"${file}\"")
endforeach()
string(SHA256 page_digest "${digests}")
string(SUBSTRING ${page_digest} 0 16 page_digest)
configure_file(${TEMPLATE} ${FOLDER}/ballistics-sw.js @ONLY)
