#pragma once

#include "formats/FailureKind.h"

class QFileDevice;
class QString;

// The failure kind of a file that could not be opened.
FailureKind openFailureKind(const QFileDevice &file, const QString &path);
