#pragma once

#include "app/CheckFinding.h"
#include "commands/GameFileWriter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Where the update writes for one configuration folder entry, worked out and looked at before anything
// is written: the files by their full, resolved paths, whether they lie outside the game folder, and
// what keeps the folder from being written at all.
struct UpdateTarget
{
    Q_DECLARE_TR_FUNCTIONS(UpdateTarget)

public:
    QString entry;
    // autoexec.cfg as the entry forms it (empty when it names none), and every file of the chain there
    // by its resolved path, the file itself first.
    QString file;
    QStringList resolvedFiles;
    // Why nothing is written for this entry; empty when it is written.
    QString obstacle;
    // The files lie outside the game folder (below a link, a "..", or a full path elsewhere).
    bool outsideGameFolder = false;

    // The targets of every entry, in list order, for a plan of the setup's lines. gameFolder is the
    // setup's game's folder, empty when it has none.
    static QList<UpdateTarget> of(const QStringList &entries, const QString &gameFolder,
                                  const GameFileWriter::Plan &plan);
    // What the check says about the targets: each one that is not written, or lies outside the game folder.
    static QList<CheckFinding> findings(const QList<UpdateTarget> &targets, const QString &gameFolder);
    // The path as the file system leads to it: links and ".." of its folder resolved.
    static QString resolved(const QString &file);
};
