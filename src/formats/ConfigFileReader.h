#pragma once

#include "app/ConfigItem.h"
#include "formats/SetupHeader.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class UserInteraction;

// Reads a configuration file: a Quake ".cfg" file, or a setup file whose first line is a setup header.
// The reader changes nothing in the program; it returns what it read, and the command applies it.
class ConfigFileReader
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFileReader)

public:
    enum class Mode {
        QuakeConfig, // every line is a configuration line
        SetupFile,   // line 0 must be a setup header
    };

    struct Result
    {
        // One item per line read, in file order; an empty item where a line gave none (a blank line,
        // the header line of a setup file). A line of a Quake config that runs several commands gives
        // one item for each, one after another. An item line whose reading the user skipped keeps what
        // was read of it before.
        QList<ConfigItem> itemsByLine;
        // The user chose Abort in the error box. What was read before stays in the result.
        bool aborted = false;
        // A setup file was asked for and line 0 is no setup header; the user has been told so, and
        // nothing else was read.
        bool notSetupFile = false;
        // Setup mode, once line 0 was found to be a setup header: what the header holds, as far as
        // it was read.
        std::optional<SetupHeader::Fields> header;
        // Lines of the file are missing from the result: the user chose Ignore on a line that could not
        // be read or kept (a line too long, a file of more lines than the table holds). Saving the
        // result over the file would lose them.
        bool cutShort = false;

        // The whole file was read and, in setup mode, it is a setup file.
        bool isComplete() const { return !aborted && !notSetupFile; }
    };

    // Reads the file at path. Every failed step asks Abort/Retry/Ignore through the interaction:
    // Retry runs the step again, Ignore skips it, Abort ends the read.
    static Result read(UserInteraction &interaction, const QString &path, Mode mode);
};
