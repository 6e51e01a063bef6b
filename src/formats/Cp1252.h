#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of every file the program reads or writes, on every platform, so files move
// between players unchanged. The five bytes the code page leaves undefined map to the control
// characters of the same number and back, so any byte read is written back as it was.
// A character the code page cannot hold is written as "?".
class Cp1252
{
public:
    static QString decode(const char *bytes, qsizetype length);
    static QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
    // Appends the text of the bytes to text, in place when its capacity allows.
    static void appendDecoded(const char *bytes, qsizetype length, QString &text);
    // Appends the encoded text to out.
    static void encodeInto(QStringView text, QByteArray &out);
    // Encodes the text into dest, which has room for text.size() bytes; returns the bytes written
    // (fewer where a pair of surrogates becomes one "?").
    static qsizetype encodeTo(QStringView text, char *dest);
    static QByteArray encode(const QString &text);
};
