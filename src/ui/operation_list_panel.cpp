#include "ui/operation_list_panel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/controls.h"

namespace velmira {

namespace {

// Nothing can be added before a file is loaded, nor changed before it is added.
QPushButton* createListButton(QWidget* parent, const char* name, const QPoint& topLeft,
                              const QString& text) {
    auto* button = createControl<QPushButton>(parent, name, {topLeft, QSize(65, 22)}, text);
    button->setEnabled(false);
    return button;
}

QAction* createListAction(QListWidget* list, const char* name, const QString& text,
                          const QKeySequence& shortcut) {
    auto* action = new QAction(text, list);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setEnabled(false);
    list->addAction(action);
    return action;
}

// Line p of the list shows entry p of the operations, counting from 1.
QString lineText(int position) { return QStringLiteral("Operazione %1").arg(position + 1); }

}  // namespace

OperationListPanel::OperationListPanel(QWidget* window) : QWidget(window) {
    caption_ = createFittedLabel(this, "Label13", QStringLiteral("Lista Operazioni"), {271, 144},
                                 labelFont());
    list_ = createControl<QListWidget>(this, "list_operazioni", {272, 160, 137, 321});
    addButton_ = createListButton(this, "Aggiungi", {272, 496}, QStringLiteral("Aggiungi"));
    removeButton_ = createListButton(this, "rimuovi", {344, 496}, QStringLiteral("Rimuovi"));
    changeButton_ = createListButton(this, "Modifica", {272, 528}, QStringLiteral("Modifica"));
    clearButton_ = createListButton(this, "svuota", {344, 528}, QStringLiteral("Svuota"));

    // No room for a visible control: the list's own context menu, and its
    // shortcuts anywhere in the window.
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    saveListAction_ = createListAction(list_, "SalvaLista", QStringLiteral("Salva lista..."),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    loadListAction_ = createListAction(list_, "CaricaLista", QStringLiteral("Carica lista..."),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    fitToControls(this);

    const auto chooseLine = [this] {
        if (const int line = selectedLine(); line >= 0) emit lineChosen(line);
    };
    connect(list_, &QListWidget::itemSelectionChanged, this, chooseLine);
    connect(list_, &QListWidget::itemClicked, this, chooseLine);
    connect(saveListAction_, &QAction::triggered, this, &OperationListPanel::saveListClicked);
    connect(loadListAction_, &QAction::triggered, this, &OperationListPanel::loadListClicked);
    connect(addButton_, &QPushButton::clicked, this, &OperationListPanel::addClicked);
    connect(removeButton_, &QPushButton::clicked, this, [this] {
        if (const int line = selectedLine(); line >= 0) emit removeClicked(line);
    });
    connect(changeButton_, &QPushButton::clicked, this, [this] {
        if (const int line = selectedLine(); line >= 0) emit changeClicked(line);
    });
    connect(clearButton_, &QPushButton::clicked, this, &OperationListPanel::clearClicked);
}

void OperationListPanel::appendLine() {
    list_->addItem(lineText(list_->count()));
    enableForEntries();
}

void OperationListPanel::removeLine(int line) {
    {
        // Qt selects a neighbour as the line goes: no choice of the user's to load back.
        const QSignalBlocker quiet(list_);
        delete list_->takeItem(line);
        list_->clearSelection();
    }
    for (int next = line; next < list_->count(); ++next) list_->item(next)->setText(lineText(next));
    enableForEntries();
}

void OperationListPanel::clearLines() {
    list_->clear();
    enableForEntries();
}

void OperationListPanel::endAction() {
    list_->clearSelection();
    removeButton_->setEnabled(false);
    changeButton_->setEnabled(false);
}

void OperationListPanel::lineLoadedBack() {
    removeButton_->setEnabled(true);
    changeButton_->setEnabled(true);
}

void OperationListPanel::showRanges(const QStringList& ranges) {
    for (int line = 0; line < list_->count() && line < ranges.size(); ++line)
        list_->item(line)->setToolTip(ranges[line]);
}

void OperationListPanel::startForFile() {
    clearLines();
    removeButton_->setEnabled(false);
    changeButton_->setEnabled(false);
    addButton_->setEnabled(true);
    loadListAction_->setEnabled(true);
}

int OperationListPanel::selectedLine() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void OperationListPanel::enableForEntries() {
    const bool any = list_->count() > 0;
    clearButton_->setEnabled(any);
    saveListAction_->setEnabled(any);
    emit hasEntries(any);
}

}  // namespace velmira
