#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// Texts shown to the user, in the user's language. The English text is the source: it is what
// the code holds and what a lookup gives back where no translation exists.
//
// The language in effect is, in this order:
//   1. the one given to SetLanguage;
//   2. the language of the program's own translators: the newest QTranslator that is a child of
//      the program's application object (as a translator kept for the program's life usually
//      is) counts from the next time the program installs or removes a translator, and until it
//      is deleted or taken from the application's children, so the bar speaks the program's
//      language;
//   3. the system's: the first of LANGUAGE (a colon-separated list), then LC_ALL, LC_MESSAGES
//      and LANG, for which a translation is shipped;
// and English where none of these names a shipped language.
//
// Translations come in catalogs, one compiled translation (a Qt .qm file) per language, compiled
// into the program by the CMake function zorv_embed_translations. A Qt program's own installed
// translators are asked first, so a program can also bring a translation of these texts itself.
//
// Texts in code are marked so that Qt's lupdate finds them: Translate("Context", "Text") with
// the option -tr-function-alias translate+=Translate, and TranslatableText in constant tables
// with QT_TRANSLATE_NOOP+=TranslatableText. scripts/check-translations does that and more.

// Makes the compiled translation Qm of Catalog into Language (such as "de" or "pt_BR") known.
// Qm is not copied: it must stay valid for the life of the process, as data compiled in does.
ZORV_PLATFORM_EXPORT void RegisterTranslation(std::string_view Catalog, std::string_view Language,
                                              std::span<const uint8_t> Qm);

// Source in Context, translated into the language in effect; Source itself where there is no
// translation.
ZORV_PLATFORM_EXPORT std::string Translate(std::string_view Context, std::string_view Source);

// Marks a text of a constant table for translation; the table's user passes it to Translate.
constexpr std::string_view TranslatableText(std::string_view /*Context*/, std::string_view Text) {
  return Text;
}

// Chooses the language of every text from now on; an empty name goes back to choosing as
// described above. A name such as "de_AT" falls back to "de" when only that is shipped.
ZORV_PLATFORM_EXPORT void SetLanguage(std::string_view Language);
// The language in effect: a shipped language such as "de", or "en".
ZORV_PLATFORM_EXPORT std::string GetLanguage();
// Whether the language in effect is written right to left (Arabic, Hebrew, ...).
ZORV_PLATFORM_EXPORT bool LanguageReadsRightToLeft();

// Text with its ASCII digits written in the digits of the user's numeric locale (LC_NUMERIC),
// which are ASCII digits unless the locale says otherwise (as Egyptian Arabic does).
ZORV_PLATFORM_EXPORT std::string LocaleDigits(std::string_view Text);

// Calls OnChange whenever the language in effect changes, for as long as the watch lives: after
// SetLanguage, and when a Qt program installs, removes or deletes a translator that changes it.
class ZORV_PLATFORM_EXPORT TLanguageWatch {
 public:
  explicit TLanguageWatch(std::function<void()> OnChange);
  ~TLanguageWatch();
  TLanguageWatch(const TLanguageWatch&) = delete;
  TLanguageWatch& operator=(const TLanguageWatch&) = delete;

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
