/*
 * Stands in for the item selection dialog. It records each non-empty candidate list, then answers
 * with the next scripted choice, or counts an unexpected showing and cancels.
 */
#include "support/ScriptedItemChooser.h"

#include "app/ItemBuffer.h"
#include "app/ItemTransfer.h"

#include <QSet>

#include <algorithm>

bool ScriptedItemChooser::chooseItems(ItemBuffer &buffer)
{
    const QList<ConfigItem> candidates = ItemTransfer::candidates(buffer);
    // Nothing to choose from: the dialog would not be shown.
    if (candidates.isEmpty())
        return false;
    m_shown.append(candidates);

    if (m_answers.isEmpty())
        ++m_unexpected;
    const Answer answer = m_answers.isEmpty() ? Answer{Answer::Cancel, {}} : m_answers.takeFirst();
    if (answer.kind == Answer::Cancel) {
        ItemTransfer::setNoneChosen(buffer);
        return false;
    }
    // Places outside the candidate list are passed over, since only existing places are looked up.
    const QSet<int> places(answer.places.cbegin(), answer.places.cend());
    QList<ConfigItem> chosen;
    for (int place = 0; place < candidates.size(); ++place) {
        if (answer.kind == Answer::All || places.contains(place))
            chosen.append(candidates.at(place));
    }
    ItemTransfer::setChosen(buffer, chosen);
    // Places that match nothing still set an empty choice, but the result is false.
    return !chosen.isEmpty();
}
