# Warnings are errors in the host and win builds. The optimised benchmark build only shows
# them: at -O3 GCC warns falsely inside the standard library (-Wrestrict through char_traits),
# and a benchmark run must not stop on that.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(NOT ORVANE_BENCH)
  add_compile_options(-Werror)
endif()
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
