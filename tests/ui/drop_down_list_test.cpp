#include "ui/drop_down_list.h"

#include <QSignalSpy>
#include <QTest>

using velmira::DropDownList;

class DropDownListTest : public QObject {
    Q_OBJECT

  private slots:
    void reportsOnlyAListThatWasOpen();
};

// Hiding the combo, as closing its window does, is no choice of the user's.
void DropDownListTest::reportsOnlyAListThatWasOpen() {
    DropDownList combo;
    combo.addItems({QStringLiteral("E0"), QStringLiteral("E1")});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy closed(&combo, &DropDownList::popupClosed);

    combo.showPopup();
    combo.hidePopup();
    QCOMPARE(closed.count(), 1);

    combo.hide();
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(DropDownListTest)
#include "drop_down_list_test.moc"
