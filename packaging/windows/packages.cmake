# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as it ships, in an NSIS installer and a zip: beside
# ballistics.exe the Qt DLLs it links, the window platform plugin, and
# MinGW's runtime, all stripped; the licences of all of them beside. The
# build folder gets the same DLLs and plugin, so that the program runs from
# there as it runs installed. No style plugin ships: the program sets Qt's
# Fusion style, built into Qt6Widgets.dll, before it makes its window, and
# the style that QApplication makes at its start (Windows' own, from its
# plugin where there is one, else Qt's built-in Windows style) is
# replaced unseen.

# ballistics.exe is stripped as it is linked, which dates its header by
# the last commit (CMakeLists.txt); stripped later, by the installation,
# it would take the time of the installation.
set_target_properties(ballistics PROPERTIES CXX_LINKER_LAUNCHER "${BALLISTICS_DATED}")
target_link_options(ballistics PRIVATE -s)

# The folder of ballistics.exe, where Windows looks for its DLLs first and
# Qt for its plugins.
set(program_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
if(NOT program_dir)
    set(program_dir ${PROJECT_BINARY_DIR})
endif()

# MinGW's runtime: the C++ library, GCC's unwinder, and POSIX threads, which
# the posix-threads compilers' runtime and Qt's DLLs link.
set(runtime_dlls "")
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    get_filename_component(path ${path} REALPATH)
    list(APPEND runtime_dlls ${path})
endforeach()

# Each shipped program file stripped into the program's folder, at the
# place it has there: "SOURCE|PLACE" pairs.
set(shipped
    "$<TARGET_FILE:Qt6::Core>|Qt6Core.dll"
    "$<TARGET_FILE:Qt6::Gui>|Qt6Gui.dll"
    "$<TARGET_FILE:Qt6::Widgets>|Qt6Widgets.dll"
    "$<TARGET_FILE:Qt6::PrintSupport>|Qt6PrintSupport.dll"
    "$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>|platforms/qwindows.dll")
foreach(path ${runtime_dlls})
    get_filename_component(name ${path} NAME)
    list(APPEND shipped "${path}|${name}")
endforeach()

set(stripped "")
foreach(pair ${shipped})
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 place)
    get_filename_component(folder ${place} DIRECTORY)
    add_custom_command(OUTPUT ${program_dir}/${place}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${program_dir}/${folder}
        COMMAND ${CMAKE_STRIP} --strip-all -o ${program_dir}/${place} ${source}
        DEPENDS ${source}
        COMMENT "Stripping ${place} into the program's folder")
    list(APPEND stripped ${program_dir}/${place})
    if(NOT folder)
        set(folder .)
    endif()
    install(FILES ${program_dir}/${place} DESTINATION ${folder})
endforeach()

# Qt's own texts (a field's context menu, a message's buttons) in the
# user's language: Debian's translations of this Qt, the same files on
# every platform, which qt.conf shows Qt beside the program.
file(GLOB translations /usr/share/qt6/translations/qtbase_*.qm)
if(NOT translations MATCHES "qtbase_ru.qm")
    message(FATAL_ERROR "No Qt translations in /usr/share/qt6/translations: install qt6-translations-l10n")
endif()
foreach(file ${translations})
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${program_dir}/translations/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${program_dir}/translations/${name}
        DEPENDS ${file})
    list(APPEND stripped ${program_dir}/translations/${name})
    install(FILES ${program_dir}/translations/${name} DESTINATION translations)
endforeach()
configure_file(windows/qt.conf ${program_dir}/qt.conf COPYONLY)
install(FILES ${program_dir}/qt.conf DESTINATION .)

add_custom_target(ballistics_runtime ALL DEPENDS ${stripped})
install(TARGETS ballistics RUNTIME DESTINATION .)

# The licences: the program's GPL, and the notices of what ships with it,
# from the copyright files of the Debian packages it was built from.
include(${PROJECT_SOURCE_DIR}/packaging/notices.cmake)
set(notice_dir ${CMAKE_CURRENT_BINARY_DIR}/licenses)
ballistics_debian_notices(${notice_dir} notices)
# MinGW's runtime from the toolchain's own Debian packages.
ballistics_copy_notices(${notice_dir} notices
    "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright|gcc-mingw-w64.txt"
    "/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64.txt"
    "/usr/share/doc/qt6-translations-l10n/copyright|qt6-translations.txt"
    "/usr/share/common-licenses/Apache-2.0|Apache-2.0.txt"
    "/usr/share/common-licenses/GPL-2|GPL-2.txt"
    "/usr/share/common-licenses/LGPL-2.1|LGPL-2.1.txt"
    "/usr/share/common-licenses/LGPL-3|LGPL-3.txt")
add_custom_target(ballistics_notices ALL DEPENDS ${notices})
# Built with the program, so that a preset that builds the program alone
# (windows-program) installs.
add_dependencies(ballistics ballistics_runtime ballistics_notices)
ballistics_third_party(windows/third-party.txt.in ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt
    "gcc_mingw|gcc-mingw-w64-x86-64-posix-runtime" "mingw|mingw-w64-x86-64-dev"
    "translations|qt6-translations-l10n")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt DESTINATION .)
install(FILES ${notices} DESTINATION licenses)

# The installer: 64-bit, to Program Files, with the licence to accept, a
# Start-menu entry with the program's icon, and an uninstaller; and the
# same files in a zip that runs from wherever it is unpacked.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ballistics)
set(CPACK_PACKAGE_VENDOR "The ballistics authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME ballistics-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ballistics)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ballistics)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_EXECUTABLES ballistics "${PROJECT_DESCRIPTION}")
# NSIS makes a 32-bit installer unless told otherwise, which a 64-bit
# Windows runs but which cannot see its 64-bit Program Files. It would
# keep each file's time, which the build gives it, and so would the zip:
# the installer keeps none, and the zip is written anew with every file
# dated by the last commit (packaging/stablezip.py), so that two builds of
# one commit give the same bytes.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
find_program(BALLISTICS_PYTHON python3 REQUIRED)
set(CPACK_BALLISTICS_STABLEZIP ${BALLISTICS_PYTHON} ${PROJECT_SOURCE_DIR}/packaging/stablezip.py)
set(CPACK_BALLISTICS_SOURCE_DATE ${BALLISTICS_SOURCE_DATE})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stablezip.cmake)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/ballistics.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/ballistics.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ballistics.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
if(BALLISTICS_HOMEPAGE)
    set(CPACK_NSIS_URL_INFO_ABOUT ${BALLISTICS_HOMEPAGE})
endif()

# The installer and the uninstaller in Russian, as the program is, whatever
# the language of Windows: the NSIS template of the CMake that runs, made
# here with NSIS's Russian its one language and the template's own texts,
# the Start-menu entry of the uninstaller among them, in Russian. CPack
# looks for its template in CMAKE_MODULE_PATH first.
# The welcome and finish pages' titles take three lines of the long name.
set(CPACK_NSIS_WELCOME_TITLE "Вас приветствует мастер установки программы")
set(CPACK_NSIS_WELCOME_TITLE_3LINES ON)
set(CPACK_NSIS_FINISH_TITLE_3LINES ON)
set(nsis_template_dir ${CMAKE_CURRENT_BINARY_DIR}/nsis)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
set(languages_pattern
    "!insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"\n)*")
string(REGEX MATCH "${languages_pattern}" languages "${template}")
if(NOT languages MATCHES "Russian")
    message(FATAL_ERROR "CMake's NSIS template lists its languages otherwise: no Russian installer")
endif()
string(REPLACE "${languages}" "!insertmacro MUI_LANGUAGE \"Russian\"\n" template "${template}")
foreach(pair
        "Uninstall.lnk|Удалить программу.lnk"
        "\"Install Options\" \"Choose options for installing @CPACK_NSIS_PACKAGE_NAME@\"|\"Параметры установки\" \"Выберите параметры установки программы\""
        "@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?|Программа «@CPACK_NSIS_PACKAGE_NAME@» уже установлена.$\\n$\\nУдалить прежнюю версию перед установкой новой?"
        "Uninstall failed.|Не удалось удалить прежнюю версию."
        "Selected environment for all users|Установка для всех пользователей"
        "Selected environment for current user only.|Установка только для текущего пользователя."
        "Set install registry entry: '$1' to '$0'|Запись в реестре: «$1» = «$0»")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 english)
    list(GET pair 1 russian)
    string(FIND "${template}" "${english}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS template has no \"${english}\" to write in Russian")
    endif()
    string(REPLACE "${english}" "${russian}" template "${template}")
endforeach()
file(WRITE ${nsis_template_dir}/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${nsis_template_dir})
include(CPack)
