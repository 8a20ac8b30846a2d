# veltar_layer(NAME folder LINKS ...): one library of the program's layers, made of the folder's
# sources. Its headers are public to the libraries that link it and to nothing else, so an
# include that runs up or sideways between the layers fails to compile. Its forms (.ui) are in
# the folder's forms/, and it compiles those alone: another layer's form is not found.
function(veltar_layer name)
  cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON AUTOUIC ON AUTORCC ON
    AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}/forms)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  veltar_batch_sources(${name})
endfunction()

# veltar_batch_sources(target): with VELTAR_UNITY_BUILD, the target's sources are compiled in
# batches, each batch one translation unit. A name a source keeps to itself (anonymous namespace,
# static) must then be unique in its library: the same name twice fails to compile, or, for two
# functions of other parameters, overloads where each source meant its own.
function(veltar_batch_sources target)
  if(VELTAR_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()
