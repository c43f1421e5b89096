// The window's cost of drawing a name: the information panel's label and the winner message,
// for names in scripts no installed font may cover, next to a Latin one. Each iteration is one
// redraw of a name already shown, as a repaint after a move or an exposure asks for; the
// first showing is timed apart. Runs on the offscreen platform unless told otherwise.
#include "fonts.h"
#include "name_text.h"
#include "result_messages.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

QString Repeated(const QString& piece, int characters) {
    QString name;
    while (name.size() < characters) {
        name += piece;
    }
    return name.left(characters);
}

QString NameFor(int which) {
    switch (which) {
    case 0:
        return QStringLiteral("Anna");
    case 1:
        return QStringLiteral(u"\u0930\u093E\u0939\u0941"); // a four-character Hindi name
    case 2:
        return Repeated(QStringLiteral(u"\u0926\u0947\u0935\u0928\u093E\u0917\u0930\u0940 "), 1000);
    case 3:
        return Repeated(QStringLiteral(u"\u1781\u17D2\u1798\u17C2\u179A "), 1000);
    default:
        return QStringLiteral("a") + QString(999, QChar(0x0301));
    }
}

const char* const Names[] = {"Latin", "Hindi, 4", "Devanagari, 1000", "Khmer, 1000",
                             "1 letter, 999 marks"};

void Draw(QWidget& w, QImage& into) {
    QPainter p(&into);
    w.render(&p);
}

void PanelLabel(benchmark::State& state) {
    gridora::NameLabel shown(QString(), nullptr);
    gridora::NameLabel* label = &shown;
    label->setFont(gridora::LayoutFont("MS Sans Serif", 11));
    label->setName(NameFor(int(state.range(0))), 200);
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    Draw(*label, image);
    for (auto _ : state) {
        Draw(*label, image);
    }
    state.SetLabel(Names[state.range(0)]);
}

void WinnerMessage(benchmark::State& state) {
    gridora::TForm3 message(nullptr);
    message.SetText(QStringLiteral("The winner is ") + NameFor(int(state.range(0))) +
                    QStringLiteral("!"));
    gridora::BevelPanel& panel = *message.Panel1;
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    Draw(panel, image);
    for (auto _ : state) {
        Draw(panel, image);
    }
    state.SetLabel(Names[state.range(0)]);
}

// A name set anew: what pasting it or pressing OK costs the panel.
void PanelLabelSet(benchmark::State& state) {
    gridora::NameLabel shown(QString(), nullptr);
    gridora::NameLabel* label = &shown;
    label->setFont(gridora::LayoutFont("MS Sans Serif", 11));
    QImage image(200, 20, QImage::Format_ARGB32_Premultiplied);
    const QString name = NameFor(int(state.range(0)));
    for (auto _ : state) {
        label->setName(name + QString::number(state.iterations()), 200);
        Draw(*label, image);
    }
    state.SetLabel(Names[state.range(0)]);
}

// A name met by a font that has not drawn it yet: the dialog's field, the panel and the winner
// message each draw it in a face and size of their own, and the toolkit forgets fonts unused for
// a while. Each iteration draws it in a size not used before.
void NewFont(benchmark::State& state) {
    static int size = 6;
    gridora::NameLabel shown(QString(), nullptr);
    gridora::NameLabel* label = &shown;
    const QString name = NameFor(int(state.range(0)));
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QFont font = gridora::LayoutFont("Tahoma", 11);
        font.setPixelSize(size++);
        label->setFont(font);
        label->setName(name, 200);
        Draw(*label, image);
    }
    state.SetLabel(Names[state.range(0)]);
}

BENCHMARK(NewFont)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PanelLabel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WinnerMessage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PanelLabelSet)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    gridora::RegisterLayoutFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
