// The in-process benchmarks' program: every bench/bench_*.cpp.
#include "bench/comun.h"

int main(int argc, char** argv) { return banco::Correr(argc, argv); }
