// Writes the thumbnailer's seed corpus into the folder named on the
// command line, one file per seed, named after it.
#include "fuzz/seed_folder.h"
#include "fuzz/thumbnail_seed_corpus.h"

int main(int argc, char** argv) { return WriteSeedFolder(argc, argv, MakeThumbnailSeedCorpus()); }
