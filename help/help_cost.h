// What a help document would cost to lay out, judged from its markup before the toolkit sees
// it, and the help files known to be cheap.
#pragma once

#include <QByteArray>
#include <QString>

namespace gridora {

/// Whether a help document stays cheap to lay out: bounded nesting, tables within tables,
/// unbreakable runs of text and an estimate of the layout's work. The toolkit's layout time
/// explodes beyond them (nested tables grow exponentially, long unbreakable words
/// quadratically).
bool HelpWithinBounds(const QString& html);

/// The SHA-256 digest of a help document, in hexadecimal.
QByteArray HelpDigest(const QByteArray& bytes);

/// Whether bytes are one of the help files the program ships, which are known to be laid out
/// in a few milliseconds.
bool IsShippedHelp(const QByteArray& bytes);

} // namespace gridora
