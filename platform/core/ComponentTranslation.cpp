/*
 * Replaces the texts of a component tree with their translations by walking published properties.
 * TranslateComponent starts the walk for Root and for each component it directly owns, all in the
 * context of Root's class name. TranslateProperties and TranslateSubObject call each other to
 * descend into sub-objects and collection items.
 */
#include "platform/core/ComponentTranslation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Translations.h"
#include "platform/core/TypInfo.h"

namespace zorv {

namespace {

bool IsTranslated(std::string_view PropertyName) {
  return std::ranges::find(TranslatedPropertyNames, PropertyName) !=
         std::end(TranslatedPropertyNames);
}

void TranslateProperties(TPersistent& Object, std::string_view Context);

// Owned sub-objects carry texts of their own; a collection's are in its items.
void TranslateSubObject(TPersistent* Object, std::string_view Context) {
  if (!Object)
    return;
  if (auto* Collection = dynamic_cast<TCollection*>(Object)) {
    for (int Index = 0; Index < Collection->GetCount(); ++Index)
      TranslateProperties(*Collection->GetItem(Index), Context);
    return;
  }
  TranslateProperties(*Object, Context);
}

void TranslateProperties(TPersistent& Object, std::string_view Context) {
  for (const TPropInfo* Property : Object.ClassInfo().AllProperties()) {
    // References are not followed: they point to objects that belong elsewhere, and following them
    // could translate a text twice or run in circles.
    if (Property->Kind == tkClass && !Property->IsReference) {
      TranslateSubObject(std::get<TPersistent*>(Property->Get(Object)), Context);
      continue;
    }
    // A property without a setter cannot take a translation, so it is passed over.
    if (!Property->Set || !IsTranslated(Property->Name))
      continue;
    const TValue Value = Property->Get(Object);
    if (const auto* Text = std::get_if<std::string>(&Value); Text && !Text->empty()) {
      Property->Set(Object, Translate(Context, *Text));
    } else if (const auto* Lines = std::get_if<std::vector<std::string>>(&Value)) {
      // Empty lines are copied as they are, so the list keeps its length and each line its
      // position: three lines with an empty one in the middle stay three.
      std::vector<std::string> Translated;
      for (const std::string& Line : *Lines)
        Translated.push_back(Line.empty() ? Line : Translate(Context, Line));
      Property->Set(Object, Translated);
    }
  }
}

}  // namespace

void TranslateComponent(TComponent& Root) {
  const std::string_view Context = Root.ClassInfo().Name;
  TranslateProperties(Root, Context);
  for (int Index = 0; Index < Root.GetComponentCount(); ++Index)
    TranslateProperties(*Root.GetComponents(Index), Context);
}

}  // namespace zorv
