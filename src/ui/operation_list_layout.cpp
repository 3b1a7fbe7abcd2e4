#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/main_window.h"

namespace velmira {

namespace {

// Nothing can be added before a file is loaded, nor changed before it is added.
QPushButton* createListButton(QWidget* parent, const char* name, const QPoint& topLeft,
                              const QString& text) {
    auto* button = createControl<QPushButton>(parent, name, {topLeft, QSize(65, 22)}, text);
    button->setEnabled(false);
    return button;
}

}  // namespace

void TForm1::createOperationList() {
    Label13 = createFittedLabel(this, "Label13", QStringLiteral("Lista Operazioni"), {271, 144},
                                labelFont());
    list_operazioni = createControl<QListWidget>(this, "list_operazioni", {272, 160, 137, 321});
    // A line selected by click, drag or keys is loaded back, so that Modifica and
    // rimuovi act on the entry the editor shows; a click on the selected line
    // loads it back again.
    connect(list_operazioni, &QListWidget::itemSelectionChanged, this,
            &TForm1::list_operazioniItemClick);
    connect(list_operazioni, &QListWidget::itemClicked, this, &TForm1::list_operazioniItemClick);

    Aggiungi = createListButton(this, "Aggiungi", {272, 496}, QStringLiteral("Aggiungi"));
    rimuovi = createListButton(this, "rimuovi", {344, 496}, QStringLiteral("Rimuovi"));
    Modifica = createListButton(this, "Modifica", {272, 528}, QStringLiteral("Modifica"));
    svuota = createListButton(this, "svuota", {344, 528}, QStringLiteral("Svuota"));

    // No room for a visible control: the list's own context menu, and its
    // shortcuts anywhere in the window.
    list_operazioni->setContextMenuPolicy(Qt::ActionsContextMenu);
    SalvaLista = new QAction(QStringLiteral("Salva lista..."), list_operazioni);
    SalvaLista->setObjectName(QStringLiteral("SalvaLista"));
    SalvaLista->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    SalvaLista->setEnabled(false);
    CaricaLista = new QAction(QStringLiteral("Carica lista..."), list_operazioni);
    CaricaLista->setObjectName(QStringLiteral("CaricaLista"));
    CaricaLista->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    CaricaLista->setEnabled(false);
    list_operazioni->addActions({SalvaLista, CaricaLista});
    connect(SalvaLista, &QAction::triggered, this, &TForm1::SalvaListaClick);
    connect(CaricaLista, &QAction::triggered, this, &TForm1::CaricaListaClick);

    connect(Aggiungi, &QPushButton::clicked, this, &TForm1::AggiungiClick);
    connect(rimuovi, &QPushButton::clicked, this, &TForm1::rimuoviClick);
    connect(Modifica, &QPushButton::clicked, this, &TForm1::ModificaClick);
    connect(svuota, &QPushButton::clicked, this, &TForm1::svuotaClick);
}

}  // namespace velmira
