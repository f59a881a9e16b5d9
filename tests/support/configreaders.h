#pragma once

#include "config/configfile.h"

// The encoding reader's result in the shape of the path readers', to read all three alike.
inline ConfigFile::PathResult encodingAsPath(const QString &name)
{
    const ConfigFile::EncodingResult read = ConfigFile::encodingName(name);
    return {read, read.name, {}};
}
