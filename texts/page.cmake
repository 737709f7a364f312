# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What the browser's page says (page.txt), for the page's template to
# hold, as ballistics_page_texts() sets it where it is called:
#   page_texts       a JavaScript object of the texts by their names; a
#                    text with values (%1, %2) is a function of them
#   page_text_NAME   each text as HTML, for the page's own elements
# The build's values in the texts, @page_program@ and @page_download@, are
# those set where it is called.
set(BALLISTICS_PAGE_TEXTS ${CMAKE_CURRENT_LIST_DIR}/page.txt
    CACHE INTERNAL "what the browser's page says")

function(ballistics_page_texts)
    # The page holds them: CMake makes it anew when they change.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BALLISTICS_PAGE_TEXTS})
    file(STRINGS ${BALLISTICS_PAGE_TEXTS} lines ENCODING UTF-8)
    set(object "(function () {
    // A text with the values it is given put in for %1, %2...
    function filled(text) {
      return function () {
        const values = arguments;
        return text.replace(/%([1-9])/g, function (all, n) { return String(values[n - 1]); });
      };
    }
    return {")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(NOT line MATCHES "^([A-Za-z]+)\t([^\t]+)$")
            message(FATAL_ERROR "${BALLISTICS_PAGE_TEXTS}: not a name, a tab and a text: ${line}")
        endif()
        set(name ${CMAKE_MATCH_1})
        string(CONFIGURE "${CMAKE_MATCH_2}" text @ONLY)
        string(REPLACE "\\" "\\\\" script "${text}")
        string(REPLACE "\"" "\\\"" script "${script}")
        if(text MATCHES "%[1-9]")
            set(script "filled(\"${script}\")")
        else()
            set(script "\"${script}\"")
        endif()
        string(APPEND object "\n      ${name}: ${script},")
        string(REPLACE "&" "&amp;" html "${text}")
        string(REPLACE "<" "&lt;" html "${html}")
        string(REPLACE ">" "&gt;" html "${html}")
        string(REPLACE "\"" "&quot;" html "${html}")
        set(page_text_${name} "${html}" PARENT_SCOPE)
    endforeach()
    string(APPEND object "\n    };\n  })()")
    set(page_texts "${object}" PARENT_SCOPE)
endfunction()
