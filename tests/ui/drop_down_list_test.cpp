#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

using velmira::DropDownList;

class DropDownListTest : public QObject {
    Q_OBJECT

  private slots:
    void reportsTheCloseWithThePickAlreadyCurrent_data();
    void reportsTheCloseWithThePickAlreadyCurrent();
    void hidingTheComboIsNoClose();
};

void DropDownListTest::reportsTheCloseWithThePickAlreadyCurrent_data() {
    QTest::addColumn<Qt::Key>("closingKey");
    QTest::addColumn<int>("current");

    QTest::newRow("picked") << Qt::Key_Return << 1;
    QTest::newRow("dismissed") << Qt::Key_Escape << 0;
}

void DropDownListTest::reportsTheCloseWithThePickAlreadyCurrent() {
    QFETCH(Qt::Key, closingKey);
    QFETCH(int, current);

    DropDownList list;
    list.addItems({QStringLiteral("Estrusore 1"), QStringLiteral("Estrusore 2")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<int> indexAtClose;
    connect(&list, &DropDownList::popupClosed, [&] { indexAtClose << list.currentIndex(); });

    list.showPopup();
    QTest::keyClick(list.view(), Qt::Key_Down);
    QTest::keyClick(list.view(), closingKey);

    QTRY_COMPARE(indexAtClose, QList<int>{current});
}

// Qt hides the list of a combo that is hidden, as when its window closes;
// no list was open, so no choice of the user's is reported.
void DropDownListTest::hidingTheComboIsNoClose() {
    DropDownList list;
    list.addItems({QStringLiteral("E0"), QStringLiteral("E1")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy closed(&list, &DropDownList::popupClosed);

    list.hide();
    QCoreApplication::processEvents();

    QCOMPARE(closed.count(), 0);
}

QTEST_MAIN(DropDownListTest)
#include "drop_down_list_test.moc"
