# What the programs read at start lies in assets/ beside them.
set(ASSETS ${PROJECT_BINARY_DIR}/assets)

# embed_data(<target> <function> <patterns>...)
#
# Compiles files of data/ into the target, as `std::string_view verbolina::<function>(std::string_view name)`,
# which gives the text of data/<name> and throws for a name that was not embedded.
function(embed_data target function)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${patterns})
  set(cases "")
  foreach(name ${files})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${name})
    file(READ ${PROJECT_SOURCE_DIR}/data/${name} text)
    string(APPEND cases "  if (name == \"${name}\") return R\"data(${text})data\";\n")
  endforeach()
  set(source ${PROJECT_BINARY_DIR}/generated/${function}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded.cpp.in ${source} @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()

# The fonts of all text, and the characters of them that the browser's site keeps: Latin with Extended-A,
# punctuation, the euro sign, arrows, the minus sign and the replacement character.
set(TEXT_FONTS opentype/inter/Inter-SemiBold.otf opentype/inter/Inter-ExtraBold.otf)
set(SITE_CHARACTERS 20-7E,A0-17F,2010-2027,2030-203A,20AC,2190-2195,2212,FFFD)

set(font_files "")
foreach(font ${TEXT_FONTS} truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
  cmake_path(GET font FILENAME name)
  add_custom_command(OUTPUT ${ASSETS}/${name} DEPENDS /usr/share/fonts/${font}
                     COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/${font} ${ASSETS}/${name})
  list(APPEND font_files ${ASSETS}/${name})
endforeach()
add_custom_target(fonts DEPENDS ${font_files})

# Gives the target "ui/icon.h", an enum of all the icon font's glyphs under their own names.
function(generate_icons target)
  file(STRINGS /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss rows
       REGEX "^\t\"[a-z][a-z0-9_]*\": [0-9a-f]+")
  list(TRANSFORM rows REPLACE "^\t\"(.*)\": ([0-9a-f]+).*" "  \\1 = 0x\\2,")
  list(TRANSFORM rows REPLACE "^  (class|delete|explicit|public|try) " "  \\1_ ")
  list(JOIN rows "\n" enumerators)
  set(root ${PROJECT_BINARY_DIR}/generated/icons)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/icon.h.in ${root}/ui/icon.h @ONLY)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Gives the target `appDraws`, from the characters that every text font has within the site's.
function(generate_drawn_characters target)
  list(TRANSFORM TEXT_FONTS PREPEND /usr/share/fonts/ OUTPUT_VARIABLE fonts)
  set(script ${PROJECT_SOURCE_DIR}/cmake/drawn_characters.py)
  set(template ${PROJECT_SOURCE_DIR}/cmake/drawn_characters.cpp.in)
  set(source ${PROJECT_BINARY_DIR}/generated/drawn_characters.cpp)
  add_custom_command(OUTPUT ${source} DEPENDS ${script} ${template} ${fonts}
                     COMMAND /usr/bin/python3 ${script} ${template} ${source} ${SITE_CHARACTERS} ${fonts}
                     VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
