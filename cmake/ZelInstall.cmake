# Installation (cmake --install) and the Debian package (cpack -G DEB).
#
# The installed application folder keeps the staged layout, so the programs
# find their data the way they do in the build tree:
#   <prefix>/lib/zel-calculator/   zel, zel-cli, nutra, zel.svg, CHK, INSTALLED,
#                                  bin/ (the model and its data), soils/,
#                                  plans -> ../../share/zel-calculator/plans
#   <prefix>/bin/                  zel, zel-cli, nutra -> the application folder
#   <prefix>/share/zel-calculator/plans/   the example plans
# and the desktop's files under <prefix>/share: the desktop entry, the icons,
# the shared-mime-info package, the man pages and the bash completion.
#
# The model program and the data listed in CHK are installed as they were
# staged, byte for byte (install(FILES/PROGRAMS) neither strips nor rewrites
# them), so the installed tree passes its own integrity check. Only zel,
# zel-cli and nutra, which CHK does not list, may be stripped.
# (ZEL_INSTALL_APPDIR and ZEL_INSTALL_DATADIR are set before install/ is read.)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out}/links)

# The programs.
set(zel_programs zel-cli)
if(ZEL_GUI)
  list(APPEND zel_programs zel nutra)
endif()
install(TARGETS ${zel_programs} RUNTIME DESTINATION ${ZEL_INSTALL_APPDIR})

# The marker that tells the programs they run from an installation: a run
# works in the user's own folder, the association registers the installed
# desktop entry.
file(WRITE ${packaging_out}/INSTALLED
  "This folder was installed: runs work in each user's folder ($XDG_DATA_HOME/zel).\n")
install(FILES ${packaging_out}/INSTALLED DESTINATION ${ZEL_INSTALL_APPDIR})

# Relative symbolic links, so the tree can be installed under any prefix.
# /proc/self/exe names the real program, so the programs still find their
# application folder when started through these links.
function(zel_install_link target_rel link_dir_rel name)
  set(root /zel-prefix)
  file(RELATIVE_PATH rel ${root}/${link_dir_rel} ${root}/${target_rel})
  set(link ${packaging_out}/links/${link_dir_rel}/${name})
  get_filename_component(link_parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${rel} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${link_dir_rel})
endfunction()
foreach(p ${zel_programs})
  zel_install_link(${ZEL_INSTALL_APPDIR}/${p} ${CMAKE_INSTALL_BINDIR} ${p})
endforeach()
zel_install_link(${ZEL_INSTALL_DATADIR}/plans ${ZEL_INSTALL_APPDIR} plans)

# The desktop: entry, shared-mime-info package, icons.
install(FILES ${packaging}/zel-calculator.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/zel-calculator.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
set(icon_svg ${CMAKE_SOURCE_DIR}/src/gui/images/zel-icon.svg)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME zel-calculator.svg)
if(ZEL_GUI)
  # zel.svg beside zel: what the association copies where no installed entry is found.
  install(FILES ${ZEL_APPDIR}/zel.svg DESTINATION ${ZEL_INSTALL_APPDIR})
  set(ZEL_ICON_SIZES 16 22 24 32 48 64 128 256)
  add_executable(zel_mkicons ${CMAKE_SOURCE_DIR}/cmake/mkicons/mkicons.cpp)
  target_link_libraries(zel_mkicons PRIVATE Qt6::Gui Qt6::Svg)
  set(icon_pngs "")
  foreach(size ${ZEL_ICON_SIZES})
    list(APPEND icon_pngs ${packaging_out}/icons/${size}x${size}/apps/zel-calculator.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_pngs}
    COMMAND zel_mkicons ${icon_svg} ${packaging_out}/icons zel-calculator ${ZEL_ICON_SIZES}
    DEPENDS zel_mkicons ${icon_svg}
    COMMENT "Rendering the program's icon" VERBATIM)
  add_custom_target(zel_icons ALL DEPENDS ${icon_pngs})
  foreach(size ${ZEL_ICON_SIZES})
    install(FILES ${packaging_out}/icons/${size}x${size}/apps/zel-calculator.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# Man pages, compressed as Debian keeps them.
set(man_pages zel-cli.1)
if(ZEL_GUI)
  list(APPEND man_pages zel.1 nutra.1)
endif()
find_program(GZIP_PROGRAM gzip)
set(man_files "")
foreach(page ${man_pages})
  if(GZIP_PROGRAM)
    add_custom_command(OUTPUT ${packaging_out}/man/${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}/man
      COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" ${GZIP_PROGRAM} ${packaging}/man/${page}
              ${packaging_out}/man/${page}.gz
      DEPENDS ${packaging}/man/${page}
      COMMENT "Compressing the man page ${page}" VERBATIM)
    list(APPEND man_files ${packaging_out}/man/${page}.gz)
  else()
    list(APPEND man_files ${packaging}/man/${page})
  endif()
endforeach()
add_custom_target(zel_man ALL DEPENDS ${man_files})
install(FILES ${man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${packaging}/completion/zel-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The Debian package: cpack -G DEB (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zel-calculator)
set(CPACK_PACKAGE_VENDOR "ZEL Calculator")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "phosphorus management plans for pasture fields")
set(CPACK_PACKAGE_DESCRIPTION "ZEL Calculator helps people who write phosphorus management plans
for single pasture fields. It checks a plan, runs a daily field model on it
and says whether the predicted annual phosphorus loss stays within the
field's allocation. The package holds the window zel, the command-line twin
zel-cli, the fertiliser calculator nutra, the field model, its weather,
calibration and soil data, and example plans.")
set(CPACK_PACKAGE_CONTACT "ZEL Calculator maintainers <maintainers@zel-calculator.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The dependencies are the libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what shlibdeps finds: the windows draw their pictures through Qt's
# SVG image plugin, which is loaded at run time and so linked by no program.
if(ZEL_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/\\\\.git/")
include(CPack)
