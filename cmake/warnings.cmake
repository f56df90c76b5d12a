# Every target of the project builds with warnings as errors.
add_library(wuggle_warnings INTERFACE)
target_compile_options(wuggle_warnings INTERFACE -Wall -Wextra -Werror)
