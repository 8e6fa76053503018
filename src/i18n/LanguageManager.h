// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <map>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "i18n/TextKey.h"
#include "i18n/TextKeys.h"

class Prefs;

// The run-long service that picks the language and answers text look-ups by key. On creation
// it loads the table of `--lang`, else of the language picked in the app (the preference
// "language"), else of the system language; SetLanguage switches it during the run.
//
// How screens show texts: a label shows a key's text through a TranstatedText on its node
// (the screen kit's helpers that take a TextKey add one); code that builds a text from
// several pieces asks TextOf or Get. The keys are those of TextKeys.
//
// A key the table lacks is a fault of the resource, logged once, never thrown into a screen:
// a Romanian text missing falls back to the English one, then to the key itself. Shipped
// resources hold every key (the resource test checks it); a damaged copy costs the texts it
// lost, not the screen. While no language service is registered (a part built alone in a
// test), TextOf gives the empty text.
class LanguageManager : public Element {
 public:
  // The preference that holds the language picked in the app: "en" or "ro"; missing until one is.
  static constexpr const char* prefsKey = "language";

  // "" for the default language, "_ro" for Romanian; also names the catalogue's text columns.
  std::string languageTag;
  static inline Weak<LanguageManager> instance;
  // When set, debuggingTag replaces the tag chosen from the device.
  bool debugging = false;
  std::string debuggingTag = "_ro";
  // The loaded table: key to text.
  std::map<std::string, std::string> fields;

  // The text stored under `key`, as stored. A key the table lacks takes the default
  // language's text, and failing that the key itself (logged once per key); never throws.
  const std::string& Get(const std::string& key) const;
  // Whether this language or the default one holds a text for `key`.
  bool Has(const std::string& key) const { return fields.contains(key) || fallback_.contains(key); }
  // The registered service's text of `key`; the empty text while none is registered.
  static std::string TextOf(TextKey key);

  // Empties `fields` and loads the resource of `languageTag`, or the default resource when
  // that one does not exist; another language also loads the default texts as its fallback.
  // A line that is not UTF-8 or repeats a key is logged with the resource and line, and
  // skipped.
  void LoadLanguage();

  // Switches to a language ("en", "ro", also "ro_RO") and loads its table; screens built
  // afterwards show it.
  void SetLanguage(const std::string& language);
  // The language code of the loaded tag: "ro" or "en".
  std::string Language() const { return languageTag == "_ro" ? "ro" : "en"; }

  // What a label showing the current child's name shows: the preference "babyName" while a
  // child is chosen, else the text of `defaultTextKey`.
  std::string NameOrTitle(const Prefs& prefs,
                          const std::string& defaultTextKey = TextKeys::achievements.String()) const;

  // The tag for a system language: "_ro" for Romanian, "" for every other language.
  static std::string TagFor(const std::string& systemLanguage);
  // The resource's name for a tag ("Languages/values_ro"); its file adds ".txt".
  static std::string ResourceName(const std::string& tag) { return "Languages/values" + tag; }
  // The resource the table came from, for messages; "" before loading.
  const std::string& LoadedFrom() const { return loadedFrom_; }

 protected:
  void OnCreate() override;

 private:
  std::string loadedFrom_;
  std::map<std::string, std::string> fallback_;
  mutable std::map<std::string, std::string> missing_;  // keys standing for their own text
};
