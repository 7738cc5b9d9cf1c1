// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resfile.h"
#include "versionblock.h"

#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

// What the Windows executable carries besides its code, read from compiled
// resources: the application icon, the version record and the manifest, field
// by field. The file is the one this build compiles, or the one named by
// PIKTO_WINDOWS_RESOURCES, such as the resources that the resource compiler
// took out of the executable:
//     i686-w64-mingw32-windres -J coff -O res -i Pikto.exe -o Pikto-exe.res
namespace {

constexpr quint16 IconType = 3;
constexpr quint16 IconGroupType = 14;
constexpr quint16 VersionType = 16;
constexpr quint16 ManifestType = 24;

// An element of the manifest, named by the path of local names from the root.
struct Element
{
    QString path;
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    QString text;
};

} // namespace

class TestWindowsResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyResourceIsLanguageNeutral();
    void applicationIconListsSixImagesLargestFirst_data();
    void applicationIconListsSixImagesLargestFirst();
    void versionRecordHasItsFixedNumbers_data();
    void versionRecordHasItsFixedNumbers();
    void versionRecordHasItsStrings_data();
    void versionRecordHasItsStrings();
    void versionStringsStandInOneUsEnglishTableInTheirOrder();
    void versionRecordTranslatesToUsEnglishInCodePage1252();
    void manifestIsAStandaloneUtf8DocumentWithCrLfAndOneSpaceIndents();
    void manifestDeclares_data();
    void manifestDeclares();
    void manifestDeclaresNothingElse();

private:
    const resfile::Resource *resource(quint16 type, const resfile::Id &name) const;

    QList<resfile::Resource> resources;
    QByteArray fixedPart;
    VersionBlock record;
    QByteArray manifest;
    QList<Element> elements;
};

void TestWindowsResources::initTestCase()
{
    const QString path = qEnvironmentVariable("PIKTO_WINDOWS_RESOURCES",
                                              QStringLiteral(PIKTO_BUILT_WINDOWS_RESOURCES));
    QString error;
    resources = resfile::read(path, &error);
    QVERIFY2(!resources.isEmpty(), qPrintable(error));

    const resfile::Resource *version = resource(VersionType, {1, {}});
    QVERIFY2(version, "no version record 1");
    QVERIFY(VersionBlock::parse(version->data, &record));
    fixedPart = record.binary;

    const resfile::Resource *manifestResource = resource(ManifestType, {1, {}});
    QVERIFY2(manifestResource, "no manifest 1");
    manifest = manifestResource->data;
    QXmlStreamReader reader(manifest);
    QStringList open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open << reader.name().toString();
            elements << Element{
                open.join(u'/'), reader.namespaceUri().toString(), reader.attributes(), {}};
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                elements.last().text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        default:
            break;
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

const resfile::Resource *TestWindowsResources::resource(quint16 type, const resfile::Id &name) const
{
    const auto found = std::find_if(resources.begin(), resources.end(), [&](const auto &r) {
        return r.type == resfile::Id{type, {}} && r.name == name;
    });
    return found == resources.end() ? nullptr : &*found;
}

void TestWindowsResources::everyResourceIsLanguageNeutral()
{
    for (const resfile::Resource &r : std::as_const(resources))
        QVERIFY2(r.language == 0,
                 qPrintable(
                     QStringLiteral("resource %1 of type %2")
                         .arg(r.name.text.isEmpty() ? QString::number(r.name.number) : r.name.text)
                         .arg(r.type.number)));
}

void TestWindowsResources::applicationIconListsSixImagesLargestFirst_data()
{
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("size");
    // The bytes of an uncompressed image; 0 for the PNG-compressed one.
    QTest::addColumn<int>("bytes");
    QTest::newRow("image 1 is 256 pixels, stored as PNG") << 1 << 256 << 0;
    QTest::newRow("image 2 is 128 pixels") << 2 << 128 << 67624;
    QTest::newRow("image 3 is 64 pixels") << 3 << 64 << 16936;
    QTest::newRow("image 4 is 48 pixels") << 4 << 48 << 9640;
    QTest::newRow("image 5 is 32 pixels") << 5 << 32 << 4264;
    QTest::newRow("image 6 is 16 pixels") << 6 << 16 << 1128;
}

// The group lists, for each image, its width and height (a byte: 0 means
// 256), colour count, planes, bits per pixel, bytes and icon number.
void TestWindowsResources::applicationIconListsSixImagesLargestFirst()
{
    QFETCH(int, image);
    QFETCH(int, size);
    QFETCH(int, bytes);
    using resfile::dword;
    using resfile::word;

    const resfile::Resource *group = resource(IconGroupType, {0, QStringLiteral("MAINICON")});
    QVERIFY(group);
    const QByteArray &directory = group->data;
    QCOMPARE(word(directory, 2), 1);
    QCOMPARE(word(directory, 4), 6);
    QCOMPARE(directory.size(), 6 + 6 * 14);
    const qsizetype entry = 6 + (image - 1) * 14;
    QCOMPARE(quint8(directory[entry]), quint8(size));
    QCOMPARE(quint8(directory[entry + 1]), quint8(size));
    QCOMPARE(quint8(directory[entry + 2]), 0);
    QCOMPARE(word(directory, entry + 4), 1);
    QCOMPARE(word(directory, entry + 6), 32);
    QCOMPARE(word(directory, entry + 12), image);

    const resfile::Resource *icon = resource(IconType, {quint16(image), {}});
    QVERIFY(icon);
    QCOMPARE(dword(directory, entry + 8), quint32(icon->data.size()));
    if (bytes == 0) {
        QVERIFY(icon->data.startsWith("\x89PNG\r\n\x1a\n"));
    } else {
        QCOMPARE(icon->data.size(), bytes);
        // A bitmap header: its own size, the width, and the height of the
        // colour image and the mask together.
        QCOMPARE(dword(icon->data, 0), 40u);
        QCOMPARE(dword(icon->data, 4), quint32(size));
        QCOMPARE(dword(icon->data, 8), quint32(2 * size));
        QCOMPARE(word(icon->data, 14), 32);
    }
}

void TestWindowsResources::versionRecordHasItsFixedNumbers_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<quint32>("value");
    QTest::newRow("the fixed part is marked as such") << 0 << 0xFEEF04BDu;
    QTest::newRow("the file version is 0.1.x.x") << 2 << 0x00000001u;
    QTest::newRow("the file version is x.x.1.1") << 3 << 0x00010001u;
    QTest::newRow("the product version is 0.1.x.x") << 4 << 0x00000001u;
    QTest::newRow("the product version is x.x.0.0") << 5 << 0x00000000u;
    QTest::newRow("the flags mask is 0x3F") << 6 << 0x3Fu;
    QTest::newRow("no flag is set") << 7 << 0u;
    QTest::newRow("the system is 32-bit Windows NT") << 8 << 0x40004u;
    QTest::newRow("the file is an application") << 9 << 1u;
    QTest::newRow("the subtype is 0") << 10 << 0u;
    QTest::newRow("the file date is 0 in its upper half") << 11 << 0u;
    QTest::newRow("the file date is 0 in its lower half") << 12 << 0u;
}

void TestWindowsResources::versionRecordHasItsFixedNumbers()
{
    QFETCH(int, field);
    QFETCH(quint32, value);
    QCOMPARE(record.key, QStringLiteral("VS_VERSION_INFO"));
    QCOMPARE(fixedPart.size(), 13 * 4);
    QCOMPARE(resfile::dword(fixedPart, 4 * field), value);
}

void TestWindowsResources::versionRecordHasItsStrings_data()
{
    QTest::addColumn<QString>("key");
    // A null value stands for one that is the maker's to choose.
    QTest::addColumn<QString>("value");
    QTest::newRow("Comments") << "Comments"
                              << "Build 0.1";
    QTest::newRow("CompanyName names a maker") << "CompanyName" << QString();
    QTest::newRow("FileDescription") << "FileDescription"
                                     << "Pikto for non-speaking infants";
    QTest::newRow("InternalName") << "InternalName"
                                  << "Pikto";
    QTest::newRow("LegalCopyright names a rights holder") << "LegalCopyright" << QString();
    QTest::newRow("LegalTrademarks names a holder") << "LegalTrademarks" << QString();
    QTest::newRow("OriginalFilename has no extension") << "OriginalFilename"
                                                       << "Pikto";
    QTest::newRow("ProductName") << "ProductName"
                                 << "Pikto";
    QTest::newRow("ProductVersion") << "ProductVersion"
                                    << "0.1";
    QTest::newRow("FileVersion") << "FileVersion"
                                 << "0.1.1.1";
}

void TestWindowsResources::versionRecordHasItsStrings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const VersionBlock *strings = record.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings && !strings->children.isEmpty());
    const VersionBlock *entry = strings->children.first().child(key);
    QVERIFY2(entry, qPrintable(key));
    if (value.isNull())
        QVERIFY(!entry->text.trimmed().isEmpty());
    else
        QCOMPARE(entry->text, value);
}

void TestWindowsResources::versionStringsStandInOneUsEnglishTableInTheirOrder()
{
    const VersionBlock *strings = record.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    const VersionBlock &table = strings->children.first();
    QCOMPARE(table.key, QStringLiteral("040904E4"));
    QStringList keys;
    for (const VersionBlock &entry : table.children)
        keys << entry.key;
    QCOMPARE(keys, QStringList({"Comments", "CompanyName", "FileDescription", "InternalName",
                                "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                                "ProductName", "ProductVersion", "FileVersion"}));
}

void TestWindowsResources::versionRecordTranslatesToUsEnglishInCodePage1252()
{
    QStringList keys;
    for (const VersionBlock &child : record.children)
        keys << child.key;
    QCOMPARE(keys, QStringList({"StringFileInfo", "VarFileInfo"}));
    const VersionBlock *variable = record.child(QStringLiteral("VarFileInfo"));
    QCOMPARE(variable->children.size(), 1);
    const VersionBlock &translation = variable->children.first();
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QCOMPARE(translation.binary.size(), 4);
    QCOMPARE(resfile::word(translation.binary, 0), 0x0409);
    QCOMPARE(resfile::word(translation.binary, 2), 0x04E4);
}

void TestWindowsResources::manifestIsAStandaloneUtf8DocumentWithCrLfAndOneSpaceIndents()
{
    QXmlStreamReader reader(manifest);
    QCOMPARE(reader.readNext(), QXmlStreamReader::StartDocument);
    QCOMPARE(reader.documentVersion(), QStringLiteral("1.0"));
    QCOMPARE(reader.documentEncoding(), QStringLiteral("UTF-8"));
    QVERIFY(reader.isStandaloneDocument());

    // Every line ends with CR LF, the last one too.
    QVERIFY(manifest.endsWith("\r\n"));
    const QList<QByteArray> lines = manifest.chopped(2).split('\n');
    int depth = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray &line = lines[n];
        const QString where = QStringLiteral("line %1: %2").arg(n + 1).arg(line);
        QVERIFY2(n == lines.size() - 1 || line.endsWith('\r'), qPrintable(where));
        const QByteArray text = line.trimmed();
        // A closing tag on a line of its own stands at the level of its opening tag.
        if (text.startsWith("</"))
            --depth;
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == ' ')
            ++indent;
        QVERIFY2(indent == depth, qPrintable(where));
        const bool opens = text.startsWith('<') && !text.startsWith("</") &&
                           !text.startsWith("<?") && !text.endsWith("/>") && !text.contains("</");
        if (opens)
            ++depth;
    }
}

void TestWindowsResources::manifestDeclares_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");

    const QString assembly = QStringLiteral("assembly");
    const QString own = QStringLiteral("assembly/assemblyIdentity");
    const QString controls =
        QStringLiteral("assembly/dependency/dependentAssembly/assemblyIdentity");
    const QString level =
        QStringLiteral("assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");

    QTest::newRow("a version 1.0 manifest") << assembly << "manifestVersion"
                                            << "1.0";
    QTest::newRow("its own version") << own << "version"
                                     << "1.0.0.0";
    QTest::newRow("its own processor: any") << own << "processorArchitecture"
                                            << "*";
    QTest::newRow("its own name") << own << "name"
                                  << "CompanyName.ProductName.YourApp";
    QTest::newRow("its own type") << own << "type"
                                  << "win32";
    QTest::newRow("its description")
        << "assembly/description" << QString() << "Your application description here.";
    QTest::newRow("the common controls") << controls << "name"
                                         << "Microsoft.Windows.Common-Controls";
    QTest::newRow("the common controls of version 6") << controls << "version"
                                                      << "6.0.0.0";
    QTest::newRow("the common controls' type") << controls << "type"
                                               << "win32";
    QTest::newRow("the common controls for any processor") << controls << "processorArchitecture"
                                                           << "*";
    QTest::newRow("the common controls in any language") << controls << "language"
                                                         << "*";
    QTest::newRow("the common controls' public key token") << controls << "publicKeyToken"
                                                           << "6595b64144ccf1df";
    QTest::newRow("the rights of the user who starts it") << level << "level"
                                                          << "asInvoker";
    QTest::newRow("no access to other programs' windows") << level << "uiAccess"
                                                          << "false";
}

// A null attribute stands for the element's text.
void TestWindowsResources::manifestDeclares()
{
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [&](const Element &e) { return e.path == element; });
    QVERIFY2(found != elements.end(), qPrintable(element));
    if (attribute.isNull())
        QCOMPARE(found->text, value);
    else
        QCOMPARE(found->attributes.value(attribute).toString(), value);
}

// Exactly these elements, each once, with exactly these attributes: no DPI
// awareness, no list of supported systems, no second dependency.
void TestWindowsResources::manifestDeclaresNothingElse()
{
    const QString v1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
    const QString v3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
    const QList<QPair<QString, QString>> expected{
        {"assembly", v1},
        {"assembly/assemblyIdentity", v1},
        {"assembly/description", v1},
        {"assembly/dependency", v1},
        {"assembly/dependency/dependentAssembly", v1},
        {"assembly/dependency/dependentAssembly/assemblyIdentity", v1},
        {"assembly/trustInfo", v3},
        {"assembly/trustInfo/security", v3},
        {"assembly/trustInfo/security/requestedPrivileges", v3},
        {"assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel", v3},
    };
    QList<QPair<QString, QString>> found;
    for (const Element &element : std::as_const(elements)) {
        found << qMakePair(element.path, element.namespaceUri);
        QVERIFY2(expected.contains(found.last()),
                 qPrintable(QStringLiteral("the manifest declares %1 in %2")
                                .arg(element.path, element.namespaceUri)));
    }
    QCOMPARE(found, expected);

    const QMap<QString, int> attributeCounts{
        {"assembly", 1},
        {"assembly/assemblyIdentity", 4},
        {"assembly/dependency/dependentAssembly/assemblyIdentity", 6},
        {"assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel", 2},
    };
    for (const Element &element : std::as_const(elements))
        QVERIFY2(element.attributes.size() == attributeCounts.value(element.path),
                 qPrintable(element.path));
}

QTEST_APPLESS_MAIN(TestWindowsResources)
#include "tst_windowsresources.moc"
