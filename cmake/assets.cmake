# The asset build. Its output lies at ../share/veyra-tides from the programs, in the build tree and when installed.
set(VEYRA_ASSETS ${PROJECT_BINARY_DIR}/share/veyra-tides)
set(assets_source ${PROJECT_SOURCE_DIR}/assets)
set(assets_tools ${PROJECT_SOURCE_DIR}/tools/assets)
set(asset_outputs)

# Makes OUTPUT from the source file INPUT with a tool that takes the two paths last.
function(veyra_asset input output tool)
  set(input ${assets_source}/${input})
  set(output ${VEYRA_ASSETS}/${output})
  cmake_path(GET output PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${output} COMMAND sh ${tool} ${input} ${output} DEPENDS ${input} ${tool} VERBATIM)
  list(APPEND asset_outputs ${output})
  set(asset_outputs ${asset_outputs} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${assets_source} ${assets_source}/art/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "\\.svg$" ".png" picture ${drawing})
  veyra_asset(${drawing} ${picture} ${assets_tools}/render_picture.sh)
endforeach()

file(GLOB scores CONFIGURE_DEPENDS RELATIVE ${assets_source} ${assets_source}/sound/*.abc)
foreach(score IN LISTS scores)
  string(REGEX REPLACE "\\.abc$" ".ogg" recording ${score})
  veyra_asset(${score} ${recording} ${assets_tools}/render_sound.sh)
endforeach()

# The list's own file changes when a drawing is removed, so that the index forgets it.
list(TRANSFORM drawings PREPEND ${assets_source}/)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/drawings.txt CONTENT "${drawings}")
file(MAKE_DIRECTORY ${VEYRA_ASSETS}/art)
add_custom_command(
  OUTPUT ${VEYRA_ASSETS}/art/index.txt
  COMMAND sh ${assets_tools}/index_pictures.sh ${assets_source}/art ${VEYRA_ASSETS}/art/index.txt
  DEPENDS ${drawings} ${PROJECT_BINARY_DIR}/drawings.txt ${assets_tools}/index_pictures.sh
  VERBATIM)

# Data needs no conversion, so an edit shows without a build.
foreach(folder catalogue text)
  file(CREATE_LINK ${assets_source}/${folder} ${VEYRA_ASSETS}/${folder} SYMBOLIC)
endforeach()

# Fonts come from the system's packages and are kept beside the other assets under names of their role.
function(veyra_font role file)
  find_file(VEYRA_FONT_${role} ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES ${ARGN})
  configure_file(${VEYRA_FONT_${role}} ${VEYRA_ASSETS}/fonts/${role}.ttf COPYONLY)
endfunction()
veyra_font(text Quicksand-Bold.ttf truetype/quicksand quicksand TTF)
veyra_font(fallback DejaVuSans-Bold.ttf truetype/dejavu dejavu dejavu-sans-fonts TTF)
veyra_font(emoji NotoColorEmoji.ttf truetype/noto noto google-noto-emoji TTF)

add_custom_target(assets ALL DEPENDS ${asset_outputs} ${VEYRA_ASSETS}/art/index.txt)
