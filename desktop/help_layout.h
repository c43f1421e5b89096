// Laying a help document out in a process of its own, and the one browser that both the viewer
// and that process show it in, so that both lay out the same document the same way.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTextBrowser>
#include <functional>

class QFont;

namespace gridora {

/// The processor time the help viewer allows for parsing and laying out a help document that
/// is not one of the shipped ones, in milliseconds: the viewer then shows it within about
/// 100 ms of the window's time. The sanitizer build runs several times slower and allows more.
inline constexpr int HelpLayoutBudgetMs =
#if defined(__SANITIZE_ADDRESS__)
    375;
#else
    75;
#endif

/// A browser for a help document: links are reported, never followed, and nothing is read
/// but the document itself.
class HelpBrowser : public QTextBrowser {
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

/// The program that lays a help document out in a process of its own; empty when it is not
/// installed.
QString HelpCheckProgram();

/// Shows the document in a browser of the given size, style and font, in a process of its
/// own, so that no document can hold up the window; calls done on the window's thread with
/// whether that finished within HelpLayoutBudgetMs of processor time and to a size a window
/// can scroll through. Never calls done before returning.
void CheckHelpLayout(const QByteArray& html, QSize size, const QString& style, const QFont& font,
                     QObject* context, std::function<void(bool fits)> done);

} // namespace gridora
