#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class UserInteraction;

// The name a player typed into a save dialog, completed with the extension the file needs: "mysetup"
// becomes "mysetup.kx", which Open's "*.kx" filter shows, and "mine" becomes "mine.cfg", which the
// game's "exec mine" finds. A name whose last part has a dot keeps it as it is, as the games do.
class TypedFileName
{
    Q_DECLARE_TR_FUNCTIONS(TypedFileName)

public:
    // The completed path. When completing it names a file that exists (which the dialog could not
    // ask about), asks whether to replace it; nothing when the player says no.
    static std::optional<QString> complete(const QString &path, const QString &extension,
                                           UserInteraction &interaction, const QString &title);
    // Only the completion, without the question.
    static QString withExtension(const QString &path, const QString &extension);
};
