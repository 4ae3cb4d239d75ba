# The gameplay: one module gathered from the subsystem folders, so that adding a component is
# adding its header and source. Tests under tests/game/ form one binary the same way.
set(GF_GAMEPLAY_DIRS game_flow player Rotwalk Quorvane Skirmark Veltroop front_end services effects autoplay)
set(GF_ENGINE_MODULES core store physics nav anim audio render ui input services)

set(GF_GAMEPLAY_SOURCES "")
foreach(dir ${GF_GAMEPLAY_DIRS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(APPEND GF_GAMEPLAY_SOURCES ${found})
endforeach()

set(GF_HAVE_GAMEPLAY OFF)
if(GF_GAMEPLAY_SOURCES)
  set(GF_HAVE_GAMEPLAY ON)
  set(deps "")
  foreach(m ${GF_ENGINE_MODULES})
    if(TARGET gf_${m})
      list(APPEND deps gf_${m})
    endif()
  endforeach()
  gf_add_module(game SOURCES ${GF_GAMEPLAY_SOURCES} LIBS ${deps})
endif()

# Every engine module that exists, plus the gameplay when there is any: what the game and the
# gameplay tests link.
function(gf_all_modules out)
  set(mods "")
  foreach(m ${GF_ENGINE_MODULES})
    if(TARGET gf_${m})
      list(APPEND mods ${m})
    endif()
  endforeach()
  if(GF_HAVE_GAMEPLAY)
    list(APPEND mods game)
  endif()
  set(${out} ${mods} PARENT_SCOPE)
endfunction()
