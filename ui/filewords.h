#pragma once

#include "filestatus.h"

#include <QString>

// What went wrong with a file, whichever file it was: the words to follow
// a colon, and the same as a sentence of its own.
QString fileProblemWords(const FileStatus &status);
QString fileProblemText(const FileStatus &status);
