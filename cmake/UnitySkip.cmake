# Files compiled alone in the unity build (cmake/BuildSpeed.cmake): a name at their file scope
# clashes with another file's of the same target.
set(ORVANE_UNITY_SKIP)
