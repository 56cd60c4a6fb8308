// Writes the seed corpus into the folder named on the command line, one
// file per seed, named after it.
#include "fuzz/seed_corpus.h"
#include "fuzz/seed_folder.h"

int main(int argc, char** argv) { return WriteSeedFolder(argc, argv, MakeSeedCorpus()); }
