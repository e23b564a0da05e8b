#include "platform/core/Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zorv {

namespace {

// The English texts are the source, so English needs no translation and is always shipped.
constexpr std::string_view SourceLanguage = "en";

struct TCatalog {
  std::map<std::string, std::span<const uint8_t>, std::less<>> Languages;
  // The translation of the language in effect, loaded when first asked for.
  std::unique_ptr<QTranslator> Loaded;
  std::string LoadedLanguage;
};

struct TTranslationState {
  std::map<std::string, TCatalog, std::less<>> Catalogs;
  std::string Chosen;
  // The language in effect, worked out anew after anything that can change it.
  std::optional<std::string> InEffect;
  // The texts already translated in the language in effect, by context and source: panels ask
  // for theirs on every tick of the clock. Emptied whenever the language or the program's
  // translators may have changed.
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> Translated;
  std::map<uint64_t, std::function<void()>> Watches;
  uint64_t NextWatch = 1;
  bool WatchingApplication = false;
};

TTranslationState& State() {
  static TTranslationState Instance;
  return Instance;
}

// "de_DE.UTF-8@euro" and "de-DE" name the language "de_DE"; "C" and "POSIX" are English.
std::string LanguageOfLocaleName(std::string_view Name) {
  std::string Language(Name.substr(0, Name.find_first_of(".@")));
  for (char& C : Language)
    if (C == '-')
      C = '_';
  if (Language == "C" || Language == "POSIX")
    return std::string(SourceLanguage);
  return Language;
}

bool Shipped(std::string_view Language) {
  if (Language == SourceLanguage)
    return true;
  for (const auto& [Name, Catalog] : State().Catalogs)
    if (Catalog.Languages.contains(Language))
      return true;
  return false;
}

// The shipped language a locale or language name stands for: itself, or its language without
// the territory ("de" for "de_AT").
std::optional<std::string> ShippedLanguageFor(std::string_view Name) {
  const std::string Language = LanguageOfLocaleName(Name);
  if (Language.empty())
    return std::nullopt;
  if (Shipped(Language))
    return Language;
  const std::string Base = Language.substr(0, Language.find('_'));
  if (Shipped(Base))
    return Base;
  return std::nullopt;
}

std::string_view Environment(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value ? Value : "";
}

// The system's choice, as gettext makes it: the locale of messages is the first set of LC_ALL,
// LC_MESSAGES and LANG; LANGUAGE lists the languages to try before it, unless that locale is C.
std::optional<std::string> SystemLanguage() {
  std::string_view Locale;
  for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (Locale.empty())
      Locale = Environment(Variable);
  std::vector<std::string_view> Candidates;
  if (!Locale.empty() && LanguageOfLocaleName(Locale) != SourceLanguage) {
    std::string_view List = Environment("LANGUAGE");
    while (!List.empty()) {
      const size_t Colon = List.find(':');
      Candidates.push_back(List.substr(0, Colon));
      List = Colon == std::string_view::npos ? "" : List.substr(Colon + 1);
    }
  }
  Candidates.push_back(Locale);
  for (std::string_view Candidate : Candidates)
    if (auto Language = ShippedLanguageFor(Candidate))
      return Language;
  return std::nullopt;
}

// The language of the translators a Qt program keeps as children of its application object; the
// one made last counts. Qt's public interface does not list the installed translators; it tells
// the application object that they changed (a LanguageChange event, heard below), and a
// translator that is deleted, which also removes it, leaves the application's children.
std::optional<std::string> ProgramLanguage() {
  const QCoreApplication* Application = QCoreApplication::instance();
  if (!Application)
    return std::nullopt;
  const auto Translators = Application->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
  for (auto It = Translators.rbegin(); It != Translators.rend(); ++It)
    if (!(*It)->language().isEmpty())
      if (auto Language = ShippedLanguageFor((*It)->language().toStdString()))
        return Language;
  return std::nullopt;
}

std::string ResolveLanguage() {
  TTranslationState& S = State();
  if (!S.Chosen.empty())
    return ShippedLanguageFor(S.Chosen).value_or(std::string(SourceLanguage));
  if (auto Language = ProgramLanguage())
    return *Language;
  return SystemLanguage().value_or(std::string(SourceLanguage));
}

void LanguageMayHaveChanged();

// Hears a Qt program install or remove a translator, which Qt tells the application object, and
// a translator leave the application's children, which it does last when it is deleted.
class TApplicationLanguageFilter : public QObject {
 public:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const bool Heard =
        Event->type() == QEvent::LanguageChange || Event->type() == QEvent::ChildRemoved;
    if (Heard && Watched == QCoreApplication::instance())
      LanguageMayHaveChanged();
    return false;
  }
};

void WatchApplication() {
  TTranslationState& S = State();
  QCoreApplication* Application = QCoreApplication::instance();
  if (S.WatchingApplication || !Application)
    return;
  S.WatchingApplication = true;
  // Owned by the application, so it goes with it.
  auto* Filter = new TApplicationLanguageFilter;
  Filter->setParent(Application);
  Application->installEventFilter(Filter);
}

void LanguageMayHaveChanged() {
  TTranslationState& S = State();
  const std::optional<std::string> Was = S.InEffect;
  S.InEffect.reset();
  S.Translated.clear();
  if (!Was || GetLanguage() == *Was)
    return;
  // A watch may end another, or itself, while the language is told.
  std::vector<uint64_t> Ids;
  for (const auto& [Id, OnChange] : S.Watches)
    Ids.push_back(Id);
  for (uint64_t Id : Ids)
    if (const auto It = S.Watches.find(Id); It != S.Watches.end())
      std::function<void()>(It->second)();
}

const QTranslator* TranslatorOf(TCatalog& Catalog, const std::string& Language) {
  if (Catalog.LoadedLanguage != Language || !Catalog.Loaded) {
    Catalog.Loaded.reset();
    Catalog.LoadedLanguage = Language;
    const auto It = Catalog.Languages.find(Language);
    if (It == Catalog.Languages.end())
      return nullptr;
    auto Translator = std::make_unique<QTranslator>();
    if (!Translator->load(It->second.data(), static_cast<int>(It->second.size())))
      return nullptr;
    Catalog.Loaded = std::move(Translator);
  }
  return Catalog.Loaded.get();
}

// Source in Context translated by the program's translators, or else by the catalogs.
std::string Lookup(const std::string& ContextText, const std::string& SourceText) {
  TTranslationState& S = State();
  // The program's own translators come first, unless a language was chosen for the bar.
  if (S.Chosen.empty() && QCoreApplication::instance()) {
    const QString Program = QCoreApplication::translate(ContextText.c_str(), SourceText.c_str());
    if (Program != QString::fromStdString(SourceText))
      return Program.toStdString();
  }
  const std::string Language = GetLanguage();
  if (Language == SourceLanguage)
    return SourceText;
  for (auto& [Name, Catalog] : S.Catalogs)
    if (const QTranslator* Translator = TranslatorOf(Catalog, Language)) {
      const QString Text = Translator->translate(ContextText.c_str(), SourceText.c_str());
      if (!Text.isEmpty())
        return Text.toStdString();
    }
  return SourceText;
}

}  // namespace

void RegisterTranslation(std::string_view Catalog, std::string_view Language,
                         std::span<const uint8_t> Qm) {
  TCatalog& Entry = State().Catalogs[std::string(Catalog)];
  Entry.Languages[std::string(Language)] = Qm;
  Entry.Loaded.reset();
  LanguageMayHaveChanged();
}

std::string Translate(std::string_view Context, std::string_view Source) {
  TTranslationState& S = State();
  // Starts hearing the program install and remove translators, which empties the texts kept.
  GetLanguage();
  std::pair<std::string, std::string> Key{Context, Source};
  if (const auto Found = S.Translated.find(Key); Found != S.Translated.end())
    return Found->second;
  std::string Text = Lookup(Key.first, Key.second);
  // Kept only while the program's translators are heard: before its application object exists,
  // a translator installed later could not empty them.
  if (S.WatchingApplication)
    S.Translated.emplace(std::move(Key), Text);
  return Text;
}

void SetLanguage(std::string_view Language) {
  State().Chosen = std::string(Language);
  LanguageMayHaveChanged();
}

std::string GetLanguage() {
  TTranslationState& S = State();
  WatchApplication();
  if (!S.InEffect)
    S.InEffect = ResolveLanguage();
  return *S.InEffect;
}

bool LanguageReadsRightToLeft() {
  return QLocale(QString::fromStdString(GetLanguage())).textDirection() == Qt::RightToLeft;
}

std::string LocaleDigits(std::string_view Text) {
  // The digits of the last numeric locale asked for: the locale rarely changes.
  static std::string LocaleName;
  static std::array<std::string, 10> Digits;
  const char* Current = std::setlocale(LC_NUMERIC, nullptr);
  const std::string Name = Current ? Current : "C";
  if (Name != LocaleName || Digits[0].empty()) {
    LocaleName = Name;
    const QLocale Locale(QString::fromStdString(
        LanguageOfLocaleName(Name) == SourceLanguage ? std::string("C") : Name));
    for (int Digit = 0; Digit < 10; ++Digit)
      Digits[Digit] = Locale.toString(Digit).toStdString();
  }
  std::string Result;
  for (const char C : Text)
    if (C >= '0' && C <= '9')
      Result += Digits[C - '0'];
    else
      Result += C;
  return Result;
}

struct TLanguageWatch::TPrivate {
  uint64_t FId = 0;
};

TLanguageWatch::TLanguageWatch(std::function<void()> OnChange) : d(std::make_unique<TPrivate>()) {
  TTranslationState& S = State();
  // The language now in effect is what a change is told against.
  GetLanguage();
  d->FId = S.NextWatch++;
  S.Watches.emplace(d->FId, std::move(OnChange));
}

TLanguageWatch::~TLanguageWatch() {
  State().Watches.erase(d->FId);
}

}  // namespace zorv
