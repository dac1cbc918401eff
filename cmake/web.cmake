# The browser app is built in a folder of the native build, whose dictionary it takes and beside whose server
# it lies.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH NATIVE_BUILD)
set(SITE ${NATIVE_BUILD}/web)
set(PAGE ${PROJECT_SOURCE_DIR}/src/platform/web/page)
include(${CMAKE_CURRENT_LIST_DIR}/web_files.cmake)

# Without layout tables, so that no browser kerns. `characters` is a list of ranges, or a file that lists them.
function(web_font name source characters)
  set(subset --unicodes=${characters})
  set(listing "")
  if(IS_ABSOLUTE ${characters})
    set(subset --unicodes-file=${characters})
    set(listing ${characters})
  endif()
  add_custom_command(OUTPUT ${SITE}/${name}.woff2 DEPENDS /usr/share/fonts/${source} ${listing}
                     COMMAND /usr/bin/python3 -m fontTools.subset /usr/share/fonts/${source}
                             ${subset} --drop-tables+=GPOS,GSUB,kern,FFTM --no-hinting
                             --desubroutinize --name-IDs=* --flavor=woff2 --output-file=${SITE}/${name}.woff2
                     VERBATIM)
endfunction()

function(web_copy source)
  cmake_path(GET source FILENAME name)
  add_custom_command(OUTPUT ${SITE}/${name} DEPENDS ${source}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SITE}/${name})
endfunction()

function(web_icon side)
  add_custom_command(OUTPUT ${SITE}/icon-${side}.png DEPENDS ${PAGE}/icon.svg
                     COMMAND rsvg-convert --width ${side} --output ${SITE}/icon-${side}.png ${PAGE}/icon.svg)
endfunction()

# Links the program into the site, and makes the rest of the site around it.
function(web_site program)
  file(MAKE_DIRECTORY ${SITE})
  file(GLOB libraries CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/*.js)
  list(TRANSFORM libraries PREPEND --js-library= OUTPUT_VARIABLE library_options)
  target_link_options(${program} PRIVATE ${library_options}
                      -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1
                      -sEXPORTED_RUNTIME_METHODS=UTF8ToString)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE} LINK_DEPENDS "${libraries}")

  web_font(plain opentype/inter/Inter-SemiBold.otf ${SITE_CHARACTERS})
  web_font(bold opentype/inter/Inter-ExtraBold.otf ${SITE_CHARACTERS})
  # Of the icons, only those that the app names: a tenth of the bytes of all.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  list(JOIN sources "\n" listing)
  file(WRITE ${PROJECT_BINARY_DIR}/icon_sources.txt "${listing}\n")
  set(icons ${PROJECT_BINARY_DIR}/icons.txt)
  add_custom_command(OUTPUT ${icons} DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/web_icons.cmake
                     COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_BINARY_DIR}/icon_sources.txt -DOUTPUT=${icons}
                             -P ${PROJECT_SOURCE_DIR}/cmake/web_icons.cmake)
  web_font(icons truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf ${icons})
  web_copy(${NATIVE_BUILD}/assets/czech.spread)
  web_copy(${PAGE}/icon.svg)
  web_icon(192)
  web_icon(512)

  # The program's own files come with it.
  set(files ${WEB_DOWNLOADS} ${WEB_ICONS})
  list(REMOVE_ITEM files verbolina.wasm verbolina.js)
  list(TRANSFORM files PREPEND ${SITE}/)
  set(made ${WEB_MADE})
  list(TRANSFORM made PREPEND ${SITE}/)
  set(templates ${WEB_MADE} page.css page.js)
  list(TRANSFORM templates PREPEND ${PAGE}/)
  set(script ${PROJECT_SOURCE_DIR}/cmake/web_page.cmake)
  add_custom_command(OUTPUT ${made}
                     DEPENDS ${program} ${files} ${templates} ${script} ${PROJECT_SOURCE_DIR}/cmake/web_files.cmake
                     COMMAND ${CMAKE_COMMAND} -DPAGE=${PAGE} -DSITE=${SITE} -P ${script}
                     VERBATIM)
  add_custom_target(site ALL DEPENDS ${made})
endfunction()
