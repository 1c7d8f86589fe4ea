#include "config/Einstellungen.h"

#include "config/Ini.h"

#include <QLocale>

namespace {

enum Schluessel {
    EBAYNAME,
    STARTENMIT,
    PFAD_IE,
    PFAD_GC,
    PFAD_ZUS_BILD,
    PFAD_ZUS_HOER,
    PFAD_ZU_ARTIKELN,
    PFAD_ZU_SHOPBILD,
    BILDEINSTELLGROSE,
    SHOP_JA,
    HINWEIS_JA,
    STANDARDTEXTE_JA,
    VERSANDINFOVORNE_JA,
    VERSANDINFOHINTEN_JA,
    VERSANDKOSTENSTANDARD,
    VERSANDKOSTENLOSAB,
    VERSANDART,
    PFAD_GRAFIK,
    HOCHLADEN_ZIEL,
    PASSWORT_MERKEN_JA,
    HOCHLADEN_PRUEFEN_JA,
    FOTO_KANTE,
    KURZFASSUNG_JA,
    ANZAHL
};

QString pruefwert(bool gesetzt) {
    return gesetzt ? QStringLiteral("1") : QStringLiteral("0");
}

QString oderVorgabe(const QString& wert, const QString& vorgabe) {
    return wert.isEmpty() ? vorgabe : wert;
}

// The user part of "scheme://user[:password]@host...", as typed.
qsizetype benutzerEnde(const QString& text, qsizetype anfang) {
    const qsizetype pfad = text.indexOf(QLatin1Char('/'), anfang);
    const qsizetype at = text.lastIndexOf(QLatin1Char('@'), pfad < 0 ? -1 : pfad);
    return at >= anfang ? at : -1;
}

} // namespace

QString zielOhnePasswort(const QString& text) {
    const qsizetype schema = text.indexOf(QStringLiteral("://"));
    if (schema < 0) {
        return text;
    }
    const qsizetype anfang = schema + 3;
    const qsizetype at = benutzerEnde(text, anfang);
    const qsizetype doppelpunkt = at < 0 ? -1 : text.indexOf(QLatin1Char(':'), anfang);
    if (doppelpunkt < 0 || doppelpunkt > at) {
        return text;
    }
    return text.left(doppelpunkt) + text.mid(at);
}

const QStringList& einstellSchluessel() {
    static const QStringList schluessel{QStringLiteral("EBAYNAME"),
                                        QStringLiteral("STARTENMIT"),
                                        QStringLiteral("PFAD_IE"),
                                        QStringLiteral("PFAD_GC"),
                                        QStringLiteral("PFAD_ZUS_BILD"),
                                        QStringLiteral("PFAD_ZUS_HOER"),
                                        QStringLiteral("PFAD_ZU_ARTIKELN"),
                                        QStringLiteral("PFAD_ZU_SHOPBILD"),
                                        QStringLiteral("BILDEINSTELLGROSE"),
                                        QStringLiteral("SHOP_JA"),
                                        QStringLiteral("HINWEIS_JA"),
                                        QStringLiteral("STANDARDTEXTE_JA"),
                                        QStringLiteral("VERSANDINFOVORNE_JA"),
                                        QStringLiteral("VERSANDINFOHINTEN_JA"),
                                        QStringLiteral("VERSANDKOSTENSTANDARD"),
                                        QStringLiteral("VERSANDKOSTENLOSAB"),
                                        QStringLiteral("VERSANDART"),
                                        QStringLiteral("PFAD_GRAFIK"),
                                        QStringLiteral("HOCHLADEN_ZIEL"),
                                        QStringLiteral("PASSWORT_MERKEN_JA"),
                                        QStringLiteral("HOCHLADEN_PRUEFEN_JA"),
                                        QStringLiteral("FOTO_KANTE"),
                                        QStringLiteral("KURZFASSUNG_JA")};
    Q_ASSERT(schluessel.size() == ANZAHL);
    return schluessel;
}

bool pruefwertGesetzt(const QString& wert) {
    const QString t = wert.trimmed();
    bool zahl = false;
    double d = t.toDouble(&zahl);
    if (!zahl) {
        d = QLocale(QLocale::German).toDouble(t, &zahl);
    }
    return zahl && d != 0.0;
}

QStringList einstellWerte(const Einstellungen& e) {
    QStringList w(ANZAHL);
    w[EBAYNAME] = e.ebayName;
    w[STARTENMIT] = e.startenMit;
    w[PFAD_IE] = e.pfadIE;
    w[PFAD_GC] = e.pfadGoChr;
    w[PFAD_ZUS_BILD] = e.pfadZusatzBilder;
    w[PFAD_ZUS_HOER] = e.pfadHoerproben;
    w[PFAD_ZU_ARTIKELN] = e.pfadZuMeinenArtikel;
    w[PFAD_ZU_SHOPBILD] = e.pfadShopBild;
    w[BILDEINSTELLGROSE] = e.bildLaengeEinstellWert;
    w[SHOP_JA] = pruefwert(e.schopJa);
    w[HINWEIS_JA] = pruefwert(e.hinweisJa);
    w[STANDARDTEXTE_JA] = pruefwert(e.satndardTexte);
    w[VERSANDINFOVORNE_JA] = pruefwert(e.verandInfoVorne);
    w[VERSANDINFOHINTEN_JA] = pruefwert(e.verandInfoNach);
    w[VERSANDKOSTENSTANDARD] = e.versandStandard;
    w[VERSANDKOSTENLOSAB] = e.kostenlosAb;
    w[VERSANDART] = e.postHermes;
    w[PFAD_GRAFIK] = e.pfadGrafik;
    w[HOCHLADEN_ZIEL] = zielOhnePasswort(e.hochladenZiel);
    w[PASSWORT_MERKEN_JA] = pruefwert(e.passwortMerken);
    w[HOCHLADEN_PRUEFEN_JA] = pruefwert(e.hochladenPruefen);
    w[FOTO_KANTE] = e.fotoKante;
    w[KURZFASSUNG_JA] = pruefwert(e.kurzfassungJa);
    return w;
}

Einstellungen einstellungenAusWerten(const QStringList& werte) {
    const Einstellungen vorgabe;
    Einstellungen e;
    e.ebayName = werte.value(EBAYNAME);
    e.startenMit = werte.value(STARTENMIT);
    e.pfadIE = werte.value(PFAD_IE);
    e.pfadGoChr = werte.value(PFAD_GC);
    e.pfadZusatzBilder = werte.value(PFAD_ZUS_BILD);
    e.pfadHoerproben = werte.value(PFAD_ZUS_HOER);
    e.pfadZuMeinenArtikel = werte.value(PFAD_ZU_ARTIKELN);
    e.pfadShopBild = werte.value(PFAD_ZU_SHOPBILD);
    e.bildLaengeEinstellWert = werte.value(BILDEINSTELLGROSE);
    e.schopJa = pruefwertGesetzt(werte.value(SHOP_JA));
    e.hinweisJa = pruefwertGesetzt(werte.value(HINWEIS_JA));
    e.satndardTexte = pruefwertGesetzt(werte.value(STANDARDTEXTE_JA));
    e.verandInfoVorne = pruefwertGesetzt(werte.value(VERSANDINFOVORNE_JA));
    e.verandInfoNach = pruefwertGesetzt(werte.value(VERSANDINFOHINTEN_JA));
    e.versandStandard = oderVorgabe(werte.value(VERSANDKOSTENSTANDARD), vorgabe.versandStandard);
    e.kostenlosAb = oderVorgabe(werte.value(VERSANDKOSTENLOSAB), vorgabe.kostenlosAb);
    e.postHermes = oderVorgabe(werte.value(VERSANDART), vorgabe.postHermes);
    e.pfadGrafik = werte.value(PFAD_GRAFIK);
    e.hochladenZiel = werte.value(HOCHLADEN_ZIEL);
    e.passwortMerken = pruefwertGesetzt(werte.value(PASSWORT_MERKEN_JA));
    e.hochladenPruefen = pruefwertGesetzt(werte.value(HOCHLADEN_PRUEFEN_JA));
    e.fotoKante = oderVorgabe(werte.value(FOTO_KANTE), vorgabe.fotoKante);
    // Settings from before the summary existed get it.
    const QString kurzfassung = werte.value(KURZFASSUNG_JA);
    e.kurzfassungJa = kurzfassung.trimmed().isEmpty() || pruefwertGesetzt(kurzfassung);
    return e;
}

QStringList eigeneAdressen(const Einstellungen& e) {
    return {e.pfadZusatzBilder, e.pfadShopBild, e.pfadHoerproben, e.pfadGrafik};
}

QList<BenanntesFeld> einstellFelder(const Einstellungen& e) {
    return {{QStringLiteral("Mein Ebay-Name"), e.ebayName},
            {QStringLiteral("Starten mit"), e.startenMit},
            {QStringLiteral("Internet Explorer"), e.pfadIE},
            {QStringLiteral("Mein Lieblingsbrowser"), e.pfadGoChr},
            {QStringLiteral("Internet-Pfad für Zusatzbilder"), e.pfadZusatzBilder},
            {QStringLiteral("Pfad zur Hörproben, Demos, weiteren Fotos oder www"), e.pfadHoerproben},
            {QStringLiteral("Fotos für meine Artikel auf meinem PC liegen hier"), e.pfadZuMeinenArtikel},
            {QStringLiteral("Internet-Pfad für Shop-Bild"), e.pfadShopBild},
            {QStringLiteral("Internet-Pfad für Grafiken (Lupe, Trennlinie)"), e.pfadGrafik},
            {QStringLiteral("Standardbreite der Bilder (px)"), e.bildLaengeEinstellWert},
            {QStringLiteral("Standard Versandkosten"), e.versandStandard},
            {QStringLiteral("Kostenloser Versand ab"), e.kostenlosAb},
            {QStringLiteral("Versand-Art"), e.postHermes},
            {QStringLiteral("Hochladen nach"), e.hochladenZiel},
            {QStringLiteral("Längste Seite der Fotos in Pixeln"), e.fotoKante}};
}

Einstellungen einstellungenLesen(const QString& pfad) {
    // One read for all keys: a key by key read takes minutes on a large file.
    return einstellungenAusWerten(IniLesen(pfad, kEinstellAbschnitt, einstellSchluessel()));
}

bool einstellungenSchreiben(const QString& pfad, const Einstellungen& e) {
    // One write for all keys: a failure then never leaves half of the new settings behind.
    return IniSchreiben(pfad, kEinstellAbschnitt, einstellSchluessel(), einstellWerte(e));
}

Einstellungen musterEinstellungen(Einstellungen e) {
    e.ebayName = QStringLiteral("MEIN EBAY NAME");
    e.startenMit = QStringLiteral("Buch");
    e.pfadIE = QStringLiteral("C:\\Programme\\Internet Explorer\\IEXPLORE.EXE");
    e.pfadGoChr = QStringLiteral("C:\\Programme\\Google\\Chrome\\Application\\chrome.exe");
    e.pfadZusatzBilder = QStringLiteral("https://www.example.com/KORI/zusatzbilder/");
    e.pfadHoerproben = QStringLiteral("https://www.example.com/KORI/demos/");
    e.pfadZuMeinenArtikel = QStringLiteral("C:\\Ebay\\Verkauf\\Meine Artikel\\");
    e.bildLaengeEinstellWert = QStringLiteral("400");
    e.hinweisJa = false;
    e.schopJa = true;
    e.satndardTexte = true;
    return e;
}

Einstellungen ohneAufforderungen(Einstellungen e, const Einstellungen& bisher) {
    const auto behalten = [](QString& wert, const QString& vorher) {
        if (wert.endsWith(QStringLiteral("wählen"))) {
            wert = vorher;
        }
    };
    behalten(e.ebayName, bisher.ebayName);
    behalten(e.startenMit, bisher.startenMit);
    behalten(e.versandStandard, bisher.versandStandard);
    behalten(e.kostenlosAb, bisher.kostenlosAb);
    behalten(e.postHermes, bisher.postHermes);
    return e;
}

Hauptfensterwerte hauptfensterwerteGeaendert(const Einstellungen& vorher, const Einstellungen& neu,
                                             bool vomMenue) {
    Hauptfensterwerte h;
    h.ebayName = neu.ebayName;
    if (neu.verandInfoVorne != vorher.verandInfoVorne) {
        h.versandInfoJa = neu.verandInfoVorne;
    }
    if (neu.kurzfassungJa != vorher.kurzfassungJa) {
        h.kurzfassungJa = neu.kurzfassungJa;
    }
    if (!vomMenue && neu.versandStandard != vorher.versandStandard) {
        h.versandkosten = neu.versandStandard;
    }
    if (!vomMenue && neu.postHermes != vorher.postHermes) {
        h.versandart = neu.postHermes;
    }
    h.bildbreite = neu.bildLaengeEinstellWert;
    return h;
}

Hauptfensterwerte hauptfensterwerte(const Einstellungen& e, bool vomMenue) {
    Hauptfensterwerte h;
    h.ebayName = e.ebayName;
    h.versandInfoJa = e.verandInfoVorne;
    h.kurzfassungJa = e.kurzfassungJa;
    if (!vomMenue) {
        h.versandkosten = e.versandStandard;
        h.versandart = e.postHermes;
    }
    h.bildbreite = e.bildLaengeEinstellWert;
    return h;
}
