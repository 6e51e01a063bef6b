/*
 * Shows the findings only when some of them need an answer, and on refusal selects the row the
 * player asked to see.
 */
#include "commands/FindingsQuestion.h"

#include "app/AppContext.h"
#include "app/ConfigItemList.h"
#include "app/UserInteraction.h"

#include <algorithm>

bool FindingsQuestion::confirm(AppContext &context, const QString &title, const QString &intro,
                               const QList<CheckFinding> &findings, Asked asked)
{
    const bool onlyInforms = std::all_of(findings.cbegin(), findings.cend(),
                                         [](const CheckFinding &finding) { return finding.informational; });
    // all_of is also true on an empty list. Findings that only inform skip the dialog only once
    // the player has already agreed to write.
    if (findings.isEmpty() || (onlyInforms && asked == Asked::WriteAlready))
        return true;
    const FindingsChoice choice = context.interaction->confirmFindings(title, intro, findings);
    if (choice.writeAnyway)
        return true;
    // A rowToShow of 0 means none, and rows beyond the list are ignored.
    if (choice.rowToShow > 0 && choice.rowToShow <= context.items->rowCount())
        context.items->showRow(choice.rowToShow);
    return false;
}
