#include "support/ScriptedItemChooser.h"

#include "app/ItemBuffer.h"

#include <QSet>

#include <algorithm>

bool ScriptedItemChooser::chooseItems(ItemBuffer &buffer)
{
    QList<ConfigItem> candidates;
    for (int i = 0; i <= std::min(buffer.itemCount(), ItemBuffer::LastPosition); ++i) {
        if (!buffer[i].isEmpty())
            candidates.append(buffer[i]);
    }
    // Nothing to choose from: the dialog would not be shown.
    if (candidates.isEmpty())
        return false;
    m_shown.append(candidates);

    if (m_answers.isEmpty())
        ++m_unexpected;
    const Answer answer = m_answers.isEmpty() ? Answer{Answer::Cancel, {}} : m_answers.takeFirst();
    if (answer.kind == Answer::Cancel) {
        buffer.setItemCount(-1);
        return false;
    }
    const QSet<int> places(answer.places.cbegin(), answer.places.cend());
    QList<ConfigItem> chosen;
    for (int place = 0; place < candidates.size(); ++place) {
        if (answer.kind == Answer::All || places.contains(place))
            chosen.append(candidates.at(place));
    }
    buffer.clear();
    for (int j = 0; j < chosen.size(); ++j)
        buffer[j] = chosen.at(j);
    buffer.setItemCount(int(chosen.size()) - 1);
    return !chosen.isEmpty();
}
