// SPDX-FileCopyrightText: 2026 The ballistics authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The data the test scripts drive the real window by, on every platform:
// the build's window.json against the live window (its title, size, every
// control's kind, caption, names, help and place, and where Tab moves the
// focus), and the examples of tests/data/examples.json against the C++
// tests' own example and against the results the window gives for them.
#include "platform/windowwait.h"
#include "tests/support/examples.h"
#include "tests/support/windowdriver.h"
#include "ui/canvas.h"
#include "ui/dividerstrip.h"
#include "ui/layout.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testing::WindowDriver;

namespace {

QJsonObject load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no %s", qPrintable(path));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        qFatal("%s: %s", qPrintable(path), qPrintable(error.errorString()));
    return document.object();
}

QJsonObject windowData()
{
    return load(QStringLiteral(":/window.json"));
}

/// A text of the data, empty for null.
QString text(const QJsonValue& value)
{
    return value.isNull() ? QString() : value.toString();
}

bool isKind(const QWidget* control, const QString& kind)
{
    if (kind == QLatin1String("input") || kind == QLatin1String("output"))
        return qobject_cast<const QLineEdit*>(control);
    if (kind == QLatin1String("button"))
        return qobject_cast<const QPushButton*>(control);
    if (kind == QLatin1String("canvas"))
        return dynamic_cast<const ballistics::Canvas*>(control);
    if (kind == QLatin1String("strip"))
        return dynamic_cast<const ballistics::DividerStrip*>(control);
    if (kind == QLatin1String("label"))
        return qobject_cast<const QLabel*>(control)
            && !dynamic_cast<const ballistics::DividerStrip*>(control);
    return false;
}

QString caption(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

} // namespace

class TestScriptData : public QObject {
    Q_OBJECT

private slots:
    void titleAndSize();
    void controls_data();
    void controls();
    void everyControlListed();
    void tabOrder();
    void examplesGiveTheirResults_data();
    void examplesGiveTheirResults();
    void sameExampleAsTheCxxTests();
};

void TestScriptData::titleAndSize()
{
    const QJsonObject data = windowData();
    WindowDriver driver;
    QCOMPARE(driver.window.windowTitle(), data[QLatin1String("title")].toString());
    const QJsonObject client = data[QLatin1String("client")].toObject();
    QCOMPARE(
        driver.window.size(),
        QSize(client[QLatin1String("width")].toInt(), client[QLatin1String("height")].toInt()));
}

void TestScriptData::controls_data()
{
    QTest::addColumn<QJsonObject>("row");
    for (const QJsonValue& row : windowData()[QLatin1String("controls")].toArray())
        QTest::newRow(row[QLatin1String("name")].toString().toUtf8().constData()) << row.toObject();
}

void TestScriptData::controls()
{
    QFETCH(QJsonObject, row);
    WindowDriver driver;
    const QString name = row[QLatin1String("name")].toString();
    const auto* control = driver.window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(QStringLiteral("the window has no control ") + name));
    const QString kind = row[QLatin1String("kind")].toString();
    QVERIFY2(isKind(control, kind), qPrintable(name + QStringLiteral(" is no ") + kind));
    QCOMPARE(caption(control), text(row[QLatin1String("caption")]));
    QCOMPARE(control->accessibleName(), text(row[QLatin1String("accessibleName")]));
    QCOMPARE(control->toolTip(), text(row[QLatin1String("help")]));
    const QJsonArray rect = row[QLatin1String("rect")].toArray();
    QCOMPARE(control->geometry(),
             QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()));
}

void TestScriptData::everyControlListed()
{
    QStringList listed;
    for (const QJsonValue& row : windowData()[QLatin1String("controls")].toArray())
        listed << row[QLatin1String("name")].toString();
    WindowDriver driver;
    QStringList shown;
    // Every named widget of the window but the announcer's, which speak
    // the results and are no controls of the table.
    const QStringList announcer{QStringLiteral("announcer"), QStringLiteral("notification")};
    for (const QWidget* control :
         driver.window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty() && !announcer.contains(control->objectName()))
            shown << control->objectName();
    const auto missing = [](const QStringList& names, const QStringList& from) {
        QStringList out;
        for (const QString& name : names)
            if (!from.contains(name))
                out << name;
        return out.join(QLatin1String(", "));
    };
    QVERIFY2(missing(shown, listed).isEmpty(),
             qPrintable(QStringLiteral("not in the data: ") + missing(shown, listed)));
    QVERIFY2(missing(listed, shown).isEmpty(),
             qPrintable(QStringLiteral("not in the window: ") + missing(listed, shown)));
    QCOMPARE(listed.size(), shown.size());
}

// The scripts move the focus by counting presses of Tab along the data's
// order, from its first control, where the focus is when the window opens.
void TestScriptData::tabOrder()
{
    QStringList order;
    for (const QJsonValue& name : windowData()[QLatin1String("tabOrder")].toArray())
        order << name.toString();
    QVERIFY(!order.isEmpty());
    WindowDriver driver;
    driver.window.activateWindow();
    QVERIFY(testing::waitForActive(&driver.window));
    QStringList visited;
    for (qsizetype i = 0; i <= order.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Once round and back to the first.
    QCOMPARE(visited, order << order.first());
}

void TestScriptData::examplesGiveTheirResults_data()
{
    QTest::addColumn<QJsonObject>("example");
    const QJsonObject all = testing::examples();
    for (auto it = all.begin(); it != all.end(); ++it)
        QTest::newRow(it.key().toUtf8().constData()) << it.value().toObject();
}

void TestScriptData::examplesGiveTheirResults()
{
    QFETCH(QJsonObject, example);
    WindowDriver driver;
    for (const QJsonValue& pair : example[QLatin1String("inputs")].toArray())
        driver.type(pair[0].toString().toUtf8().constData(), pair[1].toString());
    driver.click(example[QLatin1String("command")].toString().toUtf8().constData());
    for (const QJsonValue& pair : example[QLatin1String("results")].toArray())
        QCOMPARE(driver.text(pair[0].toString().toUtf8().constData()), pair[1].toString());
}

// The C++ tests type kExampleInputs into the input fields in the table's
// order: the throw's example, then the point's.
void TestScriptData::sameExampleAsTheCxxTests()
{
    const QJsonObject all = testing::examples();
    QHash<QString, QString> typed;
    for (const char* key : {"throw", "point"})
        for (const QJsonValue& pair : all[QLatin1String(key)][QLatin1String("inputs")].toArray())
            typed[pair[0].toString()] = pair[1].toString();
    QStringList fromData, cxx;
    for (const char* name : ballistics::inputFieldNames())
        fromData << typed.value(QString::fromUtf8(name));
    for (const char* input : testing::kExampleInputs)
        cxx << QString::fromLatin1(input);
    QCOMPARE(cxx, fromData);
}

QTEST_MAIN(TestScriptData)
#include "test_scriptdata.moc"
