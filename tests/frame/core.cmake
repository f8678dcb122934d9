# tests of the singleton bases
