#include "config/Einstellungen.h"
#include "config/Ini.h"
#include "core/TextDatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestEinstellungen : public QObject {
    Q_OBJECT
private slots:
    void schluessel_inTabellenfolge();
    void pruefwert_data();
    void pruefwert();
    void fehlendeDatei_liefertVorgaben();
    void nichtNumerischesShopJa_wirdAlsNullGespeichert();
    void leeresKostenlosAb_zeigtUndSpeichert185();
    void schreiben_behaeltAndereAbschnitte();
    void schreiben_unbeschreibbar_liefertFalse();
    void schreiben_jederWertEineZeile();
    void gleichheit_zaehltJedenWert();
    void muster_laesstUebrigeWerteStehen();
    void hauptfensterwerte_ausMenue_ohneVersand();
    void zielOhnePasswort_data();
    void zielOhnePasswort();
    void kurzfassung_ohneSchluesselEin_data();
    void kurzfassung_ohneSchluesselEin();
    void hochladen_ohnePasswortInDerDatei();
};

void TestEinstellungen::schluessel_inTabellenfolge() {
    const QStringList& s = einstellSchluessel();
    QCOMPARE(s.size(), 23);
    QCOMPARE(s.first(), QStringLiteral("EBAYNAME"));
    QCOMPARE(s.at(8), QStringLiteral("BILDEINSTELLGROSE"));
    QCOMPARE(s.at(9), QStringLiteral("SHOP_JA"));
    QCOMPARE(s.at(16), QStringLiteral("VERSANDART"));
    QCOMPARE(s.at(17), QStringLiteral("PFAD_GRAFIK"));
    QCOMPARE(s.at(18), QStringLiteral("HOCHLADEN_ZIEL"));
    QCOMPARE(s.last(), QStringLiteral("KURZFASSUNG_JA"));
}

void TestEinstellungen::pruefwert_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("gesetzt");
    QTest::newRow("eins") << "1" << true;
    QTest::newRow("null") << "0" << false;
    QTest::newRow("leer") << "" << false;
    QTest::newRow("wort") << "ja" << false;
    QTest::newRow("blanks") << " 1 " << true;
    QTest::newRow("zwei") << "2" << true;
    QTest::newRow("dezimalkomma") << "0,0" << false;
}

void TestEinstellungen::pruefwert() {
    QFETCH(QString, wert);
    QFETCH(bool, gesetzt);
    QCOMPARE(pruefwertGesetzt(wert), gesetzt);
}

void TestEinstellungen::fehlendeDatei_liefertVorgaben() {
    QTemporaryDir dir;
    const Einstellungen e = einstellungenLesen(dir.filePath(QStringLiteral("Einstell.Ini")));
    QCOMPARE(e.ebayName, QString());
    QCOMPARE(e.versandStandard, QStringLiteral("1,85"));
    QCOMPARE(e.kostenlosAb, QStringLiteral("1,85"));
    QCOMPARE(e.postHermes, QStringLiteral("Deutsche Post-unversichert"));
    QVERIFY(!e.schopJa);
    QCOMPARE(e.pfadGrafik, QString());
    QCOMPARE(e.fotoKante, QStringLiteral("1600"));
}

void TestEinstellungen::nichtNumerischesShopJa_wirdAlsNullGespeichert() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Einstell.Ini"));
    QVERIFY(
        textSchreiben(pfad, QStringLiteral("[EINSTELL]\r\nSHOP_JA=ja\r\nHINWEIS_JA=1\r\n"), Textart::Klartext)
            .isEmpty());
    const Einstellungen e = einstellungenLesen(pfad);
    QVERIFY(!e.schopJa);
    QVERIFY(e.hinweisJa);
    QVERIFY(einstellungenSchreiben(pfad, e));
    QCOMPARE(IniLesen(pfad, QStringLiteral("EINSTELL"), QStringLiteral("SHOP_JA")), QStringLiteral("0"));
    QCOMPARE(IniLesen(pfad, QStringLiteral("EINSTELL"), QStringLiteral("HINWEIS_JA")), QStringLiteral("1"));
}

void TestEinstellungen::leeresKostenlosAb_zeigtUndSpeichert185() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Einstell.Ini"));
    QVERIFY(textSchreiben(pfad, QStringLiteral("[EINSTELL]\r\nVERSANDKOSTENLOSAB=\r\n"), Textart::Klartext)
                .isEmpty());
    const Einstellungen e = einstellungenLesen(pfad);
    QCOMPARE(e.kostenlosAb, QStringLiteral("1,85"));
    QVERIFY(einstellungenSchreiben(pfad, e));
    QCOMPARE(IniLesen(pfad, QStringLiteral("EINSTELL"), QStringLiteral("VERSANDKOSTENLOSAB")),
             QStringLiteral("1,85"));
}

void TestEinstellungen::schreiben_behaeltAndereAbschnitte() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Einstell.Ini"));
    QVERIFY(textSchreiben(pfad, QStringLiteral("; meine Notiz\r\n[EIGEN]\r\nA=1\r\n"), Textart::Klartext)
                .isEmpty());
    Einstellungen e;
    e.ebayName = QStringLiteral("Hausverkauf-2");
    QVERIFY(einstellungenSchreiben(pfad, e));
    const QString text = textLesen(pfad).value_or(QString());
    QVERIFY(text.startsWith(
        QStringLiteral("; meine Notiz\r\n[EIGEN]\r\nA=1\r\n[EINSTELL]\r\nEBAYNAME=Hausverkauf-2\r\n"
                       "STARTENMIT=\r\n")));
    QVERIFY(text.endsWith(QStringLiteral(
        "VERSANDART=Deutsche Post-unversichert\r\nPFAD_GRAFIK=\r\n"
        "HOCHLADEN_ZIEL=\r\nPASSWORT_MERKEN_JA=0\r\nHOCHLADEN_PRUEFEN_JA=0\r\nFOTO_KANTE=1600\r\n"
        "KURZFASSUNG_JA=1\r\n")));
    QCOMPARE(einstellungenLesen(pfad).ebayName, QStringLiteral("Hausverkauf-2"));
}

void TestEinstellungen::schreiben_jederWertEineZeile() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Einstell.Ini"));
    Einstellungen e;
    e.pfadIE = QStringLiteral("C:\\Programme\r\nEBAYNAME=fremd\n[ANDERS]");
    e.pfadZuMeinenArtikel = QString(400, QLatin1Char('p'));
    e.postHermes = QStringLiteral("Hermes-Paket-versichert");
    e.pfadGrafik = QStringLiteral("https://grafik.de/kori/");
    e.fotoKante = QStringLiteral("2000");
    QVERIFY(einstellungenSchreiben(pfad, e));
    const Einstellungen gelesen = einstellungenLesen(pfad);
    QCOMPARE(gelesen.pfadGrafik, e.pfadGrafik);
    QCOMPARE(gelesen.fotoKante, e.fotoKante);
    QCOMPARE(gelesen.pfadIE, QStringLiteral("C:\\Programme EBAYNAME=fremd [ANDERS]"));
    QCOMPARE(gelesen.ebayName, QString());
    QCOMPARE(gelesen.pfadZuMeinenArtikel, e.pfadZuMeinenArtikel);
    QCOMPARE(gelesen.postHermes, e.postHermes);
    QCOMPARE(textLesen(pfad).value_or(QString()).count(QStringLiteral("\r\n")), 24);
}

void TestEinstellungen::kurzfassung_ohneSchluesselEin_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("ja");
    QTest::newRow("ältere Datei") << QString() << true;
    QTest::newRow("leer") << QStringLiteral("KURZFASSUNG_JA=\r\n") << true;
    QTest::newRow("aus") << QStringLiteral("KURZFASSUNG_JA=0\r\n") << false;
    QTest::newRow("ein") << QStringLiteral("KURZFASSUNG_JA=1\r\n") << true;
}

void TestEinstellungen::kurzfassung_ohneSchluesselEin() {
    QFETCH(QString, zeile);
    QFETCH(bool, ja);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Einstell.Ini"));
    QVERIFY(textSchreiben(pfad, QStringLiteral("[EINSTELL]\r\nEBAYNAME=Anna\r\n") + zeile, Textart::Klartext)
                .isEmpty());
    QCOMPARE(einstellungenLesen(pfad).kurzfassungJa, ja);
}

void TestEinstellungen::gleichheit_zaehltJedenWert() {
    const QStringList vorher = einstellWerte(Einstellungen{});
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        QStringList werte = vorher;
        werte[i] =
            werte.at(i) == QStringLiteral("0") ? QStringLiteral("1") : werte.at(i) + QStringLiteral("x");
        QVERIFY2(einstellungenAusWerten(werte) != Einstellungen{}, qPrintable(einstellSchluessel().at(i)));
    }
    QCOMPARE(einstellungenAusWerten(vorher), Einstellungen{});
}

void TestEinstellungen::schreiben_unbeschreibbar_liefertFalse() {
    QTemporaryDir dir;
    QVERIFY(!einstellungenSchreiben(dir.filePath(QStringLiteral("fehlt/Einstell.Ini")), Einstellungen{}));
}

void TestEinstellungen::muster_laesstUebrigeWerteStehen() {
    Einstellungen e;
    e.pfadShopBild = QStringLiteral("eigenes.jpg");
    e.hinweisJa = true;
    e.postHermes = QStringLiteral("Hermes-Paket-versichert");
    const Einstellungen m = musterEinstellungen(e);
    QCOMPARE(m.ebayName, QStringLiteral("MEIN EBAY NAME"));
    QCOMPARE(m.pfadZusatzBilder, QStringLiteral("https://www.example.com/KORI/zusatzbilder/"));
    QCOMPARE(m.pfadShopBild, QStringLiteral("eigenes.jpg"));
    QCOMPARE(m.postHermes, QStringLiteral("Hermes-Paket-versichert"));
    QVERIFY(!m.hinweisJa);
    QVERIFY(m.schopJa);
    QVERIFY(m.satndardTexte);
}

void TestEinstellungen::hauptfensterwerte_ausMenue_ohneVersand() {
    Einstellungen e;
    e.versandStandard = QStringLiteral("4,50");
    e.bildLaengeEinstellWert = QStringLiteral("425");
    e.verandInfoVorne = true;
    const Hauptfensterwerte start = hauptfensterwerte(e, false);
    QCOMPARE(start.versandkosten, std::optional<QString>(QStringLiteral("4,50")));
    QCOMPARE(start.versandart, std::optional<QString>(QStringLiteral("Deutsche Post-unversichert")));
    QCOMPARE(start.bildbreite, QStringLiteral("425"));
    QCOMPARE(start.versandInfoJa, std::optional<bool>(true));
    const Hauptfensterwerte menue = hauptfensterwerte(e, true);
    QVERIFY(!menue.versandkosten);
    QVERIFY(!menue.versandart);
    QCOMPARE(menue.bildbreite, QStringLiteral("425"));
}

void TestEinstellungen::zielOhnePasswort_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("ohne");
    QTest::newRow("ohne passwort") << "sftp://anna@h:22/b"
                                   << "sftp://anna@h:22/b";
    QTest::newRow("mit passwort") << "sftp://anna:geheim@h:22/b"
                                  << "sftp://anna@h:22/b";
    QTest::newRow("@ und : im passwort") << "sftp://anna:ge:h@im@h/b@c"
                                         << "sftp://anna@h/b@c";
    QTest::newRow("@ nur im ordner") << "sftp://h/b:c@d"
                                     << "sftp://h/b:c@d";
    QTest::newRow("ohne ordner") << "sftp://anna:x@h"
                                 << "sftp://anna@h";
    QTest::newRow("kein ziel") << "anna:x@h"
                               << "anna:x@h";
    QTest::newRow("leer") << ""
                          << "";
}

void TestEinstellungen::zielOhnePasswort() {
    QFETCH(QString, ziel);
    QFETCH(QString, ohne);
    QCOMPARE(::zielOhnePasswort(ziel), ohne);
}

void TestEinstellungen::hochladen_ohnePasswortInDerDatei() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Einstell.Ini"));
    Einstellungen e;
    e.hochladenZiel = QStringLiteral("sftp://anna:Geheim123@web.example/bilder/");
    e.passwortMerken = true;
    e.hochladenPruefen = true;
    QVERIFY(einstellungenSchreiben(pfad, e));
    const Einstellungen gelesen = einstellungenLesen(pfad);
    QCOMPARE(gelesen.hochladenZiel, QStringLiteral("sftp://anna@web.example/bilder/"));
    QVERIFY(gelesen.passwortMerken);
    QVERIFY(gelesen.hochladenPruefen);
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QVERIFY(!datei.readAll().contains("Geheim123"));
}

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
