#pragma once

#include "ui/ButtonOnlyDialog.h"

#include <array>

class QCheckBox;
class QPushButton;
class UserInteraction;

// "Print Kelvantrix info...": offers printing with a choice of sort columns, and answers Print with
// the note that printing is not there yet. It stays open until Cancel; neither button answers Enter
// or Escape.
class PrintDialog : public ButtonOnlyDialog
{
    Q_OBJECT

public:
    explicit PrintDialog(UserInteraction &interaction, QWidget *parent = nullptr);

private:
    void print();

    UserInteraction &m_interaction;
    std::array<QCheckBox *, 3> m_sortBy{};
};
