// CMake wants at least one source in every target.
