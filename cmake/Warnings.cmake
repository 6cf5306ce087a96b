# Warnings are errors in both builds.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(NOT ORVANE_WIN AND NOT ORVANE_BENCH)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
