# Warnings are errors in both builds.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(NOT ORVANE_WIN AND NOT ORVANE_BENCH)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORVANE_LIBFUZZER)
  # The clang build of the fuzz targets (scripts/fuzz-long.sh): every object carries libFuzzer's
  # coverage hooks, the targets link its runtime; the old drivers step aside.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_compile_definitions(ORVANE_LIBFUZZER ORVANE_FUZZING_ENGINE)
endif()
