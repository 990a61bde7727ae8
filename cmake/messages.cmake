# The C++ that protogen makes of the schemas: records in `messages`, the message map and the error table in `net`.
add_layer(protogen_core tools/protogen USES fmt::fmt)
target_include_directories(protogen_core PUBLIC tools)
add_program(protogen tools/protogen/main.cpp USES protogen_core)

# A library `name` of the schemas in `folder`, whose headers come with the target `<name>_generated`.
# Further arguments are other files that protogen writes, relative to its output folder.
function(add_schemas name folder level)
  set(out ${CMAKE_BINARY_DIR}/generated/${name})
  file(GLOB schemas CONFIGURE_DEPENDS ${folder}/*.sproto)
  file(GLOB tables CONFIGURE_DEPENDS ${folder}/*.txt ${folder}/errors/*.txt)
  list(TRANSFORM ARGN PREPEND ${out}/ OUTPUT_VARIABLE others)
  foreach(schema ${schemas})
    cmake_path(GET schema STEM stem)
    list(APPEND sources ${out}/pb/${stem}.cpp)
    list(APPEND others ${out}/pb/${stem}.h)
  endforeach()
  # As by-products, the files that protogen left alone do not count as changed.
  add_custom_command(OUTPUT ${out}/stamp BYPRODUCTS ${sources} ${others} DEPENDS protogen ${schemas} ${tables}
                     COMMAND protogen ${CMAKE_SOURCE_DIR}/${folder} ${out} COMMAND ${CMAKE_COMMAND} -E touch ${out}/stamp
                     COMMENT "Generating ${name}")
  add_custom_target(${name}_generated DEPENDS ${out}/stamp)
  add_library(${name} ${sources})
  add_dependencies(${name} ${name}_generated)
  target_include_directories(${name} PUBLIC ${out})
  target_link_libraries(${name} PUBLIC net)
  use_precompiled(${name} ${level} ${level})
endfunction()

# Each area's error table is res/pb/errors/<area>.txt; each of its groups becomes a header.
file(GLOB error_tables CONFIGURE_DEPENDS res/pb/errors/*.txt)
set(error_headers)
foreach(table ${error_tables})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} groups REGEX "^group ")
  list(APPEND error_headers ${groups})
endforeach()
list(TRANSFORM error_headers REPLACE "^group +|Error$" "")
list(TRANSFORM error_headers TOLOWER)
list(TRANSFORM error_headers REPLACE "(.+)" "pb/errors/\\1.h")

add_schemas(messages res/pb ${SERVED_LEVEL} catalogue.cpp ${error_headers})
add_dependencies(net messages_generated)
target_sources(net PRIVATE ${CMAKE_BINARY_DIR}/generated/messages/catalogue.cpp)
target_include_directories(net PUBLIC ${CMAKE_BINARY_DIR}/generated/messages)
target_link_libraries(game PUBLIC messages)
target_link_libraries(standin_core PUBLIC messages)

# Every construct of the schema language, for the codec's tests and benchmark.
add_schemas(sample_messages tests/data/wire hot)
