/*
 * Folders come from compile-time macros; written content precedes generated, so `Find` prefers it.
 */
#include "engine/data/ContentRoots.h"

std::filesystem::path SourceFolder()
{
    return ZUPLETS_SOURCE_DIR;
}

std::filesystem::path BuildFolder()
{
    return ZUPLETS_BUILD_DIR;
}

std::vector<std::filesystem::path> DefaultContentRoots()
{
    return {SourceFolder() / "content", BuildFolder() / "generated"};
}
