#include "formats/ValueNote.h"

#include "formats/ConfigSyntax.h"

ValueNote ValueNote::of(const QString &configuration)
{
    // The writer opens the value with a quote unless it begins with one: the note is the trailing
    // comment of the value so opened, after the quote that closes it.
    const bool opened = configuration.startsWith(u'"');
    const QString written = opened ? configuration : u'"' + configuration;
    const qsizetype note = ConfigSyntax::trailingComment(written);
    if (note < 0)
        return {configuration, {}, {}, false};
    qsizetype valueEnd = note;
    while (valueEnd > 0 && ConfigSyntax::isGap(written[valueEnd - 1]))
        --valueEnd;
    // The value needs its closing quote, apart from the opening one.
    if (valueEnd < 2 || written[valueEnd - 1] != u'"')
        return {configuration, {}, {}, false};
    return {written.mid(1, valueEnd - 2), written.mid(note), written.mid(valueEnd, note - valueEnd), opened};
}

QString ValueNote::configuration() const
{
    if (note.isEmpty())
        return value;
    return (opened ? QStringLiteral("\"") : QString()) + value + u'"' + gap + note;
}

QString ValueNote::shown() const
{
    return note.isEmpty() ? value : value + QStringLiteral("  ") + note;
}
