#pragma once

#include "app/Game.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class FolderList;
struct ProgramState;

// The first line of a setup file: the marker, the version, the three game folders, the number of
// configuration folders and the folders, every field followed by ";". Nothing is escaped.
class SetupHeader
{
public:
    // The word a setup file's first line begins with. A line that holds it anywhere gives no item.
    static constexpr QLatin1String marker{"//Kelvantrix"};

    // What a header line that was read holds. A field whose reading the user skipped is left unset,
    // so that applying it keeps the value the program had.
    struct Fields
    {
        std::optional<Game> game;
        PerGame<std::optional<QString>> gameFolders;
        QStringList configFolders;
    };

    // The header line of the setup made of the state and the folders.
    static QString build(const ProgramState &state, const FolderList &configFolders);

    // Puts what a header held into the program: the folder list is emptied and then takes the header's
    // configuration folders; the version and each game folder are set where the header gave one.
    static void apply(const Fields &fields, ProgramState &state, FolderList &configFolders);
};
