/*
 * Completes a typed save name with an extension, and asks before the completed name replaces an
 * existing file.
 */
#include "commands/TypedFileName.h"

#include "app/PathHelpers.h"
#include "app/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

QString TypedFileName::withExtension(const QString &path, const QString &extension)
{
    // Only the last path part counts, so a dot in a folder name such as "my.dir/mine" still leaves
    // the extension to add.
    const QString name = path.mid(PathHelpers::findLastSeparator(path));
    if (name.isEmpty() || name.contains(u'.'))
        return path;
    return path + u'.' + extension;
}

std::optional<QString> TypedFileName::complete(const QString &path, const QString &extension,
                                               UserInteraction &interaction, const QString &title)
{
    const QString completed = withExtension(path, extension);
    // An unchanged path was already asked about by the dialog, so only a newly completed name that
    // exists needs the question.
    if (completed == path || !QFileInfo::exists(completed))
        return completed;
    const QString text =
        tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(completed));
    if (interaction.message(title, text, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return std::nullopt;
    return completed;
}
