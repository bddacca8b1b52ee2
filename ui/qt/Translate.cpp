/*
 * Looks texts up in Qt's installed translators and swaps the one translator this code manages.
 * LoadTranslations drops the previous translator first, then walks the wanted languages in order
 * and installs the first catalogue that loads. When it returns false, its earlier translator is
 * gone too, so Translate no longer draws on it.
 */
#include "ui/qt/Translate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace ui::qt {

std::string Translate(const char* context, const char* text, const char* disambiguation) {
    return QCoreApplication::translate(context, text, disambiguation).toStdString();
}

bool LoadTranslations(std::span<const Translation> available, const std::string& language) {
    // The translator is a child of the application, which deletes it at its end. The QPointer then
    // turns null, so a later call does not delete it twice.
    static QPointer<QTranslator> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QLocale locale = language.empty() ? QLocale::system() : QLocale(QString::fromStdString(language));
    // The languages the desktop asks for, most wanted first, e.g. "fi-FI", "en-US".
    for (const QString& wanted : locale.uiLanguages()) {
        // Both "fi-FI" and "fi_FI" give "fi", so a catalogue's language has to be the bare
        // language code to match.
        const QString code = wanted.section('-', 0, 0).section('_', 0, 0);
        for (const Translation& t : available) {
            if (code != QLatin1String(t.language)) continue;
            auto* translator = new QTranslator(app);
            // Qt does not copy this data, so the bytes must outlive the translator. A catalogue
            // that fails to load is skipped and the search goes on.
            if (!translator->load(t.data, int(t.size))) {
                delete translator;
                continue;
            }
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
        // English is the source language: asking for it first means no translation.
        if (code == QLatin1String("en")) return false;
    }
    return false;
}

} // namespace ui::qt
