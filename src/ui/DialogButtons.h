#pragma once

class QDialog;
class QDialogButtonBox;
class QString;

// The OK and Cancel row at the foot of a dialog: buttons named cmdOK and cmdCancel, OK before Cancel
// on every desktop, OK accepting and Cancel rejecting the dialog.
class DialogButtons
{
public:
    enum class Default {
        Ok,   // Enter presses OK; Escape cancels, as in every dialog
        None, // for a dialog that Enter and Escape do not leave (ButtonOnlyDialog)
    };
    enum class Placement {
        Centred,
        Right,
    };

    static QDialogButtonBox *okCancel(QDialog *dialog, const QString &okText, const QString &cancelText,
                                      Default defaultButton, Placement placement);
};
