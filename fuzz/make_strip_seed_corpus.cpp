// Writes the strip reader's seed corpus into the folder named on the
// command line, one file per seed.
#include "fuzz/seed_folder.h"
#include "fuzz/strip_seed_corpus.h"

int main(int argc, char** argv) { return WriteSeedFolder(argc, argv, MakeStripSeedCorpus()); }
