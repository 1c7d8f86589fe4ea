#include "config/Ini.h"
#include "support/FensterTest.h"
#include "ui/frmEinstell.h"
#include "ui/frmHaupt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kPfad = QStringLiteral("Einstell.Ini");

QString ini(const QString& zeilen) {
    return QStringLiteral("[EINSTELL]\r\n") + zeilen;
}

} // namespace

class TestFrmEinstell : public FensterTest {
    Q_OBJECT
private slots:
    void fenster_hatTitelUndEintraege();
    void laden_setztFelderUndZustand();
    void nichtNumerischesShopJa_unangehakt_speichertNull();
    void leeresKostenlosAb_zeigtUndSpeichert185();
    void langerWert_kommtGanz();
    void zeilenumbruch_bleibtEineZeile();
    void schliessen_fragtBeiJederAenderung_data();
    void schliessen_fragtBeiJederAenderung();
    void schliessen_ja_speichert();
    void nachSpeichern_schliessenFragtNicht();
    void speichernInFrueheremOeffnen_spaetereAenderungFragt();
    void listeAktualisieren_speichertNieDieAufforderung();
    void aenderungNachSpeichern_jaGiltSofort_neinZeigtGespeicherte_data();
    void aenderungNachSpeichern_jaGiltSofort_neinZeigtGespeicherte();
    void ansehenLaesstArtikel_neueBreiteNurFuerZeilenMitAlterOhneBild();
    void aktivieren_liestDateiNeu();
    void speicherfehler_meldet99_ohneGespeichert();
    void uebernehmen_schreibtHauptfenster();
    void ausMenue_versandBleibtImHauptfenster();
    void muster_fuelltOhneSpeichern();
    void mitgliedsname_data();
    void mitgliedsname();
    void pfadknoepfe_data();
    void pfadknoepfe();
    void pfadAbbrechen_behaeltWert();
    void namenBearbeiten_oeffnetListe();
    void hochladen_liestUndZeigt();
    void hochladenZielMitPasswort_speichertOhne();

private:
    FrmEinstell& fenster() const { return app().frmEinstell(); }
    template <class T> T* feld(const char* name) const { return element<T>(fenster(), QLatin1String(name)); }
    QString datei(const char* schluessel) const {
        return IniLesen(ordner().daten(kPfad), QStringLiteral("EINSTELL"), QLatin1String(schluessel));
    }
    // The window as the main window's menu entry opens it; an open one stays as it is.
    void oeffnen() const {
        if (!fenster().isVisible()) {
            menue(app().frmHaupt(), QStringLiteral("mnuEinstBearb"));
        }
    }
    void klick(const char* knopf) const {
        oeffnen();
        klicken(fenster(), QLatin1String(knopf));
    }
    // Clicks into a field of the window and types its new text over the old one.
    void eintippen(const char* name, const QString& text) const {
        oeffnen();
        hineinklicken(fenster(), QLatin1String(name));
        taste(Qt::Key_A, Qt::ControlModifier);
        tippen(text);
    }
    // The settings file as the window will read it when it is first needed.
    void einstellungen(const QString& zeilen) const { ordner().schreiben(kPfad, w1252(ini(zeilen))); }
};

void TestFrmEinstell::fenster_hatTitelUndEintraege() {
    QCOMPARE(fenster().objectName(), QStringLiteral("frmEinstell"));
    QCOMPARE(fenster().windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(eintraege(*feld<QComboBox>("cboStartenMit")),
             (QStringList{u"Buch"_s, u"CD / MC / DVD / VHS Video"_s, u"Kleidung"_s, u" "_s}));
    QCOMPARE(eintraege(*feld<QComboBox>("txtKostenlosAb")),
             (QStringList{u"3,00"_s, u"4,00"_s, u"5,00 "_s, u"6,00 "_s, u"8,00"_s, u"10,00"_s, u"12,00"_s,
                          u"15,00"_s}));
    QCOMPARE(eintraege(*feld<QComboBox>("txtVersandStandard")).size(), 15);
    QCOMPARE(eintraege(*feld<QComboBox>("cboPostHermes")),
             (QStringList{u"Deutsche Post-unversichert"_s, u"Hermes-Paket-versichert"_s}));
    QCOMPARE(feld<QCheckBox>("chkSatndardTexte")->text(),
             QStringLiteral("  Bei Klick auf \"NEU\" Standardtexte einfügen"));
    QCOMPARE(feld<QPushButton>("cmdNamenAktuell")->text(), QStringLiteral("Liste Aktuallisieren"));
}

// The start reads the settings and takes them over without making the window; the window, made
// when first needed, shows them and leaves the main window as the seller has changed it.
void TestFrmEinstell::laden_setztFelderUndZustand() {
    einstellungen(QStringLiteral("EBAYNAME=Käthe\r\nSTARTENMIT=Kleidung\r\nSTANDARDTEXTE_JA=1\r\n"
                                 "BILDEINSTELLGROSE=425\r\nVERSANDKOSTENSTANDARD=4,50\r\n"));
    QVERIFY(app().starten());
    QVERIFY(!fensterGemacht(QStringLiteral("frmEinstell")));
    auto* versandkosten = haupt<QComboBox>(QStringLiteral("cboVersandkosten"));
    QCOMPARE(versandkosten->currentText(), QStringLiteral("4,50"));
    versandkosten->setCurrentText(QStringLiteral("2,20"));
    fenster();
    QCOMPARE(versandkosten->currentText(), QStringLiteral("2,20"));
    const Zustand& z = app().zustand();
    QCOMPARE(z.verkaeuferName, QStringLiteral("Käthe"));
    QCOMPARE(feld<QComboBox>("txtTeil1")->currentText(), QStringLiteral("Käthe"));
    QVERIFY(z.standardTexteGewuenscht);
    QCOMPARE(feld<QComboBox>("cboStartenMit")->currentText(), QStringLiteral("Kleidung"));
    QCOMPARE(feld<QComboBox>("cboPostHermes")->currentText(), QStringLiteral("Deutsche Post-unversichert"));
    QCOMPARE(haupt<QLabel>(QStringLiteral("lblEbayName"))->text(), QStringLiteral("Käthe"));
    QCOMPARE(haupt<QComboBox>(QStringLiteral("txtBildLaenge2_c"))->currentText(), QStringLiteral("425"));
    QVERIFY(plattform().fenster.isEmpty());
}

void TestFrmEinstell::nichtNumerischesShopJa_unangehakt_speichertNull() {
    einstellungen(QStringLiteral("SHOP_JA=ja\r\n"));
    QVERIFY(!feld<QCheckBox>("chkSchopJa")->isChecked());
    klick("cmdEinstelSpeichern");
    QCOMPARE(datei("SHOP_JA"), QStringLiteral("0"));
    QCOMPARE(feld<QLabel>("lblgespeichert")->text(), QStringLiteral("Änderungen wurden gespeichert"));
}

void TestFrmEinstell::leeresKostenlosAb_zeigtUndSpeichert185() {
    einstellungen(QStringLiteral("VERSANDKOSTENLOSAB=\r\n"));
    QCOMPARE(feld<QComboBox>("txtKostenlosAb")->currentText(), QStringLiteral("1,85"));
    klick("cmdEinstelSpeichern");
    QCOMPARE(datei("VERSANDKOSTENLOSAB"), QStringLiteral("1,85"));
}

void TestFrmEinstell::langerWert_kommtGanz() {
    const QString lang = QString(300, QLatin1Char('p')) + QStringLiteral("/ende/");
    einstellungen(QStringLiteral("PFAD_ZUS_BILD=") + lang + QStringLiteral("\r\n"));
    QCOMPARE(feld<QLineEdit>("txtPfadZusatzBilder")->text(), lang);
    klick("cmdEinstelSpeichern");
    QCOMPARE(datei("PFAD_ZUS_BILD"), lang);
}

void TestFrmEinstell::zeilenumbruch_bleibtEineZeile() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    fenster().show();
    feld<QLineEdit>("txtPfadIE")->setText(QStringLiteral("C:\\IE.exe\r\nEBAYNAME=fremd\n[EINSTELL]"));
    klick("cmdEinstelSpeichern");
    QCOMPARE(datei("PFAD_IE"), QStringLiteral("C:\\IE.exe EBAYNAME=fremd [EINSTELL]"));
    QCOMPARE(datei("EBAYNAME"), QStringLiteral("Anna"));
    QCOMPARE(ordner().lesen(kPfad).count("\r\n"), 24);
}

void TestFrmEinstell::schliessen_fragtBeiJederAenderung_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<bool>("frage");
    QTest::newRow("nichts geändert") << "" << false;
    QTest::newRow("browserpfad") << "txtPfadIE" << true;
    QTest::newRow("lieblingsbrowser") << "txtPfadGoChr" << true;
    QTest::newRow("zusatzbilder") << "txtPfadZusatzBilder" << true;
    QTest::newRow("hoerproben") << "txtPfadHoerproben" << true;
    QTest::newRow("artikelfotos") << "txtPfadZuMeinenArtikel" << true;
    QTest::newRow("shopbild") << "txtPfadShopBild" << true;
    QTest::newRow("grafikpfad") << "txtPfadGrafik" << true;
    QTest::newRow("bildbreite") << "txtBildLaengeEinstellWert" << true;
    QTest::newRow("fotokante") << "txtFotoKante" << true;
    QTest::newRow("mitgliedsname") << "txtTeil1" << true;
    QTest::newRow("startkategorie") << "cboStartenMit" << true;
    QTest::newRow("versandkosten") << "txtVersandStandard" << true;
    QTest::newRow("kostenlos ab") << "txtKostenlosAb" << true;
    QTest::newRow("versandart") << "cboPostHermes" << true;
    QTest::newRow("shop") << "chkSchopJa" << true;
    QTest::newRow("hinweis") << "chkHinweisJa" << true;
    QTest::newRow("standardtexte") << "chkSatndardTexte" << true;
    QTest::newRow("versandinfo vorne") << "chkVerandInfoVorne" << true;
    QTest::newRow("versandinfo hinten") << "chkVerandInfoNach" << true;
    QTest::newRow("hochladen nach") << "txtHochladenZiel" << true;
    QTest::newRow("passwort merken") << "chkPasswortMerken" << true;
    QTest::newRow("nach dem hochladen prüfen") << "chkHochladenPruefen" << true;
}

void TestFrmEinstell::schliessen_fragtBeiJederAenderung() {
    QFETCH(QString, feld);
    QFETCH(bool, frage);
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\nSTARTENMIT=Buch\r\n"));
    fenster().show();
    const QByteArray vorher = ordner().lesen(kPfad);
    // An empty name would match the first unnamed child.
    if (feld.isEmpty()) {
    } else if (auto* box = fenster().findChild<QComboBox*>(feld)) {
        if (box->isEditable()) {
            box->setCurrentText(QStringLiteral("geändert"));
        } else {
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        }
    } else if (auto* text = fenster().findChild<QLineEdit*>(feld)) {
        text->setText(QStringLiteral("geändert"));
    } else if (auto* haken = fenster().findChild<QCheckBox*>(feld)) {
        haken->setChecked(!haken->isChecked());
    }
    if (frage) {
        plattform().antworten.enqueue(Plattform::Antwort::Nein);
    }
    fenster().close();
    QCOMPARE(plattform().fenster.size(), frage ? 1 : 0);
    if (frage) {
        QCOMPARE(plattform().fenster.at(0).text, QStringLiteral("Möchten Sie die Einstellungen speichern?"));
        QCOMPARE(plattform().fenster.at(0).titel, QStringLiteral("ACHTUNG"));
        QCOMPARE(plattform().fenster.at(0).knoepfe, Plattform::Knoepfe::JaNein);
        QCOMPARE(plattform().fenster.at(0).symbol, Plattform::Symbol::Ausrufezeichen);
    }
    QVERIFY(!fenster().isVisible());
    QCOMPARE(ordner().lesen(kPfad), vorher);
}

void TestFrmEinstell::schliessen_ja_speichert() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    fenster().show();
    feld<QComboBox>("txtTeil1")->setCurrentText(QStringLiteral("Berta"));
    plattform().antworten.enqueue(Plattform::Antwort::Ja);
    fenster().close();
    QCOMPARE(datei("EBAYNAME"), QStringLiteral("Berta"));
}

void TestFrmEinstell::nachSpeichern_schliessenFragtNicht() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    fenster().show();
    feld<QComboBox>("txtTeil1")->setCurrentText(QStringLiteral("Berta"));
    klick("cmdEinstelSpeichern");
    fenster().close();
    QVERIFY(plattform().fenster.isEmpty());
    QCOMPARE(datei("EBAYNAME"), QStringLiteral("Berta"));
}

void TestFrmEinstell::speichernInFrueheremOeffnen_spaetereAenderungFragt() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    fenster().show();
    klick("cmdEinstelSpeichern");
    fenster().close();
    fenster().show();
    feld<QComboBox>("txtTeil1")->setCurrentText(QStringLiteral("Berta"));
    plattform().antworten.enqueue(Plattform::Antwort::Ja);
    fenster().close();
    QCOMPARE(plattform().fenster.size(), 1);
    QCOMPARE(datei("EBAYNAME"), QStringLiteral("Berta"));
}

// After the list is read again the box shows its prompt, which is no name to file articles under:
// closing asks nothing, and a save keeps the name.
void TestFrmEinstell::listeAktualisieren_speichertNieDieAufforderung() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    ordner().schreiben(QStringLiteral("vorlagen/Ebay_Namen.txt"), w1252(QStringLiteral("Anna\r\nBerta\r\n")));
    klick("cmdNamenAktuell");
    QCOMPARE(feld<QComboBox>("txtTeil1")->currentText(), QStringLiteral("Name wählen"));
    fenster().close();
    klick("cmdNamenAktuell");
    klick("cmdEinstelSpeichern");
    QCOMPARE(feld<QComboBox>("txtTeil1")->currentText(), QStringLiteral("Anna"));
    QVERIFY(plattform().fenster.isEmpty());
    QCOMPARE(datei("EBAYNAME"), QStringLiteral("Anna"));
    QCOMPARE(app().einstellungen().ebayName, QStringLiteral("Anna"));
}

void TestFrmEinstell::aenderungNachSpeichern_jaGiltSofort_neinZeigtGespeicherte_data() {
    QTest::addColumn<Plattform::Antwort>("antwort");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ja") << Plattform::Antwort::Ja << "Berta";
    QTest::newRow("Nein") << Plattform::Antwort::Nein << "Anna";
}

// An edit after "Speichern" is asked about. A name saved files the articles at once; a name
// declined goes, from the window too, so it builds no listing.
void TestFrmEinstell::aenderungNachSpeichern_jaGiltSofort_neinZeigtGespeicherte() {
    QFETCH(Plattform::Antwort, antwort);
    QFETCH(QString, name);
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    QVERIFY(app().starten());
    eintippen("txtPfadShopBild", QStringLiteral("neu.jpg"));
    klick("cmdEinstelSpeichern");
    eintippen("txtTeil1", QStringLiteral("Berta"));
    plattform().antworten.enqueue(antwort);
    fenster().close();
    QCOMPARE(plattform().meldungstexte(), QStringList{u"Möchten Sie die Einstellungen speichern?"_s});
    QCOMPARE(datei("PFAD_ZU_SHOPBILD"), QStringLiteral("neu.jpg"));
    QCOMPARE(datei("EBAYNAME"), name);
    QCOMPARE(app().einstellungen().ebayName, name);
    QCOMPARE(app().zustand().verkaeuferName, name);
    QCOMPARE(haupt<QLabel>(QStringLiteral("lblEbayName"))->text(), name);
}

// Looking at the settings leaves the article as the seller set it; a new standard width goes only
// to rows that hold the old one and no picture.
void TestFrmEinstell::ansehenLaesstArtikel_neueBreiteNurFuerZeilenMitAlterOhneBild() {
    einstellungen(QStringLiteral("BILDEINSTELLGROSE=400\r\nVERSANDINFOVORNE_JA=1\r\n"));
    QVERIFY(app().starten());
    const auto breite = [this](const char* name) { return haupt<QComboBox>(QLatin1String(name)); };
    haupt<QLineEdit>(QStringLiteral("txtEbayBildPfad"))->setText(QStringLiteral("Paris-V.jpg"));
    breite("txtBildLaenge_b")->setCurrentText(QStringLiteral("250"));
    haupt<QCheckBox>(QStringLiteral("chkVersadInfoJa"))->setChecked(false);
    oeffnen();
    fenster().close();
    QCOMPARE(breite("txtBildLaenge_b")->currentText(), QStringLiteral("250"));
    QVERIFY(!haupt<QCheckBox>(QStringLiteral("chkVersadInfoJa"))->isChecked());
    eintippen("txtBildLaengeEinstellWert", QStringLiteral("450"));
    klick("cmdEinstelSpeichern");
    const QStringList nachher{
        breite("txtBildLaenge")->currentText(), breite("txtBildLaenge_b")->currentText(),
        breite("txtBildLaenge2")->currentText(), breite("txtBildLaenge2_c")->currentText()};
    QCOMPARE(nachher, (QStringList{u"400"_s, u"250"_s, u"450"_s, u"450"_s}));
    QVERIFY(!haupt<QCheckBox>(QStringLiteral("chkVersadInfoJa"))->isChecked());
    QVERIFY(plattform().fenster.isEmpty());
}

void TestFrmEinstell::aktivieren_liestDateiNeu() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    fenster().show();
    feld<QLineEdit>("txtPfadIE")->setText(QStringLiteral("nicht gespeichert"));
    plattform().antworten.enqueue(Plattform::Antwort::Nein);
    fenster().close();
    QCOMPARE(plattform().meldungstexte(),
             QStringList{QStringLiteral("Möchten Sie die Einstellungen speichern?")});
    ordner().schreiben(kPfad, w1252(ini(QStringLiteral("EBAYNAME=Carla\r\n"))));
    feld<QLabel>("lblgespeichert")->setText(QStringLiteral("alt"));
    fenster().show();
    QCOMPARE(feld<QComboBox>("txtTeil1")->currentText(), QStringLiteral("Carla"));
    QCOMPARE(feld<QLineEdit>("txtPfadIE")->text(), QString());
    QCOMPARE(feld<QLabel>("lblgespeichert")->text(), QString());
    QCOMPARE(haupt<QLabel>(QStringLiteral("lblEbayName"))->text(), QStringLiteral("Carla"));
}

void TestFrmEinstell::speicherfehler_meldet99_ohneGespeichert() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\n"));
    oeffnen();
    ordner().entfernen(kPfad);
    QVERIFY(QDir().mkpath(ordner().daten(kPfad)));
    feld<QComboBox>("txtTeil1")->setCurrentText(QStringLiteral("Berta"));
    klick("cmdEinstelSpeichern");
    QCOMPARE(plattform().meldungstexte(),
             QStringList{QStringLiteral("Fehler beim Speichern der Einstellungen")});
    QCOMPARE(feld<QLabel>("lblgespeichert")->text(), QString());
    QVERIFY(!app().zustand().einstellGespeichert);
    // "Ja" after the failure keeps the window open with the seller's values.
    plattform().antworten.enqueue(Plattform::Antwort::Ja);
    QVERIFY(!fenster().close());
    QCOMPARE(feld<QComboBox>("txtTeil1")->currentText(), QStringLiteral("Berta"));
    plattform().antworten.enqueue(Plattform::Antwort::Nein);
    QVERIFY(fenster().close());
    QCOMPARE(plattform().fenster.size(), 4);
}

void TestFrmEinstell::uebernehmen_schreibtHauptfenster() {
    einstellungen(QStringLiteral("EBAYNAME=Anna\r\nVERSANDINFOVORNE_JA=1\r\nVERSANDKOSTENSTANDARD=4,50\r\n"
                                 "VERSANDART=Hermes-Paket-versichert\r\nBILDEINSTELLGROSE=300\r\n"));
    fenster().EinstellungenUebernehmen();
    QCOMPARE(haupt<QLabel>(QStringLiteral("lblEbayName"))->text(), QStringLiteral("Anna"));
    QVERIFY(haupt<QCheckBox>(QStringLiteral("chkVersadInfoJa"))->isChecked());
    QCOMPARE(haupt<QComboBox>(QStringLiteral("cboVersandkosten"))->currentText(), QStringLiteral("4,50"));
    QCOMPARE(haupt<QComboBox>(QStringLiteral("cboPostHermes2"))->currentText(),
             QStringLiteral("Hermes-Paket-versichert"));
    for (const char* name :
         {"txtBildLaenge", "txtBildLaenge_b", "txtBildLaenge2", "txtBildLaenge2_b", "txtBildLaenge2_c"}) {
        QCOMPARE(haupt<QComboBox>(QLatin1String(name))->currentText(), QStringLiteral("300"));
    }
}

void TestFrmEinstell::ausMenue_versandBleibtImHauptfenster() {
    einstellungen(QStringLiteral("VERSANDKOSTENSTANDARD=1,85\r\n"));
    fenster().ausMenueOeffnen();
    QVERIFY(app().zustand().einstellVomMenue);
    QVERIFY(fenster().isVisible());
    QCOMPARE(fenster().parentWidget(), &app().frmHaupt());
    haupt<QComboBox>(QStringLiteral("cboVersandkosten"))->setCurrentText(QStringLiteral("2,20"));
    feld<QComboBox>("txtVersandStandard")->setCurrentText(QStringLiteral("4,70"));
    feld<QLineEdit>("txtBildLaengeEinstellWert")->setText(QStringLiteral("450"));
    klick("cmdEinstelSpeichern");
    QCOMPARE(datei("VERSANDKOSTENSTANDARD"), QStringLiteral("4,70"));
    QCOMPARE(haupt<QComboBox>(QStringLiteral("cboVersandkosten"))->currentText(), QStringLiteral("2,20"));
    QCOMPARE(haupt<QComboBox>(QStringLiteral("txtBildLaenge"))->currentText(), QStringLiteral("450"));
}

void TestFrmEinstell::muster_fuelltOhneSpeichern() {
    einstellungen(QStringLiteral("PFAD_ZU_SHOPBILD=mein.jpg\r\nHINWEIS_JA=1\r\n"));
    const QByteArray vorher = ordner().lesen(kPfad);
    klick("cmdStandarts");
    QCOMPARE(feld<QComboBox>("txtTeil1")->currentText(), QStringLiteral("MEIN EBAY NAME"));
    QCOMPARE(feld<QComboBox>("cboStartenMit")->currentText(), QStringLiteral("Buch"));
    QCOMPARE(feld<QLineEdit>("txtPfadHoerproben")->text(),
             QStringLiteral("https://www.example.com/KORI/demos/"));
    QCOMPARE(feld<QLineEdit>("txtPfadZuMeinenArtikel")->text(),
             QStringLiteral("C:\\Ebay\\Verkauf\\Meine Artikel\\"));
    QCOMPARE(feld<QLineEdit>("txtPfadShopBild")->text(), QStringLiteral("mein.jpg"));
    QVERIFY(!feld<QCheckBox>("chkHinweisJa")->isChecked());
    QVERIFY(feld<QCheckBox>("chkSchopJa")->isChecked());
    QCOMPARE(ordner().lesen(kPfad), vorher);
}

void TestFrmEinstell::mitgliedsname_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shopBild");
    QTest::newRow("erstes") << "Hausverkauf-1"
                            << "https://www.example.com/shop/hausverkauf-1.jpg";
    QTest::newRow("fuenftes") << "Hausverkauf-5"
                              << "https://www.example.com/shop/hausverkauf-5.jpg";
    QTest::newRow("sechstes nicht in den fuenf") << "Hausverkauf-6"
                                                 << "mein.jpg";
    QTest::newRow("andere schreibung") << "hausverkauf-1"
                                       << "mein.jpg";
    QTest::newRow("fremder") << "Anna"
                             << "mein.jpg";
}

void TestFrmEinstell::mitgliedsname() {
    QFETCH(QString, name);
    QFETCH(QString, shopBild);
    einstellungen(QStringLiteral("PFAD_ZU_SHOPBILD=mein.jpg\r\n"));
    feld<QComboBox>("txtTeil1")->setCurrentText(name);
    emit feld<QComboBox>("txtTeil1")->lineEdit()->editingFinished();
    QCOMPARE(feld<QLineEdit>("txtPfadShopBild")->text(), shopBild);
}

void TestFrmEinstell::pfadknoepfe_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("filter");
    const QString exe = QStringLiteral("Exe-Dateien(*.exe)|*.exe|Ale Dateien|*.*");
    QTest::newRow("ie") << "cmdPfadIE"
                        << "txtPfadIE" << exe;
    QTest::newRow("browser") << "cmdPfadGoChr"
                             << "txtPfadGoChr" << exe;
    QTest::newRow("artikel") << "cmdPfadArtikeln"
                             << "txtPfadZuMeinenArtikel"
                             << "";
}

void TestFrmEinstell::pfadknoepfe() {
    QFETCH(QString, knopf);
    QFETCH(QString, feld);
    QFETCH(QString, filter);
    oeffnen();
    auto* text = element<QLineEdit>(fenster(), feld);
    text->setText(QStringLiteral("/alt/pfad"));
    plattform().dateien.enqueue(QStringLiteral("/neu/programm.exe"));
    klicken(fenster(), knopf);
    QCOMPARE(plattform().aufrufe.last().argumente.mid(0, 3),
             (QStringList{QString(), QStringLiteral("/alt/pfad"), filter}));
    QVERIFY(plattform().aufrufe.last().argumente.at(3).endsWith(QStringLiteral("auswählen")));
    QCOMPARE(text->text(), QStringLiteral("/neu/programm.exe"));
}

void TestFrmEinstell::pfadAbbrechen_behaeltWert() {
    oeffnen();
    feld<QLineEdit>("txtPfadGoChr")->setText(QStringLiteral("/alt/browser"));
    plattform().dateien.enqueue(QString());
    klick("cmdPfadGoChr");
    QCOMPARE(feld<QLineEdit>("txtPfadGoChr")->text(), QStringLiteral("/alt/browser"));
}

void TestFrmEinstell::namenBearbeiten_oeffnetListe() {
    klick("cmdOpenAutor");
    QCOMPARE(plattform().aufrufe.last().art, QStringLiteral("oeffnen"));
    QCOMPARE(plattform().aufrufe.last().argumente.at(0),
             ordner().daten(QStringLiteral("vorlagen/Ebay_Namen.txt")));
}

void TestFrmEinstell::hochladen_liestUndZeigt() {
    einstellungen(
        QStringLiteral("HOCHLADEN_ZIEL=sftp://anna@web.example/bilder\r\nPASSWORT_MERKEN_JA=1\r\n"));
    QCOMPARE(feld<QLabel>("lblHochladenZiel")->text(),
             QStringLiteral("Hochladen nach (sftp://benutzer@server/ordner):"));
    QCOMPARE(feld<QLineEdit>("txtHochladenZiel")->text(), QStringLiteral("sftp://anna@web.example/bilder"));
    QVERIFY(feld<QCheckBox>("chkPasswortMerken")->isChecked());
    QCOMPARE(feld<QCheckBox>("chkPasswortMerken")->text(),
             QStringLiteral("Passwort im Schlüsselbund merken"));
    QVERIFY(!feld<QCheckBox>("chkHochladenPruefen")->isChecked());
    QCOMPARE(feld<QCheckBox>("chkHochladenPruefen")->text(), QStringLiteral("Nach dem Hochladen prüfen"));
    QCOMPARE(app().einstellungen().hochladenZiel, QStringLiteral("sftp://anna@web.example/bilder"));
}

// A password typed into the target is taken out before the settings reach the file, and the
// seller hears why.
void TestFrmEinstell::hochladenZielMitPasswort_speichertOhne() {
    einstellungen(QString());
    QVERIFY(aktivieren(fenster()));
    auto* ziel = feld<QLineEdit>("txtHochladenZiel");
    QTest::mouseClick(ziel, Qt::LeftButton);
    QTest::keyClicks(ziel, QStringLiteral("sftp://anna:Geheim123@web.example/bilder"));
    QTest::mouseClick(feld<QPushButton>("cmdEinstelSpeichern"), Qt::LeftButton);
    QCOMPARE(plattform().fenster.size(), 1);
    QVERIFY(plattform().fenster.at(0).text.contains(QStringLiteral("Passwort wurde aus dem Ziel")));
    QCOMPARE(ziel->text(), QStringLiteral("sftp://anna@web.example/bilder"));
    QCOMPARE(datei("HOCHLADEN_ZIEL"), QStringLiteral("sftp://anna@web.example/bilder"));
    QVERIFY(!ordner().lesen(kPfad).contains("Geheim123"));
    QCOMPARE(feld<QLabel>("lblgespeichert")->text(), QStringLiteral("Änderungen wurden gespeichert"));
}

QTEST_MAIN(TestFrmEinstell)
#include "tst_frmeinstell.moc"
