# Installing Zorvane as a desktop program, and its Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(ZORVANE_APP_ID org.zorvane.zorvane)
set(ZORVANE_SAMPLE_DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvane/db)
set(ZORVANE_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvane)

# The changelog's latest entry names who released this version and when: the package's
# maintainer and the AppStream file's release date are taken from it.
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/debian/changelog released REGEX "^ -- " LIMIT_COUNT 1)
if(NOT released MATCHES "^ -- (.+ <.+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "assets/debian/changelog: its latest entry ends in no \" -- Name <address>  date\" line")
endif()
set(released_by "${CMAKE_MATCH_1}")
set(released_day "${CMAKE_MATCH_2}")
set(released_year "${CMAKE_MATCH_4}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_3}" released_month)
math(EXPR released_month "${released_month} + 1")
foreach(part released_month released_day)
    if(${part} LESS 10)
        set(${part} "0${${part}}")
    endif()
endforeach()
set(ZORVANE_RELEASE_DATE "${released_year}-${released_month}-${released_day}")

set(ZORVANE_PACKAGE_MAINTAINER "${released_by}" CACHE STRING "Maintainer of the Debian package (Name <address>)")
set(ZORVANE_HOMEPAGE "https://zorvane.org" CACHE STRING "The program's web page, and its screenshots' place")
set(ZORVANE_LICENSE "GPL-3.0-or-later")

# The installed program finds its samples relative to itself, so the tree can move.
file(RELATIVE_PATH samples_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zorvane/db)
target_compile_definitions(zorvane_core PRIVATE ZORVANE_INSTALLED_SAMPLES="${samples_from_program}")

install(TARGETS zorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/zorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# assets/icons/zorvane-N.png is the N x N icon of the hicolor theme.
file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/icons/zorvane-*.png)
foreach(icon ${icons})
    string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zorvane.png)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/assets/zorvane.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${ZORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${ZORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/db/mob_db.txt ${PROJECT_SOURCE_DIR}/db/item_db.txt
        DESTINATION ${ZORVANE_SAMPLE_DESTINATION})

# The manual page and the changelog, compressed as Debian has them (gzip -9n: no name, no time).
set(compressed)
foreach(file zorvane.1 debian/changelog)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
        COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${PROJECT_SOURCE_DIR}/assets/${file} ${PROJECT_BINARY_DIR}/${name}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${file}
        VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(zorvane_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/zorvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/assets/debian/copyright
        DESTINATION ${ZORVANE_DOC_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/assets/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zorvane)

set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VENDOR "${ZORVANE_AUTHOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the monster database of an Athena game server")
# Lines of a Debian description hold at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zorvane loads mob_db.txt, the monster database of an Athena game server, into\n"
    "a list, finds monsters by ID or name, edits every field of one monster, fills\n"
    "its drop fields from the server's item_db.txt and saves the list back, keeping\n"
    "every byte it did not change.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVANE_HOMEPAGE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The platform plugins (X11) and qt6-wayland (Wayland sessions) are loaded at run time,
# so no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), libqt6widgets6 (>= ${Qt6_VERSION}), qt6-qpa-plugins (>= ${Qt6_VERSION}), qt6-wayland, libuchardet0, libc6, libstdc++6, libgcc-s1")
# Qt's own translations make its dialogs speak the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, qt6-translations-l10n")
include(CPack)
