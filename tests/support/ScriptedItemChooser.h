#pragma once

#include "app/ConfigItem.h"
#include "app/ItemChooser.h"

#include <QList>

// Chooses items from a script instead of the user, keeping to the same contract as the selection
// dialog, and records the candidates it was shown each time. A showing without a scripted answer is
// counted as unexpected and cancelled.
class ScriptedItemChooser : public ItemChooser
{
public:
    // The next answer: the candidates at these places of the shown list (0 is the first), then OK.
    void choose(const QList<int> &places) { m_answers.append(Answer{Answer::Places, places}); }
    void chooseAll() { m_answers.append(Answer{Answer::All, {}}); }
    void cancel() { m_answers.append(Answer{Answer::Cancel, {}}); }

    // The candidates of every showing, in the order they were shown.
    const QList<QList<ConfigItem>> &shown() const { return m_shown; }
    int unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return int(m_answers.size()); }

    bool chooseItems(ItemBuffer &buffer) override;

private:
    struct Answer
    {
        enum Kind { Places, All, Cancel } kind;
        QList<int> places;
    };

    QList<Answer> m_answers;
    QList<QList<ConfigItem>> m_shown;
    int m_unexpected = 0;
};
