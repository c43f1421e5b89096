// The program shows its main window before the four dialogs exist and builds them after the
// first frame; whatever reaches a dialog first must find it built, in its order.
#include "gui_support.h"

#include <QAction>

namespace gridora::test {

namespace {

// The dialogs among the main window's children, in the order they were made.
QStringList DialogsInOrder() {
    QStringList names;
    for (QObject* child : Form1->children()) {
        if (qobject_cast<QDialog*>(child) != nullptr) {
            names << child->objectName();
        }
    }
    return names;
}

const QStringList DesignedOrder{"Form2", "Form4", "Form5", "Form3"};

} // namespace

class StartUpOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        GeneratorSeed = 0;
        SetBannerComponent(&banner_);
        // As the program starts: the main window alone, shown, no event handled yet.
        CreateMainForm();
        Form1->show();
    }

    void cleanup() {
        Form1->close();
        DestroyForms();
        SetBannerComponent(nullptr);
    }

    void dialogsFollowTheFirstFrame() {
        QVERIFY(Form2 == nullptr && Form3 == nullptr && Form4 == nullptr && Form5 == nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_COMPARE(DialogsInOrder(), DesignedOrder);
        for (const QDialog* d : std::initializer_list<const QDialog*>{Form2, Form3, Form4, Form5}) {
            QVERIFY(d != nullptr);
            QVERIFY(!d->isVisible()); // built, not shown
        }
    }

    // Each way to a dialog, taken before the event loop has built them. (Ctrl+S runs the
    // Settings item's handler; a shortcut needs an active window, which needs the loop.)
    void firstUseBuildsTheDialogs_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Settings item") << "Settings2"
                                       << "Form4";
        QTest::newRow("About item") << "About1"
                                    << "Form2";
        QTest::newRow("won game") << "1 4 2 5 3"
                                  << "Form3";
        QTest::newRow("draw") << "1 2 3 5 4 6 8 7 9"
                              << "Form5";
    }

    void firstUseBuildsTheDialogs() {
        QFETCH(QString, way);
        QFETCH(QString, dialog);
        QVERIFY(Form2 == nullptr);
        QString shown;
        auto seen = AnswerNextModal([&shown](QDialog* d) {
            shown = d->objectName();
            d->reject();
        });
        if (way.front().isLetter()) {
            Form1->findChild<QAction*>(way)->trigger();
        } else {
            Form1->engine().State.Mode = 1; // two persons: every click is a move
            for (QChar c : way) {
                if (c.isDigit()) {
                    ClickCell(c.digitValue());
                }
            }
        }
        QTRY_VERIFY(*seen != nullptr);
        QCOMPARE(shown, dialog);
        QCOMPARE(DialogsInOrder(), DesignedOrder);
    }

  private:
    BannerRecorder banner_;
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::StartUpOrderTest)
#include "start_up_order_test.moc"
