# The build tree mirrors the installed layout, <prefix>/bin beside
# <prefix>/share/pipe-guard/assets, so programs find the assets relative to
# themselves. The link is relative: a checkout moved with its build still runs.
set(PG_ASSETS_LINK ${PROJECT_BINARY_DIR}/share/pipe-guard/assets)
if(NOT EXISTS ${PG_ASSETS_LINK})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/pipe-guard)
  file(RELATIVE_PATH assets_target ${PROJECT_BINARY_DIR}/share/pipe-guard ${PROJECT_SOURCE_DIR}/assets)
  file(CREATE_LINK ${assets_target} ${PG_ASSETS_LINK} SYMBOLIC)
endif()

install(TARGETS pipe-guard validate-content RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/pipe-guard/assets)
